#include "geometry/plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using kelmo::Circle;
using kelmo::Point2;

// Worked out by hand; each must hold to the last bit.
constexpr Point2 a{3, -4}, b{-1.5, 2};
static_assert(a + b == Point2{1.5, -2});
static_assert(a - b == Point2{4.5, -6});
static_assert(2 * a == Point2{6, -8} && a * 2 == 2 * a);
static_assert(a / 2 == Point2{1.5, -2});
static_assert(kelmo::dot(a, b) == -12.5);
static_assert(kelmo::cross(a, b) == 0);  // b is a turned half a turn, scaled
static_assert(kelmo::cross(Point2{1, 0}, Point2{0, 1}) == 1);
static_assert(Point2{} == Point2{0, 0});

struct Case {
  Point2 p, q;
  double distance;  // exact
};

TEST(Plane, DistanceTable) {
  const double big = 1e300, tiny = 3e-320, inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {{0, 0}, {3, 4}, 5},
      {{7, 7}, {7, 7}, 0},
      {{-2, 1}, {10, -4}, 13},
      {{big, big}, {-big, -big}, std::hypot(2 * big, 2 * big)},  // finite, no overflow
      {{tiny, 0}, {0, 0}, tiny},                                 // no underflow to 0
      {{inf, 0}, {0, 5}, inf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kelmo::distance(c.p, c.q), c.distance) << c.p.x << "," << c.p.y;
    EXPECT_EQ(kelmo::distance(c.q, c.p), c.distance) << "either way round";
    EXPECT_EQ(kelmo::norm(c.q - c.p), c.distance);
  }
  EXPECT_TRUE(std::isfinite(kelmo::distance({big, big}, {-big, -big})));
}

// The forms written by hand before these types: the same bits.
TEST(Plane, SameDigitsAsHandWritten) {
  const double xs[] = {0.1, -2.7, 1e-8, 123456.789, -0.3};
  for (double x1 : xs) {
    for (double y1 : xs) {
      const Point2 p{x1, y1}, q{y1 * 3.3, x1 - 0.7};
      EXPECT_EQ(kelmo::distance(p, q), std::hypot(p.x - q.x, p.y - q.y));
      const double dx = q.x - p.x, dy = q.y - p.y;
      EXPECT_EQ(kelmo::dot(q - p, p), dx * p.x + dy * p.y);
      const Point2 moved = p + 0.37 * (q - p);
      EXPECT_EQ(moved.x, p.x + 0.37 * dx);
      EXPECT_EQ(moved.y, p.y + 0.37 * dy);
    }
  }
}

TEST(Plane, PointsOnACircle) {
  const Circle c{{10, -5}, 2};
  const struct {
    double theta;
    Point2 at;
  } cases[] = {
      {0, {12, -5}},
      {std::atan(1.0) * 2, {10 + 2 * std::cos(std::atan(1.0) * 2), -3}},
      {std::atan(1.0) * 4, {8, -5 + 2 * std::sin(std::atan(1.0) * 4)}},
  };
  for (const auto& k : cases) {
    const Point2 p = kelmo::on_Circle(c, k.theta);
    EXPECT_EQ(p, k.at) << k.theta;
    EXPECT_NEAR(kelmo::distance(p, c.centre), c.radius, 1e-15) << k.theta;
  }
  const Point2 u = kelmo::unit_At(0.9);
  EXPECT_NEAR(kelmo::norm(u), 1, 1e-15);
  EXPECT_EQ(u, (Point2{std::cos(0.9), std::sin(0.9)}));
  EXPECT_EQ((Circle{{1, 2}, 3}), (Circle{{1, 2}, 3}));
  EXPECT_NE((Circle{{1, 2}, 3}), (Circle{{1, 2}, -3}));
}

}  // namespace
