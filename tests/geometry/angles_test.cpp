#include "geometry/angles.h"

#include <gtest/gtest.h>

using namespace kelmo;

const double PI = 4.0 * std::atan(1.0);

TEST(CalXatn, GivesTheFullCircleDirection) {
  // (Cal_Y, Cal_X) -> angle
  const struct {
    double y, x, angle;
  } cases[] = {
      {0, 0, 0},           {1, 0, PI / 2},       {-1, 0, PI * 1.5},   {0, -1, PI}, {1, 1, PI / 4},
      {-1, 1, 7 * PI / 4}, {-1, -1, 5 * PI / 4}, {1, -1, 3 * PI / 4}, {0, 1, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(cal_Xatn(c.y, c.x), c.angle) << c.y << "," << c.x;
  EXPECT_EQ(cal_Xatn(-1, 0), dbl_PI * 1.5);
  EXPECT_EQ(cal_Xatn(1, 0), dbl_PI / 2);
}

TEST(CalXatn, TinyNegativeYJustBelowTheAxisIsExactlyTwoPi) {
  EXPECT_EQ(cal_Xatn(-1e-20, 1), 2 * dbl_PI);
}

TEST(CalKakuRad, TakesTheTargetFirst) {
  EXPECT_EQ(cal_Kaku_rad(100, 0, 0, 0), 0);
  EXPECT_EQ(cal_Kaku_rad(0, 0, 100, 0), dbl_PI);
  EXPECT_EQ(cal_Kaku_rad(0, 100, 0, 0), dbl_PI / 2);
  EXPECT_EQ(cal_Kaku_rad(5, 5, 5, 5), 0);
  EXPECT_EQ(cal_Kaku_rad(0, -100, 0, 0), dbl_PI * 1.5);
}

// The typed form names its ends: it takes From then To, and nothing else.
template <class A, class B>
constexpr bool kTakes = requires(A a, B b) {
  cal_Kaku_rad(a, b);
};
static_assert(kTakes<From, To>);
static_assert(!kTakes<To, From>);
static_assert(!kTakes<Point2, Point2>);

TEST(CalKakuRad, TheTypedFormGoesFromTheFirstPointToTheSecond) {
  const struct {
    Point2 from, to;
  } cases[] = {{{0, 0}, {100, 0}}, {{100, 0}, {0, 0}},  {{0, 0}, {0, 100}},
               {{5, 5}, {5, 5}},   {{0, 0}, {0, -100}}, {{-3, 7}, {11, -2}}};
  for (const auto& c : cases) {
    EXPECT_EQ(cal_Kaku_rad(From{c.from}, To{c.to}),
              cal_Kaku_rad(c.to.x, c.to.y, c.from.x, c.from.y));
    EXPECT_EQ(cal_Cen_d(From{c.from}, To{c.to}), cal_Cen_d(c.to.x, c.to.y, c.from.x, c.from.y));
  }
  EXPECT_EQ(cal_Kaku_rad(From{{0, 100}}, To{{0, 0}}), dbl_PI * 1.5);
}

TEST(CalCenD, IsTheDistance) {
  EXPECT_EQ(cal_Cen_d(3, 4, 0, 0), 5);
  EXPECT_EQ(cal_Cen_d(7, 7, 7, 7), 0);
  EXPECT_EQ(cal_Cen_d(0, 0, 3, 4), 5);
}

TEST(NSqr, IsTheRootOfTheAbsoluteDifferenceOfSquares) {
  EXPECT_EQ(n_Sqr(5, 3), 4);
  EXPECT_EQ(n_Sqr(3, 5), 4);
  EXPECT_EQ(n_Sqr(-5, 3), 4);
  EXPECT_EQ(n_Sqr(5, -5), 0);
  EXPECT_EQ(n_Sqr(0, 0), 0);
}

TEST(CalAddK, FoldsOnceAndKeepsTheEnds) {
  const struct {
    double a, b, sum;
  } cases[] = {
      {PI * 1.5, PI, PI / 2}, {PI / 2, -PI, PI * 1.5},  {PI, PI, 2 * PI},  {2 * PI, 0, 2 * PI},
      {-2 * PI, 0, 0},        {3 * PI, 3 * PI, 4 * PI}, {-3 * PI, 0, -PI}, {0, 0, 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(cal_Add_K(c.a, c.b), c.sum) << c.a << "+" << c.b;
  // The ends are exact, not folded onto each other.
  EXPECT_EQ(cal_Add_K(dbl_PI, dbl_PI), 2 * dbl_PI);
  EXPECT_EQ(cal_Add_K(-2 * dbl_PI, 0), 0);
  EXPECT_EQ(cal_Add_K(2 * dbl_PI, 0), 2 * dbl_PI);
}

TEST(Angles, HugeArgumentsNeverTrap) {
  const double big = 1e200;
  EXPECT_TRUE(std::isinf(cal_Cen_d(big, big, -big, -big)));
  EXPECT_TRUE(std::isnan(n_Sqr(big, big * 2)));
  const double a = cal_Xatn(big * big, 1);
  EXPECT_DOUBLE_EQ(a, PI / 2);
}
