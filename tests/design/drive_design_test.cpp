// The designer's rules on a drive: the limiting pulley and each warning,
// each shown by the smallest drive that has it.
#include "design/drive_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/drive_check.h"
#include "design/stock_belts.h"
#include "geometry/belt_fit.h"
#include "support/memory_table.h"
#include "support/pinned_figures.h"
#include "support/pulley_index.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

Drive two(double r1, double x2, double r2, int cross = 0) { return two_Pulleys(r1, x2, r2, cross); }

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
    kelmo::PulleyNumber pulley;
  } cases[] = {
      {"clear", {{"0", "0", "10"}, {"100", "0", "20"}}, "2", true, kelmo::DriveCheck::None, {}},
      {"count beyond the rows",
       {{"0", "0", "10"}, {"100", "0", "20"}},
       "3",
       true,
       kelmo::DriveCheck::Count,
       {}},
      {"one pulley",
       {{"0", "0", "10"}, {"100", "0", "20"}},
       "1",
       true,
       kelmo::DriveCheck::OnePulley,
       {}},
      {"one pulley is fine for the calculation",
       {{"0", "0", "10"}, {"100", "0", "20"}},
       "1",
       false,
       kelmo::DriveCheck::None,
       {}},
      {"touching", {{"0", "0", "10"}, {"25", "0", "20"}}, "2", true, kelmo::DriveCheck::Clash, {}},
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
    EXPECT_EQ(r.checkLines.empty(), c.want != kelmo::DriveCheck::Clash) << c.name;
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

TEST(DriveDesign, InterferenceAndSanityWarningsWithTheLayoutsThatShowThem) {
  kelmo::DesignRules idler;
  idler.idler = {false, false, true};
  kelmo::DesignRules small;
  small.minTeeth = 12;
  const struct {
    const char* name;
    Drive drive;
    std::optional<double> pitch;
    kelmo::DesignRules rules;
    Warning::Kind kind;
    kelmo::PulleyNumber pulley;
    std::vector<int> segments;
  } cases[] = {
      {"the return span runs along the middle pulley",
       drive_Of({0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}),
       std::nullopt,
       {},
       Warning::SpanThroughPulley,
       1,
       {2}},
      {"a span runs along pulley 1",
       drive_Of({100, 200, 0}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0}),
       std::nullopt,
       {},
       Warning::SpanThroughPulley,
       0,
       {1}},
      {"a bow tie with no cross marked",
       drive_Of({0, 200, 200, 0}, {0, 200, 0, 200}, {10, 10, 10, 10}, {0, 0, 0, 0}),
       std::nullopt,
       {},
       Warning::SpansCross,
       {},
       {0, 2}},
      {"a crossed span through an open one",
       drive_Of({0, 200, 200, 0}, {0, 200, 0, 200}, {10, 10, 10, 10}, {1, 0, 0, 0}),
       std::nullopt,
       {},
       Warning::SpansCross,
       {},
       {0, 2}},
      {"one crossed segment",
       drive_Of({0, 200, 100}, {0, 0, 150}, {20, 20, 20}, {1, 0, 0}),
       std::nullopt,
       {},
       Warning::OddCrossings,
       {},
       {}},
      {"an idler that barely touches the belt",
       drive_Of({0, 200, 100}, {0, 0, 24}, {20, 20, 3}, {0, 0, 0}),
       std::nullopt,
       idler,
       Warning::IdlerWrap,
       2,
       {}},
      {"a GT2 pulley of 10 teeth",
       drive_Of({0, 100}, {0, 0}, {10 / std::numbers::pi, 20 / std::numbers::pi}, {0, 0}),
       2.0,
       small,
       Warning::BelowMinTeeth,
       0,
       {}},
  };
  for (const auto& c : cases) {
    const kelmo::DriveDesign d = kelmo::design_Drive(c.drive, c.pitch, c.rules);
    const auto found = std::find_if(d.warnings.begin(), d.warnings.end(),
                                    [&](const Warning& w) { return w.kind == c.kind; });
    ASSERT_NE(found, d.warnings.end()) << c.name;
    EXPECT_EQ(found->pulley, c.pulley) << c.name;
    EXPECT_EQ(found->segments, c.segments) << c.name;
    // The same drive without the rule, or drawn clean, says nothing of it.
    const kelmo::DriveDesign plain = kelmo::design_Drive(c.drive, c.pitch);
    if (c.kind == Warning::IdlerWrap || c.kind == Warning::BelowMinTeeth) {
      EXPECT_TRUE(std::none_of(plain.warnings.begin(), plain.warnings.end(), [&](const Warning& w) {
        return w.kind == c.kind;
      })) << c.name;
    }
  }
  // A plain drive has none of them, with every rule on.
  kelmo::DesignRules all = small;
  all.idler = {false, true};
  const kelmo::DriveDesign clean = kelmo::design_Drive(
      drive_Of({0, 150}, {0, 0}, {20 / std::numbers::pi, 24 / std::numbers::pi}, {0, 0}), 2.0, all);
  EXPECT_TRUE(clean.warnings.empty());
  // Nor a plain three-pulley drive, its open segments no crossings.
  EXPECT_TRUE(kelmo::design_Drive(drive_Of({0, 200, 100}, {0, 0, 150}, {20, 20, 20}, {0, 0, 0}),
                                  std::nullopt, idler)
                  .warnings.empty());
}

TEST(StockBelts, TheNearestBelowAndAboveWithTheFitEachNeeds) {
  const kelmo::StockSeries* gt2 = kelmo::find_Series(kelmo::stock_Series(), "gt 2");
  ASSERT_NE(gt2, nullptr);
  EXPECT_TRUE(std::is_sorted(gt2->sizes.begin(), gt2->sizes.end()));
  // Two pulleys of 20 and 40 teeth: which stock belts are nearest, and where
  // pulley 2 must go along X for each.
  const Drive d = two(20 / std::numbers::pi, 120, 40 / std::numbers::pi);
  const double present = belt_Length(d);
  const auto fit = [&](double target) { return fit_Belt(d, 1, 0, target); };
  const std::vector<kelmo::StockChoice> near = kelmo::nearest_Stock(*gt2, present, 2, fit);
  ASSERT_EQ(near.size(), 4u);
  EXPECT_TRUE(near[0].below && near[1].below && !near[2].below && !near[3].below);
  EXPECT_LT(near[1].length, near[0].length);
  EXPECT_LT(near[0].length, present);
  EXPECT_GE(near[2].length, present);
  EXPECT_LT(near[2].length, near[3].length);
  for (const kelmo::StockChoice& c : near) {
    ASSERT_TRUE(c.teeth && c.fit);
    EXPECT_EQ(c.length, *c.teeth * 2);
    ASSERT_EQ(c.fit->status, FitResult::Solved);
    EXPECT_EQ(c.fit->t < 0, c.below);
    EXPECT_TRUE(c.inRange);
  }
  // V belts are datum lengths; a user's size goes into its place.
  std::vector<kelmo::StockSeries> all = kelmo::stock_Series();
  kelmo::add_Stock(all, "SPZ", 777, 0);
  kelmo::add_Stock(all, "MY 7M", 100, 7);
  const kelmo::StockSeries* spz = kelmo::find_Series(all, "spz");
  EXPECT_EQ(spz->pitch, 0);
  EXPECT_TRUE(std::binary_search(spz->sizes.begin(), spz->sizes.end(), 777.0));
  EXPECT_EQ(kelmo::find_Series(all, "my 7m")->length(100), 700);
  // No belt beyond the series' ends: only the side there is.
  EXPECT_EQ(kelmo::nearest_Stock(*spz, 1e9, 2).size(), 2u);
  EXPECT_TRUE(kelmo::nearest_Stock(*spz, 1e9, 2)[0].below);
}

namespace {

std::vector<int> warned(const kelmo::DriveDesign& d, Warning::Kind kind) {
  std::vector<int> pulleys;
  for (const Warning& w : d.warnings) {
    if (w.kind == kind) pulleys.push_back(index_Of(w.pulley));
  }
  return pulleys;
}

}  // namespace

TEST(DriveDesign, ASmoothPulleyIsLeftOutOfTheToothRules) {
  // A 20-tooth motor pulley, a 60-tooth one and between them a smooth
  // idler of no whole tooth count with the fewest teeth in mesh.
  const Drive d = drive_Of({0, 30, 300}, {0, 2, 0},
                           {20 / std::numbers::pi, 8, 60 / std::numbers::pi}, {1, 1, 0});
  kelmo::DesignRules rules;
  rules.idler = {false, false, false};  // as though it took power
  rules.minTeeth = 12;
  const kelmo::DriveDesign toothed = kelmo::design_Drive(d, 2.0, rules);
  EXPECT_EQ(toothed.limiting, 1);
  EXPECT_EQ(warned(toothed, Warning::FewTeethInMesh), std::vector<int>{1});
  EXPECT_EQ(warned(toothed, Warning::TeethNotWhole).size(), 1u);
  rules.smooth = {false, true, false};
  const kelmo::DriveDesign smooth = kelmo::design_Drive(d, 2.0, rules);
  EXPECT_TRUE(smooth.pulleys[1].smooth);
  EXPECT_TRUE(smooth.pulleys[1].idler);
  EXPECT_EQ(smooth.pulleys[1].teeth, 0);
  EXPECT_EQ(smooth.pulleys[1].teethInMesh, 0);
  EXPECT_EQ(smooth.limiting, 0);  // the motor pulley, fewest teeth in mesh of the toothed
  EXPECT_TRUE(warned(smooth, Warning::FewTeethInMesh).empty());
  EXPECT_TRUE(warned(smooth, Warning::TeethNotWhole).empty());
  EXPECT_TRUE(warned(smooth, Warning::BelowMinTeeth).empty());
  // Its wrap is held to the idlers' least.
  rules.minIdlerWrapDeg = 60;
  EXPECT_EQ(warned(kelmo::design_Drive(d, 2.0, rules), Warning::IdlerWrap), std::vector<int>{1});
}

TEST(DriveDesign, EachWrapRuleHoldsThePulleysItIsMeantFor) {
  // Two pulleys below, two idlers of about 17° above them.
  const Drive d = drive_Of({0, 300, 200, 100}, {0, 0, 30, 30}, {10, 10, 10, 10}, {0, 0, 0, 0});
  const struct {
    const char* name;
    std::vector<bool> idler;
    double minIdlerWrap;
    std::vector<int> smallWrap, idlerWrap;
  } cases[] = {
      {"from the layout alone every pulley on the belt's inside is powered", {}, 15, {2, 3}, {}},
      {"idlers named by the drive settings", {false, false, true, true}, 15, {}, {}},
      {"idlers below their own least wrap", {false, false, true, true}, 20, {}, {2, 3}},
      {"a powered pulley with little wrap", {false, true, false, true}, 20, {2}, {3}},
  };
  for (const auto& c : cases) {
    kelmo::DesignRules rules;
    rules.idler = c.idler;
    rules.minIdlerWrapDeg = c.minIdlerWrap;
    const kelmo::DriveDesign r = kelmo::design_Drive(d, std::nullopt, rules);
    EXPECT_EQ(warned(r, Warning::SmallWrap), c.smallWrap) << c.name;
    EXPECT_EQ(warned(r, Warning::IdlerWrap), c.idlerWrap) << c.name;
  }
  // A pulley on the belt's back is an idler from the layout alone.
  const Drive back = drive_Of({0, 100, 200}, {0, 25, 0}, {20, 5, 20}, {1, 1, 0});
  const std::vector<bool> idlers = kelmo::back_Pulleys(belt_Path(back));
  EXPECT_EQ(idlers, (std::vector<bool>{false, true, false}));
  const kelmo::DriveDesign alone = kelmo::design_Drive(back, std::nullopt);
  EXPECT_TRUE(warned(alone, Warning::SmallWrap).empty());
  EXPECT_TRUE(alone.pulleys[1].idler);
  // A crossed pair turns both ways alike: neither has the belt's back.
  EXPECT_EQ(kelmo::back_Pulleys(belt_Path(two(10, 100, 20, 1))), (std::vector<bool>{false, false}));
}

TEST(StockBelts, TheSeriesAreTheLoopsMakersSellOnOneBasisEach) {
  const std::vector<kelmo::StockSeries>& all = kelmo::stock_Series();
  for (const kelmo::StockSeries& s : all) {
    EXPECT_FALSE(s.sizes.empty()) << s.name;
    EXPECT_TRUE(std::is_sorted(s.sizes.begin(), s.sizes.end())) << s.name;
    EXPECT_EQ(std::adjacent_find(s.sizes.begin(), s.sizes.end()), s.sizes.end()) << s.name;
    for (const double z : s.sizes) {
      // Timing belts by whole tooth counts, V belts by datum lengths in mm.
      if (s.pitch > 0) {
        EXPECT_EQ(z, std::round(z)) << s.name << " " << z;
      }
      EXPECT_GT(z, 0) << s.name;
    }
  }
  const auto has = [&](const char* name, double size) {
    const kelmo::StockSeries* s = kelmo::find_Series(all, name);
    return s && std::binary_search(s->sizes.begin(), s->sizes.end(), size);
  };
  // The common 610 and 852 mm GT2 loops; not every GT2 count is even.
  EXPECT_TRUE(has("GT2", 305));
  EXPECT_TRUE(has("GT2", 426));
  const kelmo::StockSeries* gt2 = kelmo::find_Series(all, "GT2");
  EXPECT_TRUE(std::any_of(gt2->sizes.begin(), gt2->sizes.end(),
                          [](double z) { return std::fmod(z, 2) == 1; }));
  EXPECT_TRUE(has("HTD 5M", 107));  // 535 mm
  EXPECT_TRUE(has("HTD 3M", 37));   // 111 mm
  // Narrow sections on R40 datum lengths; classical ones too, their R40
  // inside lengths and the section's difference (A 1000 Li is 1030 Ld).
  EXPECT_TRUE(has("SPZ", 1000));
  EXPECT_TRUE(has("A", 1030));
  EXPECT_TRUE(has("B", 1040));
  EXPECT_TRUE(has("C", 2058));
  EXPECT_FALSE(has("A", 1000));
}

// Each rule of the design at its edge: a pulley exactly at the least passes,
// one a little below it is told, though the figure at the edge comes out a
// hair below it (120° of wrap as 119.99999999999997). The small pulley of
// 10 and 60 mm 100 mm apart has exactly 120° of wrap; that a pulley has as
// many teeth as it shows (11.9996 shows as 12.000) counts too.
TEST(DriveDesign, EachRuleAtItsEdge) {
  constexpr double kPi = std::numbers::pi;
  const auto pair = [&](double teeth, double otherTeeth) {
    return two(teeth / kPi, 100, otherTeeth / kPi);
  };
  kelmo::DesignRules gt2;
  gt2.minTeeth = 12;
  kelmo::DesignRules wrapIdler;  // the small pulley an idler held to 120°
  wrapIdler.idler = {true, false};
  wrapIdler.minIdlerWrapDeg = 120;
  const struct {
    const char* name;
    Drive drive;
    std::optional<double> pitch;
    kelmo::DesignRules rules;
    Warning::Kind kind;
    std::vector<int> told;  // the pulleys told, from 0
  } cases[] = {
      {"12 teeth, GT2's least", pair(12, 40), 2.0, gt2, Warning::BelowMinTeeth, {}},
      {"11 teeth", pair(11, 40), 2.0, gt2, Warning::BelowMinTeeth, {0}},
      {"11.9996 teeth, shown as 12", pair(11.9996, 40), 2.0, gt2, Warning::BelowMinTeeth, {}},
      {"11.999 teeth", pair(11.999, 40), 2.0, gt2, Warning::BelowMinTeeth, {0}},
      {"6 teeth in mesh", pair(12, 12), 2.0, {}, Warning::FewTeethInMesh, {}},
      {"6 teeth in mesh at a pitch of 1.2",
       two(12 * 1.2 / (2 * kPi), 100, 12 * 1.2 / (2 * kPi)),
       1.2,
       {},
       Warning::FewTeethInMesh,
       {}},
      {"5.99 teeth in mesh", pair(11.98, 11.98), 2.0, {}, Warning::FewTeethInMesh, {0, 1}},
      {"120° of wrap", two(10, 100, 60), std::nullopt, {}, Warning::SmallWrap, {}},
      {"119.9° of wrap", two(10, 100, 60.1), std::nullopt, {}, Warning::SmallWrap, {0}},
      {"an idler's 120° at its least",
       two(10, 100, 60),
       std::nullopt,
       wrapIdler,
       Warning::IdlerWrap,
       {}},
      {"an idler's 119.9°", two(10, 100, 60.1), std::nullopt, wrapIdler, Warning::IdlerWrap, {0}},
  };
  for (const auto& c : cases) {
    const kelmo::DriveDesign d = kelmo::design_Drive(c.drive, c.pitch, c.rules);
    EXPECT_EQ(warned(d, c.kind), c.told) << c.name;
    // The limiting pulley is marked when its engagement is told.
    if (c.kind == Warning::FewTeethInMesh || c.kind == Warning::SmallWrap) {
      EXPECT_EQ(d.limitingWarned, !c.told.empty()) << c.name;
    }
  }
}

// Every built-in stock series: its pitch and its sizes' count, ends and sum,
// so that a changed, dropped or added size fails here by its series.
TEST(StockBelts, EverySeriesIsPinned) {
  std::vector<std::string> rows;
  for (const kelmo::StockSeries& s : kelmo::stock_Series()) {
    rows.push_back(s.name + ": " + figures({s.pitch}) + " | " + summed(s.sizes));
  }
  const std::vector<std::string> want = {
      "GT2: 2 | 93 50 762 25977",      "GT3: 3 | 107 37 421 16130",
      "HTD 3M: 3 | 107 37 421 16130",  "HTD 5M: 5 | 76 51 505 13780",
      "HTD 8M: 8 | 75 36 550 13198",   "HTD 14M: 14 | 27 69 490 5834",
      "T5: 5 | 64 33 276 6938",        "T10: 10 | 53 26 225 5465",
      "MXL: 2.032 | 39 45 400 6690",   "XL: 5.08 | 48 30 250 5594",
      "L: 9.525 | 35 33 200 3402",     "SPZ: 0 | 31 630 3550 52810",
      "SPA: 0 | 31 800 4500 66550",    "SPB: 0 | 33 1250 8000 120940",
      "SPC: 0 | 33 2000 12500 191570", "A: 0 | 37 660 5030 80170",
      "B: 0 | 37 1040 8040 126780",    "C: 0 | 37 1658 12558 200716",
      "Z: 0 | 11 405 1540 9805",       "D: 0 | 16 2740 15200 116910",
      "T2.5: 2.5 | 19 48 380 2890",    "PH: 0 | 37 698 2155 48890",
      "PJ: 0 | 71 280 2489 86385",     "PK: 0 | 62 630 2845 88674",
      "PL: 0 | 47 954 6096 120286",    "PM: 0 | 27 2286 15266 160273",
  };
  EXPECT_EQ(rows, want);
}

// A stock belt of exactly the present length is the first at or above it;
// V belts are told by length, with no tooth count.
TEST(StockBelts, OneOfThePresentLengthIsAtOrAboveIt) {
  const kelmo::StockSeries* gt2 = kelmo::find_Series(kelmo::stock_Series(), "GT2");
  const std::vector<kelmo::StockChoice> near =
      kelmo::nearest_Stock(*gt2, gt2->length(gt2->sizes[10]), 1);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_TRUE(near[0].below);
  EXPECT_EQ(near[0].teeth, gt2->sizes[9]);
  EXPECT_FALSE(near[1].below);
  EXPECT_EQ(near[1].teeth, gt2->sizes[10]);
  for (const kelmo::StockChoice& c :
       kelmo::nearest_Stock(*kelmo::find_Series(kelmo::stock_Series(), "SPZ"), 1000, 2)) {
    EXPECT_FALSE(c.teeth) << c.length;
  }
}
