// Sizing against figures worked by hand from the stated formulas, and a
// textbook's worked example; the profile tables against themselves.
#include "design/sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>

#include "design/drive_design.h"
#include "design/stock_belts.h"
#include "geometry/belt_path.h"
#include "geometry/timing.h"
#include "support/random_drive.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

constexpr double kPi = std::numbers::pi;
const kelmo::Profiles& builtin() { return kelmo::builtin_Profiles(); }

DriveLoad load(double rpm, double kw) {
  DriveLoad l;
  l.rpm = rpm;
  l.powerKw = kw;
  return l;
}

Sizing size(const Drive& d, const DriveLoad& l, const SizingInput& in,
            const kelmo::Profiles& p = builtin()) {
  return kelmo::size_Drive(d, belt_Path(d), l, in, p);
}

SizingInput input(const char* profile, double ks) {
  SizingInput in;
  in.profile = profile;
  in.serviceFactor = ks;
  return in;
}

// A drive refused because no belt of the profile carries power at its
// pulley `s.limiting` (or anywhere), or because it needs more than any
// sensible size: the figures that show it, worked out here.
// The power all on pulley 2 (1 when 2 drives), as `load` has it.
bool refusal_Shown(const Sizing& s, const Drive& d, int driver, const std::string& name) {
  const double v = s.analysis.beltSpeed;
  const BeltPath laid = kelmo::laid_Path(d, belt_Path(d));
  const int k = s.limiting;
  const double dk = k >= 0 ? 2 * std::abs(d.R[static_cast<size_t>(k)]) : 0;
  const double wrap = k >= 0 ? laid.arcs[static_cast<size_t>(k)].wrap : 2 * kPi;
  if (const auto* vs = kelmo::find_V(builtin(), name)) {
    if (s.reason == Sizing::TooLarge) return s.need > 100;
    // The speed ratio to the other powered pulley.
    const int other = k != driver ? driver : driver == 1 ? 0 : 1;
    const double rpm = v * 60000 / (kPi * dk),
                 dOther = 2 * std::abs(d.R[static_cast<size_t>(other)]);
    return s.reason == Sizing::NoCapacity && k >= 0 &&
           kelmo::v_Rating(*vs, dk, rpm, std::max(dk, dOther) / std::min(dk, dOther)) *
                   kelmo::wrap_Factor(wrap * 180 / kPi) <=
               0;
  }
  if (const auto* sp = kelmo::find_Sync(builtin(), name)) {
    if (s.reason == Sizing::TooLarge) return s.need > 10 * sp->widths.back();
    const double mesh = k >= 0 ? kelmo::mesh_Factor(dk * kPi / sp->pitch * wrap / (2 * kPi)) : 1;
    return s.reason == Sizing::NoCapacity && mesh * sp->tensionPerWidth <= sp->massPerWidth * v * v;
  }
  const auto* fm = kelmo::find_Flat(builtin(), name);
  if (s.reason == Sizing::TooLarge) return s.need > 10 * fm->widths.back();
  return s.reason == Sizing::NoCapacity && fm->tensionPerWidth <= fm->massPerWidth * v * v;
}

bool warned(const Sizing& s, SizingWarning::Kind kind) {
  for (const auto& w : s.warnings) {
    if (w.kind == kind) return true;
  }
  return false;
}

}  // namespace

TEST(Profiles, AreSelfConsistent) {
  const auto& p = builtin();
  std::set<std::string> names;
  for (const auto& n : kelmo::profile_Names(p)) EXPECT_TRUE(names.insert(n).second) << n;
  EXPECT_EQ(p.v.size(), 9u);
  EXPECT_EQ(p.sync.size(), 12u);
  for (const auto& s : p.v) {
    EXPECT_EQ(kelmo::v_Fault(s), "") << s.name;
    // The rating rises with the diameter at a given speed.
    EXPECT_LT(kelmo::v_Rating(s, s.minDatum, 400, 1), kelmo::v_Rating(s, 2 * s.minDatum, 400, 1))
        << s.name;
    EXPECT_GT(kelmo::v_Rating(s, s.minDatum, 400, 1), 0) << s.name;
    if (const auto* stock = kelmo::find_Series(kelmo::stock_Series(), s.name)) {
      EXPECT_EQ(s.lengths, stock->sizes) << s.name;
    }
  }
  // A bigger section of a family carries more at the same diameter and speed.
  for (const auto& family : {std::vector<std::string>{"SPZ", "SPA", "SPB", "SPC"},
                             std::vector<std::string>{"Z", "A", "B", "C", "D"}}) {
    for (size_t i = 1; i < family.size(); ++i) {
      const auto* a = kelmo::find_V(p, family[i - 1]);
      const auto* b = kelmo::find_V(p, family[i]);
      EXPECT_LT(a->topWidth, b->topWidth);
      EXPECT_LT(a->mass, b->mass);
      EXPECT_LT(a->minDatum, b->minDatum);
      EXPECT_LT(kelmo::v_Rating(*a, 400, 1000, 1), kelmo::v_Rating(*b, 400, 1000, 1));
    }
  }
  for (const auto& s : p.sync) {
    EXPECT_EQ(kelmo::sync_Fault(s), "") << s.name;
    const int i = belt_Pitch_Index(s.name);
    ASSERT_GE(i, 0) << s.name;
    EXPECT_DOUBLE_EQ(s.pitch, belt_Pitches()[static_cast<size_t>(i)].pitch) << s.name;
    EXPECT_EQ(s.minTeeth, belt_Pitches()[static_cast<size_t>(i)].minTeeth) << s.name;
    if (const auto* stock = kelmo::find_Series(kelmo::stock_Series(), s.name)) {
      EXPECT_DOUBLE_EQ(stock->pitch, s.pitch) << s.name;
    }
  }
  for (const auto& s : p.flat) EXPECT_EQ(kelmo::flat_Fault(s), "") << s.name;
  EXPECT_NE(kelmo::find_Sync(p, "htd5m"), nullptr);
  EXPECT_EQ(kelmo::find_V(p, "GT2"), nullptr);
}

TEST(Sizing, Factors) {
  EXPECT_NEAR(kelmo::wrap_Factor(180), 1.0, 2e-4);
  EXPECT_NEAR(kelmo::wrap_Factor(120), 0.143543 + 0.007468 * 120 - 0.000015052 * 14400, 1e-12);
  EXPECT_DOUBLE_EQ(kelmo::length_Factor(1600, 1600), 1);
  EXPECT_DOUBLE_EQ(kelmo::ratio_Factor(1), 1);
  EXPECT_DOUBLE_EQ(kelmo::ratio_Factor(1.5), 1.0972);
  EXPECT_DOUBLE_EQ(kelmo::ratio_Factor(3), 1.1236);
  const struct {
    double inMesh, factor;
  } mesh[] = {{12, 1}, {6, 1}, {5.9, 0.8}, {5, 0.8}, {4, 0.6}, {3, 0.4}, {1, 0}};
  for (const auto& m : mesh) EXPECT_NEAR(kelmo::mesh_Factor(m.inMesh), m.factor, 1e-12);
  EXPECT_DOUBLE_EQ(kelmo::service_Factor(kelmo::Duty::Light, false, 8), 1.0);
  EXPECT_DOUBLE_EQ(kelmo::service_Factor(kelmo::Duty::Heavy, true, 24), 1.6);
  EXPECT_DOUBLE_EQ(kelmo::service_Factor(kelmo::Duty::Medium, false, 12), 1.2);
}

// Published figures the factors are held to. Wrap: Shigley's Mechanical
// Engineering Design (8th ed.), problem 17-18: 156.5° gives K1 = 0.944.
// Length: a maker's published length-correction table for classical belts
// (nominal length in inches; pitch length = nominal + 1.3 (A), + 1.8 (B),
// + 2.9 (C)); the power law is an estimate, held within 0.05 of it.
TEST(Sizing, FactorsAgainstPublishedTables) {
  EXPECT_NEAR(kelmo::wrap_Factor(156.5), 0.944, 5e-4);
  const struct {
    const char* section;
    double pitchInches, factor;
  } lengths[] = {{"A", 27.3, 0.81},  {"A", 36.3, 0.87}, {"A", 47.3, 0.92}, {"A", 91.3, 1.06},
                 {"A", 113.3, 1.11}, {"B", 36.8, 0.81}, {"B", 47.8, 0.87}, {"B", 91.8, 1.00},
                 {"B", 113.8, 1.05}, {"C", 92.9, 0.91}, {"C", 114.9, 0.95}};
  for (const auto& l : lengths) {
    const auto* s = kelmo::find_V(builtin(), l.section);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(kelmo::length_Factor(l.pitchInches * 25.4, s->refLength), l.factor, 0.05)
        << l.section << " " << l.pitchInches;
  }
}

// The basic rating against a maker's published table: Gates's Hi-Power II
// (B, C) and Super HC (3V, whose constants SPZ carries) basic power per belt,
// hp, by the small pulley's diameter in mm and its speed, as the open vbelts
// package (github.com/traumatic-monotype/vbelts, src/vbelts/data/
// hi_power_b_pb.csv, hi_power_c_pb.csv, super_hc_3v_pb.csv) transcribes it;
// whether those diameters are datum or outside ones it does not say. Ours is
// the older RMA/MPTA rating: 5 to 22 % below these B and C belts (growing with
// the diameter), 3 to 35 % above the 3V (most at the smallest pulleys).
TEST(Sizing, RatingAgainstAPublishedTable) {
  const struct {
    const char* section;
    double d, rpm, hp;
    double low, high;  // our rating over the table's
  } rows[] = {
      {"B", 120, 1160, 3.14, 0.92, 0.94},   {"B", 120, 1750, 4.04, 0.94, 0.96},
      {"B", 140, 725, 3.17, 0.85, 0.87},    {"B", 140, 1750, 5.93, 0.87, 0.89},
      {"B", 160, 2850, 9.44, 0.84, 0.86},   {"B", 200, 1160, 8.41, 0.80, 0.82},
      {"B", 240, 1750, 14.0, 0.77, 0.79},   {"C", 180, 1160, 7.86, 0.91, 0.93},
      {"C", 220, 1750, 15.2, 0.86, 0.88},   {"C", 250, 725, 11.0, 0.84, 0.86},
      {"C", 300, 1160, 20.3, 0.82, 0.84},   {"C", 400, 1160, 28.7, 0.79, 0.81},
      {"SPZ", 70, 1750, 1.80, 1.33, 1.35},  {"SPZ", 100, 725, 1.80, 1.11, 1.13},
      {"SPZ", 100, 1750, 3.83, 1.14, 1.16}, {"SPZ", 100, 3450, 6.48, 1.19, 1.21},
      {"SPZ", 150, 1160, 4.96, 1.05, 1.07}, {"SPZ", 200, 1750, 9.99, 1.05, 1.06},
      {"SPZ", 240, 1160, 8.76, 1.02, 1.04},
  };
  constexpr double kHp = 0.745699872;
  for (const auto& r : rows) {
    const auto* s = kelmo::find_V(builtin(), r.section);
    ASSERT_NE(s, nullptr);
    const double ours = kelmo::v_Rating(*s, r.d, r.rpm, 1) / kHp / r.hp;
    EXPECT_GE(ours, r.low) << r.section << " " << r.d << " " << r.rpm;
    EXPECT_LE(ours, r.high) << r.section << " " << r.d << " " << r.rpm;
  }
  // The ratio's addition against the same maker's B table (hi_power_b_pa.csv,
  // by ratio band): ours 66 to 88 % of it, mostly about 79 %.
  const struct {
    double ratio, rpm, hp;
    double low, high;
  } added[] = {{1.03, 1750, 0.09, 0.75, 0.77}, {1.05, 1750, 0.17, 0.79, 0.81},
               {1.08, 1750, 0.26, 0.78, 0.80}, {1.11, 1750, 0.35, 0.77, 0.79},
               {1.2, 1750, 0.52, 0.65, 0.67},  {1.27, 1750, 0.60, 0.67, 0.69},
               {1.4, 1750, 0.69, 0.78, 0.80},  {2.0, 1750, 0.78, 0.78, 0.80},
               {3, 725, 0.32, 0.87, 0.89},     {3, 3450, 1.53, 0.86, 0.88}};
  const auto* b = kelmo::find_V(builtin(), "B");
  for (const auto& r : added) {
    const double ours =
        (kelmo::v_Rating(*b, 160, r.rpm, r.ratio) - kelmo::v_Rating(*b, 160, r.rpm, 1)) / kHp /
        r.hp;
    EXPECT_GE(ours, r.low) << r.ratio << " " << r.rpm;
    EXPECT_LE(ours, r.high) << r.ratio << " " << r.rpm;
  }
}

// A textbook's worked example by our method: Mott, Machine Elements in
// Mechanical Design, 4th ed., example problem 7-1: a 50 hp motor at 1160 rpm,
// service factor 1.4 (70 hp), 5V belts (SPZ... SPB carries the 5V constants),
// sheaves of 12.4 and 21.1 in pitch diameter 23.30 in apart, a 100 in belt.
// The book reads 27.55 hp per belt (rating and ratio's addition) from its
// chart, Cθ 0.94 at 158°, CL 0.96, and needs 70 / 24.86 = 2.61, 3 belts.
TEST(Sizing, MottExample7_1) {
  constexpr double in = 25.4, hp = 0.745699872;
  const Drive d = two_Pulleys(12.4 * in / 2, 23.30 * in, 21.1 * in / 2);
  const Sizing s = size(d, load(1160, 50 * hp), input("SPB", 1.4));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_NEAR(s.designPower / hp, 70, 1e-9);
  EXPECT_EQ(s.limiting, 0);
  EXPECT_NEAR(s.analysis.beltSpeed, 12.4 * in * kPi * 1160 / 60000, 1e-9);
  // Ours: 30.19 + 0.90 hp, 13 % above the chart's reading.
  const double rated = (s.basicPower + s.ratioPower) / hp;
  EXPECT_NEAR(rated, 31.09, 0.01);
  EXPECT_NEAR(rated / 27.55, 1.128, 0.001);
  // Kθ 0.949 at 158.5° against the book's 0.94, KL 0.942 against 0.96.
  EXPECT_NEAR(s.wrapFactor, 0.94, 0.01);
  EXPECT_NEAR(s.lengthFactor, 0.96, 0.02);
  EXPECT_NEAR(s.designPower / s.powerPerBelt, 2.52, 0.005);
  EXPECT_EQ(s.beltsNeeded, 3);
}

// The pulleys on the belt's back are the design's, whichever drives: a drive
// whose driver runs on the back keeps its other pulleys grooved.
TEST(Sizing, BackPulleysAreTheDesignsWhicheverDrives) {
  Drive d;
  d.X = {0, 400, 200};
  d.Y = {0, 0, 55};
  d.R = {40, 40, -20};
  d.cross = {0, 0, 0};
  const BeltPath path = belt_Path(d);
  const auto* spz = kelmo::find_V(builtin(), "SPZ");
  const struct {
    int driver;
    std::vector<double> share;
  } cases[] = {{0, {0, 100, 0}}, {1, {100, 0, 0}}, {2, {100, 0, 0}}, {2, {0, 100, 0}}};
  for (const auto& c : cases) {
    DriveLoad l = load(1000, 1);
    l.driver = c.driver;
    l.share = c.share;
    const Sizing s = kelmo::size_Drive(d, path, l, input("SPZ", 1), builtin());
    ASSERT_EQ(s.reason, Sizing::None) << c.driver;
    for (int k = 0; k < 3; ++k) {
      const auto& p = s.pulleys[static_cast<size_t>(k)];
      EXPECT_EQ(p.back, k == 2) << c.driver << " " << k;
      EXPECT_NEAR(p.outsideDiameter, p.pitchDiameter + (k == 2 ? -2 : 2) * spz->datumOffset, 1e-12)
          << c.driver << " " << k;
    }
    EXPECT_NE(s.limiting, 2) << c.driver;
  }
}

// A smooth pulley on the belt's back below the profile's least diameter
// there, by the diameter to turn: SPZ datum - 2 × 2.0 against 1.5 × 63 =
// 94.5 mm; HTD 5M pitch - 2 × (3.8 - 2.06 - 0.5715) against 1.3 × 14 × 5 / π
// = 28.97 mm.
TEST(Sizing, BackPulleyBelowTheLeastDiameter) {
  const struct {
    const char* profile;
    double r;  // the back pulley's radius
    bool warned;
  } cases[] = {{"SPZ", 60, false},  {"SPZ", 49.25, false},   {"SPZ", 49.2, true},
               {"SPZ", 30, true},   {"HTD 5M", 15.7, false}, {"HTD 5M", 15.6, true},
               {"HTD 5M", 10, true}};
  for (const auto& c : cases) {
    Drive d;
    d.X = {0, 400, 200};
    d.Y = {0, 0, 40 + c.r - 5};
    d.R = {40, 40, -c.r};
    d.cross = {0, 0, 0};
    DriveLoad l = load(1000, 1);
    l.share = {0, 100, 0};
    const Sizing s = size(d, l, input(c.profile, 1));
    ASSERT_EQ(s.reason, Sizing::None) << c.profile << " " << c.r;
    ASSERT_TRUE(s.pulleys[2].back);
    int told = 0;
    for (const auto& w : s.warnings) {
      if (w.kind != SizingWarning::BelowMinBack) continue;
      ++told;
      EXPECT_EQ(w.pulley, 2);
      EXPECT_DOUBLE_EQ(w.value, s.pulleys[2].outsideDiameter);
      const bool v = kelmo::find_V(builtin(), c.profile) != nullptr;
      EXPECT_NEAR(w.limit, v ? 94.5 : 1.3 * 14 * 5 / kPi, 1e-9);
    }
    EXPECT_EQ(told, c.warned ? 1 : 0) << c.profile << " " << c.r;
  }
}

// A pulley that takes power on the belt's back (or, in a timing drive, a
// smooth one) is rated by nothing: it is told, never passed over in silence.
TEST(Sizing, PowerTakenOnTheBackIsTold) {
  const struct {
    const char* profile;
    std::vector<double> share;
    std::vector<bool> smooth;  // the layout's marks
    int told;                  // the pulley told of; -1: none
  } cases[] = {{"SPZ", {0, 100, 0}, {}, -1},
               {"SPZ", {0, 60, 40}, {}, 2},
               {"SPZ", {0, 100, 0}, {false, true, false}, 1},
               {"HTD 5M", {0, 100, 0}, {}, -1},
               {"HTD 5M", {0, 60, 40}, {}, 2},
               {"HTD 5M", {0, 100, 0}, {false, true, false}, 1},
               {"polyamide", {0, 60, 40}, {}, -1}};
  for (const auto& c : cases) {
    Drive d;
    d.X = {0, 400, 200};
    d.Y = {0, 0, 55};
    d.R = {40, 40, -20};
    d.cross = {0, 0, 0};
    DriveLoad l = load(1000, 1);
    l.share = c.share;
    SizingInput in = input(c.profile, 1);
    in.smooth = c.smooth;
    const Sizing s = size(d, l, in);
    ASSERT_EQ(s.reason, Sizing::None) << c.profile;
    ASSERT_TRUE(s.pulleys[2].back);
    std::vector<int> told;
    for (const auto& w : s.warnings) {
      if (w.kind == SizingWarning::BackPowered) told.push_back(w.pulley);
    }
    EXPECT_EQ(told, c.told < 0 ? std::vector<int>{} : std::vector<int>{c.told}) << c.profile;
    EXPECT_GE(s.limiting, 0) << c.profile;
  }
}

// Which pulleys run on the belt's back: the design's rule for every drive
// without a negative radius; a back pulley drawn with crossed spans or with
// a negative radius, whichever pulley drives (by the radius's sign alone,
// the crossed drawing had no back pulley and a driver on the back turned the
// others into back pulleys).
TEST(Sizing, BackPulleysAsTheBeltLies) {
  // The idler above the top span, or below the bottom one when the belt
  // lies on the far side of the negative radii.
  const struct {
    double y;
    std::vector<double> r;
    std::vector<int> cross;
  } drawings[] = {{55, {40, 40, -20}, {0, 0, 0}},
                  {55, {40, 40, 20}, {0, 1, 1}},
                  {-55, {-40, -40, 20}, {0, 0, 0}},
                  {-55, {-40, -40, -20}, {0, 1, 1}}};
  for (const auto& g : drawings) {
    Drive d;
    d.X = {0, 400, 200};
    d.Y = {0, 0, g.y};
    d.R = g.r;
    d.cross = g.cross;
    const BeltPath path = belt_Path(d);
    EXPECT_EQ(kelmo::back_Pulleys(d, path), (std::vector<bool>{false, false, true}))
        << g.y << " " << g.r[2];
    // As the belt lies, every drawing is the same drive: 1051.45 mm long,
    // 2.88° on the idler.
    const BeltPath laid = kelmo::laid_Path(d, path);
    EXPECT_NEAR(laid.total, 1051.453, 1e-3) << g.r[2];
    EXPECT_NEAR(laid.arcs[2].wrap * 180 / kPi, 2.88, 0.01) << g.r[2];
    for (int driver : {0, 1, 2}) {
      DriveLoad l = load(1000, 1);
      l.driver = driver;
      l.share = driver == 0 ? std::vector<double>{0, 100, 0} : std::vector<double>{100, 0, 0};
      const Sizing s = kelmo::size_Drive(d, path, l, input("SPZ", 1), builtin());
      ASSERT_EQ(s.reason, Sizing::None) << g.r[2] << " " << driver;
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(s.pulleys[static_cast<size_t>(k)].back, k == 2) << g.r[2] << " " << driver;
      }
      EXPECT_NEAR(s.lengthFactor, kelmo::length_Factor(1051.453, 1600), 1e-5);
    }
  }
  std::mt19937_64 rng(3802);
  for (int k = 0; k < 200; ++k) {
    Drive d = random_Drive(rng, 2 + k % 9);
    for (double& r : d.R) r = std::abs(r);
    const BeltPath path = belt_Path(d);
    EXPECT_EQ(kelmo::back_Pulleys(d, path), kelmo::back_Pulleys(path)) << k;
  }
}

// A drive drawn with every radius negative is its mirror image: the same
// wraps, length and belts.
TEST(Sizing, NegativeRadiiSizeAsTheMirrorImage) {
  const Sizing a = size(two_Pulleys(63.5, 600, 127), load(1750, 5), input("A", 1.2));
  const Sizing b = size(two_Pulleys(-63.5, 600, -127), load(1750, 5), input("A", 1.2));
  ASSERT_EQ(a.reason, Sizing::None);
  ASSERT_EQ(b.reason, Sizing::None);
  EXPECT_NEAR(b.wrapFactor, a.wrapFactor, 1e-12);
  EXPECT_NEAR(b.lengthFactor, a.lengthFactor, 1e-12);
  EXPECT_NEAR(b.powerPerBelt, a.powerPerBelt, 1e-9);
  EXPECT_EQ(b.beltsNeeded, a.beltsNeeded);
}

// The tooth rule as the design holds it: every pulley not marked smooth, on
// the back or not; the same pulleys the design names.
TEST(Sizing, TeethRuleIsTheDesigns) {
  const struct {
    double y, r;  // the idler: above the top span, or inside it
    bool smooth;
  } cases[] = {{40 + 8 - 3, -8, false},
               {40 + 8 - 3, -8, true},
               {40 - 8 + 3, 8, false},
               {40 - 8 + 3, 8, true},
               {40 + 30 - 3, -30, false}};
  for (const auto& c : cases) {
    Drive d;
    d.X = {0, 400, 200};
    d.Y = {0, 0, c.y};
    d.R = {40, 40, c.r};
    d.cross = {0, 0, 0};
    kelmo::DesignRules rules;
    rules.minTeeth = 14;
    rules.smooth = {false, false, c.smooth};
    const kelmo::DriveDesign design = kelmo::design_Drive(d, 5.0, rules);
    DriveLoad l = load(1000, 1);
    l.share = {0, 100, 0};
    const Sizing s = kelmo::size_Drive(d, design, l, input("HTD 5M", 1), builtin());
    ASSERT_EQ(s.reason, Sizing::None) << c.r;
    std::vector<int> ours, theirs;
    for (const auto& w : s.warnings) {
      if (w.kind == SizingWarning::BelowMinTeeth) ours.push_back(w.pulley);
    }
    for (const auto& w : design.warnings) {
      if (w.kind == kelmo::Warning::BelowMinTeeth) theirs.push_back(w.pulley);
    }
    EXPECT_EQ(ours, theirs) << c.y << " " << c.r << " " << c.smooth;
    EXPECT_EQ(ours.size(), c.smooth || c.r == -30 ? 0u : 1u) << c.r;
    EXPECT_EQ(s.pulleys[2].smooth, c.smooth || c.r < 0);
    // A smooth pulley inside runs on the teeth's tips.
    const auto* hp = kelmo::find_Sync(builtin(), "HTD 5M");
    const double offset = c.r < 0 ? hp->backOffset() : hp->pld + (c.smooth ? hp->toothHeight : 0);
    EXPECT_NEAR(s.pulleys[2].outsideDiameter, 2 * std::abs(c.r) - 2 * offset, 1e-12);
  }
}

// Section A, 127 mm at 1750 rpm: x = 5 in × 1.75 = 8.75,
// P = 8.75 (0.8542 - 1.342/5 - 2.436e-4 × 8.75² - 0.1703 lg 8.75) hp
//   = 3.5588 hp = 2.65383 kW; ratio 2: + 1.342 × 1.75 × (1 - 1/1.1106) hp = 0.17440 kW.
TEST(Sizing, VBeltsByHand) {
  const auto* a = kelmo::find_V(builtin(), "A");
  EXPECT_NEAR(kelmo::v_Rating(*a, 127, 1750, 1), 2.653832, 1e-5);
  EXPECT_NEAR(kelmo::v_Rating(*a, 127, 1750, 2), 2.653832 + 0.174402, 1e-5);
  // 127 and 254 mm at 600 mm, 5 kW, Ks 1.2: wrap 167.85°, K = 0.972977,
  // L = 1805.200 mm, KL = (1805.2 / 1700)^0.18 = 1.010866;
  // per belt 2.828234 × 0.972977 × 1.010866 = 2.781708 kW; 6 / 2.7817 = 2.157 -> 3.
  const Sizing s = size(two_Pulleys(63.5, 600, 127), load(1750, 5), input("A", 1.2));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_EQ(s.kind, BeltKind::V);
  EXPECT_NEAR(s.designPower, 6, 1e-12);
  EXPECT_NEAR(s.wrapFactor, 0.972977, 1e-6);
  EXPECT_NEAR(s.lengthFactor, 1.010866, 1e-6);
  EXPECT_NEAR(s.powerPerBelt, 2.781708, 1e-5);
  EXPECT_EQ(s.beltsNeeded, 3);
  EXPECT_EQ(s.belts, 3);
  EXPECT_NEAR(s.margin, 0.390854, 1e-5);
  EXPECT_EQ(s.limiting, 0);
  // Ts = 500 (2.5 - K) / K × Pd / (z v) + m v², v = 11.63698 m/s.
  EXPECT_NEAR(s.installation.tensionRunIn, 149.7623, 1e-3);
  EXPECT_NEAR(s.installation.tensionNew, 1.3 * 149.7623, 1e-3);
  // Datum plus twice the datum offset (2.75 mm for A).
  EXPECT_NEAR(s.pulleys[0].outsideDiameter, 127 + 5.5, 1e-12);
  EXPECT_NEAR(s.pulleys[1].outsideDiameter, 254 + 5.5, 1e-12);
  EXPECT_TRUE(s.warnings.empty());
}

TEST(Sizing, VBeltWarnings) {
  // 60 mm below A's least 75 mm; 40 kW on A is far more than 6 belts.
  const Sizing s = size(two_Pulleys(30, 500, 120), load(2900, 40), input("A", 1));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_TRUE(warned(s, SizingWarning::BelowMinDiameter));
  bool next = false;
  for (const auto& w : s.warnings)
    next = next || (w.kind == SizingWarning::TooManyBelts && w.next == "B");
  EXPECT_TRUE(next);
  // Belts chosen too few.
  SizingInput in = input("A", 1);
  in.belts = 1;
  EXPECT_TRUE(
      warned(size(two_Pulleys(63.5, 600, 127), load(1750, 5), in), SizingWarning::Overloaded));
  // Above the 30 m/s of a classical section.
  EXPECT_TRUE(warned(size(two_Pulleys(150, 900, 150), load(3000, 5), input("B", 1)),
                     SizingWarning::TooFast));
}

// HTD 5M, 30 and 60 teeth at 300 mm, 1000 rpm: v = 30 × 5 mm × 1000 / 60 s = 2.5 m/s;
// 0.5 kW × 1.5 -> Fe = 750 / 2.5 = 300 N; 14 teeth in mesh; usable
// 20 - 0.0038 × 2.5² = 19.97625 N/mm for the teeth -> 15.018 mm; the tight span at
// Ts = 1.25 × Fe/2 carries 187.5 + 150 = 337.5 N -> 16.895 mm -> 25 mm, margin 25 / 16.895 - 1.
TEST(Sizing, TimingWidthByHand) {
  const double r1 = 30 * 5 / (2 * kPi), r2 = 2 * r1;
  const Sizing s = size(two_Pulleys(r1, 300, r2), load(1000, 0.5), input("HTD 5M", 1.5));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_EQ(s.kind, BeltKind::Timing);
  EXPECT_NEAR(s.capacityPerWidth, 19.97625, 1e-9);
  EXPECT_NEAR(s.widthNeeded, 337.5 / 19.97625, 1e-9);
  EXPECT_DOUBLE_EQ(s.width, 25);
  EXPECT_NEAR(s.margin, 25 / (337.5 / 19.97625) - 1, 1e-9);
  EXPECT_FALSE(warned(s, SizingWarning::TightSide));
  // Pitch diameter less twice the pitch-line differential.
  EXPECT_NEAR(s.pulleys[0].outsideDiameter, 2 * r1 - 2 * 0.5715, 1e-12);
  // Ts = 1.25 × Fe / 2 with equal spans.
  EXPECT_NEAR(s.installation.tensionRunIn, 1.25 * 150, 1e-9);
  EXPECT_NEAR(s.installation.tensionNew, s.installation.tensionRunIn, 1e-12);
  // Frequency sqrt(T / m) / 2L with m = 0.0038 × 25 kg/m.
  const double span = s.installation.spans[0].length / 1000;
  EXPECT_NEAR(s.installation.spans[0].frequencyRunIn, std::sqrt(187.5 / 0.095) / (2 * span), 1e-9);
  EXPECT_NEAR(s.installation.deflection, 0.016 * s.installation.spans[0].length, 1e-12);
  EXPECT_NEAR(s.installation.deflectionForce, 0.064 * 187.5, 1e-9);
  // A width given is kept; too narrow a one is told.
  SizingInput in = input("HTD 5M", 1.5);
  in.width = 9;
  const Sizing narrow = size(two_Pulleys(r1, 300, r2), load(1000, 0.5), in);
  EXPECT_DOUBLE_EQ(narrow.width, 9);
  EXPECT_TRUE(warned(narrow, SizingWarning::Overloaded));
  EXPECT_TRUE(warned(narrow, SizingWarning::TightSide));
}

TEST(Sizing, FewTeethInMeshReduceTheCapacity) {
  // 12 teeth on GT2 wrapped about 120°: 4 teeth in mesh, factor 0.6.
  const double r1 = 12 * 2 / (2 * kPi), r2 = 60 * 2 / (2 * kPi);
  const double c = (r2 - r1) / std::sin(30 * kPi / 180);  // wrap 180 - 2 × 30 = 120°
  const Sizing s = size(two_Pulleys(r1, c, r2), load(300, 0.01), input("GT2", 1));
  ASSERT_EQ(s.reason, Sizing::None);
  const double v = 300 * 24.0 / 60 / 1000;
  EXPECT_NEAR(s.capacityPerWidth, 0.6 * 10 - 0.0012 * v * v, 1e-9);
}

// Shigley's Mechanical Engineering Design (9th ed.), example 17-1: a
// polyamide A-3 belt 6 in wide, 6 in and 18 in pulleys 96 in apart, 15 hp
// at 1750 rpm, Ks = 1.25, nd = 1.1. With the allowable 100 lbf/in × Cp 0.70:
// Fc = 25.6 lbf, (F1)a = 420 lbf, F2 = 172.4 lbf, Fi = 270.6 lbf.
TEST(Sizing, ShigleyFlatBeltExample) {
  constexpr double lbf = 4.4482216, in = 25.4;
  kelmo::Profiles p = builtin();
  kelmo::put_Profile(p, kelmo::FlatMaterial{"A-3", 70 * lbf / in, 0.003838, 0.8, 3.3, 50, {152.4}});
  SizingInput q = input("A-3", 1.25 * 1.1);
  q.width = 6 * in;
  const Sizing s = size(two_Pulleys(3 * in, 96 * in, 9 * in), load(1750, 15 * 0.745699872), q, p);
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_NEAR(s.analysis.beltSpeed, 2749 * 0.3048 / 60, 0.01);
  EXPECT_NEAR(s.installation.tensionRunIn / lbf, 270.6, 0.5);
  double tight = 0, slack = 1e9;
  for (const auto& span : s.analysis.spans) {
    tight = std::max(tight, span.tension);
    slack = std::min(slack, span.tension);
  }
  EXPECT_NEAR(tight / lbf, 420, 0.5);
  EXPECT_NEAR(slack / lbf, 172.4, 0.5);
  EXPECT_GT(s.margin, 0);
  EXPECT_LE(s.widthNeeded, 6 * in);
}

TEST(Sizing, BackIdlerAndShaftLoads) {
  // Two grooved pulleys and a smooth idler pressing on the back between them.
  Drive d;
  d.X = {0, 400, 200};
  d.Y = {0, 0, 55};
  d.R = {40, 40, -20};
  d.cross = {0, 0, 0};
  d.startReverse = 0;
  const BeltPath path = belt_Path(d);
  EXPECT_EQ(kelmo::back_Pulleys(d, path), (std::vector<bool>{false, false, true}));
  DriveLoad l = load(1000, 1);
  l.share = {0, 100, 0};
  const Sizing s = kelmo::size_Drive(d, path, l, input("HTD 5M", 1), builtin());
  ASSERT_EQ(s.reason, Sizing::None);
  for (int k = 0; k < 3; ++k) {
    const auto& p = s.pulleys[static_cast<size_t>(k)];
    const auto* hp = kelmo::find_Sync(builtin(), "HTD 5M");
    EXPECT_NEAR(p.outsideDiameter, p.pitchDiameter - 2 * (p.back ? hp->backOffset() : hp->pld),
                1e-12);
    EXPECT_GT(p.shaftLoadRest, 0);
  }
}

TEST(Sizing, RefusesWhatItCannotSize) {
  const Drive d = two_Pulleys(50, 400, 50);
  EXPECT_EQ(size(d, load(1000, 1), input("XYZ", 1)).reason, Sizing::UnknownProfile);
  EXPECT_EQ(size(d, load(1000, 1), input("SPZ", 0)).reason, Sizing::BadServiceFactor);
  EXPECT_EQ(size(d, load(0, 1), input("SPZ", 1)).reason, Sizing::Analysis);
  EXPECT_EQ(size(d, load(1000, 0), input("SPZ", 1)).reason, Sizing::NoPower);
  SizingInput in = input("SPZ", 1);
  in.belts = 0;
  EXPECT_EQ(size(d, load(1000, 1), in).reason, Sizing::BadBelts);
}

// A belt that carries nothing at its speed, and a drive beyond 100 V belts
// or ten times the widest stock width, are refused, never sized; a width
// for V belts and belts for a width likewise.
TEST(Sizing, RefusesWhatNoBeltCarries) {
  // HTD 8M, 111 and 74 teeth at 6000 rpm: 88.8 m/s, the belt's own pull beyond its allowable.
  const double k = 8 / (2 * kPi);
  const Sizing fast = size(two_Pulleys(111 * k, 400, 74 * k), load(6000, 5), input("HTD 8M", 1));
  EXPECT_EQ(fast.reason, Sizing::NoCapacity);
  EXPECT_EQ(fast.limiting, 0);
  EXPECT_NEAR(fast.analysis.beltSpeed, 88.8, 1e-9);
  // Exactly at the most belts, and just past it.
  const Drive d = two_Pulleys(50, 300, 100);
  const double perBelt = size(d, load(1450, 1), input("SPZ", 1)).powerPerBelt;
  ASSERT_GT(perBelt, 0);
  const Sizing most = size(d, load(1450, 100 * perBelt * (1 - 1e-9)), input("SPZ", 1));
  ASSERT_EQ(most.reason, Sizing::None);
  EXPECT_EQ(most.beltsNeeded, 100);
  const Sizing past = size(d, load(1450, 100 * perBelt * (1 + 1e-9)), input("SPZ", 1));
  EXPECT_EQ(past.reason, Sizing::TooLarge);
  EXPECT_NEAR(past.need, 100, 1e-6);
  EXPECT_EQ(size(d, load(1450, 6e9), input("SPZ", 1)).reason, Sizing::TooLarge);
  // Ten times HTD 5M's widest stock width, and just past it.
  const Drive t = two_Pulleys(30 * 5 / (2 * kPi), 300, 60 * 5 / (2 * kPi));
  const double perMm = size(t, load(1000, 1), input("HTD 5M", 1)).widthNeeded;
  const double widest = kelmo::find_Sync(builtin(), "HTD 5M")->widths.back();
  EXPECT_EQ(size(t, load(1000, 10 * widest / perMm * (1 - 1e-9)), input("HTD 5M", 1)).reason,
            Sizing::None);
  EXPECT_EQ(size(t, load(1000, 10 * widest / perMm * (1 + 1e-9)), input("HTD 5M", 1)).reason,
            Sizing::TooLarge);
  SizingInput width = input("SPZ", 1);
  width.width = 20;
  EXPECT_EQ(size(d, load(1450, 1), width).reason, Sizing::WidthForV);
  SizingInput belts = input("HTD 5M", 1);
  belts.belts = 2;
  EXPECT_EQ(size(t, load(1000, 1), belts).reason, Sizing::BeltsForWidth);
}

// Several powered pulleys: each carries its share of the pull at its own
// diameter and wrap; the drive needs the most belts any of them needs.
TEST(Sizing, SharesSetTheBelts) {
  Drive d;
  d.X = {0, 500, 250};
  d.Y = {0, 0, 400};
  d.R = {50, 80, 70};
  d.cross = {0, 0, 0};
  const BeltPath path = belt_Path(d);
  DriveLoad l = load(1450, 8);
  l.share = {0, 30, 70};
  const Sizing s = kelmo::size_Drive(d, path, l, input("SPZ", 1), builtin());
  ASSERT_EQ(s.reason, Sizing::None);
  const auto* spz = kelmo::find_V(builtin(), "SPZ");
  double worst = 1e9;
  const double share[] = {1, 0.3, 0.7};
  for (int k = 0; k < 3; ++k) {
    const double dk = 2 * d.R[static_cast<size_t>(k)];
    const double other = k == 0 ? 140 : 100;
    const double rpm = 1450 * 50 / d.R[static_cast<size_t>(k)];
    const double p = kelmo::v_Rating(*spz, dk, rpm, std::max(dk, other) / std::min(dk, other)) *
                     kelmo::wrap_Factor(path.arcs[static_cast<size_t>(k)].wrap * 180 / kPi) *
                     kelmo::length_Factor(path.total, spz->refLength) / share[k];
    worst = std::min(worst, p);
  }
  EXPECT_NEAR(s.powerPerBelt, worst, 1e-9);
  EXPECT_EQ(s.beltsNeeded, static_cast<int>(std::ceil(8 / worst)));
}

// On any drive: a reason, or a size that carries the design power with the
// margin it states, and figures that are numbers.
TEST(Sizing, RandomDrivesKeepTheirPromises) {
  std::mt19937_64 rng(3801);
  const auto names = kelmo::profile_Names(builtin());
  std::uniform_real_distribution<double> rpm(100, 4000), kw(0.05, 30);
  int sized = 0;
  for (int k = 0; k < 300; ++k) {
    const Drive d = random_Drive(rng, 2 + k % 9);
    DriveLoad l = load(rpm(rng), kw(rng));
    l.driver = k % d.count();
    const std::string& name = names[static_cast<size_t>(k) % names.size()];
    const Sizing s = size(d, l, input(name.c_str(), 1.2));
    // A drive no belt of the profile can carry is refused, never sized:
    // answered too, when the figures show it.
    if (kelmo::cannot_Size(s.reason)) {
      EXPECT_TRUE(refusal_Shown(s, d, l.driver, name)) << k << " " << name << " " << s.reason;
      ++sized;
      continue;
    }
    if (s.reason != Sizing::None) {
      EXPECT_EQ(s.reason, Sizing::Analysis) << k;
      continue;
    }
    ++sized;
    for (const auto& p : s.pulleys) {
      EXPECT_TRUE(std::isfinite(p.outsideDiameter) && std::isfinite(p.shaftLoadRest) &&
                  std::isfinite(p.shaftLoadRunning))
          << k;
    }
    EXPECT_TRUE(std::isfinite(s.installation.tensionRunIn)) << k;
    EXPECT_GE(s.installation.tensionNew, s.installation.tensionRunIn) << k;
    if (s.kind == BeltKind::V && s.powerPerBelt > 0) {
      EXPECT_GE(s.beltsNeeded * s.powerPerBelt, s.designPower * (1 - 1e-12)) << k;
      EXPECT_LT((s.beltsNeeded - 1) * s.powerPerBelt, s.designPower) << k;
      EXPECT_GE(s.margin, -1e-12) << k;
    }
    if (s.kind != BeltKind::V && s.widthNeeded > 0 && !warned(s, SizingWarning::BeyondStock)) {
      EXPECT_GE(s.width, s.widthNeeded * (1 - 1e-12)) << k;
      EXPECT_GE(s.margin, -1e-12) << k;
      EXPECT_FALSE(warned(s, SizingWarning::TightSide)) << k;
    }
  }
  EXPECT_GT(sized, 200);
}
