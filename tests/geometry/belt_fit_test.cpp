#include "geometry/belt_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "geometry/angles.h"
#include "geometry/belt_path.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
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

namespace {

// The rows after 適用: the texts the fit writes, the others as they were.
MemoryTable typed_In(const Drive& d, int m, const FitResult& r) {
  std::vector<MemRow> rows;
  for (int i = 0; i < d.count(); ++i) {
    rows.push_back({exact_Num(d.X[i]), exact_Num(d.Y[i]), exact_Num(d.R[i]), d.cross[i]});
  }
  MemoryTable t(rows, d.startReverse);
  if (!r.textX.empty()) t.setTextX(m, r.textX);
  if (!r.textY.empty()) t.setTextY(m, r.textY);
  return t;
}

std::string result_Box(const MemoryTable& t, int n) {
  return shw_Num(cal_Sum(t, cal_Angles(t, n), nullptr));
}

}  // namespace

TEST(FitBelt, ToothCountFitsReadExactlyInTheResultBox) {
  std::mt19937_64 rng(170);
  int solved = 0, exact = 0;
  for (int k = 0; k < 400; ++k) {
    // Pulleys of whole GT2 tooth counts, placed clear of each other.
    const int n = 2 + k % 4;
    Drive d = random_Drive(rng, n);
    for (double& r : d.R) r = pitch_Radius(12 + static_cast<double>(rng() % 49), 2);
    bool clear = true;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < i; ++j) {
        clear = clear && std::hypot(d.X[i] - d.X[j], d.Y[i] - d.Y[j]) > (d.R[i] + d.R[j]) * 1.01;
      }
    }
    if (!clear) continue;
    const int m = static_cast<int>(rng() % n);
    // Axis moves, the common case, and any other direction.
    const double deg = k % 3 == 0 ? std::uniform_real_distribution<double>(0, 360)(rng)
                                  : 90.0 * static_cast<double>(rng() % 4);
    const NearCounts near = near_Counts(belt_Length(d), 2);
    const double target = 2.0 * static_cast<double>(k % 2 ? near.above : near.below);
    const FitResult r = fit_Belt(d, m, deg, target);
    if (r.status != FitResult::Solved) continue;
    ++solved;
    const std::string shown = result_Box(typed_In(d, m, r), n);
    if (shown == shw_Num(target)) {
      ++exact;
    } else {
      // No text of 17 digits carries it: the fit says so.
      EXPECT_FALSE(r.exact) << "case " << k << ": " << shown << " for " << target;
    }
    EXPECT_EQ(r.exact, shown == shw_Num(target)) << k;
    // An axis move leaves the other coordinate's text alone.
    if (deg == 0 || deg == 180) {
      EXPECT_TRUE(r.textY.empty()) << k;
    }
    if (deg == 90 || deg == 270) {
      EXPECT_TRUE(r.textX.empty()) << k;
    }
  }
  std::printf("%d solved, %d read exactly\n", solved, exact);
  EXPECT_GE(solved, 300);
  EXPECT_EQ(exact, solved);
}

TEST(FitBelt, ThePresentLengthMovesNothing) {
  const std::string shown = shw_Num(belt_Length(kTwo));
  const FitResult r = fit_Belt(kTwo, 1, 30, val_Num(shown));
  ASSERT_EQ(r.status, FitResult::Solved);
  EXPECT_TRUE(r.unchanged);
  EXPECT_EQ(r.t, 0);
  EXPECT_TRUE(r.textX.empty() && r.textY.empty());
}

TEST(FitBelt, FarFromTheOriginItIsSolvedOrSaysWhy) {
  for (const double offset : {1e6, 1e8, 1e12}) {
    Drive d = kTwo;
    for (double& x : d.X) x += offset;
    for (double& y : d.Y) y += offset;
    const FitResult r = fit_Belt(d, 1, 0, two_Pulley_Length(150));
    EXPECT_TRUE(r.status == FitResult::Solved || r.status == FitResult::TooCoarse) << offset;
    if (r.status == FitResult::Solved) {
      EXPECT_NEAR(r.length, two_Pulley_Length(150), 1e-9 * r.length) << offset;
      EXPECT_TRUE(r.textY.empty());
    }
  }
}

TEST(FitBelt, TheRangeEndsWhereAPulleyLosesTheBelt) {
  // An idler between two pulleys: moved up through the line of their
  // tangent, its wrap turns over and the length jumps.
  const Drive d{{0, 100, 200}, {0, -25, 0}, {20, 5, 20}, {0, 0, 0}, 1};
  const FitResult r = fit_Belt(d, 1, 90, belt_Length(d) - 1);
  ASSERT_EQ(r.status, FitResult::Solved);
  EXPECT_EQ(r.hiEnd, FitResult::End::Contact);
  EXPECT_EQ(r.hiPulley, 1);
  EXPECT_NEAR(r.range.hi, 40, 1e-9);
  const double before = belt_Path(moved_Drive(d, 1, 0, 1, r.range.hi - 1e-6)).arcs[1].wrap;
  const double after = belt_Path(moved_Drive(d, 1, 0, 1, r.range.hi + 1e-6)).arcs[1].wrap;
  EXPECT_GT(std::abs(after - before), 6);
  EXPECT_EQ(r.lengthAtHi, belt_Length(moved_Drive(d, 1, 0, 1, r.range.hi)));
  // A target met only past the turn-over is found there, and marked so.
  const FitResult past = fit_Belt(d, 1, 90, 540);
  ASSERT_EQ(past.status, FitResult::Solved);
  EXPECT_GT(past.t, 40);
  EXPECT_EQ(past.lostContact, 1);
  EXPECT_EQ(fit_Belt(d, 1, 90, 560).lostContact, -1);
}

TEST(FitPivot, AgreesWithABruteForceScanOfTheArm) {
  std::mt19937_64 rng(31);
  int solved = 0;
  for (int k = 0; k < 40; ++k) {
    const int n = 3 + k % 3;
    const Drive d = random_Drive(rng, n);
    const int m = static_cast<int>(rng() % n);
    const double px = d.X[m] + 40 * std::cos(k * 1.3), py = d.Y[m] + 40 * std::sin(k * 1.3);
    const double truth = std::uniform_real_distribution<double>(-60, 60)(rng);
    double x = 0, y = 0;
    swung(d, m, px, py, truth, x, y);
    Drive at = d;
    at.X[m] = x;
    at.Y[m] = y;
    const double target = belt_Length(at);
    const FitResult r = fit_Pivot(d, m, px, py, target);
    // The scan: the smallest angle, either way, where the length meets the target.
    const auto L = [&](double deg) {
      Drive s = d;
      swung(d, m, px, py, deg, s.X[m], s.Y[m]);
      return belt_Length(s);
    };
    std::optional<double> brute;
    for (const double sign : {1.0, -1.0}) {
      double last = L(0) - target;
      for (double a = 0.01; a <= 180; a += 0.01) {
        if (sign * a <= r.range.lo - 1e-9 || sign * a >= r.range.hi + 1e-9) break;
        const double g = L(sign * a) - target;
        if ((g < 0) != (last < 0) && std::abs(g - last) < 1) {
          if (!brute || a < std::abs(*brute)) brute = sign * a;
          break;
        }
        last = g;
      }
    }
    if (r.status != FitResult::Solved) {
      EXPECT_FALSE(brute.has_value()) << k << " scan found " << *brute;
      continue;
    }
    ++solved;
    ASSERT_TRUE(brute) << k;
    EXPECT_NEAR(r.t, *brute, 0.011) << k;
    EXPECT_NEAR(r.length, target, 1e-9 * target) << k;
    // Clear over the whole range it gives, and touching just past a closed end.
    for (int s = 1; s < 50; ++s) {
      const double a = r.range.lo + (r.range.hi - r.range.lo) * s / 50;
      Drive on = d;
      swung(d, m, px, py, a, on.X[m], on.Y[m]);
      std::vector<Pulley> p;
      for (int i = 0; i < n; ++i) p.push_back({on.X[i], on.Y[i], on.R[i]});
      if (r.loEnd != FitResult::End::Contact && r.hiEnd != FitResult::End::Contact) {
        EXPECT_TRUE(chk_Lines(p).empty()) << k << " at " << a;
      }
    }
  }
  EXPECT_GE(solved, 20);
}

TEST(FitBelt, TheCentreDistanceOfTwoPulleysMatchesTheClosedForm) {
  for (const int cross : {0, 1}) {
    const double r1 = 15, r2 = 40;
    const Drive d{{0, 120}, {0, 90}, {r1, r2}, {cross, cross}, 0};
    // The length at centre distance C, open or crossed.
    const auto closed = [&](double C) {
      if (cross) {
        const double s = r1 + r2;
        return 2 * std::sqrt(C * C - s * s) + s * (dbl_PI + 2 * std::asin(s / C));
      }
      const double e = r2 - r1;
      return 2 * std::sqrt(C * C - e * e) + dbl_PI * (r1 + r2) + 2 * e * std::asin(e / C);
    };
    for (const double want : {60.0, 150.0, 400.0}) {
      const double target = closed(want);
      const FitResult r = fit_Belt(d, 1, center_Direction(d), target);
      ASSERT_EQ(r.status, FitResult::Solved) << cross << " " << want;
      EXPECT_NEAR(std::hypot(r.X, r.Y), want, 1e-9 * want) << cross;
      EXPECT_NEAR(closed(std::hypot(r.X, r.Y)), target, 1e-9 * target);
    }
  }
}
