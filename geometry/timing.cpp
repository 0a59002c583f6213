#include "geometry/timing.h"

#include <cmath>

const std::vector<BeltPitch>& belt_Pitches() {
  static const std::vector<BeltPitch> pitches = {
      {"MXL", 2.032}, {"XL", 5.08}, {"L", 9.525},  {"T2.5", 2.5}, {"T5", 5},     {"T10", 10},
      {"GT2", 2},     {"GT3", 3},   {"HTD 3M", 3}, {"HTD 5M", 5}, {"HTD 8M", 8}, {"HTD 14M", 14},
  };
  return pitches;
}

double teeth_Of(double length, double pitch) { return length / pitch; }

bool is_Whole_Count(double teeth) {
  return std::isfinite(teeth) && std::abs(teeth - std::round(teeth)) < 0.0005;
}

NearCounts near_Counts(double length, double pitch) {
  const double z = teeth_Of(length, pitch);
  if (is_Whole_Count(z)) {
    const auto w = std::llround(z);
    return {w, w};
  }
  return {static_cast<long long>(std::floor(z)), static_cast<long long>(std::ceil(z))};
}
