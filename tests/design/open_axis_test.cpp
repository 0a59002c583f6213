// Open belts of linear axes: lengths against the closed form and the closed
// belt's own passes, stiffness by hand, the back idler, the refusals.
#include "design/open_axis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "design/profiles.h"
#include "design/string_frequency.h"
#include "geometry/belt_path.h"

using namespace kelmo;

namespace {

constexpr double kPi = std::numbers::pi;

Drive drive_Of(std::initializer_list<Circle> circles, std::vector<int> cross = {}) {
  Drive d;
  for (const Circle& c : circles) {
    d.add(c.centre, c.radius);
  }
  for (size_t i = 0; i < cross.size(); ++i) d[i].cross = cross[i];
  return d;
}

// A motor pulley at the origin and an idler L along +X, both of radius r,
// the carriage on the top span between them (the bottom one with the start
// reversed).
AxisInput two_Pulley_Axis(double r, double L, double a, double b, bool bottom = false) {
  AxisInput in;
  in.pulleys = drive_Of({{{0, 0}, r}, {{L, 0}, r}});
  in.pulleys.startReverse = bottom ? 1 : 0;
  const double y = bottom ? -r : r;
  in.a = {a, y};
  in.b = {b, y};
  return in;
}

}  // namespace

// Two pulleys of radius r, centres L apart, the ends g apart on one span:
// 2 L + 2 pi r - g.
TEST(OpenAxis, LengthOfTwoPulleysIsTheClosedForm) {
  const struct {
    double r, L, a, b;
    bool bottom;
  } cases[] = {{10, 500, 100, 120, false},
               {6.366, 300, 20, 280, false},
               {25, 1000, 400, 401, false},
               {10, 500, 100, 120, true},
               {3, 80, 10, 70, true}};
  for (const auto& c : cases) {
    const AxisDesign d = design_Axis(two_Pulley_Axis(c.r, c.L, c.a, c.b, c.bottom));
    ASSERT_EQ(d.refusal.reason, AxisRefusal::None);
    const double g = c.b - c.a;
    EXPECT_NEAR(d.length, 2 * c.L + 2 * kPi * c.r - g, 1e-9 * c.L) << c.r << " " << c.L;
    ASSERT_EQ(d.path.spans.size(), 3u);
    EXPECT_NEAR(d.path.spans[0].length, c.a, 1e-9 * c.L);
    EXPECT_NEAR(d.path.spans[1].length, c.L, 1e-9 * c.L);
    EXPECT_NEAR(d.path.spans[2].length, c.L - c.b, 1e-9 * c.L);
    for (const AxisPulley& p : d.pulleys) EXPECT_NEAR(p.wrapDeg, 180, 1e-9);
    EXPECT_DOUBLE_EQ(d.travelPerTurn, 2 * kPi * c.r);
    EXPECT_TRUE(d.warnings.empty());
  }
}

// The allowance on both ends, and whole teeth of the length to buy.
TEST(OpenAxis, LengthToBuyAndTeethRoundUp) {
  AxisInput in = two_Pulley_Axis(20 * 2 / (2 * kPi), 300, 50, 80);
  in.allowance = 25;
  in.belt.pitch = 2;
  const AxisDesign d = design_Axis(in);
  const double length = 600 + 40 - 30;  // 2 pi r = 20 teeth of 2 mm
  EXPECT_NEAR(d.length, length, 1e-9);
  EXPECT_NEAR(d.lengthToBuy, length + 50, 1e-9);
  ASSERT_TRUE(d.teeth);
  EXPECT_EQ(*d.teeth, 330);  // 660 mm, whole
  in.allowance = 25.5;
  EXPECT_EQ(*design_Axis(in).teeth, 331);  // 661 mm: 330.5 teeth, rounded up
  // Half the motor pulley in mesh: 10 teeth.
  EXPECT_NEAR(*d.pulleys[0].teethInMesh, 10, 1e-9);
  EXPECT_DOUBLE_EQ(d.travelPerTurn, 40);
}

// The belt from the carriage to the held motor pulley on each side, EA / L
// of each side added, at three positions of the carriage.
TEST(OpenAxis, StiffnessAlongTheTravelByHand) {
  AxisInput in = two_Pulley_Axis(10, 500, 100, 120);
  const double EA = 1500 * 6;
  in.belt.stiffness = EA;
  in.belt.mass = 0.0012 * 6;
  in.tension = 20;
  in.movingMass = 0.5;
  in.sweep = true;
  in.travel = {2, 0};  // any length: its direction
  in.from = 0;
  in.to = 200;
  in.step = 100;
  const AxisDesign d = design_Axis(in);
  ASSERT_EQ(d.positions.size(), 3u);
  for (const AxisPosition& p : d.positions) {
    const double t = p.at;
    // A: straight to the motor pulley; B: to the idler, round it, back along the bottom.
    const double fromA = 100 + t, fromB = (500 - 120 - t) + 10 * kPi + 500;
    const double k = EA / fromA + EA / fromB;
    ASSERT_TRUE(p.stiffness);
    EXPECT_NEAR(*p.stiffness, k, 1e-9 * k) << t;
    EXPECT_NEAR(*p.frequency, std::sqrt(k * 1000 / 0.5) / (2 * kPi), 1e-9 * *p.frequency) << t;
    ASSERT_EQ(p.spanFrequencies.size(), 3u);
    EXPECT_NEAR(*p.spanFrequencies[0], std::sqrt(20 / 0.0072) / (2 * fromA / 1000), 1e-9) << t;
    EXPECT_DOUBLE_EQ(*p.spanFrequencies[0], string_Frequency(20, 0.0072, p.spans[0] / 1000));
  }
  EXPECT_DOUBLE_EQ(d.positions[1].at, 100);
  // Nearest the motor pulley the carriage is stiffest.
  EXPECT_GT(*d.positions[0].stiffness, *d.positions[2].stiffness);
  // Held at the idler instead: the other side is the short one.
  in.driver = 1;
  const AxisPosition p = design_Axis(in).positions[0];
  EXPECT_NEAR(*p.stiffness, EA / (100 + 10 * kPi + 500) + EA / 380, 1e-9);
}

// A back idler pressing the lower span from below: wrapped the other way,
// no teeth in mesh, and the length the closed belt round the same pulleys
// gives less its top span and the gap.
TEST(OpenAxis, BackIdler) {
  AxisInput in;
  in.pulleys = drive_Of({{{0, 0}, 10}, {{250, -12}, 5}, {{500, 0}, 10}}, {1, 1, 0});
  in.a = {100, 10};
  in.b = {130, 10};
  in.belt.pitch = 2;
  const AxisDesign d = design_Axis(in);
  ASSERT_EQ(d.refusal.reason, AxisRefusal::None);
  const BeltPath closed = belt_Path(in.pulleys);
  EXPECT_NEAR(d.length, closed.total - 30, 1e-9);
  ASSERT_EQ(d.pulleys.size(), 3u);
  EXPECT_FALSE(d.pulleys[0].back);
  EXPECT_TRUE(d.pulleys[1].back);
  EXPECT_FALSE(d.pulleys[2].back);
  EXPECT_FALSE(d.pulleys[1].teethInMesh);
  EXPECT_TRUE(d.pulleys[2].teethInMesh);
  EXPECT_GT(d.pulleys[1].wrapDeg, 0);
  EXPECT_LT(d.pulleys[1].wrapDeg, 90);
  EXPECT_TRUE(d.warnings.empty());
}

TEST(OpenAxis, Warnings) {
  // A small motor pulley: 3 mm of radius, half wrapped, 4.7 teeth of 2 mm.
  AxisInput in = two_Pulley_Axis(3, 200, 50, 60);
  in.belt.pitch = 2;
  AxisDesign d = design_Axis(in);
  ASSERT_EQ(d.warnings.size(), 1u);
  EXPECT_EQ(d.warnings[0].kind, AxisWarning::FewTeethInMesh);
  EXPECT_EQ(d.warnings[0].pulley, 0);
  EXPECT_NEAR(d.warnings[0].value, 3 * kPi / 2, 1e-9);
  // End A beyond the idler: its span to the motor pulley runs through the idler.
  in = two_Pulley_Axis(10, 500, 600, 650);
  d = design_Axis(in);
  ASSERT_FALSE(d.warnings.empty());
  EXPECT_EQ(d.warnings[0].kind, AxisWarning::SpanThroughPulley);
  EXPECT_EQ(d.warnings[0].span, 0);
  EXPECT_EQ(d.warnings[0].pulley, 1);
  // End B beyond the motor pulley: the last span runs along pulley 1.
  d = design_Axis(two_Pulley_Axis(10, 500, -100, -150));
  ASSERT_FALSE(d.warnings.empty());
  EXPECT_EQ(d.warnings[0].kind, AxisWarning::SpanThroughPulley);
  EXPECT_EQ(d.warnings[0].span, 2);
  EXPECT_EQ(d.warnings[0].pulley, 0);
}

// A travel that takes end B into the idler stops the sweep at the last
// position clear of it and says where it meets the idler.
TEST(OpenAxis, SweepStopsWhereAnEndMeetsAPulley) {
  AxisInput in = two_Pulley_Axis(10, 500, 100, 120);
  in.sweep = true;
  in.from = 0;
  in.to = 400;
  in.step = 50;
  const AxisDesign d = design_Axis(in);
  ASSERT_EQ(d.positions.size(), 8u);  // 0 .. 350
  EXPECT_DOUBLE_EQ(d.positions.back().at, 350);
  ASSERT_EQ(d.warnings.size(), 1u);
  const AxisWarning& w = d.warnings[0];
  EXPECT_EQ(w.kind, AxisWarning::EndReachesPulley);
  EXPECT_EQ(w.end, 1);
  EXPECT_EQ(w.pulley, 1);
  EXPECT_DOUBLE_EQ(w.value, 400);
  EXPECT_NEAR(w.limit, 380, 1e-9);
  // Backwards, from 0 to -150: end A meets the motor pulley at -100.
  in.to = -150;
  const AxisDesign back = design_Axis(in);
  EXPECT_EQ(back.positions.size(), 2u);
  ASSERT_EQ(back.warnings.size(), 1u);
  EXPECT_EQ(back.warnings[0].end, 0);
  EXPECT_NEAR(back.warnings[0].limit, -100, 1e-9);
}

TEST(OpenAxis, SweepPositions) {
  EXPECT_EQ(sweep_Positions(0, 1, 0.25), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
  EXPECT_EQ(sweep_Positions(0, 0.3, 0.1).size(), 4u);  // 0.3 / 0.1 is 2.9999999999999996
  EXPECT_EQ(sweep_Positions(5, 2, 2), (std::vector<double>{5, 3}));
  EXPECT_EQ(sweep_Positions(7, 7, 1), (std::vector<double>{7}));
}

TEST(OpenAxis, Refusals) {
  using R = AxisRefusal;
  const auto with = [](auto change) {
    AxisInput in = two_Pulley_Axis(10, 500, 100, 120);
    in.sweep = true;
    in.to = 100;
    in.step = 10;
    change(in);
    const AxisDesign d = design_Axis(in);
    // A refused axis has no figures.
    EXPECT_EQ(d.positions.empty(), d.refusal.reason != R::None);
    return d.refusal;
  };
  const struct {
    const char* what;
    R refusal;
    std::function<void(AxisInput&)> change;
  } cases[] = {
      {"fine", {R::None}, [](AxisInput&) {}},
      {"no pulley", {R::NoPulley}, [](AxisInput& in) { in.pulleys = Drive{}; }},
      {"A inside",
       {R::EndOnPulley, 0, 0},
       [](AxisInput& in) {
         in.a = {3, 4};
       }},
      {"B on the edge",
       {R::EndOnPulley, 1, 1},
       [](AxisInput& in) {
         in.b = {500, 10};
       }},
      {"zero travel",
       {R::ZeroTravel},
       [](AxisInput& in) {
         in.travel = {0, 0};
       }},
      {"step 0", {R::BadStep}, [](AxisInput& in) { in.step = 0; }},
      {"step below 0", {R::BadStep}, [](AxisInput& in) { in.step = -1; }},
      {"too many", {R::TooManySteps}, [](AxisInput& in) { in.step = 1e-6; }},
      {"negative radius", {R::NegativeRadius, 1}, [](AxisInput& in) { in.pulleys[1].r = -10; }},
      {"no such driver", {R::BadDriver}, [](AxisInput& in) { in.driver = 2; }},
      {"allowance", {R::BadAllowance}, [](AxisInput& in) { in.allowance = -1; }},
      {"not finite", {R::BadNumber}, [](AxisInput& in) { in.to = NAN; }},
      // Each number checked on its own, each coordinate of a point too.
      {"a centre's y", {R::BadNumber}, [](AxisInput& in) { in.pulleys[1].centre.y = NAN; }},
      {"a radius", {R::BadNumber}, [](AxisInput& in) { in.pulleys[0].r = INFINITY; }},
      {"A's x", {R::BadNumber}, [](AxisInput& in) { in.a.x = NAN; }},
      {"B's y", {R::BadNumber}, [](AxisInput& in) { in.b.y = INFINITY; }},
      {"the travel's y", {R::BadNumber}, [](AxisInput& in) { in.travel.y = NAN; }},
      {"from", {R::BadNumber}, [](AxisInput& in) { in.from = -INFINITY; }},
      {"an endless step", {R::BadStep}, [](AxisInput& in) { in.step = INFINITY; }},
      {"no allowance", {R::None}, [](AxisInput& in) { in.allowance = 0; }},
      {"driver pulley 0", {R::None}, [](AxisInput& in) { in.driver = 0; }},
      {"driver before pulley 0", {R::BadDriver}, [](AxisInput& in) { in.driver = -1; }},
      {"a pulley of no radius", {R::None}, [](AxisInput& in) { in.pulleys[1].r = 0; }},
  };
  for (const auto& c : cases) {
    const R got = with(c.change);
    EXPECT_EQ(got.reason, c.refusal.reason) << c.what;
    EXPECT_EQ(got.pulley, c.refusal.pulley) << c.what;
    EXPECT_EQ(got.end, c.refusal.end) << c.what;
  }
}

// The built-in stiffnesses, pinned; below the steel-cord polyurethane belts'
// published specific spring rates where those name the same pitch.
TEST(OpenAxis, StiffnessPerWidthOfTheProfiles) {
  const struct {
    const char* name;
    double ea, publishedSteelCord;  // N per mm of width; 0: none published here
  } cases[] = {{"MXL", 1000, 0},        {"XL", 2000, 0},     {"L", 3500, 0},
               {"T2.5", 1500, 0},       {"T5", 3500, 9000},  {"T10", 7000, 0},
               {"GT2", 1500, 0},        {"GT3", 2500, 0},    {"HTD 3M", 2500, 8000},
               {"HTD 5M", 5000, 22000}, {"HTD 8M", 8000, 0}, {"HTD 14M", 14000, 0}};
  const Profiles& all = builtin_Profiles();
  ASSERT_EQ(all.sync.size(), std::size(cases));
  for (const auto& c : cases) {
    const SyncProfile* s = find_Sync(all, c.name);
    ASSERT_TRUE(s) << c.name;
    EXPECT_DOUBLE_EQ(s->stiffnessPerWidth, c.ea) << c.name;
    if (c.publishedSteelCord > 0) {
      EXPECT_LT(s->stiffnessPerWidth, c.publishedSteelCord / 2) << c.name;
    }
  }
}

// The motor pulley's least teeth in mesh at its edge: 12 teeth half wrapped
// are 6 in mesh and pass, though at a pitch of 1.2 they come out a hair
// under 6; 11.9 teeth are told.
TEST(OpenAxis, TeethInMeshAtTheirEdge) {
  const struct {
    double teeth, pitch;
    bool told;
  } cases[] = {{12, 2, false}, {12, 1.2, false}, {11.9, 2, true}};
  for (const auto& c : cases) {
    AxisInput in = two_Pulley_Axis(c.teeth * c.pitch / (2 * kPi), 200, 50, 60);
    in.belt.pitch = c.pitch;
    const AxisDesign d = design_Axis(in);
    const bool told = std::any_of(d.warnings.begin(), d.warnings.end(), [](const AxisWarning& w) {
      return w.kind == AxisWarning::FewTeethInMesh;
    });
    EXPECT_EQ(told, c.told) << c.teeth << " at " << c.pitch;
  }
}
