#pragma once
// Plane geometry on doubles. Angles are radians, counter-clockwise from +X,
// Y up. Multiples of pi are formed from dbl_PI by one exact operation each.
#include <cmath>

#include "geometry/plane.h"

namespace kelmo {

// 4 * atan(1); the start-up sets it again before any command can run.
inline double dbl_PI = 4.0 * std::atan(1.0);

// The classic forms below keep their order: Y before X, and the second point
// before the first. Callers that hold points use the typed forms after them,
// where From and To cannot change places unnoticed.

// Direction of the vector (Cal_X, Cal_Y), from 0 to 2 pi. Note: Y first.
double cal_Xatn(double Cal_Y, double Cal_X);
// Direction from point 1 to point 2 (point 2 first).
double cal_Kaku_rad(double dbl_Cal_X2, double dbl_Cal_Y2, double dbl_Cal_X1, double dbl_Cal_Y1);
// Distance between point 1 and point 2.
double cal_Cen_d(double dbl_Cal_X2, double dbl_Cal_Y2, double dbl_Cal_X1, double dbl_Cal_Y1);

// The two ends of a direction or a distance, each of its own type.
struct From {
  Point2 point;
};
struct To {
  Point2 point;
};
// cal_Kaku_rad(From{a}, To{b}): the direction from a to b.
inline double cal_Kaku_rad(From from, To to) {
  return cal_Kaku_rad(to.point.x, to.point.y, from.point.x, from.point.y);
}
inline double cal_Cen_d(From from, To to) {
  return cal_Cen_d(to.point.x, to.point.y, from.point.x, from.point.y);
}
// Root of the larger square minus the smaller square.
double n_Sqr(double dbl_A, double dbl_B);
// Sum of two angles, brought into 0 to 2 pi by at most one correction each way.
double cal_Add_K(double dbl_K1, double dbl_K2);

}  // namespace kelmo
