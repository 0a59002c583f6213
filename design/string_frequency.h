#pragma once
// A belt span's first natural frequency, the span taken as a string held at
// both ends: f = sqrt(T / m) / (2 l). Tension in N, mass in kg/m, length in m.
#include <cmath>

namespace kelmo {

inline double string_Frequency(double tension, double mass, double length) {
  return std::sqrt(tension / mass) / (2 * length);
}

}  // namespace kelmo
