// The pair synthesis against a search of every pair and every belt.
#include "design/pair_synthesis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "design/profiles.h"

namespace {

// Every pulley pair and every belt, nothing pruned.
std::vector<kelmo::PairCandidate> brute(const kelmo::PairRequest& q,
                                        const std::vector<double>& sizes,
                                        const kelmo::StockSeries& series) {
  std::vector<kelmo::PairCandidate> all;
  const double k = series.pitch > 0 ? series.pitch / std::numbers::pi : 1;
  for (double a : sizes) {
    for (double b : sizes) {
      const double error = b / a / q.ratio - 1;
      if (std::abs(error) > q.ratioTolerance * (1 + 1e-9)) continue;
      kelmo::PairCandidate best;
      best.score = 1e300;
      for (double size : series.sizes) {
        const auto c = kelmo::open_Center(a * k / 2, b * k / 2, series.length(size));
        if (!c || std::abs(*c - q.center) > q.centerTolerance * q.center) continue;
        if (*c <= (a + b) * k / 2 + q.gap) continue;  // the pulleys would touch
        const double score = std::abs(error) + std::abs(*c - q.center) / q.center;
        if (score < best.score) {
          best.score = score;
          best.driverSize = a;
          best.drivenSize = b;
          best.center = *c;
        }
      }
      if (best.score < 1e300) all.push_back(best);
    }
  }
  std::stable_sort(all.begin(), all.end(), kelmo::better_Pair);
  if (static_cast<int>(all.size()) > q.most) all.resize(static_cast<size_t>(q.most));
  return all;
}

}  // namespace

TEST(PairSynthesis, LengthAndCentreAreInverse) {
  for (double c : {80.0, 200.0, 1234.5}) {
    const double l = kelmo::open_Length(20, 55, c);
    EXPECT_NEAR(*kelmo::open_Center(20, 55, l), c, 1e-7 * c);
  }
  // Equal pulleys: 2C + pi d.
  EXPECT_NEAR(kelmo::open_Length(10, 10, 100), 200 + 20 * std::numbers::pi, 1e-12);
  EXPECT_FALSE(kelmo::open_Center(20, 55, 10).has_value());
}

TEST(PairSynthesis, MatchesBruteForce) {
  std::mt19937_64 rng(38);
  std::uniform_real_distribution<double> ratio(0.4, 3.5), center(0.6, 1.4);
  for (const char* name : {"GT2", "HTD 5M", "SPA", "XL"}) {
    const kelmo::StockSeries* series = kelmo::find_Series(kelmo::stock_Series(), name);
    ASSERT_NE(series, nullptr) << name;
    const auto* sync = kelmo::find_Sync(kelmo::builtin_Profiles(), name);
    const auto* v = kelmo::find_V(kelmo::builtin_Profiles(), name);
    const std::vector<double> sizes =
        kelmo::pulley_Sizes(series->pitch, sync ? sync->minTeeth : 0, 80, v ? v->minDatum : 0);
    // A centre about a third of the series' middle belt.
    const double mid = series->length(series->sizes[series->sizes.size() / 2]) / 3;
    for (int trial = 0; trial < 8; ++trial) {
      kelmo::PairRequest q;
      q.ratio = ratio(rng);
      q.center = mid * center(rng);
      q.most = 12;
      q.gap = trial % 2 ? 0 : 5;
      const auto got = kelmo::pair_Candidates(q, sizes, *series);
      const auto want = brute(q, sizes, *series);
      ASSERT_EQ(got.size(), want.size()) << name << " " << trial;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].score, want[i].score, 1e-9) << name << " " << i;
        EXPECT_EQ(got[i].driverSize, want[i].driverSize) << name << " " << i;
        EXPECT_EQ(got[i].drivenSize, want[i].drivenSize) << name << " " << i;
        EXPECT_NEAR(got[i].center,
                    kelmo::open_Center(got[i].driverDiameter / 2, got[i].drivenDiameter / 2,
                                       got[i].beltLength)
                        .value(),
                    1e-6);
        EXPECT_GT(got[i].center, (got[i].driverDiameter + got[i].drivenDiameter) / 2 + q.gap);
        if (i > 0) {
          EXPECT_FALSE(kelmo::better_Pair(got[i], got[i - 1]));
        }
      }
    }
  }
}

// Equal pulleys: the centre distance of straight spans, L = 2C + πd.
TEST(PairSynthesis, EqualPulleysHaveTheirCentre) {
  EXPECT_NEAR(*kelmo::open_Center(15 / std::numbers::pi, 15 / std::numbers::pi, 110), 40, 1e-9);
  EXPECT_NEAR(kelmo::open_Length(20, 20, 0), 40 * std::numbers::pi, 1e-12);
  kelmo::PairDesign d;
  d.request.ratio = 1;
  d.request.center = 40;
  const auto& gt2 = *kelmo::find_Series(kelmo::stock_Series(), "GT2");
  const auto found = kelmo::design_Pairs(d, kelmo::builtin_Profiles(), gt2);
  ASSERT_FALSE(found.empty());
  EXPECT_EQ(found[0].driverSize, 15);
  EXPECT_EQ(found[0].drivenSize, 15);
  EXPECT_EQ(found[0].beltLength, 110);
  EXPECT_NEAR(found[0].center, 40, 1e-9);
}

// Pulleys kept apart by what they reach beyond their pitch circles: a
// sheave's rim (the datum offset), a timing pulley's flange (the belt's
// height less the pitch-line differential), and the clearance asked.
TEST(PairSynthesis, PulleysStayApartByTheirRimsAndFlanges) {
  const auto& p = kelmo::builtin_Profiles();
  const auto& series = kelmo::stock_Series();
  EXPECT_DOUBLE_EQ(kelmo::pair_Gap(p, *kelmo::find_Series(series, "SPZ")), 4);
  const auto* htd = kelmo::find_Sync(p, "HTD 5M");
  EXPECT_DOUBLE_EQ(kelmo::pair_Gap(p, *kelmo::find_Series(series, "HTD 5M")),
                   2 * (htd->thickness - htd->pld));
  // Close pairs that only their pitch circles keep apart.
  for (const char* name : {"GT2", "HTD 5M"}) {
    const kelmo::StockSeries& s = *kelmo::find_Series(series, name);
    const double gap = kelmo::pair_Gap(p, s);
    kelmo::PairDesign d;
    d.request.ratio = 1.5;
    d.request.most = 1000;
    d.request.center = s.length(s.sizes.front()) / 3;
    d.request.centerTolerance = 0.6;
    const auto room = [](const kelmo::PairCandidate& c) {
      return c.center - (c.driverDiameter + c.drivenDiameter) / 2;
    };
    kelmo::PairRequest bare = d.request;
    bool close = false;
    for (const auto& c : kelmo::pair_Candidates(bare, kelmo::pair_Sizes(p, s), s)) {
      close = close || room(c) <= gap + 3;
    }
    EXPECT_TRUE(close) << name;  // the fixture holds pairs closer than the rims allow
    d.clearance = 3;
    const auto kept = kelmo::design_Pairs(d, p, s);
    EXPECT_FALSE(kept.empty()) << name;
    for (const auto& c : kept) EXPECT_GT(room(c), gap + 3) << name;
  }
}

// With a load every candidate is sized as size sizes it; those that run too
// fast are left out, and the fewest belts come first, then the most margin.
TEST(PairSynthesis, ALoadRanksByBeltsThenMargin) {
  const auto& p = kelmo::builtin_Profiles();
  kelmo::PairDesign d;
  d.request.ratio = 2;
  d.request.center = 500;
  d.request.most = 1000;
  d.load = kelmo::PairLoad{2900, 15, 1.2};
  for (const char* name : {"SPZ", "SPB", "HTD 5M"}) {
    const kelmo::StockSeries& s = *kelmo::find_Series(kelmo::stock_Series(), name);
    const auto found = kelmo::design_Pairs(d, p, s);
    ASSERT_GT(found.size(), 2u) << name;
    const auto* v = kelmo::find_V(p, name);
    const double limit = v ? v->maxSpeed : kelmo::find_Sync(p, name)->maxSpeed;
    for (size_t i = 0; i < found.size(); ++i) {
      ASSERT_TRUE(found[i].size.has_value());
      const kelmo::PairSize& z = *found[i].size;
      EXPECT_LE(z.beltSpeed, limit) << name;
      EXPECT_NEAR(z.designPower, 18, 1e-12);
      EXPECT_GE(z.margin, 0) << name;
      if (i == 0) continue;
      const kelmo::PairSize& y = *found[i - 1].size;
      EXPECT_LE(y.belts, z.belts) << name << " " << i;
      EXPECT_TRUE(y.beyondStock || z.beyondStock || y.width <= z.width) << name << " " << i;
      if (y.belts == z.belts && y.width == z.width && y.beyondStock == z.beyondStock) {
        EXPECT_GE(y.margin, z.margin) << name << " " << i;
      }
    }
    // Without the load the fast sheaves are there: the speed limit left them
    // out (no timing pulley of 150 teeth or fewer runs that fast here).
    if (!v) continue;
    kelmo::PairDesign bare = d;
    bare.load.reset();
    bool fast = false;
    for (const auto& c : kelmo::design_Pairs(bare, p, s)) {
      fast = fast || c.driverDiameter * std::numbers::pi * 2900 / 60000 > limit;
    }
    EXPECT_TRUE(fast) << name;
  }
}
