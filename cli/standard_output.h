#pragma once
// Standard output as kelmo-belt finds it at start. A closed one is told as
// such: otherwise the first file or event descriptor the program opens takes
// its number, and a write there fails with an unrelated reason.
#include <QString>

namespace kelmo {

// Call first in main, before anything opens a descriptor.
void hold_Standard_Output();

// Why a write to standard output failed with `err` (errno).
QString standard_Output_Reason(int err);

}  // namespace kelmo
