#pragma once

namespace kelmo {

// A close that the window manager or another client sends a window of the
// program (WM_DELETE_WINDOW) always counts: should Qt not turn it into a
// close event, the window is closed as its close box would, unless a
// message box or file dialog is open (the box is there to be answered).
// With KELMO_LOG_CLOSE naming a file, every client message the program
// receives, and what became of each close, is written there.

// On an X display only; elsewhere nothing happens.
void install_Close_Guard();

}  // namespace kelmo
