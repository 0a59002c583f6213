#include "geometry/clearance.h"

#include <gtest/gtest.h>

#include "support/memory_table.h"

using namespace kelmo;

namespace {

std::string lines(std::initializer_list<const char*> ls) {
  std::string s;
  for (const char* l : ls) s += std::string(l) + "\r\n";
  return s;
}

struct Check {
  bool clear;
  std::string msg;
  int pumps = 0;
};

Check check(std::vector<MemRow> rows, int n = -1) {
  MemoryTable t(std::move(rows));
  Check c{false, "untouched"};
  c.clear = chk_Belt(t, n < 0 ? t.rowsPresent() : n, c.msg, [&] { ++c.pumps; });
  return c;
}

}  // namespace

TEST(Clearance, DefaultTableGivesTwelveLinesInLoopOrder) {
  const Check c = check({{}, {}, {}});
  EXPECT_FALSE(c.clear);
  EXPECT_EQ(c.msg, lines({"円２ は 円１ に含まれています。", "円２ と 円１ は接触しています。",
                          "円３ は 円１ に含まれています。", "円３ と 円１ は接触しています。",
                          "円１ は 円２ に含まれています。", "円１ と 円２ は接触しています。",
                          "円３ は 円２ に含まれています。", "円３ と 円２ は接触しています。",
                          "円１ は 円３ に含まれています。", "円１ と 円３ は接触しています。",
                          "円２ は 円３ に含まれています。", "円２ と 円３ は接触しています。"}));
  EXPECT_EQ(c.pumps, 1);
}

TEST(Clearance, Cases) {
  const std::string touch =
      lines({"円２ と 円１ は接触しています。", "円１ と 円２ は接触しています。"});
  const struct {
    const char* name;
    std::vector<MemRow> rows;
    std::string msg;  // empty: clear
  } cases[] = {
      {"overlap", {{"0", "0", "10"}, {"15", "0", "10"}}, touch},
      {"touch exactly", {{"0", "0", "10"}, {"20", "0", "10"}}, touch},
      {"just apart", {{"0", "0", "10"}, {"20.0001", "0", "10"}}, ""},
      {"inside",
       {{"0", "0", "50"}, {"10", "0", "10"}},
       lines({"円２ は 円１ に含まれています。", "円２ と 円１ は接触しています。",
              "円１ と 円２ は接触しています。"})},
      {"same centre",
       {{"0", "0", "10"}, {"0", "0", "10"}},
       lines({"円２ は 円１ に含まれています。", "円２ と 円１ は接触しています。",
              "円１ は 円２ に含まれています。", "円１ と 円２ は接触しています。"})},
      {"negative radius", {{"0", "0", "-10"}, {"15", "0", "10"}}, touch},
      {"radius zero apart", {{"0", "0", "0"}, {"1", "0", "0"}}, ""},
  };
  for (const auto& c : cases) {
    const Check r = check(c.rows);
    EXPECT_EQ(r.clear, c.msg.empty()) << c.name;
    EXPECT_EQ(r.msg, c.msg.empty() ? "untouched" : c.msg) << c.name;
  }
}

TEST(Clearance, CountsWithoutPairsPassAndAbsentRowsAreNeverRead) {
  EXPECT_TRUE(check({{}, {}}, 0).clear);
  EXPECT_TRUE(check({{}, {}}, 1).clear);
  // A count beyond the rows checks the rows present only (.at() would throw).
  EXPECT_EQ(check({{"0", "0", "1"}, {"9", "0", "1"}}, 7).clear, true);
}

TEST(Clearance, PulleyTenIsWrittenWithTwoFullWidthDigits) {
  std::vector<MemRow> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({std::to_string(i * 100), "0", "10"});
  rows[9].x = "800";
  const Check c = check(rows);
  EXPECT_EQ(c.msg,
            lines({"円１０ は 円９ に含まれています。", "円１０ と 円９ は接触しています。",
                   "円９ は 円１０ に含まれています。", "円９ と 円１０ は接触しています。"}));
}
