#pragma once
// Points and circles of the plane, as values. Each operation is the
// arithmetic written out coordinate by coordinate (a - b is a.x - b.x, then
// a.y - b.y), so swapping a formula's hand-written form for these changes no
// digit of its result.
#include <cmath>

namespace kelmo {

// A point, or the step from one point to another: the drives add a step
// times a distance to a centre everywhere, so one type serves for both.
struct Point2 {
  double x = 0, y = 0;
  friend constexpr bool operator==(Point2, Point2) = default;
};

constexpr Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point2 operator*(double s, Point2 v) { return {s * v.x, s * v.y}; }
constexpr Point2 operator*(Point2 v, double s) { return {v.x * s, v.y * s}; }
// Each coordinate divided, not multiplied by 1 / s: that would round twice.
constexpr Point2 operator/(Point2 v, double s) { return {v.x / s, v.y / s}; }

constexpr double dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
// The z of the cross product: > 0 when b lies counter-clockwise of a.
constexpr double cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }
// Without overflow or underflow on the way, as std::hypot is.
inline double norm(Point2 v) { return std::hypot(v.x, v.y); }
inline double distance(Point2 a, Point2 b) { return norm(a - b); }

// The unit step at an angle in radians from +X, counter-clockwise.
inline Point2 unit_At(double theta) { return {std::cos(theta), std::sin(theta)}; }

struct Circle {
  Point2 centre;
  double radius = 0;
  friend constexpr bool operator==(const Circle&, const Circle&) = default;
};

// The point at an angle in radians on a circle.
inline Point2 on_Circle(const Circle& c, double theta) {
  return c.centre + c.radius * unit_At(theta);
}

}  // namespace kelmo
