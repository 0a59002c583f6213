#include "geometry/angles.h"

#include <utility>

namespace kelmo {

double cal_Xatn(double Cal_Y, double Cal_X) {
  if (Cal_X == 0) {
    if (Cal_Y == 0) return 0;
    return Cal_Y < 0 ? dbl_PI * 1.5 : dbl_PI / 2;
  }
  const double a = std::atan(Cal_Y / Cal_X);
  if (Cal_X < 0) return a + dbl_PI;
  if (Cal_Y < 0) return a + 2 * dbl_PI;
  return a;
}

double cal_Kaku_rad(double dbl_Cal_X2, double dbl_Cal_Y2, double dbl_Cal_X1, double dbl_Cal_Y1) {
  return cal_Xatn(dbl_Cal_Y2 - dbl_Cal_Y1, dbl_Cal_X2 - dbl_Cal_X1);
}

// The classic order, second point first; points take the From/To form.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
double cal_Cen_d(double dbl_Cal_X2, double dbl_Cal_Y2, double dbl_Cal_X1, double dbl_Cal_Y1) {
  const double dx = dbl_Cal_X2 - dbl_Cal_X1;
  const double dy = dbl_Cal_Y2 - dbl_Cal_Y1;
  return std::sqrt(dx * dx + dy * dy);
}

double n_Sqr(double dbl_A, double dbl_B) {
  double a = dbl_A, b = dbl_B;
  if (a * a < b * b) std::swap(a, b);
  // Squares beyond the range of a double make this NaN (inf - inf); the
  // calculate command refuses a total that is not finite.
  return std::sqrt(a * a - b * b);
}

double cal_Add_K(double dbl_K1, double dbl_K2) {
  double a = dbl_K1 + dbl_K2;
  if (a < 0) a = a + 2 * dbl_PI;
  if (a > 2 * dbl_PI) a = a - 2 * dbl_PI;
  return a;
}

}  // namespace kelmo
