#pragma once
// The design window's choice of the windows' language, lasting from the
// next start.
#include <QBoxLayout>
#include <QWidget>

namespace kelmo {

// A button with the languages as a menu, at the end of `row`.
void add_Language_Menu(QWidget* page, QBoxLayout* row);

}  // namespace kelmo
