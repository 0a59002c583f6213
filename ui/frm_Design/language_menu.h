#pragma once
// The design window's choice of the windows' language, lasting from the
// next start.
#include <QToolButton>

namespace kelmo {

// The 言語 button with the languages as its menu.
QToolButton* new_Language_Menu(QWidget* parent);

}  // namespace kelmo
