#pragma once
// The run's pulley count and the text of the last failed clearance check.
#include <cstdint>
#include <string>

#include "geometry/angles.h"  // dbl_PI

namespace kelmo {

inline int16_t int_Cnt = 3;  // the count as a main-window command last took it
inline std::string msg_Chk;  // UTF-8

}  // namespace kelmo
