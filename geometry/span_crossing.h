#pragma once
// Which straight pieces of a belt cross another: a crossed flag on both
// sides of a backside pulley draws internal tangents that cross nothing,
// while a figure-of-eight belt's crossed pieces meet each other.
#include <vector>

#include "geometry/belt_path.h"

namespace kelmo {

// Per span: it fits and its straight piece crosses another fitting piece
// (each one's ends strictly either side of the other).
std::vector<bool> spans_Crossing(const BeltPath& path);

}  // namespace kelmo
