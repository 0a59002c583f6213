#include "geometry/belt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/number_text.h"
#include "support/memory_table.h"

using namespace kelmo;

namespace {

MemoryTable table(std::vector<MemRow> rows, int rev = 0) {
  return MemoryTable(std::move(rows), rev);
}

struct BeltRun {
  AngleTable angles;
  std::string total;
  int noCase = 0;
};

BeltRun run(const MemoryTable& t, int n) {
  BeltRun r;
  r.angles = cal_Angles(t, n);
  r.total = shw_Num(cal_Sum(t, r.angles, [&] { ++r.noCase; }));
  return r;
}

std::vector<MemRow> withFlags(std::vector<MemRow> rows, std::vector<int> flags) {
  for (size_t i = 0; i < rows.size(); ++i) rows[i].crs = flags[i];
  return rows;
}

const std::vector<MemRow> kTwo = {{"0", "0", "10"}, {"100", "0", "20"}};
const std::vector<MemRow> kThree = {{"0", "0", "10"}, {"100", "0", "10"}, {"0", "100", "10"}};
const std::vector<MemRow> kSquare = {
    {"0", "0", "20"}, {"100", "0", "20"}, {"100", "100", "20"}, {"0", "100", "20"}};

}  // namespace

struct TotalCase {
  const char* name;
  std::vector<MemRow> rows;
  std::vector<int> flags;
  int rev;
  const char* total;
  int noCase;
};

TEST(Belt, WorkedTotals) {
  const TotalCase cases[] = {
      {"two open ccw", kTwo, {0, 0}, 0, " 295.248615452249", 0},
      {"two open cw", kTwo, {0, 0}, 1, " 295.248615452249", 0},
      {"two crossed ccw", kTwo, {1, 1}, 0, " 303.317179132007", 0},
      {"two crossed cw", kTwo, {1, 1}, 1, " 303.317179132007", 0},
      {"three outside", kThree, {0, 0, 0}, 0, " 404.253209309105", 0},
      {"three inside", kThree, {0, 0, 0}, 1, " 467.085062380901", 0},
      {"three grey middle", kThree, {0, 2, 0}, 0, " 115.707963267949", 2},
      {"square open", kSquare, {0, 0, 0, 0}, 0, " 525.663706143592", 0},
      {"square crossed twice", kSquare, {0, 1, 0, 1}, 0, " 667.551787770816", 0},
      {"line ccw",
       {{"0", "0", "10"}, {"100", "0", "10"}, {"200", "0", "10"}},
       {0, 0, 0},
       0,
       " 462.831853071796",
       0},
      {"line cw",
       {{"0", "0", "10"}, {"100", "0", "10"}, {"200", "0", "10"}},
       {0, 0, 0},
       1,
       " 462.831853071796",
       0},
      {"odd crossed 1,0 ccw", kTwo, {1, 0}, 0, " 324.604970747718", 0},
      {"odd crossed 1,0 cw", kTwo, {1, 0}, 1, " 324.604970747718", 0},
      {"odd crossed 0,1 ccw", kTwo, {0, 1}, 0, " 269.870319179461", 0},
      {"negative radius",
       {{"0", "0", "-10"}, {"100", "0", "20"}},
       {0, 0},
       0,
       " 240.485326060211",
       0},
      {"radius zero", {{"0", "0", "0"}, {"100", "0", "0"}}, {0, 0}, 0, " 200", 0},
  };
  for (const auto& c : cases) {
    const BeltRun r =
        run(table(withFlags(c.rows, c.flags), c.rev), static_cast<int>(c.rows.size()));
    EXPECT_EQ(r.total, c.total) << c.name;
    EXPECT_EQ(r.noCase, c.noCase) << c.name;
  }
}

TEST(Belt, SinglePulleyCountOfOne) {
  for (int rev : {0, 1}) {
    EXPECT_EQ(run(table({{"0", "0", "10", 0}}, rev), 1).total, " 0");
    EXPECT_EQ(run(table({{"0", "0", "10", 1}}, rev), 1).total, " 51.4159265358979");
  }
}

TEST(Belt, AnglesAndLengthsOfTwoPulleys) {
  auto near12 = [](double a, double b) { return std::abs(a - b) < 5e-13; };
  const BeltRun ccw = run(table(kTwo, 0), 2);
  EXPECT_PRED2(near12, ccw.angles.open[0], 4.612221559223);
  EXPECT_PRED2(near12, ccw.angles.cross[0], 1.266103672779);
  EXPECT_PRED2(near12, ccw.angles.open[1], 1.670963747956);
  EXPECT_PRED2(near12, ccw.angles.cross[1], 4.407696326369);
  EXPECT_PRED2(near12, ccw.angles.Lo[0], 99.498743710662);
  EXPECT_PRED2(near12, ccw.angles.Lc[1], 95.393920141695);
  const BeltRun cw = run(table(kTwo, 1), 2);
  EXPECT_PRED2(near12, cw.angles.open[0], 1.670963747956);
  EXPECT_PRED2(near12, cw.angles.cross[0], 5.017081634400);
  EXPECT_PRED2(near12, cw.angles.open[1], 4.612221559223);
  EXPECT_PRED2(near12, cw.angles.cross[1], 1.875488980810);
}

TEST(Belt, ThreePulleysOpenAnglesKeepTwoPiUnfolded) {
  const double PI = 4.0 * std::atan(1.0);
  const BeltRun ccw = run(table(kThree, 0), 3);
  EXPECT_DOUBLE_EQ(ccw.angles.open[0], PI * 1.5);
  EXPECT_DOUBLE_EQ(ccw.angles.open[1], PI / 4);
  EXPECT_DOUBLE_EQ(ccw.angles.open[2], PI);
  const BeltRun cw = run(table(kThree, 1), 3);
  EXPECT_DOUBLE_EQ(cw.angles.open[0], PI / 2);
  EXPECT_DOUBLE_EQ(cw.angles.open[1], PI * 1.25);
  EXPECT_EQ(cw.angles.open[2], 2 * PI);
}

TEST(Belt, CountsBeyondTheRowsNeverAddressThem) {
  const MemoryTable t = table(kTwo);  // .at() throws on an absent row
  EXPECT_EQ(cal_Angles(t, 5).count(), 2);
  EXPECT_EQ(cal_Angles(t, -3).count(), 0);
  EXPECT_EQ(cal_Angles(t, 32767).count(), 2);
  EXPECT_EQ(run(t, 0).total, " 0");
}

TEST(Belt, HugeCoordinatesGiveANonFiniteTotalNotACrash) {
  const MemoryTable t = table({{"1e300", "0", "10"}, {"-1e300", "0", "1e300"}});
  const double total = cal_Sum(t, cal_Angles(t, 2), [] {});
  EXPECT_FALSE(std::isfinite(total));
}
