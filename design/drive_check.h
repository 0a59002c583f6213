#pragma once
// Whether the rows give a drive, and if not, why: the calculate command's
// refusals, and with `belt` also what a belt path needs.
#include <optional>
#include <string>
#include <vector>

#include "geometry/belt.h"
#include "geometry/clearance.h"
#include "geometry/pulley_table.h"

namespace kelmo {

// One fault of the clearance check, each pair of pulleys once: `a` touches
// `b`, or `a` lies inside `b` (pulleys from 0).
struct ClashPair {
  enum Kind { Touch, Inside } kind;
  size_t a, b;
  bool operator==(const ClashPair&) const = default;
};

struct DriveCheck {
  enum Reason {
    None,
    Count,           // the count box names rows that are not there, or none
    OnePulley,       // a belt needs two pulleys at least
    NegativeRadius,  // `pulley`'s radius is below 0
    Clash,           // pulleys touch or nest: `clash` holds the check's lines
  } reason = None;
  std::optional<Drive> drive;
  std::string countProblem;        // the count box's message, with Count
  std::string clash;               // the clearance check's lines, with Clash
  std::vector<ClashPair> clashes;  // the same, a pair once
  int pulley = -1;                 // from 0, with NegativeRadius
  int count = 0, rows = 0;         // the count box's count and the rows present
};

// The rows with the count box's count, refused as the calculate command
// refuses them (a count the rows do not have, pulleys that touch or nest);
// with `belt`, also what a belt path needs (two pulleys at least, no
// negative radius).
DriveCheck check_Drive(const PulleyTable& rows, bool belt);

// The clearance check's faults in its order, a touching pair once.
std::vector<ClashPair> clash_Pairs(const std::vector<Pulley>& pulleys);

}  // namespace kelmo
