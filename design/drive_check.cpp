#include "design/drive_check.h"

#include "geometry/clearance.h"
#include "geometry/number_text.h"

namespace kelmo {

DriveCheck check_Drive(const PulleyTable& rows, bool belt) {
  DriveCheck c;
  const int n = cnv_Int(val_Num(rows.countText()));
  if (const auto problem = cnt_Problem(n, rows.rowsPresent(), false)) {
    c.reason = DriveCheck::Count;
    c.countProblem = *problem;
    return c;
  }
  if (belt && n < kMinPulleys) {
    c.reason = DriveCheck::OnePulley;
    return c;
  }
  c.clash = chk_Lines(get_Pulleys(rows, n));
  if (!c.clash.empty()) {
    c.reason = DriveCheck::Clash;
    return c;
  }
  Drive d = read_Drive(rows, n);
  for (int i = 0; belt && i < n; ++i) {
    if (d.R[i] < 0) {
      c.reason = DriveCheck::NegativeRadius;
      c.pulley = i;
      return c;
    }
  }
  c.drive = std::move(d);
  return c;
}

}  // namespace kelmo
