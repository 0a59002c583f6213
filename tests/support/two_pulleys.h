#pragma once
// The smallest drive: pulley 1 of radius r1 at the origin, pulley 2 of
// radius r2 at (x2, 0), both segments with the same cross flag.
#include "geometry/belt.h"

namespace kelmo {

inline Drive two_Pulleys(double r1, double x2, double r2, int cross = 0) {
  Drive d;
  d.X = {0, x2};
  d.Y = {0, 0};
  d.R = {r1, r2};
  d.cross = {cross, cross};
  return d;
}

}  // namespace kelmo
