#pragma once

namespace kelmo {

// Where the windows meet: the start-up connects what one window asks for to
// the window that does it, so that no window includes another.

// Gives each window its wiring; once, before the first window is loaded.
void wire_Windows();

// Unloads every window still loaded (the end of the program).
void unload_All();

}  // namespace kelmo
