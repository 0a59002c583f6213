// The drive settings of a layout on any bytes: the bytes stand as the
// value of design's "drive" in a layout that is otherwise sound. The reader
// refuses with a message or gives settings that read back the same, and
// the analysis takes whatever it gives without a fault.
#include <cmath>
#include <cstdlib>

#include "design/drive_analysis.h"
#include "design/drive_check.h"
#include "files/drive_settings.h"
#include "files/layout_file.h"
#include "geometry/belt_path.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray drive(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QByteArray bytes =
      R"({"format":"Kelmo layout","version":1,"count":"3","startReverse":0,"rows":[)"
      R"({"x":"0","y":"0","r":"10","cross":0},{"x":"100","y":"0","r":"20","cross":0},)"
      R"({"x":"50","y":"80","r":"5","cross":0}],"design":{"beltType":"GT2","drive":)" +
      drive + "}}";
  const LayoutRead r = read_Layout(bytes);
  if (!r.layout) {
    if (r.problem.isEmpty()) std::abort();
    return 0;
  }
  const Layout& l = *r.layout;
  const LayoutRead again = read_Layout(layout_Json(l));
  if (!again.layout || layout_Json(*again.layout) != layout_Json(l)) std::abort();

  const DriveSettings& s = l.design.drive;
  const int n = static_cast<int>(l.rows.size());
  // A driver beyond the rows is read (the rows may be added); the analysis refuses it.
  if (s.driver < 0 || s.driver > kLayoutMaxRows ||
      s.shares.size() > static_cast<size_t>(kLayoutMaxRows)) {
    std::abort();
  }
  // Idlers are known only with a driver: then one mark a pulley, the driver none.
  const std::vector<bool> idlers = idlers_Of(s, n);
  const bool known = s.driver > 0 && s.driver <= n;
  if (idlers.size() != (known ? static_cast<size_t>(n) : 0)) std::abort();
  if (known && idlers[static_cast<size_t>(s.driver - 1)]) std::abort();
  (void)design_Rules(l.design, n);
  const kelmo::DriveCheck c = kelmo::check_Drive(LayoutTable(l), true);
  if (!c.drive) return 0;
  const BeltPath path = belt_Path(*c.drive);
  (void)kelmo::analyse_Drive(*c.drive, path, drive_Load(s, n, true));
  return 0;
}
