#pragma once
// Signals from outside the program: a file-size limit must not end it, and a
// logout, kill or closed terminal ends it the ordinary way.
#include <functional>

namespace kelmo {

// A write beyond the file-size limit then fails like a full disk instead of
// ending the program.
void ignore_File_Size_Signal();

// SIGTERM, SIGHUP and SIGINT call `quit` on the event loop, never inside
// the signal handler. Needs the application object; set up once.
void watch_Quit_Signals(std::function<void()> quit);

}  // namespace kelmo
