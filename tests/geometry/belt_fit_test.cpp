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
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

double two_Pulley_Length(double D) {
  // (0, 0, 10) and (D, 0, 20), open.
  const double g = std::asin(10 / D);
  return 2 * std::sqrt(D * D - 100) + 10 * (dbl_PI - 2 * g) + 20 * (dbl_PI + 2 * g);
}

const Drive kTwo = drive_Of({0, 100}, {0, 0}, {10, 20}, {0, 0});

// Applying a fit as the window does: the new centre typed into the rows, then
// the rows calculated as the calculate command does.
MemoryTable applied(const Drive& d, int m, const FitResult& r) {
  std::vector<MemRow> rows;
  for (int i = 0; i < d.count(); ++i) {
    rows.push_back({shw_Num(d[i].centre.x), shw_Num(d[i].centre.y), shw_Num(d[i].r), d[i].cross});
  }
  MemoryTable t(rows, d.startReverse);
  t.setTextX(m, typed_Num(r.X));
  t.setTextY(m, typed_Num(r.Y));
  return t;
}

// The drive with pulley m where a move along `deg` degrees puts it at t,
// through the fit's own moved_Centre.
Drive moved_Along(const Drive& d, int m, double deg, double t) {
  Drive on = d;
  on[static_cast<size_t>(m)].centre = moved_Centre(d, m, FitMove{false, deg, {0, 0}}, t);
  return on;
}

}  // namespace

TEST(ClearRange, FromTheTouchingDistances) {
  // Along +X pulley 2 touches pulley 1 at centre distance 30: t = -70.
  ClearRange r = clear_Range(kTwo, 1, {1, 0});
  EXPECT_NEAR(r.lo, -70, 1e-12);
  EXPECT_TRUE(std::isinf(r.hi));
  // Along Y it never meets pulley 1.
  r = clear_Range(kTwo, 1, {0, 1});
  EXPECT_TRUE(std::isinf(r.lo) && std::isinf(r.hi));
  // Between two others on a line.
  const Drive three = drive_Of({0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0});
  r = clear_Range(three, 1, {1, 0});
  EXPECT_NEAR(r.lo, -80, 1e-12);
  EXPECT_NEAR(r.hi, 80, 1e-12);
  // Not clear as it stands.
  const Drive touching = drive_Of({0, 30}, {0, 0}, {10, 20}, {0, 0});
  EXPECT_FALSE(clear_Range(touching, 1, {1, 0}).clear());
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
  const double target = belt_Length(moved_Along(kTwo, 1, 90, 40));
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
  const Drive three = drive_Of({0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0});
  r = fit_Belt(three, 1, 0, 10000);
  EXPECT_EQ(r.status, FitResult::OutOfReach);
  EXPECT_TRUE(std::isfinite(r.maxLength));
  EXPECT_NEAR(r.range.hi, 80, 1e-9);
  // Not clear, a flag that fits no case, no such pulley, no number.
  EXPECT_EQ(fit_Belt(drive_Of({0, 30}, {0, 0}, {10, 20}, {0, 0}), 1, 0, 300).status,
            FitResult::NotClear);
  EXPECT_EQ(fit_Belt(drive_Of({0, 100}, {0, 0}, {10, 20}, {0, 2}), 1, 0, 300).status,
            FitResult::NoCase);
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
      d[0].cross = d[n / 2].cross = 1;
    }
    const int m = static_cast<int>(rng() % n);
    const double deg = std::uniform_real_distribution<double>(0, 360)(rng);
    const double a = deg * dbl_PI / 180;
    const ClearRange range = clear_Range(d, m, {std::cos(a), std::sin(a)});
    ASSERT_TRUE(range.clear());
    const double lo = std::max(range.lo, -300.0), hi = std::min(range.hi, 300.0);
    const double truth = std::uniform_real_distribution<double>(0.9 * lo, 0.9 * hi)(rng);
    const double target = belt_Length(moved_Along(d, m, deg, truth));
    const FitResult r = fit_Belt(d, m, deg, target);
    // A target met within the adjustment range is solved; one met only past
    // an end of it (a pulley losing the belt, a span meeting a pulley) may
    // be refused as such.
    const bool inside = truth >= r.range.lo && truth <= r.range.hi;
    if (r.status != FitResult::Solved) {
      EXPECT_FALSE(inside) << k;
      EXPECT_EQ(r.status, FitResult::PastEnd) << k;
      continue;
    }
    ++solved;
    if (inside) {
      EXPECT_LE(std::abs(r.t), std::abs(truth) + 1e-9 * (1 + std::abs(truth))) << k;
    }
    EXPECT_TRUE(r.t >= r.range.lo && r.t <= r.range.hi) << k;
    // After apply, the calculate command's own passes give the target.
    const MemoryTable rows = applied(d, m, r);
    const double total = cal_Sum(rows, cal_Angles(rows, n), nullptr);
    EXPECT_NEAR(total, target, 1e-9 * target) << k;
    // Clear all the way from the old centre.
    for (int s = 0; s <= 200; ++s) {
      const Drive on = moved_Along(d, m, deg, r.t * s / 200);
      std::vector<Pulley> p;
      for (int i = 0; i < n; ++i) p.push_back({on[i].centre.x, on[i].centre.y, on[i].r});
      ASSERT_TRUE(chk_Lines(p).empty()) << k << " step " << s;
    }
  }
  std::printf("%d of 400 solved\n", solved);
  EXPECT_GE(solved, 300);
}

namespace {

// The rows after 適用: the texts the fit writes, the others as they were.
MemoryTable typed_In(const Drive& d, int m, const FitResult& r) {
  std::vector<MemRow> rows;
  for (int i = 0; i < d.count(); ++i) {
    rows.push_back(
        {exact_Num(d[i].centre.x), exact_Num(d[i].centre.y), exact_Num(d[i].r), d[i].cross});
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
    for (DrivePulley& p : d.pulleys) p.r = pitch_Radius(12 + static_cast<double>(rng() % 49), 2);
    bool clear = true;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < i; ++j) {
        clear = clear && std::hypot(d[i].centre.x - d[j].centre.x, d[i].centre.y - d[j].centre.y) >
                             (d[i].r + d[j].r) * 1.01;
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

// Targets of every digit: some read exactly only from a neighbour of the
// nearest texts on a fine grid (about one drive in 500 here, cases 486,
// 517 and 1308 among them), and the fit says exactly when the result box
// shows the target.
TEST(FitBelt, ExactlyIsSaidWhenTheResultBoxShowsTheTarget) {
  std::mt19937_64 rng(99);
  int solved = 0;
  for (int k = 0; k < 1400; ++k) {
    const int n = 2 + k % 3;
    const Drive d = random_Drive(rng, n);
    const int m = static_cast<int>(rng() % n);
    const double deg = 90.0 * static_cast<double>(rng() % 4);
    const double grow = 0.001 * static_cast<double>(rng() % 200);
    const double target = belt_Length(d) * (1 + grow + 1e-7 * static_cast<double>(rng() % 1000));
    const FitResult r = fit_Belt(d, m, deg, target);
    if (r.status != FitResult::Solved) continue;
    ++solved;
    EXPECT_EQ(r.exact, result_Box(typed_In(d, m, r), n) == shw_Num(target)) << k;
    if (k == 486 || k == 517 || k == 1308) {
      EXPECT_TRUE(r.exact) << k;
    }
  }
  EXPECT_GE(solved, 700);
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
    for (DrivePulley& p : d.pulleys) p.centre = p.centre + Point2{offset, offset};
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
  const Drive d = drive_Of({0, 100, 200}, {0, -25, 0}, {20, 5, 20}, {0, 0, 0}, 1);
  const FitResult r = fit_Belt(d, 1, 90, belt_Length(d) - 1);
  ASSERT_EQ(r.status, FitResult::Solved);
  EXPECT_EQ(r.hiEnd, FitResult::End::Contact);
  EXPECT_EQ(r.hiPulley, 1);
  EXPECT_NEAR(r.range.hi, 40, 1e-9);
  const double before = belt_Path(moved_Along(d, 1, 90, r.range.hi - 1e-6)).arcs[1].wrap;
  const double after = belt_Path(moved_Along(d, 1, 90, r.range.hi + 1e-6)).arcs[1].wrap;
  EXPECT_GT(std::abs(after - before), 6);
  EXPECT_EQ(r.lengthAtHi, belt_Length(moved_Along(d, 1, 90, r.range.hi)));
  // A target met only past the turn-over is refused, naming the end.
  const FitResult past = fit_Belt(d, 1, 90, 540);
  EXPECT_EQ(past.status, FitResult::PastEnd);
  EXPECT_EQ(past.pastEnd, FitResult::End::Contact);
  EXPECT_EQ(past.pastPulley, 1);
  EXPECT_GT(past.minLength, 540);
  EXPECT_EQ(fit_Belt(d, 1, 90, 560).status, FitResult::Solved);
}

TEST(FitPivot, AgreesWithABruteForceScanOfTheArm) {
  std::mt19937_64 rng(31);
  int solved = 0;
  for (int k = 0; k < 40; ++k) {
    const int n = 3 + k % 3;
    const Drive d = random_Drive(rng, n);
    const int m = static_cast<int>(rng() % n);
    const double px = d[m].centre.x + 40 * std::cos(k * 1.3),
                 py = d[m].centre.y + 40 * std::sin(k * 1.3);
    const double truth = std::uniform_real_distribution<double>(-60, 60)(rng);
    const Point2 c = swung(d, m, {px, py}, truth);
    Drive at = d;
    at[m].centre.x = c.x;
    at[m].centre.y = c.y;
    const double target = belt_Length(at);
    const FitResult r = fit_Pivot(d, m, {px, py}, target);
    // The scan: the smallest angle, either way, where the length meets the target.
    const auto L = [&](double deg) {
      Drive s = d;
      const Point2 q = swung(d, m, {px, py}, deg);
      s[m].centre.x = q.x;
      s[m].centre.y = q.y;
      return belt_Length(s);
    };
    std::optional<double> brute;
    for (const double sign : {1.0, -1.0}) {
      double last = L(0) - target;
      for (double a = 0.01; a <= 360; a += 0.01) {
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
      const Point2 q = swung(d, m, {px, py}, a);
      on[m].centre.x = q.x;
      on[m].centre.y = q.y;
      std::vector<Pulley> p;
      for (int i = 0; i < n; ++i) p.push_back({on[i].centre.x, on[i].centre.y, on[i].r});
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
    const Drive d = drive_Of({0, 120}, {0, 90}, {r1, r2}, {cross, cross});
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

namespace {

// A backside idler on a long drive, swung about a pivot: the drive of the
// tensioner arm that went through the other span.
const Drive kTensioner =
    drive_Of({0, 200, 400}, {0, -10, 0}, {6.366197723675814, 8, 6.366197723675814}, {1, 1, 0});
// Six pulleys, the fourth a backside idler moved along Y.
const Drive kSerpentine = drive_Of({0, 200, 170, 80, -20, -90}, {0, 20, 150, 190, 170, 60},
                                   {50, 30, 25, 15, 30, 20}, {0, 0, 1, 1, 0, 0});
// An idler between two pulleys, moved up through their tangent.
const Drive kLineIdler = drive_Of({0, 100, 200}, {0, -25, 0}, {20, 5, 20}, {0, 0, 0}, 1);

double length_At(const Drive& d, int m, const FitMove& move, double t) {
  Drive at = d;
  const Point2 c = moved_Centre(d, m, move, t);
  at[m].centre.x = c.x;
  at[m].centre.y = c.y;
  return belt_Length(at);
}

// No span of the belt through a pulley it does not end on.
bool spans_Keep_Off(const Drive& d) {
  const BeltPath p = belt_Path(d);
  const int n = d.count();
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < n; ++k) {
      if (k == i || k == next_Index(i, n) || !p.spans[i].fits) continue;
      if (piece_Distance({d[k].centre.x, d[k].centre.y}, p.spans[i].onStart, p.spans[i].onEnd) <=
          std::abs(d[k].r) * 1.001) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

TEST(FitMove, KnownDrivesAreSolvedOrRefusedWithTheReason) {
  struct Case {
    const char* name;
    Drive drive;
    int moved;
    FitMove move;
    double target;
    FitResult::Status status;
    FitResult::End past;  // PastEnd: the end in the way
  };
  const FitMove arm{true, 0, {230, -25}}, up{false, 90, {0, 0}};
  const Case cases[] = {
      {"tensioner 421 teeth: through the other span", kTensioner, 1, arm, 842, FitResult::PastEnd,
       FitResult::End::Span},
      {"tensioner 450 teeth: past where the belt leaves it", kTensioner, 1, arm, 900,
       FitResult::PastEnd, FitResult::End::Contact},
      {"tensioner within its range", kTensioner, 1, arm, 840.5, FitResult::Solved,
       FitResult::End::Open},
      {"serpentine near where the idler leaves the belt", kSerpentine, 3, up, 950.2989,
       FitResult::Solved, FitResult::End::Open},
      {"serpentine 950.2992", kSerpentine, 3, up, 950.2992, FitResult::Solved,
       FitResult::End::Open},
      {"serpentine shorter than the range reaches", kSerpentine, 3, up, 950.29,
       FitResult::OutOfReach, FitResult::End::Open},
      {"line idler past the turn-over", kLineIdler, 1, up, 540, FitResult::PastEnd,
       FitResult::End::Contact},
  };
  for (const Case& c : cases) {
    const FitResult r = fit_Move(c.drive, c.moved, c.move, c.target);
    EXPECT_EQ(r.status, c.status) << c.name;
    if (c.status == FitResult::PastEnd) {
      EXPECT_EQ(r.pastEnd, c.past) << c.name;
    }
    if (c.status != FitResult::Solved) {
      EXPECT_TRUE(c.target < r.minLength || c.target > r.maxLength) << c.name;
    } else {
      EXPECT_TRUE(r.t >= r.range.lo && r.t <= r.range.hi) << c.name;
    }
    // The lengths at the ends are the belt's there, and within the reach.
    for (const double end : {r.range.lo, r.range.hi}) {
      if (!std::isfinite(end)) continue;
      const double l = length_At(c.drive, c.moved, c.move, end);
      EXPECT_EQ(l, end == r.range.lo ? r.lengthAtLo : r.lengthAtHi) << c.name;
      EXPECT_GE(l, r.minLength) << c.name;
      EXPECT_LE(l, r.maxLength) << c.name;
    }
  }
  // The tensioner's range: the belt leaves the idler at 840 mm, and the
  // idler meets the other span before 842.
  const FitResult t = fit_Move(kTensioner, 1, arm, 841);
  EXPECT_NEAR(t.minLength, 840, 1e-3);
  EXPECT_LT(t.maxLength, 842);
}

TEST(FitMove, RangeEndsAndReachAreTheBeltsAndDoNotDependOnTheStart) {
  std::mt19937_64 rng(2026);
  int checked = 0, ended = 0;
  for (int k = 0; k < 3000 && checked < 120; ++k) {
    const int n = 2 + k % 5;
    Drive d = random_Drive(rng, n);
    if (n % 2 == 1 && n > 2) d[0].cross = d[1].cross = 1;  // a backside idler at pulley 2
    if (!spans_Keep_Off(d)) continue;
    const int m = static_cast<int>(rng() % n);
    const double a = std::uniform_real_distribution<double>(0, 360)(rng);
    const FitMove move =
        k % 2 ? FitMove{false, a, {0, 0}}
              : FitMove{
                    true, 0, {d[m].centre.x + 50 * std::cos(a), d[m].centre.y + 50 * std::sin(a)}};
    const double here = belt_Length(d);
    const FitResult r = fit_Move(d, m, move, here * 1.01);
    if (r.status == FitResult::NotClear || r.status == FitResult::NoCase) continue;
    ++checked;
    const double size = move.swing ? 360 : 400;
    for (const bool upper : {false, true}) {
      const double end = upper ? r.range.hi : r.range.lo;
      if (!std::isfinite(end)) continue;
      ++ended;
      // The length at the end is the one just inside it: not past a jump.
      const double at = length_At(d, m, move, end);
      const double inside = length_At(d, m, move, end - (upper ? 1 : -1) * 1e-9 * size);
      EXPECT_EQ(at, upper ? r.lengthAtHi : r.lengthAtLo) << k;
      EXPECT_NEAR(at, inside, 1e-5 * here) << k << (upper ? " hi" : " lo");
      EXPECT_GE(at, r.minLength - 1e-9 * here) << k;
    }
    // Started from another point of the range, the same positions and lengths.
    const double lo = std::isfinite(r.range.lo) ? r.range.lo : -100;
    const double hi = std::isfinite(r.range.hi) ? r.range.hi : 100;
    const double s = std::uniform_real_distribution<double>(0.3 * lo, 0.3 * hi)(rng);
    Drive from = d;
    const Point2 c = moved_Centre(d, m, move, s);
    from[m].centre.x = c.x;
    from[m].centre.y = c.y;
    const FitResult q = fit_Move(from, m, move, here * 1.01);
    EXPECT_NEAR(q.minLength, r.minLength, 1e-9 * here) << k;
    if (std::isfinite(r.maxLength)) {
      EXPECT_NEAR(q.maxLength, r.maxLength, 1e-9 * here) << k;
    }
    EXPECT_EQ(q.status, r.status) << k;
    if (!move.swing) {
      if (std::isfinite(r.range.lo)) {
        EXPECT_NEAR(q.range.lo + s, r.range.lo, 1e-7 * size) << k;
      }
      if (std::isfinite(r.range.hi)) {
        EXPECT_NEAR(q.range.hi + s, r.range.hi, 1e-7 * size) << k;
      }
    }
  }
  std::printf("%d drives checked, %d range ends\n", checked, ended);
  EXPECT_GE(checked, 100);
}
