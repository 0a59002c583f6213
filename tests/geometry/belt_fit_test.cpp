#include "geometry/belt_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "geometry/angles.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "support/memory_table.h"
#include "support/random_drive.h"

namespace {

double two_Pulley_Length(double D) {
  // (0, 0, 10) and (D, 0, 20), open.
  const double g = std::asin(10 / D);
  return 2 * std::sqrt(D * D - 100) + 10 * (dbl_PI - 2 * g) + 20 * (dbl_PI + 2 * g);
}

const Drive kTwo{{0, 100}, {0, 0}, {10, 20}, {0, 0}, 0};

// Applying a fit as the window does: the new centre typed into the rows, then
// the rows calculated as the calculate command does.
MemoryTable applied(const Drive& d, int m, const FitResult& r) {
  std::vector<MemRow> rows;
  for (int i = 0; i < d.count(); ++i) {
    rows.push_back({shw_Num(d.X[i]), shw_Num(d.Y[i]), shw_Num(d.R[i]), d.cross[i]});
  }
  MemoryTable t(rows, d.startReverse);
  t.setTextX(m, typed_Num(r.X));
  t.setTextY(m, typed_Num(r.Y));
  return t;
}

}  // namespace

TEST(ClearRange, FromTheTouchingDistances) {
  // Along +X pulley 2 touches pulley 1 at centre distance 30: t = -70.
  ClearRange r = clear_Range(kTwo, 1, 1, 0);
  EXPECT_NEAR(r.lo, -70, 1e-12);
  EXPECT_TRUE(std::isinf(r.hi));
  // Along Y it never meets pulley 1.
  r = clear_Range(kTwo, 1, 0, 1);
  EXPECT_TRUE(std::isinf(r.lo) && std::isinf(r.hi));
  // Between two others on a line.
  const Drive three{{0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}, 0};
  r = clear_Range(three, 1, 1, 0);
  EXPECT_NEAR(r.lo, -80, 1e-12);
  EXPECT_NEAR(r.hi, 80, 1e-12);
  // Not clear as it stands.
  const Drive touching{{0, 30}, {0, 0}, {10, 20}, {0, 0}, 0};
  EXPECT_FALSE(clear_Range(touching, 1, 1, 0).clear());
}

TEST(FitBelt, TwoPulleysAgainstTheClosedForm) {
  for (double D : {35.0, 80.0, 150.0, 1000.0}) {
    const double target = two_Pulley_Length(D);
    const FitResult r = fit_Belt(kTwo, 1, 0, target);
    ASSERT_EQ(r.status, FitResult::Solved) << D;
    EXPECT_NEAR(r.t, D - 100, 1e-7 * D) << D;
    EXPECT_NEAR(r.X, D, 1e-7 * D);
    EXPECT_EQ(r.Y, 0);
    EXPECT_NEAR(r.length, target, 1e-9 * target);
    EXPECT_NEAR(r.lengthAtLo, two_Pulley_Length(30), 1e-9);
    EXPECT_TRUE(std::isnan(r.lengthAtHi));
  }
}

TEST(FitBelt, SmallestDisplacementOfEitherSign) {
  // Moving pulley 2 along Y: the length is even in t, so two roots; either
  // has the smallest magnitude, and it is the one nearest the start.
  const double target = belt_Length(moved_Drive(kTwo, 1, 0, 1, 40));
  const FitResult r = fit_Belt(kTwo, 1, 90, target);
  ASSERT_EQ(r.status, FitResult::Solved);
  EXPECT_NEAR(std::abs(r.t), 40, 1e-6);
  // Moving pulley 2 along X to a shorter belt goes the negative way.
  const FitResult s = fit_Belt(kTwo, 1, 0, two_Pulley_Length(60));
  ASSERT_EQ(s.status, FitResult::Solved);
  EXPECT_NEAR(s.t, -40, 1e-6);
}

TEST(FitBelt, RefusalsSayWhatIsWrong) {
  // Shorter than the belt at the touching position.
  FitResult r = fit_Belt(kTwo, 1, 0, two_Pulley_Length(29));
  EXPECT_EQ(r.status, FitResult::OutOfReach);
  EXPECT_NEAR(r.minLength, two_Pulley_Length(30), 1e-6);
  EXPECT_TRUE(std::isinf(r.maxLength));
  // A bounded range: the middle of three pulleys in a line.
  const Drive three{{0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}, 0};
  r = fit_Belt(three, 1, 0, 10000);
  EXPECT_EQ(r.status, FitResult::OutOfReach);
  EXPECT_TRUE(std::isfinite(r.maxLength));
  EXPECT_NEAR(r.range.hi, 80, 1e-9);
  // Not clear, a flag that fits no case, no such pulley, no number.
  EXPECT_EQ(fit_Belt({{0, 30}, {0, 0}, {10, 20}, {0, 0}, 0}, 1, 0, 300).status,
            FitResult::NotClear);
  EXPECT_EQ(fit_Belt({{0, 100}, {0, 0}, {10, 20}, {0, 2}, 0}, 1, 0, 300).status, FitResult::NoCase);
  EXPECT_EQ(fit_Belt(kTwo, 2, 0, 300).status, FitResult::BadInput);
  EXPECT_EQ(fit_Belt(kTwo, 1, std::nan(""), 300).status, FitResult::BadInput);
  EXPECT_EQ(fit_Belt(kTwo, 1, 0, INFINITY).status, FitResult::BadInput);
}

TEST(FitBelt, RandomSolvableDrivesReachTheTargetAndStayClear) {
  std::mt19937_64 rng(7);
  int solved = 0;
  for (int k = 0; k < 400; ++k) {
    const int n = 2 + k % 7;
    Drive d = random_Drive(rng, n);
    if (n % 2 == 0 && (k / 7) % 2 == 1) {  // a crossed pair, as a backside idler makes
      d.cross[0] = d.cross[n / 2] = 1;
    }
    const int m = static_cast<int>(rng() % n);
    const double deg = std::uniform_real_distribution<double>(0, 360)(rng);
    const double a = deg * dbl_PI / 180;
    const ClearRange range = clear_Range(d, m, std::cos(a), std::sin(a));
    ASSERT_TRUE(range.clear());
    const double lo = std::max(range.lo, -300.0), hi = std::min(range.hi, 300.0);
    const double truth = std::uniform_real_distribution<double>(0.9 * lo, 0.9 * hi)(rng);
    const double target = belt_Length(moved_Drive(d, m, std::cos(a), std::sin(a), truth));
    const FitResult r = fit_Belt(d, m, deg, target);
    if (r.status != FitResult::Solved) {
      // Only where the length jumps over the target could the scan miss it.
      EXPECT_EQ(r.status, FitResult::NoExactFit) << k;
      continue;
    }
    ++solved;
    EXPECT_LE(std::abs(r.t), std::abs(truth) + 1e-9 * (1 + std::abs(truth))) << k;
    // After apply, the calculate command's own passes give the target.
    const MemoryTable rows = applied(d, m, r);
    const double total = cal_Sum(rows, cal_Angles(rows, n), nullptr);
    EXPECT_NEAR(total, target, 1e-9 * target) << k;
    // Clear all the way from the old centre.
    for (int s = 0; s <= 200; ++s) {
      const Drive on = moved_Drive(d, m, std::cos(a), std::sin(a), r.t * s / 200);
      std::vector<Pulley> p;
      for (int i = 0; i < n; ++i) p.push_back({on.X[i], on.Y[i], on.R[i]});
      ASSERT_TRUE(chk_Lines(p).empty()) << k << " step " << s;
    }
  }
  std::printf("%d of 400 solved\n", solved);
  EXPECT_GE(solved, 395);
}
