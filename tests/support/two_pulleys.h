#pragma once
// The smallest drive: pulley 1 of radius r1 at the origin, pulley 2 of
// radius r2 at (x2, 0), both segments with the same cross flag.
#include <stdexcept>
#include <vector>

#include "geometry/belt.h"

namespace kelmo {

inline Drive two_Pulleys(double r1, double x2, double r2, int cross = 0) {
  Drive d;
  d.add({0, 0}, r1, cross);
  d.add({x2, 0}, r2, cross);
  return d;
}

// A drive from its columns, which must be of one length.
inline Drive drive_Of(const std::vector<double>& x, const std::vector<double>& y,
                      const std::vector<double>& r, const std::vector<int>& cross,
                      int startReverse = 0) {
  Drive d;
  d.startReverse = startReverse;
  if (y.size() != x.size() || r.size() != x.size() || cross.size() != x.size())
    throw std::invalid_argument("drive_Of: columns of different lengths");
  for (size_t i = 0; i < x.size(); ++i) d.add({x[i], y[i]}, r[i], cross[i]);
  return d;
}

}  // namespace kelmo
