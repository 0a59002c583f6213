#pragma once
// The panels' tabs as a list down the side, their titles written across:
// seven titles never fit one row beside the picture on a small screen, and
// a list shows them all at every size.
#include <QTabWidget>

namespace kelmo {

void side_Tabs(QTabWidget* tabs);

}  // namespace kelmo
