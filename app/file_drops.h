#pragma once

namespace kelmo {

// A layout file or CSV table dropped on any window of the program opens as
// 開く opens it.

// Once, at start-up.
void accept_File_Drops();

}  // namespace kelmo
