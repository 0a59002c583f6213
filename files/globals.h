#pragma once
// The file paths of the run.
#include <QString>

namespace kelmo {

inline QString fil_Ini;  // the settings file
inline QString fil_Dxf;  // the drawing file; may be empty

}  // namespace kelmo
