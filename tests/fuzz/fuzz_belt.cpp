// The whole belt calculation on any rows: clearance check, angle pass, sum
// pass, with any count against a table of 0 to 10 rows. An absent row read
// would throw from the table and end the run.
#include <cmath>
#include <cstdlib>
#include <string>

#include "geometry/belt.h"
#include "geometry/clearance.h"
#include "support/memory_table.h"

using namespace kelmo;

namespace {
struct Reader {
  const uint8_t* p;
  size_t left;
  uint8_t byte() {
    if (left == 0) return 0;
    --left;
    return *p++;
  }
  std::string text() {
    const size_t n = byte() % 24;
    std::string s;
    for (size_t i = 0; i < n && left > 0; ++i) s += static_cast<char>(byte());
    return s;
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  MemoryTable t;
  const int rows = in.byte() % 11;
  const int count = static_cast<int16_t>((in.byte() << 8) | in.byte()) % 40001;
  t.rev = in.byte() % 3;
  for (int i = 0; i < rows; ++i) {
    MemRow r;
    r.x = in.text();
    r.y = in.text();
    r.r = in.text();
    r.crs = in.byte() % 3;
    t.rows.push_back(r);
  }
  std::string msg;
  (void)chk_Belt(t, count, msg, nullptr);
  const AngleTable a = cal_Angles(t, count);
  if (a.count() > rows) std::abort();
  for (int i = 0; i < a.count(); ++i) {
    for (double v : {a.open[i], a.cross[i]}) {
      if (std::isfinite(v) && (v < 0 || v > 2 * 4 * std::atan(1.0))) std::abort();
    }
  }
  int reported = 0;
  (void)cal_Sum(t, a, [&] { ++reported; });
  if (reported > a.count()) std::abort();
  return 0;
}
