#pragma once
// Whether the rows give a drive, and if not, why: the calculate command's
// refusals, and with `belt` also what a belt path needs.
#include <optional>
#include <vector>

#include "geometry/belt.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "geometry/pulley_number.h"
#include "geometry/pulley_table.h"

namespace kelmo {

struct DriveCheck {
  enum Reason {
    None,
    Count,           // the count box names rows that are not there, or none
    OnePulley,       // a belt needs two pulleys at least
    NegativeRadius,  // `pulley`'s radius is below 0
    Clash,           // pulleys touch or nest: `checkLines` holds the check's findings
  } reason = None;
  std::optional<Drive> drive;
  CountProblem countProblem{};        // what is wrong with the count, with Count
  std::vector<ClashPair> checkLines;  // the clearance check's findings, a line each, with Clash
  std::vector<ClashPair> clashes;     // the same, a touching pair once
  PulleyNumber pulley = {};           // with NegativeRadius
  int count = 0, rows = 0;            // the count box's count and the rows present
};

// The rows with the count box's count, refused as the calculate command
// refuses them (a count the rows do not have, pulleys that touch or nest);
// with `belt`, also what a belt path needs (two pulleys at least, no
// negative radius).
DriveCheck check_Drive(const PulleyTable& rows, bool belt);

// The clearance check's findings in its order, a touching pair once.
std::vector<ClashPair> clash_Pairs(const std::vector<Pulley>& pulleys);

}  // namespace kelmo
