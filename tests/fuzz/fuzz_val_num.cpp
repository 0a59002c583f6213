// val_Num on any bytes; shw_Num read back through val_Num.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "geometry/number_text.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const double v = val_Num(text);
  if (std::isnan(v)) std::abort();  // infinities are defined, NaN is not
  (void)cnv_Int(v);
  (void)is_Num(text);
  const std::string shown = shw_Num(v);
  if (std::isfinite(v) && shown[0] != ' ' && shown[0] != '-') std::abort();
  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    if (x == 0) x = 0;  // minus zero is written as zero
    // Back to 15 significant digits (the rounding error of the text).
    if (std::isfinite(x) && !(std::fabs(val_Num(shw_Num(x)) - x) <= std::fabs(x) * 1e-14)) {
      std::abort();
    }
  }
  return 0;
}
