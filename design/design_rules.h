#pragma once
// Which pulleys are idlers and which rules the design checks hold a drive
// to, decided from values read elsewhere (a layout file, the design window,
// kelmo-belt's options).
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "design/drive_analysis.h"
#include "design/drive_design.h"

namespace kelmo {

// The pulleys that take no power: all but the driver and those with a share
// (none typed: pulley 2, or 1 when 2 drives); none known without a driver.
std::vector<bool> idlers_Of(const DriveLoad& load, int count);

// What the rules are decided from.
struct RuleFacts {
  std::string beltType;          // a listed pitch's name, or another type
  std::optional<double> pitch;   // a pitch of no named profile, when given
  std::vector<int> smooth;       // pulleys without teeth, from 1
  std::vector<bool> idler;       // as idlers_Of gives them
  double minIdlerWrapDeg = NAN;  // as typed; not a number of 0 or more: the usual limit
};

// The profile's smallest pulley (with a pitch of no named profile, that of
// the least demanding profile of that pitch), the smooth pulleys of those
// present, the idlers, the idlers' least wrap.
DesignRules design_Rules(const RuleFacts& facts, int count);

}  // namespace kelmo
