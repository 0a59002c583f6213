#include "design/drive_check.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"

namespace kelmo {

std::vector<ClashPair> clash_Pairs(const std::vector<Pulley>& p) {
  // The check's loops and tests, each ordered pair; a touch is the same
  // fault whichever pulley comes first.
  std::vector<ClashPair> out;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      const double d = cal_Cen_d(p[i].X, p[i].Y, p[j].X, p[j].Y);
      if (d + p[j].R <= p[i].R) out.push_back({ClashPair::Inside, j, i});
      const ClashPair touch{ClashPair::Touch, j, i};
      if (d <= p[j].R + p[i].R &&
          std::find(out.begin(), out.end(), ClashPair{ClashPair::Touch, i, j}) == out.end()) {
        out.push_back(touch);
      }
    }
  }
  return out;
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
  const std::vector<Pulley> pulleys = pulleys_Of(d);
  c.clash = chk_Lines(pulleys);
  if (!c.clash.empty()) {
    c.reason = DriveCheck::Clash;
    c.clashes = clash_Pairs(pulleys);
    return c;
  }
  for (int i = 0; belt && i < n; ++i) {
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
