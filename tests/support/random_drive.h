#pragma once
// Random clear drives for property tests: pulleys placed one by one, each
// clear of the ones before (not the random command's distribution).
#include <cmath>
#include <random>

#include "geometry/belt.h"

namespace kelmo {

inline Drive random_Drive(std::mt19937_64& rng, int n) {
  std::uniform_real_distribution<double> xy(-200, 200), r(1, 60);
  Drive d;
  while (d.count() < n) {
    const double x = xy(rng), y = xy(rng), rad = r(rng);
    bool clear = true;
    for (int j = 0; j < d.count(); ++j) {
      // A margin keeps clear of rounding at the touching distance.
      if (std::hypot(x - d[j].centre.x, y - d[j].centre.y) <= (rad + d[j].r) * 1.001) clear = false;
    }
    if (!clear) continue;
    d.add({x, y}, rad);
  }
  d.startReverse = static_cast<int>(rng() & 1);
  return d;
}

}  // namespace kelmo
