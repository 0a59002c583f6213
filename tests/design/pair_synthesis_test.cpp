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
