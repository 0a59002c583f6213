#pragma once
// A belt order for circles found in a sketch: around their convex hull,
// counter-clockwise as the belt runs with the start-reverse flag clear,
// the circles inside the hull each put where it adds the least length.
#include <vector>

#include "geometry/plane.h"

namespace kelmo {

// The circles on the hull of the discs, counter-clockwise, starting with
// the lowest index among them; a circle the hull touches twice appears once.
// The circles must be apart (no one inside or touching another).
std::vector<int> hull_Circles(const std::vector<Circle>& circles);

// The length of the closed belt with every segment open, the circles in
// `order`, wrapped counter-clockwise.
double open_Length(const std::vector<Circle>& circles, const std::vector<int>& order);

// The hull's circles, then each circle inside in turn (the one that adds the
// least first, ties to the lower index) where it adds the least length.
std::vector<int> belt_Order(const std::vector<Circle>& circles);

}  // namespace kelmo
