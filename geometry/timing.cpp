#include "geometry/timing.h"

#include <cmath>

#include "geometry/angles.h"

namespace kelmo {

const std::vector<BeltPitch>& belt_Pitches() {
  static const std::vector<BeltPitch> pitches = {
      // The smallest pulleys makers usually list for each profile.
      {"MXL", 2.032, 10}, {"XL", 5.08, 10},  {"L", 9.525, 10},  {"T2.5", 2.5, 10},
      {"T5", 5, 10},      {"T10", 10, 12},   {"GT2", 2, 12},    {"GT3", 3, 12},
      {"HTD 3M", 3, 10},  {"HTD 5M", 5, 14}, {"HTD 8M", 8, 22}, {"HTD 14M", 14, 28},
  };
  return pitches;
}

int belt_Pitch_Index(std::string_view name) {
  const auto& all = belt_Pitches();
  for (size_t i = 0; i < all.size(); ++i) {
    if (name == all[i].name) return static_cast<int>(i);
  }
  return -1;
}

const BeltPitch& listed_Pitch(std::string_view name) {
  return belt_Pitches().at(static_cast<size_t>(belt_Pitch_Index(name)));
}

double typed_Pitch(double typed) {
  return std::isfinite(typed) && typed > 0 ? typed : std::nan("");
}

std::optional<double> type_Pitch(std::string_view type, double typed) {
  if (type == "none") return std::nullopt;
  if (const int i = belt_Pitch_Index(type); i >= 0) return belt_Pitches()[i].pitch;
  return typed_Pitch(typed);
}

double teeth_Of(double length, double pitch) { return length / pitch; }

double pulley_Teeth(double r, double pitch) { return teeth_Of(2 * dbl_PI * std::abs(r), pitch); }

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

double pitch_Radius(double teeth, double pitch) { return teeth * pitch / (2 * dbl_PI); }

}  // namespace kelmo
