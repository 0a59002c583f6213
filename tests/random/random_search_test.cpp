// The exact fast path of the random layout: whole-number draws, tries ended
// at the first overlap, and the search on workers, against a plain loop of
// whole tries.
#include "random/random_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "random/random_layout.h"
#include "random/rnd_draw.h"
#include "support/memory_table.h"

using namespace kelmo;

namespace {

// The plain sampler: every pulley drawn, then the whole try checked.
std::vector<IPulley> plain_Layout(Rng& g, int n) {
  for (;;) {
    std::vector<IPulley> p(static_cast<size_t>(n));
    for (IPulley& q : p) q = draw_Pulley(g);
    bool clear = true;
    for (int i = 0; i < n && clear; ++i) {
      for (int j = 0; j < i && clear; ++j) clear = !overlaps(p[i], p[j]);
    }
    if (clear) return p;
  }
}

// The blocks scanned one after another on this thread: what the search's
// answer must be, whatever its workers do.
RndSearch::Answer sequential(uint64_t seed, int n) {
  std::optional<Rng> last;
  std::vector<IPulley> p(static_cast<size_t>(n));
  for (uint64_t b = 0;; ++b) {
    Rng g = RndSearch::block_Rng(seed, b);
    for (uint64_t t = 0; t < RndSearch::kBlockTries; ++t) {
      const Rng start = g;
      if (early_Try(g, n, p.data())) return {p, last};
      last = start;
    }
  }
}

// The waiting thread makes blocks too; `step`: how long each of its waits is.
RndSearch::Answer searched(RndSearch& s, uint64_t seed, int n,
                           std::chrono::nanoseconds step = std::chrono::seconds(10)) {
  s.start(n, seed);
  while (!s.wait(step)) {
  }
  return s.answer();
}

void expect_Same(const RndSearch::Answer& a, const RndSearch::Answer& expected) {
  ASSERT_EQ(a.layout.size(), expected.layout.size());
  for (size_t i = 0; i < a.layout.size(); ++i) {
    EXPECT_EQ(a.layout[i].x, expected.layout[i].x);
    EXPECT_EQ(a.layout[i].y, expected.layout[i].y);
    EXPECT_EQ(a.layout[i].r, expected.layout[i].r);
  }
  // The last failed try before it, re-created from its start.
  ASSERT_EQ(a.lastFailed.has_value(), expected.lastFailed.has_value());
  if (a.lastFailed) {
    EXPECT_TRUE(*a.lastFailed == *expected.lastFailed);
  }
}

// The chance that two samples of counts come from one distribution (a
// chi-square test of homogeneity, Wilson-Hilferty for its tail).
double homogeneity_P(const std::map<int, int>& a, const std::map<int, int>& b) {
  double na = 0, nb = 0;
  for (const auto& [k, v] : a) na += v;
  for (const auto& [k, v] : b) nb += v;
  std::map<int, std::pair<double, double>> both;
  for (const auto& [k, v] : a) both[k].first = v;
  for (const auto& [k, v] : b) both[k].second = v;
  double chi = 0;
  int dof = -1;
  for (const auto& [k, v] : both) {
    const double total = v.first + v.second;
    const double ea = total * na / (na + nb), eb = total * nb / (na + nb);
    chi += (v.first - ea) * (v.first - ea) / ea + (v.second - eb) * (v.second - eb) / eb;
    ++dof;
  }
  const double z = (std::cbrt(chi / dof) - (1 - 2.0 / (9 * dof))) / std::sqrt(2.0 / (9 * dof));
  return 0.5 * std::erfc(z / std::sqrt(2.0));
}

}  // namespace

TEST(ExactDraw, LemireIsExactlyUniformOverItsWholeInputSpace) {
  // Eight-bit words stand in for 32-bit ones: every first word is tried;
  // those taken must give each value equally often.
  for (const uint32_t range : {1u, 2u, 7u, 91u, 100u, 201u, 255u, 256u}) {
    std::map<uint32_t, int> taken;
    int rejected = 0;
    for (uint32_t first = 0; first < 256; ++first) {
      int words = 0;
      // After the first word: any words, until one is taken.
      const uint32_t v =
          lemire<8>(range, [&]() -> uint64_t { return words++ == 0 ? first : words; });
      if (words > 1) {
        ++rejected;
        continue;
      }
      ASSERT_LT(v, range);
      ++taken[v];
    }
    EXPECT_EQ(static_cast<uint32_t>(rejected), 256 % range) << range;
    EXPECT_EQ(taken.size(), range) << range;
    for (const auto& [value, count] : taken) EXPECT_EQ(count, 256 / static_cast<int>(range));
  }
}

TEST(ExactDraw, WholeNumbersCoverTheirRangesAndAnEarlyEndKeepsTheDrawnPulleys) {
  Rng g = Rng::from_Seed(7);
  std::map<int, int> x, r;
  for (int k = 0; k < 200000; ++k) {
    const IPulley p = draw_Pulley(g);
    ++x[p.x];
    ++r[p.r];
  }
  EXPECT_EQ(x.begin()->first, -100);
  EXPECT_EQ(x.rbegin()->first, 100);
  EXPECT_EQ(x.size(), 201u);
  EXPECT_EQ(r.begin()->first, 10);
  EXPECT_EQ(r.rbegin()->first, 100);
  // A try ended early is the start of the same try drawn whole, which fails
  // the check on its texts too.
  for (int k = 0; k < 2000; ++k) {
    const Rng start = g;
    std::vector<IPulley> p(6);
    if (early_Try(g, 6, p.data())) continue;
    const std::vector<IPulley> whole = whole_Try(start, 6);
    MemoryTable t;
    for (const IPulley& q : whole) {
      t.rows.push_back({std::to_string(q.x), std::to_string(q.y), std::to_string(q.r)});
    }
    std::string msg;
    EXPECT_FALSE(chk_Belt(t, 6, msg, nullptr));
  }
}

TEST(ExactDraw, APulleyTakenApartByMultiplyingIsLemiresValueTakenApartByDividing) {
  uint64_t rejected = 0;
  for (uint64_t h = 0; h < (1ull << 32); h += 1009) {
    const uint64_t m = h * kRndSpan;
    uint32_t v = static_cast<uint32_t>(m >> 32);
    const bool taken = static_cast<uint32_t>(m) >= kRndRejectBelow;
    const int r = static_cast<int>(v % kRndSpanR) + kRndRMin;
    v /= kRndSpanR;
    const int y = static_cast<int>(v % kRndSpanXY) - kRndXY;
    const int x = static_cast<int>(v / kRndSpanXY) - kRndXY;
    IPulley p;
    ASSERT_EQ(split_Pulley(static_cast<uint32_t>(h), p), taken) << h;
    if (!taken) ++rejected;
    ASSERT_EQ(p.x, x) << h;
    ASSERT_EQ(p.y, y) << h;
    ASSERT_EQ(p.r, r) << h;
  }
  EXPECT_GT(rejected, 0u);  // the rejected words were among those tried
}

namespace {
// A try as its definition reads: the first pulleys from the batch's words,
// the rest from the stream, each checked against the earlier ones.
bool defined_Try(Rng& g, int n, IPulley* out) {
  ready_Batch(g);
  const int i = g.ahead.next++;
  for (int k = 0; k < n; ++k) {
    out[k] = batch_Pulley(g, i, k);
    for (int j = 0; j < k; ++j) {
      if (overlaps(out[k], out[j])) return false;
    }
  }
  return true;
}
}  // namespace

TEST(ExactDraw, TriesThatTheBatchEndsEarlyAreTheTriesAsDefined) {
  int redrawn = 0, passes = 0;
  for (int n = 0; n <= 10; ++n) {
    Rng a = Rng::from_Seed(40 + n), b = a;
    for (int k = 0; k < 60000; ++k) {
      redrawn += a.ahead.next < kTryBatch && ((a.ahead.redraw >> a.ahead.next) & 1);
      IPulley pa[10], pb[10];
      const bool passA = early_Try(a, n, pa), passB = defined_Try(b, n, pb);
      ASSERT_EQ(passA, passB) << n << " " << k;
      ASSERT_TRUE(a == b) << n << " " << k;
      if (!passA) continue;
      ++passes;
      for (int i = 0; i < n; ++i) {
        ASSERT_EQ(pa[i].x, pb[i].x);
        ASSERT_EQ(pa[i].y, pb[i].y);
        ASSERT_EQ(pa[i].r, pb[i].r);
      }
    }
  }
  EXPECT_GT(redrawn, 100);  // tries with a rejected first word went through too
  EXPECT_GT(passes, 1000);
}

TEST(ExactDraw, RunsOfTriesAreTheTriesMadeOneByOne) {
  Rng pick = Rng::from_Seed(3);
  for (int n = 1; n <= 8; ++n) {
    Rng a = Rng::from_Seed(70 + n), b = a;
    for (int k = 0; k < 3000; ++k) {
      const uint64_t limit = 1 + pick.next() % 300;
      IPulley pa[10], pb[10];
      bool passed = false;
      const uint64_t made = run_Tries(a, n, limit, pa, passed);
      uint64_t one = 0;
      bool passB = false;
      while (one < limit && !passB) {
        passB = early_Try(b, n, pb);
        ++one;
      }
      ASSERT_EQ(made, one) << n << " " << k;
      ASSERT_EQ(passed, passB) << n << " " << k;
      ASSERT_TRUE(a == b) << n << " " << k;
      for (int i = 0; passed && i < n; ++i) {
        ASSERT_EQ(pa[i].x, pb[i].x);
        ASSERT_EQ(pa[i].y, pb[i].y);
        ASSERT_EQ(pa[i].r, pb[i].r);
      }
    }
  }
}

// Each vector copy of the batch fill against the portable one; ctest reports
// a copy this processor cannot run as skipped, with the reason.
struct VectorCopy {
  AheadCode code;
  const char* name;  // as the processor's flags name the instructions
  uint64_t seed;
};

void PrintTo(const VectorCopy& copy, std::ostream* out) { *out << copy.name; }

class ExactDrawVector : public testing::TestWithParam<VectorCopy> {};

TEST_P(ExactDrawVector, DrawsTheBatchAsThePortableCodeDoes) {
  const VectorCopy& copy = GetParam();
  if (!ahead_Code_Runs(copy.code)) GTEST_SKIP() << "no " << copy.name << " on this processor";
  Rng a = Rng::from_Seed(copy.seed), b = a;
  for (int k = 0; k < 20000; ++k) {
    fill_Ahead(a, AheadCode::Portable);
    fill_Ahead(b, copy.code);
    ASSERT_TRUE(a == b) << k;
  }
  // And the one chosen at start is the widest this processor runs: this
  // copy or a wider one (for AVX-512, the widest there is, this one).
  EXPECT_GE(static_cast<int>(best_Code()), static_cast<int>(copy.code));
}

INSTANTIATE_TEST_SUITE_P(VectorCopies, ExactDrawVector,
                         testing::Values(VectorCopy{AheadCode::Avx2, "AVX2", 11},
                                         VectorCopy{AheadCode::Avx512, "AVX-512", 12}),
                         [](const auto& info) {
                           return info.param.code == AheadCode::Avx2 ? "Avx2" : "Avx512";
                         });

TEST(RndSearchTest, TheAnswerIsTheSameForAnyNumberOfWorkers) {
  // None: the waiting thread makes the blocks (no thread could be started).
  RndSearch none(0), one(1), many(8);
  EXPECT_EQ(none.threads(), 0);
  for (const int n : {2, 4, 6, 7}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      const RndSearch::Answer expected = sequential(seed * 7919 + n, n);
      for (RndSearch* s : {&none, &one, &many}) {
        expect_Same(searched(*s, seed * 7919 + n, n), expected);
      }
    }
  }
}

// With a core left for it the waiting thread polls; with none it sleeps.
// Both ways give the same answers and a wait that can end without one.
TEST(RndSearchTest, PollingAndSleepingWaitsGiveTheSameAnswers) {
  for (const int threads : {1, rnd_Cores()}) {
    RndSearch s(threads);
    s.start(10, 77);
    EXPECT_FALSE(s.wait(std::chrono::nanoseconds(0))) << threads;
    s.stop();
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(testing::Message() << threads << " workers, seed " << seed);
      expect_Same(searched(s, seed, 6), sequential(seed, 6));
    }
  }
}

// Waits that end every few microseconds leave the waiting thread's blocks
// cut off by their ends and taken up again by others' blocks: the answer is
// still the scan's.
TEST(RndSearchTest, ShortWaitsBetweenTheCallersOwnBlocksGiveTheSameAnswers) {
  for (const int threads : {0, 1, 3}) {
    RndSearch s(threads);
    for (const int n : {6, 7}) {
      for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message()
                     << threads << " workers, " << n << " pulleys, seed " << seed);
        expect_Same(searched(s, seed * 31 + n, n, std::chrono::microseconds(20)),
                    sequential(seed * 31 + n, n));
      }
    }
  }
}

// The search's answers are those of the blocks scanned in order (the tests
// above), so that scan stands in for it where many layouts are needed.
TEST(RndSearchTest, LayoutsAreDistributedAsInAPlainLoopOfWholeTries) {
  RndSearch s(4);
  for (const int n : {2, 3, 4}) {
    struct Sample {
      std::map<int, int> x, r, d;
      void add(const std::vector<IPulley>& p) {
        for (const IPulley& q : p) {
          ++x[q.x / 10];  // bins of ten
          ++r[q.r / 5];
        }
        const int dx = p[0].x - p[1].x, dy = p[0].y - p[1].y;
        ++d[static_cast<int>(std::sqrt(dx * dx + dy * dy)) / 10];
      }
    };
    const auto compare = [n](const char* what, const Sample& a, const Sample& b) {
      const double pX = homogeneity_P(a.x, b.x), pR = homogeneity_P(a.r, b.r),
                   pD = homogeneity_P(a.d, b.d);
      std::printf("%d pulleys, %s: p(X) = %.3f, p(R) = %.3f, p(distance 1-2) = %.3f\n", n, what, pX,
                  pR, pD);
      EXPECT_GT(pX, 1e-3) << n << " " << what;
      EXPECT_GT(pR, 1e-3) << n << " " << what;
      EXPECT_GT(pD, 1e-3) << n << " " << what;
    };
    Sample scanned, plain, threaded, plainSmall;
    Rng g = Rng::from_Seed(1000 + n);
    for (int k = 0; k < 200000; ++k) {
      scanned.add(sequential(5000 + k * 31 + n, n).layout);
      plain.add(plain_Layout(g, n));
    }
    compare("200000 layouts of the block scan", scanned, plain);
    for (int k = 0; k < 2000; ++k) {
      threaded.add(searched(s, 900000 + k * 17 + n, n).layout);
      plainSmall.add(plain_Layout(g, n));
    }
    compare("2000 layouts of the threaded search", threaded, plainSmall);
  }
}

TEST(RndSearchTest, AThreadedRunKeepsTheLastFailedTryInTheMessage) {
  RndSearch s(4);
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    rnd_Seed(seed);
    MemoryTable table;
    table.rows.resize(6);
    std::string msg;
    int pumps = 0;
    RndHooks h;
    h.count = [] { return 6; };
    h.pumpDue = [] { return false; };
    h.pumpEvents = [&] { ++pumps; };
    h.checkRows = [&] { return chk_Belt(table, 6, msg, nullptr); };
    h.setMsg = [&](const std::string& m) { msg = m; };
    h.search = &s;
    ASSERT_EQ(fil_Rnd(table, h), RndEnd::Accepted);
    // Replay: the first tries on this thread, then the search's seed.
    rnd_Seed(seed);
    Rng own = Rng::from_Seed(rnd_U64());
    std::vector<IPulley> p(6);
    bool passedAlone = false;
    for (uint64_t k = 0; k < kRndThreadsAfter && !passedAlone; ++k) {
      passedAlone = early_Try(own, 6, p.data());
    }
    if (passedAlone) continue;  // no search
    const RndSearch::Answer expected = sequential(rnd_U64(), 6);
    std::string shouldBe = msg;
    if (expected.lastFailed) {
      shouldBe = chk_Lines(to_Pulleys(whole_Try(*expected.lastFailed, 6)));
    }
    EXPECT_EQ(msg, shouldBe) << seed;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(table.rows[i].x, shw_Num(expected.layout[i].x));
  }
}

// From kRndEarlyFrom pulleys the workers search while this thread makes its
// own first tries: its pass, when it has one, still comes first, and
// otherwise the answer is the search's, whichever finished first.
TEST(RndSearchTest, ASearchStartedWithTheRunGivesTheSameAnswer) {
  RndSearch s(4);
  int alone = 0, searched = 0;
  for (const int n : {kRndEarlyFrom, kRndEarlyFrom + 1}) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      rnd_Seed(seed * 31 + n);
      MemoryTable table;
      table.rows.resize(static_cast<size_t>(n));
      std::string msg;
      RndHooks h;
      h.count = [n] { return n; };
      h.pumpDue = [] { return false; };
      h.checkRows = [&] { return chk_Belt(table, n, msg, nullptr); };
      h.setMsg = [&](const std::string& m) { msg = m; };
      h.search = &s;
      ASSERT_EQ(fil_Rnd(table, h), RndEnd::Accepted);
      rnd_Seed(seed * 31 + n);
      Rng own = Rng::from_Seed(rnd_U64());
      const uint64_t searchSeed = rnd_U64();
      std::vector<IPulley> p(static_cast<size_t>(n));
      bool passedAlone = false;
      for (uint64_t k = 0; k < kRndThreadsAfter && !passedAlone; ++k) {
        passedAlone = early_Try(own, n, p.data());
      }
      if (passedAlone) {
        ++alone;
      } else {
        ++searched;
        p = sequential(searchSeed, n).layout;
      }
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(table.rows[i].x, shw_Num(p[i].x)) << n << " " << seed;
        EXPECT_EQ(table.rows[i].y, shw_Num(p[i].y)) << n << " " << seed;
        EXPECT_EQ(table.rows[i].r, shw_Num(p[i].r)) << n << " " << seed;
      }
    }
  }
  EXPECT_GT(alone, 0);  // both ways of ending were seen
  EXPECT_GT(searched, 0);
}

// The failed try a running search shows is made again from its block and
// try number: the start of a try of the search's own numbering, one that
// fails, and the same start each time the same try is asked for.
TEST(RndSearchTest, TheRecentFailedTryIsATryOfTheSearchMadeAgain) {
  constexpr uint64_t kSeed = 41;
  RndSearch s(2);
  s.start(10, kSeed);  // long enough to be asked during it
  std::optional<Rng> shown;
  while (!shown) {  // asked while the workers run
    s.wait(std::chrono::milliseconds(1));
    shown = s.recent_Failed();
  }
  s.stop();
  const std::optional<Rng> again = s.recent_Failed();
  ASSERT_TRUE(again.has_value());
  const uint64_t blocks = s.tries() / RndSearch::kBlockTries + 2 + 1;  // those the workers took
  for (const Rng& start : {*shown, *again}) {
    Rng g = start;
    std::vector<IPulley> p(10);
    EXPECT_FALSE(early_Try(g, 10, p.data()));
    // Some try of the blocks taken starts there.
    bool found = false;
    for (uint64_t b = 0; b < blocks && !found; ++b) {
      Rng h = RndSearch::block_Rng(kSeed, b);
      for (uint64_t t = 0; t < RndSearch::kBlockTries && !found; ++t) {
        found = h == start;
        early_Try(h, 10, p.data());
      }
    }
    EXPECT_TRUE(found);
  }
}

// A worker a core unless a count is set; 0 stands for none set.
TEST(RndWorkers, OneACoreUnlessACountIsSet) {
  const int before = rnd_Workers();
  const struct { int set, workers; } cases[] = {{0, rnd_Cores()}, {1, 1}, {3, 3}};
  for (const auto& c : cases) {
    set_Rnd_Workers(c.set);
    EXPECT_EQ(rnd_Workers(), c.workers) << c.set;
  }
  set_Rnd_Workers(before == rnd_Cores() ? 0 : before);
}
