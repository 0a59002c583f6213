#include "design/design_rules.h"

#include <algorithm>

#include "geometry/timing.h"

namespace kelmo {

std::vector<bool> idlers_Of(const DriveLoad& load, int count) {
  if (load.driver < 0 || load.driver >= count) return {};
  std::vector<bool> idler(static_cast<size_t>(count), true);
  idler[static_cast<size_t>(load.driver)] = false;
  if (load.share.empty()) {
    idler[static_cast<size_t>(load.driver == 1 ? 0 : 1)] = false;
  } else {
    for (int k = 0; k < count; ++k) {
      if (load.share[static_cast<size_t>(k)] != 0) idler[static_cast<size_t>(k)] = false;
    }
  }
  return idler;
}

DesignRules design_Rules(const RuleFacts& f, int count) {
  DesignRules rules;
  if (f.pitch) {
    for (const BeltPitch& b : belt_Pitches()) {
      if (b.pitch == *f.pitch && (!rules.minTeeth || b.minTeeth < *rules.minTeeth)) {
        rules.minTeeth = b.minTeeth;
      }
    }
  } else if (const int i = belt_Pitch_Index(f.beltType); i >= 0) {
    rules.minTeeth = belt_Pitches()[static_cast<size_t>(i)].minTeeth;
  }
  rules.smooth.assign(static_cast<size_t>(std::max(count, 0)), false);
  for (const int k : f.smooth) {
    if (k >= 1 && k <= count) rules.smooth[static_cast<size_t>(k - 1)] = true;
  }
  rules.idler = f.idler;
  if (std::isfinite(f.minIdlerWrapDeg) && f.minIdlerWrapDeg >= 0) {
    rules.minIdlerWrapDeg = f.minIdlerWrapDeg;
  }
  return rules;
}

}  // namespace kelmo
