#include "design/drive_check.h"

#include <algorithm>

#include "geometry/clearance.h"
#include "geometry/number_text.h"

namespace kelmo {

namespace {

// The check's findings, a touching pair once.
std::vector<ClashPair> each_Pair_Once(const std::vector<ClashPair>& checkLines) {
  // A touch is the same fault whichever pulley comes first.
  std::vector<ClashPair> out;
  for (const ClashPair& c : checkLines) {
    const ClashPair other{ClashPair::Touch, c.b, c.a};
    if (c.kind == ClashPair::Inside || std::find(out.begin(), out.end(), other) == out.end()) {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::vector<ClashPair> clash_Pairs(const std::vector<Pulley>& p) {
  return each_Pair_Once(clash_List(p));
}

DriveCheck check_Drive(const PulleyTable& rows, bool belt) {
  DriveCheck c;
  const int n = cnv_Int(val_Num(rows.countText()));
  c.count = n;
  c.rows = rows.rowsPresent();
  if (const auto problem = cnt_Problem(n, rows.rowsPresent(), false)) {
    c.reason = DriveCheck::Count;
    c.countProblem = *problem;
    return c;
  }
  if (belt && n < kMinPulleys) {
    c.reason = DriveCheck::OnePulley;
    return c;
  }
  // The rows' texts read once: the clearance check and the drive share them.
  Drive d = read_Drive(rows, n);
  c.checkLines = clash_List(pulleys_Of(d));
  if (!c.checkLines.empty()) {
    c.reason = DriveCheck::Clash;
    c.clashes = each_Pair_Once(c.checkLines);
    return c;
  }
  for (size_t i = 0; belt && i < d.size(); ++i) {
    if (d[i].r < 0) {
      c.reason = DriveCheck::NegativeRadius;
      c.pulley = i;
      return c;
    }
  }
  c.drive = std::move(d);
  return c;
}

}  // namespace kelmo
