#pragma once
// The requests by which one window asks for another's work. A window emits
// them; the program's start-up connects them to the window that does the
// work, so no window knows another.
#include <QObject>
#include <QString>
#include <vector>

#include "files/layout_file.h"

namespace kelmo {

class Program : public QObject {
  Q_OBJECT
 signals:
  // The main window's commands that show another window: the input window,
  // the drawing window with the pulleys, the DXF output dialog.
  void inputRequested();
  void showPulleysRequested();
  void dxfDialogRequested();
  // The pulleys drawn anew, then the calculate command: what the random
  // command and the design window's 適用 do once the rows are written.
  void calculateRequested();
  // The design window put another layout in (opened, a pair, undo, redo):
  // a result the main window shows is calculated anew, so that it is the
  // layout's own.
  void resultRefreshRequested();
  // The drawing window's pulleys, and the belt pieces over them.
  void drawPulleysRequested();
  void drawBeltRequested(const std::vector<double>& open, const std::vector<double>& cross);
  // A layout file's drive typed into the input window, as a user would.
  void layoutOpened(const Layout& layout);
  // The DXF output runs: the main window's button is disabled meanwhile.
  void dxfOutputRunning(bool running);
  // The main window closes: the other windows go first (the output dialog
  // after it).
  void mainClosing();
  void mainClosed();
};

Program& program();

}  // namespace kelmo
