// The count text of the input window's apply step.
#include <cmath>
#include <cstdlib>
#include <string>

#include "geometry/number_text.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (!is_Num(text)) return 0;
  // A text that is a number reads as that number: some value, never NaN.
  const double v = val_Num(text);
  if (std::isnan(v)) std::abort();
  const int n = cnv_Int(v);
  if (n < -32768 || n > 32767) std::abort();
  // Refused, or a count that rows can be made for.
  (void)cnt_Problem(n, 10, false);
  return 0;
}
