#pragma once
// The ways into the belt design window from the other windows.
#include <QKeySequence>
#include <QMenu>
#include <QPoint>
#include <QWidget>

namespace kelmo {

// Shows the window (loading it at its first use) and brings it to the front.
void open_Design();

// A layout file or CSV table opened as the design window's 開く opens it
// (named on the command line, handed over by a second start, dropped on a
// window): the design window shown, refusals as there.
void open_Layout_File(const QString& file);

// The item "ベルト設計(&B)..." added to a context menu (the widget's own menu
// when it has one) shown at a point of `on`, and the shortcut Ctrl+B in
// every window of the program, held by `owner`.
inline const QKeySequence kDesignKey(Qt::CTRL | Qt::Key_B);
void popup_Design_Menu(QWidget* on, QPoint at, QMenu* menu);
void add_Design_Shortcut(QWidget* owner);

}  // namespace kelmo
