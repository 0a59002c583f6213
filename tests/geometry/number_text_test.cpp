#include "geometry/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace kelmo;

struct ValCase {
  const char* text;
  double value;
};

TEST(ValNum, ReadsTheLeadingNumber) {
  const ValCase cases[] = {
      {" 57", 57},        {"-23", -23}, {"+5", 5},       {"12.5mm", 12.5}, {"1,5", 1},
      {".5", 0.5},        {"5.", 5},    {"3.5.1", 3.5},  {"1e1", 10},      {"2E-1", 0.2},
      {"1e", 1},          {" 1 2", 12}, {"abc", 0},      {"", 0},          {"-", 0},
      {"1e+", 1},         {"\t7\n", 7}, {"-.25", -0.25}, {"1 e 2", 100},   {"+-3", 0},
      {"0x10", 0},        {"&H10", 0},  {"1d2", 1},      {"1.5e3x", 1500}, {".", 0},
      {"１２．５", 12.5}, {"－３", -3}, {"１Ｅ２", 100}, {"　４", 4},      {"−7", -7},
      {"12,345.6", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(val_Num(c.text), c.value) << "text «" << c.text << "»";
}

TEST(ValNum, BeyondTheRangeOfADoubleIsInfinite) {
  EXPECT_EQ(val_Num("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(val_Num("-1e99999999999999999999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(val_Num("1e-400"), 0.0);
}

TEST(ShwNum, WritesASignPositionAndFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {57, " 57"},
      {-23, "-23"},
      {0, " 0"},
      {-0.0, " 0"},
      {100, " 100"},
      {2.5, " 2.5"},
      {295.24861545224894, " 295.248615452249"},
      {1e15, " 1E+15"},
      {1.5e20, " 1.5E+20"},
      {999999999999999.0, " 999999999999999"},
      {999999999999999.6, " 1E+15"},
      {0.5, " 0.5"},
      {-0.001, "-0.001"},
      {0.00001, " 0.00001"},
      {0.000001, " 1E-06"},
      {1.25e-300, " 1.25E-300"},
      {-1.7976931348623157e308, "-1.79769313486231E+308"},
      {std::numeric_limits<double>::infinity(), " INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
      {std::nan(""), " NaN"},
  };
  for (const auto& [x, text] : cases) EXPECT_EQ(shw_Num(x), text) << x;
}

TEST(ShwNum, ReadsBackThroughValNum) {
  std::mt19937_64 gen(12345);
  std::uniform_int_distribution<uint64_t> bits;
  int checked = 0;
  for (int k = 0; k < 200000; ++k) {
    uint64_t b = bits(gen);
    double x;
    std::memcpy(&x, &b, sizeof x);
    if (!std::isfinite(x)) continue;
    ++checked;
    const double back = val_Num(shw_Num(x));
    // Equal to 15 significant digits: the written text is the rounding of x.
    char a[32], c[32];
    std::snprintf(a, sizeof a, "%.14e", x);
    std::snprintf(c, sizeof c, "%.14e", back);
    ASSERT_STREQ(a, c) << shw_Num(x);
  }
  EXPECT_GT(checked, 190000);
  for (int v = -1000; v <= 1000; ++v) ASSERT_EQ(val_Num(shw_Num(v)), v);
  // The largest doubles read back finite.
  EXPECT_TRUE(std::isfinite(val_Num(shw_Num(std::numeric_limits<double>::max()))));
}

TEST(CnvInt, RoundsHalvesToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {
      {3, 3},
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {0.5, 0},
      {10.4, 10},
      {1.5, 2},
      {-3.5, -4},
      {32767.4, 32767},
      {40000, 32767},
      {-40000, -32768},
      {1e300, 32767},
      {std::nan(""), 0},
      {-std::numeric_limits<double>::infinity(), -32768},
  };
  for (const auto& [x, n] : cases) EXPECT_EQ(cnv_Int(x), n) << x;
}

TEST(NextIndex, ChainsTheRowsIntoALoop) {
  EXPECT_EQ(next_Index(0, 3), 1);
  EXPECT_EQ(next_Index(1, 3), 2);
  EXPECT_EQ(next_Index(2, 3), 0);
  EXPECT_EQ(next_Index(0, 1), 0);
  EXPECT_EQ(next_Index(1, 2), 0);
}

TEST(IsNum, AcceptsOnlyAWholeNumberText) {
  const std::pair<const char*, bool> cases[] = {
      {"3", true},   {" 4 ", true}, {"2.5", true},  {"1e1", true},   {"-3", true},
      {"+.5", true}, {"5.", true},  {"1E+2", true}, {"１０", true},  {"　３　", true},
      {"", false},   {"  ", false}, {"abc", false}, {"3abc", false}, {"1 2", false},
      {".", false},  {"1e", false}, {"1,5", false}, {"--1", false},  {"3.5.1", false},
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(is_Num(text), ok) << "«" << text << "»";
}

TEST(CountProblem, RefusesCountsTheRowsCannotServe) {
  EXPECT_FALSE(cnt_Problem(3, 3, false));
  EXPECT_FALSE(cnt_Problem(1, 3, false));
  EXPECT_TRUE(cnt_Problem(4, 3, false));
  EXPECT_TRUE(cnt_Problem(0, 3, false));
  EXPECT_TRUE(cnt_Problem(-5, 3, false));
  EXPECT_FALSE(cnt_Problem(0, 3, true));
  EXPECT_FALSE(cnt_Problem(-32768, 3, true));
  EXPECT_TRUE(cnt_Problem(32767, 10, true));
}

TEST(CountProblem, NamesWhyTheCountIsRefused) {
  EXPECT_EQ(cnt_Problem(4, 3, false), CountProblem::BeyondRows);
  EXPECT_EQ(cnt_Problem(4, 3, true), CountProblem::BeyondRows);
  EXPECT_EQ(cnt_Problem(0, 3, false), CountProblem::NoPulleys);
  EXPECT_EQ(cnt_Problem(-5, 3, false), CountProblem::NoPulleys);
  // A count above the rows is named so even when the rows are none.
  EXPECT_EQ(cnt_Problem(1, 0, false), CountProblem::BeyondRows);
}
