// The automatic tensioner: its angle is the pivot fit's, its tension the
// spring's torque over the lever worked by hand on a three-pulley drive, in
// proportion to the spring; its refusals as a table.
#include "design/tensioner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "geometry/belt_fit.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

// Three pulleys of one radius: the spans run parallel to the lines of
// centres, so that the hub load's direction is theirs.
Drive three() { return drive_Of({0, 300, 150}, {0, 0, 160}, {40, 40, 40}, {0, 0, 0}); }

TensionerInput arm(double length) {
  TensionerInput in;
  in.pulley = 2;
  in.driver = 0;
  in.pivot = {260, 220};
  in.spring = {20, -30, 0.1, std::nullopt, std::nullopt};
  in.length = length;
  return in;
}

Point2 unit(Point2 v) { return v * (1 / std::hypot(v.x, v.y)); }

}  // namespace

TEST(Tensioner, AngleIsThePivotFitsAndTensionTheLever) {
  const Drive d = three();
  const double length = belt_Length(d) - 20;
  // The pivot on either side of the arm: the belt winds the spring either way.
  std::set<int> senses;
  for (const Point2 pivot : {Point2{260, 220}, Point2{40, 220}}) {
    TensionerInput in = arm(length);
    in.pivot = pivot;
    const Tensioner t = solve_Tensioner(d, in);
    ASSERT_EQ(t.reason, Tensioner::None);
    const FitResult fit = fit_Pivot(d, 2, pivot, length);
    ASSERT_EQ(fit.status, FitResult::Solved);
    EXPECT_DOUBLE_EQ(t.nominal.armAngle, fit.t);
    // By hand: the spans pull towards pulleys 1 and 2, one newton each.
    const Point2 c{fit.X, fit.Y};
    const Point2 h = unit(Point2{0, 0} - c) + unit(Point2{300, 0} - c);
    const Point2 r = c - pivot;
    const double moment = r.x * h.y - r.y * h.x;
    const int sense = moment >= 0 ? 1 : -1;
    senses.insert(sense);
    const double torque = 20 + 0.1 * sense * (fit.t + 30);
    EXPECT_NEAR(t.nominal.wound, sense * (fit.t + 30), 1e-12);
    EXPECT_NEAR(t.nominal.lever, std::abs(moment), 1e-9);
    EXPECT_NEAR(t.nominal.torque, torque, 1e-12);
    EXPECT_NEAR(t.nominal.tension, torque * 1000 / std::abs(moment), 1e-9);
    EXPECT_NEAR(t.nominal.hubMagnitude, t.nominal.tension * std::hypot(h.x, h.y), 1e-7);
    // No band and no stops: nothing to warn of.
    EXPECT_TRUE(t.warnings.empty());
  }
  EXPECT_EQ(senses, (std::set<int>{-1, 1}));
}

TEST(Tensioner, TensionIsInProportionToTheSpring) {
  const Drive d = three();
  const double length = belt_Length(d) - 20;
  TensionerInput in = arm(length);
  const Tensioner once = solve_Tensioner(d, in);
  in.spring.torque *= 2;
  in.spring.rate *= 2;
  const Tensioner twice = solve_Tensioner(d, in);
  ASSERT_EQ(twice.reason, Tensioner::None);
  EXPECT_DOUBLE_EQ(twice.nominal.armAngle, once.nominal.armAngle);
  EXPECT_NEAR(twice.nominal.tension, 2 * once.nominal.tension, 1e-9);
}

// The shortest and the longest belt: the fit at each length, the travel between.
TEST(Tensioner, RangeOverToleranceAndStretch) {
  const Drive d = three();
  const double length = belt_Length(d) - 20;
  TensionerInput in = arm(length);
  in.tolerance = 0.5;
  in.stretch = 1;
  // A stop between the nominal belt's angle and the longest's, on the longest's side.
  const double tn = fit_Pivot(d, 2, in.pivot, length).t;
  const double tl = fit_Pivot(d, 2, in.pivot, length * 1.005 * 1.01).t;
  (tl > tn ? in.spring.stopHi : in.spring.stopLo) = (tn + tl) / 2;
  in.bandLo = 1e6;
  const Tensioner t = solve_Tensioner(d, in);
  ASSERT_EQ(t.reason, Tensioner::None);
  EXPECT_DOUBLE_EQ(t.shortest.armAngle, fit_Pivot(d, 2, in.pivot, length * 0.995).t);
  EXPECT_DOUBLE_EQ(t.longest.armAngle, fit_Pivot(d, 2, in.pivot, length * 1.005 * 1.01).t);
  EXPECT_DOUBLE_EQ(t.travel, std::abs(t.longest.armAngle - t.shortest.armAngle));
  EXPECT_GT(t.travel, 0);
  // The longest belt takes the arm past its stop; every tension is below the band.
  int past = 0, below = 0;
  for (const TensionerWarning& w : t.warnings) {
    if (w.kind == TensionerWarning::PastStop) {
      ++past;
      EXPECT_EQ(w.which, TensionerWarning::Longest);
      EXPECT_DOUBLE_EQ(w.limit, (tn + tl) / 2);
    }
    below += w.kind == TensionerWarning::BelowBand ? 1 : 0;
  }
  EXPECT_EQ(past, 1);
  EXPECT_EQ(below, 3);
}

TEST(Tensioner, Refusals) {
  const Drive d = three();
  const double length = belt_Length(d) - 20;
  // The sense in which the belt winds the spring here.
  const Tensioner good = solve_Tensioner(d, arm(length));
  const double sense = good.nominal.wound / (good.nominal.armAngle + 30);
  const struct {
    const char* what;
    std::function<void(TensionerInput&)> change;
    Tensioner::Reason reason;
  } rows[] = {
      {"the driver", [](TensionerInput& in) { in.driver = 2; }, Tensioner::DriverPulley},
      {"pivot inside",
       [](TensionerInput& in) {
         in.pivot = {170, 150};
       },
       Tensioner::PivotInside},
      {"no such pulley", [](TensionerInput& in) { in.pulley = 3; }, Tensioner::BadInput},
      {"no preload", [](TensionerInput& in) { in.spring.torque = 0; }, Tensioner::BadInput},
      {"negative rate", [](TensionerInput& in) { in.spring.rate = -1; }, Tensioner::BadInput},
      // Wound the other way so far that the preload is spent at every reachable angle.
      {"cannot hold",
       [&](TensionerInput& in) {
         in.spring.torque = 0.1;
         in.spring.rate = 1;
         in.spring.freeAngle = 720 * sense;
       },
       Tensioner::NoHold},
      {"out of reach", [](TensionerInput& in) { in.length = 1e5; }, Tensioner::NoFit},
      // Each check on the input at its edge.
      {"no pulley", [](TensionerInput& in) { in.pulley = -1; }, Tensioner::BadInput},
      {"a pivot of no number", [](TensionerInput& in) { in.pivot.y = NAN; }, Tensioner::BadInput},
      {"a free angle of no number", [](TensionerInput& in) { in.spring.freeAngle = INFINITY; },
       Tensioner::BadInput},
      {"a constant-torque spring", [](TensionerInput& in) { in.spring.rate = 0; }, Tensioner::None},
      {"a weak spring of half a newton-metre",
       [](TensionerInput& in) {
         in.spring.torque = 0.5;
         in.spring.rate = 0;
       },
       Tensioner::None},
      {"no length", [](TensionerInput& in) { in.length = 0; }, Tensioner::BadInput},
      {"a tolerance just under 50 %", [](TensionerInput& in) { in.tolerance = 49.9; },
       Tensioner::NoFit},
      {"a tolerance of 50 %", [](TensionerInput& in) { in.tolerance = 50; }, Tensioner::BadInput},
      {"a negative tolerance", [](TensionerInput& in) { in.tolerance = -0.1; },
       Tensioner::BadInput},
      {"a stretch of 50 %", [](TensionerInput& in) { in.stretch = 50; }, Tensioner::BadInput},
      {"a negative stretch", [](TensionerInput& in) { in.stretch = -0.1; }, Tensioner::BadInput},
      {"stops at one angle", [](TensionerInput& in) { in.spring.stopLo = in.spring.stopHi = 10; },
       Tensioner::BadInput},
      {"a band of one tension", [](TensionerInput& in) { in.bandLo = in.bandHi = 100; },
       Tensioner::None},
      {"a band upside down",
       [](TensionerInput& in) {
         in.bandLo = 101;
         in.bandHi = 100;
       },
       Tensioner::BadInput},
  };
  for (const auto& row : rows) {
    TensionerInput in = arm(length);
    row.change(in);
    EXPECT_EQ(solve_Tensioner(d, in).reason, row.reason) << row.what;
  }
}
