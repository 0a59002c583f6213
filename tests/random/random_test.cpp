#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "geometry/number_text.h"
#include "random/random_layout.h"
#include "random/rnd_draw.h"
#include "support/memory_table.h"

using namespace kelmo;

TEST(GetRnd, ExchangesTheBoundsInTheCallersVariables) {
  rnd_Seed(1);
  int16_t a = -100, b = 100;
  const double v = get_Rnd(a, b);
  EXPECT_EQ(a, 100);
  EXPECT_EQ(b, -100);
  EXPECT_GE(v, -100);
  EXPECT_LE(v, 100);
  int16_t c = 100, d = 10;
  get_Rnd(c, d);
  EXPECT_EQ(c, 100);
  EXPECT_EQ(d, 10);
}

TEST(GetRnd, EveryWholeNumberOfTheRangeIsEquallyLikely) {
  rnd_Seed(2026);
  const int draws = 2010000;
  std::map<double, int> seen;
  for (int k = 0; k < draws; ++k) {
    int16_t a = 100, b = -100;
    const double v = get_Rnd(a, b);
    ASSERT_EQ(v, std::floor(v));
    ++seen[v];
  }
  ASSERT_EQ(seen.size(), 201u);
  EXPECT_EQ(seen.begin()->first, -100);
  EXPECT_EQ(seen.rbegin()->first, 100);
  // Chi-square with 200 degrees of freedom; 300 lies far in the upper tail.
  const double expected = draws / 201.0;
  double chi2 = 0;
  for (const auto& [v, count] : seen) chi2 += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chi2, 300);
}

// The bounds a row's X, Y and R are drawn with: both ends occur.
TEST(GetRnd, EveryValueLiesInItsRangeAndBothEndsOccur) {
  rnd_Seed(31);
  const struct {
    int16_t first, second;
    double lo, hi;
  } ranges[] = {{100, -100, -100, 100}, {10, 100, 10, 100}};
  for (const auto& c : ranges) {
    double lo = 1e9, hi = -1e9;
    for (int k = 0; k < 200000; ++k) {
      int16_t a = c.first, b = c.second;
      const double v = get_Rnd(a, b);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, c.lo) << c.first << " " << c.second;
    EXPECT_EQ(hi, c.hi) << c.first << " " << c.second;
  }
}

TEST(GetRnd, FractionsStayBelowOne) {
  rnd_Seed(7);
  double sum = 0;
  for (int k = 0; k < 1000000; ++k) {
    const float u = rnd_Frac();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    sum += u;
  }
  EXPECT_NEAR(sum / 1e6, 0.5, 0.002);
}

// The whole-number check of the random layout's tries says what the
// clearance check says on the texts they write.
TEST(Overlaps, AgreesWithTheCheckOnTheWrittenTexts) {
  Rng g = Rng::from_Seed(99);
  for (int k = 0; k < 20000; ++k) {
    const IPulley p[3] = {draw_Pulley(g), draw_Pulley(g), draw_Pulley(g)};
    MemoryTable t;
    for (const IPulley& q : p) t.rows.push_back({shw_Num(q.x), shw_Num(q.y), shw_Num(q.r)});
    const bool clear = !overlaps(p[0], p[1]) && !overlaps(p[0], p[2]) && !overlaps(p[1], p[2]);
    std::string msg;
    ASSERT_EQ(clear, chk_Belt(t, 3, msg, nullptr));
  }
  // Exact contact: 10 + 10 = 20 apart is refused by both.
  EXPECT_TRUE(overlaps({0, 0, 10}, {20, 0, 10}));
  EXPECT_FALSE(overlaps({0, 0, 10}, {21, 0, 10}));
}

namespace {

struct Harness {
  MemoryTable table;
  int16_t count = 3;
  int pumpEvery = 0;  // a try observed every so many tries; 0: never
  int tries = 0, pumps = 0, checks = 0;
  std::string msg;
  std::function<void()> duringPump;

  RndEnd run() {
    RndHooks h;
    h.count = [&] { return static_cast<int>(count); };
    h.pumpDue = [&] { return pumpEvery > 0 && ++tries % pumpEvery == 0; };
    h.pumpEvents = [&] {
      ++pumps;
      if (duringPump) duringPump();
    };
    h.checkRows = [&] {
      ++checks;
      return chk_Belt(table, count, msg, nullptr);
    };
    h.setMsg = [&](const std::string& m) { msg = m; };
    return fil_Rnd(table, h);
  }
};

}  // namespace

TEST(FilRnd, WritesAPassingLayoutWithSignPositionsAndLeavesTheRest) {
  rnd_Seed(5);
  Harness h;
  h.table.rows = {{}, {}, {}, {"a", "b", "c", 1}, {"d", "e", "f"}};
  h.table.rows[1].crs = 1;
  h.table.rev = 1;
  EXPECT_EQ(h.run(), RndEnd::Accepted);
  std::string msg;
  EXPECT_TRUE(chk_Belt(h.table, 3, msg, nullptr));
  for (int i = 0; i < 3; ++i) {
    for (const std::string& s : {h.table.rows[i].x, h.table.rows[i].y, h.table.rows[i].r}) {
      EXPECT_TRUE(s[0] == ' ' || s[0] == '-') << s;
      EXPECT_EQ(shw_Num(val_Num(s)), s);
    }
    EXPECT_GE(val_Num(h.table.rows[i].r), 10);
  }
  EXPECT_EQ(h.table.rows[3].x, "a");
  EXPECT_EQ(h.table.rows[4].r, "f");
  EXPECT_EQ(h.table.rows[1].crs, 1);
  EXPECT_EQ(h.table.rev, 1);
}

TEST(FilRnd, MsgChkHoldsTheLastFailedTry) {
  for (uint64_t seed = 1; seed < 30; ++seed) {
    rnd_Seed(seed);
    Harness h;
    h.count = 5;
    h.table.rows.resize(5);
    ASSERT_EQ(h.run(), RndEnd::Accepted);
    // Replay: the same seed's tries up to the accepted one, the last failed
    // one re-created whole from its start.
    rnd_Seed(seed);
    Rng g = Rng::from_Seed(rnd_U64());
    std::vector<IPulley> p(5);
    std::optional<Rng> lastFailed;
    for (Rng start = g; !early_Try(g, 5, p.data()); start = g) lastFailed = start;
    EXPECT_EQ(h.msg, lastFailed ? chk_Lines(to_Pulleys(whole_Try(*lastFailed, 5))) : "") << seed;
  }
}

TEST(FilRnd, ObservedTriesAreWrittenBeforeEventsRunAndCountChangesTakeEffect) {
  rnd_Seed(12);  // a run that lasts beyond the first observed try
  Harness h;
  h.count = 6;
  h.table.rows.resize(6);
  h.pumpEvery = 50;
  bool sawWrittenTry = true;
  h.duringPump = [&] {
    // Events see a whole try in the rows: every R from 10 to 100.
    for (int i = 0; i < h.count; ++i) {
      const double r = val_Num(h.table.rows[i].r);
      sawWrittenTry = sawWrittenTry && r >= 10 && r <= 100;
    }
    h.count = 2;  // a handler took a new count
  };
  EXPECT_EQ(h.run(), RndEnd::Accepted);
  EXPECT_TRUE(sawWrittenTry);
  EXPECT_GE(h.pumps, 1);
}

TEST(FilRnd, EndsOnACountTheRowsCannotServeOrOnRequest) {
  Harness h;
  h.count = 4;
  h.table.rows.resize(3);
  EXPECT_EQ(h.run(), RndEnd::CountUnusable);
  EXPECT_EQ(h.table.rows[0].x, "0");

  Harness s;
  s.table.rows.resize(3);
  RndHooks hooks;
  hooks.count = [] { return 3; };
  hooks.stopRequested = [] { return true; };
  EXPECT_EQ(fil_Rnd(s.table, hooks), RndEnd::Stopped);
}
