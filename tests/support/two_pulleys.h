#pragma once
// The smallest drive: pulley 1 of radius r1 at the origin, pulley 2 of
// radius r2 at (x2, 0), both segments with the same cross flag.
#include <vector>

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

// A drive from its columns.
inline Drive drive_Of(std::vector<double> x, std::vector<double> y, std::vector<double> r,
                      std::vector<int> cross) {
  Drive d;
  d.X = std::move(x);
  d.Y = std::move(y);
  d.R = std::move(r);
  d.cross = std::move(cross);
  return d;
}

}  // namespace kelmo
