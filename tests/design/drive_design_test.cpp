// The designer's rules on a drive: the limiting pulley and each warning,
// each shown by the smallest drive that has it.
#include "design/drive_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "design/drive_check.h"
#include "support/memory_table.h"

using kelmo::Warning;

namespace {

Drive two(double r1, double x2, double r2, int cross = 0) {
  Drive d;
  d.X = {0, x2};
  d.Y = {0, 0};
  d.R = {r1, r2};
  d.cross = {cross, cross};
  return d;
}

std::vector<Warning::Kind> kinds(const kelmo::DriveDesign& d) {
  std::vector<Warning::Kind> k;
  for (const Warning& w : d.warnings) k.push_back(w.kind);
  return k;
}

}  // namespace

TEST(DriveDesign, EachWarningWithTheDriveThatShowsIt) {
  const struct {
    const char* name;
    Drive drive;
    std::optional<double> pitch;
    std::vector<Warning::Kind> want;
  } cases[] = {
      {"a comfortable flat belt", two(10, 100, 20), std::nullopt, {}},
      {"a small wrap on the small pulley", two(5, 40, 30), std::nullopt, {Warning::SmallWrap}},
      {"few teeth in mesh, and teeth not whole",
       two(5, 40, 30),
       2.0,
       {Warning::FewTeethInMesh, Warning::TeethNotWhole}},
      {"whole teeth at a pitch that fits",
       two(20 / std::numbers::pi, 100, 40 / std::numbers::pi),
       2.0,
       {}},
      {"a segment whose flags fit no case",
       two(10, 100, 20, 2),
       std::nullopt,
       {Warning::SegmentsLeftOut}},
      {"a NaN pitch counts as none", two(5, 40, 30), std::nan(""), {Warning::SmallWrap}},
  };
  for (const auto& c : cases) {
    const kelmo::DriveDesign d = kelmo::design_Drive(c.drive, c.pitch);
    EXPECT_EQ(kinds(d), c.want) << c.name;
  }
}

TEST(DriveDesign, TheLimitingPulleyIsTheSmallestWrapOrFewestTeethInMesh) {
  const kelmo::DriveDesign flat = kelmo::design_Drive(two(5, 40, 30), std::nullopt);
  EXPECT_EQ(flat.limiting, 0);
  EXPECT_TRUE(flat.limitingWarned);
  ASSERT_EQ(flat.warnings.size(), 1u);
  EXPECT_EQ(flat.warnings[0].pulley, 0);
  EXPECT_NEAR(flat.warnings[0].value, 180 - 2 * std::asin(25.0 / 40) * 180 / std::numbers::pi,
              1e-9);
  EXPECT_EQ(flat.warnings[0].limit, 120);
  const kelmo::DriveDesign toothed = kelmo::design_Drive(two(5, 40, 30), 2.0);
  EXPECT_EQ(toothed.limiting, 0);
  EXPECT_NEAR(toothed.warnings[0].value, toothed.path.arcs[0].length / 2, 1e-12);
  EXPECT_FALSE(toothed.pulleys[0].teethWhole);
}

TEST(DriveCheck, GivesTheReasonNotTheWords) {
  const struct {
    const char* name;
    std::vector<MemRow> rows;
    std::string count;
    bool belt;
    kelmo::DriveCheck::Reason want;
    int pulley;
  } cases[] = {
      {"clear", {{"0", "0", "10"}, {"100", "0", "20"}}, "2", true, kelmo::DriveCheck::None, -1},
      {"count beyond the rows",
       {{"0", "0", "10"}, {"100", "0", "20"}},
       "3",
       true,
       kelmo::DriveCheck::Count,
       -1},
      {"one pulley",
       {{"0", "0", "10"}, {"100", "0", "20"}},
       "1",
       true,
       kelmo::DriveCheck::OnePulley,
       -1},
      {"one pulley is fine for the calculation",
       {{"0", "0", "10"}, {"100", "0", "20"}},
       "1",
       false,
       kelmo::DriveCheck::None,
       -1},
      {"touching", {{"0", "0", "10"}, {"25", "0", "20"}}, "2", true, kelmo::DriveCheck::Clash, -1},
      {"negative radius",
       {{"0", "0", "10"}, {"100", "0", "-20"}},
       "2",
       true,
       kelmo::DriveCheck::NegativeRadius,
       1},
  };
  for (const auto& c : cases) {
    MemoryTable t(c.rows);
    t.count = c.count;
    const kelmo::DriveCheck r = kelmo::check_Drive(t, c.belt);
    EXPECT_EQ(r.reason, c.want) << c.name;
    EXPECT_EQ(r.drive.has_value(), c.want == kelmo::DriveCheck::None) << c.name;
    EXPECT_EQ(r.pulley, c.pulley) << c.name;
    EXPECT_EQ(r.clash.empty(), c.want != kelmo::DriveCheck::Clash) << c.name;
  }
}

TEST(DriveCheck, EachClashIsOnePairOnceInTheChecksOrder) {
  using P = kelmo::ClashPair;
  const std::vector<Pulley> p = {{0, 0, 10}, {25, 0, 20}, {5, 0, 2}};
  const std::vector<P> want = {
      {P::Touch, 1, 0}, {P::Inside, 2, 0}, {P::Touch, 2, 0}, {P::Touch, 2, 1}};
  EXPECT_EQ(kelmo::clash_Pairs(p), want);
  EXPECT_TRUE(kelmo::clash_Pairs({{0, 0, 10}, {100, 0, 20}}).empty());
}
