// Sizing against figures worked by hand from the stated formulas, and a
// textbook's worked example; the profile tables against themselves.
#include "design/sizing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>

#include "design/drive_design.h"
#include "design/ribbed.h"
#include "design/stock_belts.h"
#include "geometry/belt_path.h"
#include "geometry/timing.h"
#include "support/pinned_figures.h"
#include "support/pulley_index.h"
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
  const int k = index_Of(s.limiting);
  const double dk = k >= 0 ? 2 * std::abs(d[k].r) : 0;
  const double wrap = k >= 0 ? laid.arcs[static_cast<size_t>(k)].wrap : 2 * kPi;
  if (const auto* vs = kelmo::find_V(builtin(), name)) {
    if (s.reason == Sizing::TooLarge) return s.need > 100;
    // The speed ratio to the other powered pulley.
    const int other = k != driver ? driver : driver == 1 ? 0 : 1;
    const double rpm = v * 60000 / (kPi * dk), dOther = 2 * std::abs(d[other].r);
    return s.reason == Sizing::NoCapacity && k >= 0 &&
           kelmo::v_Rating(*vs, dk, rpm, std::max(dk, dOther) / std::min(dk, dOther)).total() *
                   kelmo::wrap_Factor(wrap * 180 / kPi) <=
               0;
  }
  if (const auto* rs = kelmo::find_Ribbed(builtin(), name)) {
    if (s.reason == Sizing::TooLarge) return s.need > 100;
    const double rpm = v * 60000 / (kPi * dk);
    return s.reason == Sizing::NoCapacity && k >= 0 &&
           kelmo::rib_Rating(*rs, dk, rpm) * kelmo::wrap_Factor(wrap * 180 / kPi) <= 0;
  }
  if (const auto* sp = kelmo::find_Sync(builtin(), name)) {
    if (s.reason == Sizing::TooLarge) return s.need > 10 * sp->widths.back();
    const double mesh = k >= 0 ? kelmo::mesh_Factor(dk * kPi / sp->pitch * wrap / (2 * kPi)) : 1;
    return s.reason == Sizing::NoCapacity &&
           mesh * kelmo::sync_Allowable(*sp, v) <= sp->massPerWidth * v * v;
  }
  const auto* fm = kelmo::find_Flat(builtin(), name);
  if (!fm) return false;
  if (s.reason == Sizing::TooLarge) return s.need > 10 * fm->widths.back();
  // The allowable with its pulley and velocity factors, or no tension that holds.
  const auto& least = s.analysis.minimumTension;
  return s.reason == Sizing::NoCapacity &&
         (fm->tensionPerWidth * s.pulleyFactor * s.velocityFactor <= fm->massPerWidth * v * v ||
          (least && !std::isfinite(*least)));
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
    EXPECT_LT(kelmo::v_Rating(s, s.minDatum, 400, 1).total(),
              kelmo::v_Rating(s, 2 * s.minDatum, 400, 1).total())
        << s.name;
    EXPECT_GT(kelmo::v_Rating(s, s.minDatum, 400, 1).total(), 0) << s.name;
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
      EXPECT_LT(kelmo::v_Rating(*a, 400, 1000, 1).total(),
                kelmo::v_Rating(*b, 400, 1000, 1).total());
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

// The speed-ratio factor's table, every band: a ratio up to the band's
// upper end (read to the 0.01 it is tabled to) takes its factor, one beyond
// it the next band's.
TEST(Sizing, RatioFactorEveryBand) {
  const struct {
    double upper, factor;
  } bands[] = {{1.01, 1.0000}, {1.04, 1.0112}, {1.07, 1.0226}, {1.10, 1.0344}, {1.14, 1.0463},
               {1.20, 1.0586}, {1.27, 1.0711}, {1.39, 1.0840}, {1.64, 1.0972}, {2.00, 1.1106}};
  double next = 1.1236;  // beyond the last band
  for (auto b = std::rbegin(bands); b != std::rend(bands); ++b) {
    EXPECT_DOUBLE_EQ(kelmo::ratio_Factor(b->upper + 0.005), b->factor) << b->upper;
    EXPECT_DOUBLE_EQ(kelmo::ratio_Factor(b->upper + 0.0051), next) << b->upper;
    next = b->factor;
  }
  EXPECT_DOUBLE_EQ(kelmo::ratio_Factor(100), 1.1236);
}

// The wrap factor stops at 180°: a larger pulley's wrap counts as half a turn.
TEST(Sizing, WrapFactorHoldsBeyondHalfATurn) {
  EXPECT_DOUBLE_EQ(kelmo::wrap_Factor(240), kelmo::wrap_Factor(180));
}

// A flat belt so fast that its own mass takes all the allowable tension
// carries nothing: leather, 5.25 N/mm against 0.0054 kg/m/mm at 40 m/s.
TEST(Sizing, AFlatBeltPastItsSpeedCarriesNothing) {
  const double rpm = 40 * 60000 / (kPi * 200);
  EXPECT_EQ(size(two_Pulleys(100, 600, 100), load(rpm, 1), input("leather", 1)).reason,
            Sizing::NoCapacity);
  EXPECT_EQ(size(two_Pulleys(100, 600, 100), load(rpm / 2, 1), input("leather", 1)).reason,
            Sizing::None);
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

// The basic rating against published tables of standard-grade belts, read
// at our datum diameter: never above them (to the tables' rounding), and
// no further below than each section's margin. Sources (the README's sizing
// section): Gates's Super HC 3V (SPZ's nearest section) and Hi-Power II A,
// B, C, D tables in hp, as the open vbelts package transcribes them
// (github.com/traumatic-monotype/vbelts, src/vbelts/data/*_pb.csv,
// hipower_a_power_class.csv); a maker's DIN 7753 narrow wrapped-belt tables
// (SPA, SPB, SPC) in kW.
TEST(Sizing, RatingAgainstAPublishedTable) {
  const struct {
    const char* section;
    double d, rpm, published;
    bool kw;  // the table's unit: kW, else hp
  } rows[] = {
      {"SPZ", 70, 200, 0.3, false},    {"SPZ", 70, 1750, 1.8, false},
      {"SPZ", 70, 5000, 3.58, false},  {"SPZ", 100, 200, 0.58, false},
      {"SPZ", 100, 1750, 3.83, false}, {"SPZ", 100, 5000, 8.02, false},
      {"SPZ", 160, 200, 1.12, false},  {"SPZ", 160, 1425, 6.44, false},
      {"SPZ", 160, 4000, 13.2, false}, {"SPZ", 240, 200, 1.81, false},
      {"SPZ", 240, 1160, 8.76, false}, {"SPZ", 240, 2000, 13.4, false},
      {"SPA", 90, 100, 0.26, true},    {"SPA", 90, 1800, 2.81, true},
      {"SPA", 90, 5000, 4.32, true},   {"SPA", 118, 100, 0.46, true},
      {"SPA", 118, 1800, 5.71, true},  {"SPA", 118, 5000, 9.63, true},
      {"SPA", 190, 100, 0.95, true},   {"SPA", 190, 1500, 10.93, true},
      {"SPA", 190, 3500, 18.06, true}, {"SPA", 250, 100, 1.36, true},
      {"SPA", 250, 1000, 11.13, true}, {"SPA", 250, 2500, 21.12, true},
      {"SPB", 140, 100, 0.73, true},   {"SPB", 140, 1800, 8.24, true},
      {"SPB", 140, 4600, 9.82, true},  {"SPB", 180, 100, 1.17, true},
      {"SPB", 180, 1700, 13.72, true}, {"SPB", 180, 3600, 19.02, true},
      {"SPB", 280, 100, 2.24, true},   {"SPB", 280, 1000, 17.85, true},
      {"SPB", 280, 2000, 28.96, true}, {"SPB", 400, 100, 3.5, true},
      {"SPB", 400, 900, 25.28, true},  {"SPB", 400, 1500, 35.64, true},
      {"SPC", 224, 50, 1.21, true},    {"SPC", 224, 200, 4.17, true},
      {"SPC", 224, 600, 10.75, true},  {"SPC", 315, 50, 2.15, true},
      {"SPC", 315, 200, 7.63, true},   {"SPC", 315, 600, 20.25, true},
      {"SPC", 500, 50, 4.01, true},    {"SPC", 500, 200, 14.48, true},
      {"SPC", 500, 400, 27.08, true},  {"SPC", 630, 50, 5.3, true},
      {"SPC", 630, 200, 19.17, true},  {"SPC", 630, 400, 35.69, true},
      {"A", 65, 200, 0.19, false},     {"A", 65, 600, 0.42, false},
      {"A", 65, 1160, 0.61, false},    {"A", 65, 1750, 0.73, false},
      {"A", 65, 2850, 0.77, false},    {"A", 65, 3450, 0.7, false},
      {"A", 70, 200, 0.24, false},     {"A", 70, 600, 0.54, false},
      {"A", 70, 1160, 0.84, false},    {"A", 70, 1750, 1.05, false},
      {"A", 70, 2850, 1.25, false},    {"A", 70, 3600, 1.24, false},
      {"A", 70, 4400, 1.1, false},     {"B", 125, 200, 0.89, false},
      {"B", 125, 2850, 5.44, false},   {"B", 125, 4400, 4.03, false},
      {"B", 150, 200, 1.25, false},    {"B", 150, 2400, 8.02, false},
      {"B", 150, 3450, 8.23, false},   {"B", 200, 200, 1.92, false},
      {"B", 200, 1160, 8.41, false},   {"B", 200, 2850, 12.9, false},
      {"B", 240, 200, 2.5, false},     {"B", 240, 1160, 10.8, false},
      {"B", 240, 2200, 15.2, false},   {"C", 180, 100, 1.18, false},
      {"C", 180, 1750, 9.6, false},    {"C", 180, 3000, 8.16, false},
      {"C", 220, 100, 1.7, false},     {"C", 220, 1750, 15.2, false},
      {"C", 220, 2400, 15.7, false},   {"C", 300, 100, 2.71, false},
      {"C", 300, 1160, 20.3, false},   {"C", 300, 1750, 24.3, false},
      {"C", 400, 100, 3.94, false},    {"C", 400, 1160, 28.7, false},
      {"C", 400, 1400, 30.7, false},   {"D", 300, 100, 3.81, false},
      {"D", 300, 1160, 22.9, false},   {"D", 300, 1750, 22.4, false},
      {"D", 350, 100, 5.04, false},    {"D", 350, 690, 24, false},
      {"D", 350, 1450, 33.1, false},   {"D", 500, 100, 8.64, false},
      {"D", 500, 690, 42.3, false},    {"D", 500, 1000, 51.3, false},
      {"D", 600, 100, 11, false},      {"D", 600, 690, 53, false},
      {"D", 600, 950, 60.8, false},
  };
  // Our rating over the table's, at least: the refitted sections within 3 %;
  // A fitted at its table's 65 and 70 mm only, C and D the older constants.
  const std::map<std::string, double> least{{"SPZ", 0.97}, {"SPA", 0.97}, {"SPB", 0.97},
                                            {"SPC", 0.97}, {"A", 0.74},   {"B", 0.97},
                                            {"C", 0.78},   {"D", 0.82}};
  constexpr double kHp = 0.745699872;
  for (const auto& r : rows) {
    const auto* s = kelmo::find_V(builtin(), r.section);
    ASSERT_NE(s, nullptr);
    const double ours = kelmo::v_Rating(*s, r.d, r.rpm, 1).total() / (r.kw ? 1 : kHp) / r.published;
    EXPECT_LE(ours, 1.0005) << r.section << " " << r.d << " " << r.rpm;
    EXPECT_GE(ours, least.at(r.section)) << r.section << " " << r.d << " " << r.rpm;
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
    const double ours = (kelmo::v_Rating(*b, 160, r.rpm, r.ratio).total() -
                         kelmo::v_Rating(*b, 160, r.rpm, 1).total()) /
                        kHp / r.hp;
    EXPECT_GE(ours, r.low) << r.ratio << " " << r.rpm;
    EXPECT_LE(ours, r.high) << r.ratio << " " << r.rpm;
  }
}

// The ratio's addition of the narrow sections against the same DIN table's
// additions (kW, by ratio band, at 500 rpm, where its two decimals resolve
// them): never above them, to that rounding.
TEST(Sizing, NarrowRatioAdditionsWithinTheTable) {
  const struct {
    const char* section;
    double rpm;
    double kw[9];  // bands 1.02-1.05, 1.06-1.11, ..., 1.95-3.38, over 3.39
  } rows[] = {{"SPA", 500, {.02, .05, .08, .11, .13, .15, .17, .19, .20}},
              {"SPB", 500, {.04, .10, .17, .24, .28, .33, .38, .41, .43}}};
  const double lower[] = {1.02, 1.06, 1.12, 1.19, 1.27, 1.39, 1.58, 1.95, 3.39};
  const double upper[] = {1.05, 1.11, 1.18, 1.26, 1.38, 1.57, 1.94, 3.38, 6};
  for (const auto& r : rows) {
    const auto* s = kelmo::find_V(builtin(), r.section);
    for (int i = 0; i < 9; ++i) {
      for (const double ratio : {lower[i], upper[i]}) {
        const double added = kelmo::v_Rating(*s, 160, r.rpm, ratio).total() -
                             kelmo::v_Rating(*s, 160, r.rpm, 1).total();
        EXPECT_LE(added, r.kw[i] + 0.005) << r.section << " " << r.rpm << " " << ratio;
      }
    }
  }
}

// Golden figures: each section's basic rating and ratio addition at one
// point, so that any constant moved shows (kW; ratio 3: the top band).
TEST(Sizing, RatingGoldenFigures) {
  const struct {
    const char* section;
    double d, rpm, basic, added;
  } rows[] = {
      {"SPZ", 100, 1450, 2.421965, 0.158194},  {"SPA", 125, 2900, 8.949186, 0.713658},
      {"SPB", 200, 1450, 14.593587, 0.570926}, {"SPC", 315, 970, 29.949744, 0.938911},
      {"Z", 71, 2900, 0.612791, 0.087066},     {"A", 100, 1450, 1.498968, 0.159621},
      {"B", 160, 2900, 6.943329, 0.837359},    {"C", 250, 1450, 11.043066, 1.164214},
      {"D", 400, 970, 23.947962, 2.762627},
  };
  for (const auto& r : rows) {
    const auto* s = kelmo::find_V(builtin(), r.section);
    ASSERT_NE(s, nullptr);
    const double basic = kelmo::v_Rating(*s, r.d, r.rpm, 1).total();
    EXPECT_NEAR(basic, r.basic, 1e-5 * r.basic) << r.section;
    EXPECT_NEAR(kelmo::v_Rating(*s, r.d, r.rpm, 3).total() - basic, r.added, 1e-5 * r.added)
        << r.section;
    // The same at the section's speed limit, where the loss term weighs most.
    const double top = s->maxSpeed * 60000 / (kPi * r.d);
    EXPECT_GT(kelmo::v_Rating(*s, r.d, top, 1).total(), 0) << r.section;
  }
  // Where no published table covers the range, the rating says it is an estimate.
  std::set<std::string> estimated;
  for (const auto& s : builtin().v) {
    if (s.ratingEstimated) estimated.insert(s.name);
  }
  EXPECT_EQ(estimated, (std::set<std::string>{"SPC", "Z", "A"}));
  // Of the synchronous profiles only those checked against the IP-24 ratings.
  for (const auto& s : builtin().sync) {
    EXPECT_EQ(s.ratingEstimated, s.name != "MXL" && s.name != "XL" && s.name != "L") << s.name;
  }
}

namespace {

// The power a mm of width carries by the sizing (a two-pulley drive, equal
// pulleys, every tooth rule met), W per mm.
double timing_Capacity(const char* profile, int teeth, double rpm) {
  const auto* sp = kelmo::find_Sync(builtin(), profile);
  const double r = teeth * sp->pitch / (2 * kPi);
  // A light load, so that the width stays within the stock.
  const Sizing s = size(two_Pulleys(r, 300, r), load(rpm, 1e-5 * rpm), input(profile, 1));
  EXPECT_EQ(s.reason, Sizing::None) << profile;
  return s.designPower * 1000 / s.widthNeeded;
}

// The ANSI/RMA IP-24 ratings as Machinery's Handbook gives them, W per mm
// of the width they are for: MXL's torque for 0.25 in, XL's and L's power
// for 0.38 in and 1.00 in.
double ip24_Rating(const std::string& profile, int teeth, double rpm) {
  const double pitch = profile == "MXL" ? 0.08 : profile == "XL" ? 0.2 : 0.375;
  const double d = teeth * pitch / kPi, r = rpm / 1000, dr = d * r;
  if (profile == "MXL") {
    const double torque = d * (2.63 - 3.21e-3 * d * d) * 0.112985;  // N·m
    return torque * rpm * 2 * kPi / 60 / 6.35;
  }
  const bool xl = profile == "XL";
  const double hp = dr * (xl ? 0.0916 - 7.07e-5 * dr * dr : 0.436 - 3.01e-4 * dr * dr);
  return hp * 745.7 / (xl ? 0.38 * 25.4 : 25.4);
}

}  // namespace

// At or below the IP-24 ratings wherever they hold (up to 33 m/s), and
// golden figures so that any constant moved shows.
TEST(Sizing, TimingCapacityUnderTheIP24Ratings) {
  for (const char* profile : {"MXL", "XL", "L"}) {
    const double pitch = kelmo::find_Sync(builtin(), profile)->pitch;
    for (int teeth : {12, 16, 20, 30, 40, 60}) {
      for (double rpm : {100.0, 500.0, 1160.0, 1750.0, 2900.0, 5000.0, 10000.0}) {
        if (teeth * pitch * rpm / 60000 > 33) continue;
        EXPECT_LE(timing_Capacity(profile, teeth, rpm), ip24_Rating(profile, teeth, rpm))
            << profile << " " << teeth << " " << rpm;
      }
    }
  }
  const struct {
    const char* profile;
    int teeth;
    double rpm, capacity, rating;
  } rows[] = {
      {"MXL", 12, 1000, 1.475035, 1.497281},   {"MXL", 20, 3000, 7.249065, 7.484888},
      {"MXL", 30, 6000, 20.701122, 22.445774}, {"MXL", 40, 10000, 40.914268, 49.851844},
      {"XL", 12, 1000, 5.271982, 5.403909},    {"XL", 20, 1750, 15.024991, 15.708079},
      {"XL", 30, 3500, 40.979446, 45.674057},  {"XL", 40, 6000, 67.013630, 88.644574},
      {"L", 12, 870, 15.632299, 15.934298},    {"L", 20, 1450, 41.849089, 43.942893},
      {"L", 30, 2900, 105.845525, 123.031442}, {"L", 40, 3500, 130.810972, 172.667042},
  };
  for (const auto& r : rows) {
    EXPECT_NEAR(timing_Capacity(r.profile, r.teeth, r.rpm), r.capacity, 1e-5 * r.capacity)
        << r.profile << " " << r.teeth;
    EXPECT_NEAR(ip24_Rating(r.profile, r.teeth, r.rpm), r.rating, 1e-5 * r.rating) << r.profile;
  }
}

// The length factor under a maker's published length-correction table for
// classical belts (Browning's: nominal length in inches, pitch length the
// nominal + 1.3 (A), + 1.8 (B), + 2.9 (C)): at or below it, within 0.01
// above the reference length.
TEST(Sizing, LengthFactorUnderThePublishedTable) {
  const struct {
    const char* section;
    double nominal, factor;
  } rows[] = {{"A", 26, .81},  {"A", 31, .84},   {"A", 35, .87},   {"A", 38, .88},
              {"A", 42, .90},  {"A", 46, .92},   {"A", 48, .93},   {"A", 90, 1.06},
              {"A", 96, 1.08}, {"A", 105, 1.10}, {"A", 112, 1.11}, {"B", 35, .81},
              {"B", 38, .83},  {"B", 42, .85},   {"B", 46, .87},   {"B", 48, .88},
              {"B", 90, 1.00}, {"B", 96, 1.02},  {"B", 105, 1.04}, {"B", 112, 1.05},
              {"C", 90, .91},  {"C", 96, .92},   {"C", 105, .94},  {"C", 112, .95}};
  const std::map<std::string, double> add{{"A", 1.3}, {"B", 1.8}, {"C", 2.9}};
  for (const auto& r : rows) {
    const auto* s = kelmo::find_V(builtin(), r.section);
    const double length = (r.nominal + add.at(r.section)) * 25.4;
    const double ours = kelmo::length_Factor(length, s->refLength);
    EXPECT_LE(ours, r.factor + (length > s->refLength ? 0.01 : 0.0005)) << r.section << r.nominal;
    EXPECT_GE(ours, r.factor - 0.03) << r.section << r.nominal;
  }
  // The two laws meet at the reference length.
  EXPECT_DOUBLE_EQ(kelmo::length_Factor(1700, 1700), 1);
  EXPECT_NEAR(kelmo::length_Factor(850, 1700), std::pow(0.5, 0.25), 1e-12);
  EXPECT_NEAR(kelmo::length_Factor(3400, 1700), std::pow(2.0, 0.18), 1e-12);
}

// The service-factor table, every cell, at the edges of its hour columns;
// small-pitch timing belts add 0.5 and take at least 1.5.
TEST(Sizing, ServiceFactorTable) {
  const double table[2][4][3] = {
      {{1.0, 1.1, 1.2}, {1.1, 1.2, 1.3}, {1.2, 1.3, 1.4}, {1.3, 1.4, 1.5}},
      {{1.1, 1.2, 1.3}, {1.2, 1.3, 1.4}, {1.4, 1.5, 1.6}, {1.5, 1.6, 1.8}}};
  const struct {
    double hours;
    int column;
  } hours[] = {{0, 0}, {10, 0}, {10.01, 1}, {16, 1}, {16.01, 2}, {24, 2}};
  const auto* gt2 = kelmo::find_Sync(builtin(), "GT2");
  const auto* htd5 = kelmo::find_Sync(builtin(), "HTD 5M");
  for (int high = 0; high < 2; ++high) {
    for (int duty = 0; duty < 4; ++duty) {
      for (const auto& h : hours) {
        const auto d = static_cast<kelmo::Duty>(duty);
        const double cell = table[high][duty][h.column];
        EXPECT_DOUBLE_EQ(kelmo::service_Factor(d, high == 1, h.hours), cell)
            << high << duty << h.hours;
        EXPECT_DOUBLE_EQ(kelmo::service_Factor(d, high == 1, h.hours, nullptr), cell);
        EXPECT_DOUBLE_EQ(kelmo::service_Factor(d, high == 1, h.hours, htd5), cell);
        EXPECT_DOUBLE_EQ(kelmo::service_Factor(d, high == 1, h.hours, gt2),
                         std::max(1.5, cell + 0.5));
      }
    }
  }
  std::set<std::string> small;
  for (const auto& s : builtin().sync) {
    if (kelmo::small_Pitch(s)) small.insert(s.name);
  }
  EXPECT_EQ(small, (std::set<std::string>{"MXL", "XL", "T2.5", "T5", "GT2", "GT3", "HTD 3M"}));
}

// Each rule at its edge: exactly the least teeth, datum diameter and speed
// limit pass; a little beyond them is told.
TEST(Sizing, RulesAtTheirEdges) {
  const auto* htd = kelmo::find_Sync(builtin(), "HTD 5M");
  const auto* spz = kelmo::find_V(builtin(), "SPZ");
  const struct {
    const char* profile;
    double r;    // both pulleys' radius
    double rpm;  // the driver's
    SizingWarning::Kind kind;
    bool told;
  } cases[] = {
      {"HTD 5M", htd->minTeeth * 5 / (2 * kPi), 500, SizingWarning::BelowMinTeeth, false},
      {"HTD 5M", (htd->minTeeth - 0.01) * 5 / (2 * kPi), 500, SizingWarning::BelowMinTeeth, true},
      {"SPZ", spz->minDatum / 2, 500, SizingWarning::BelowMinDiameter, false},
      {"SPZ", spz->minDatum / 2 - 0.01, 500, SizingWarning::BelowMinDiameter, true},
      {"SPZ", 50, spz->maxSpeed * 60000 / (kPi * 100), SizingWarning::TooFast, false},
      {"SPZ", 50, spz->maxSpeed * 60000 / (kPi * 100) * 1.0001, SizingWarning::TooFast, true},
      {"HTD 5M", 20, htd->maxSpeed * 60000 / (kPi * 40), SizingWarning::TooFast, false},
      {"HTD 5M", 20, htd->maxSpeed * 60000 / (kPi * 40) * 1.0001, SizingWarning::TooFast, true},
  };
  for (const auto& c : cases) {
    const Sizing s = size(two_Pulleys(c.r, 400, c.r), load(c.rpm, 0.1), input(c.profile, 1));
    ASSERT_EQ(s.reason, Sizing::None) << c.profile << " " << c.r;
    EXPECT_EQ(warned(s, c.kind), c.told) << c.profile << " " << c.r << " " << c.rpm;
  }
  // The timing belt's allowable falls straight to half at the speed limit,
  // and holds there beyond it.
  EXPECT_DOUBLE_EQ(kelmo::sync_Allowable(*htd, 0), htd->tensionPerWidth);
  EXPECT_DOUBLE_EQ(kelmo::sync_Allowable(*htd, htd->maxSpeed / 2), 0.75 * htd->tensionPerWidth);
  EXPECT_DOUBLE_EQ(kelmo::sync_Allowable(*htd, htd->maxSpeed), 0.5 * htd->tensionPerWidth);
  EXPECT_DOUBLE_EQ(kelmo::sync_Allowable(*htd, 2 * htd->maxSpeed), 0.5 * htd->tensionPerWidth);
}

// A textbook's worked example by our method: Mott, Machine Elements in
// Mechanical Design, 4th ed., example problem 7-1: a 50 hp motor at 1160 rpm,
// service factor 1.4 (70 hp), 5V belts (here SPB, the nearest ISO section),
// sheaves of 12.4 and 21.1 in pitch diameter 23.30 in apart, a 100 in belt.
// The book reads 27.55 hp per belt (rating and ratio's addition) from its
// chart, Cθ 0.94 at 158°, CL 0.96, and needs 70 / (27.55 × 0.94 × 0.96) =
// 2.82, 3 belts.
TEST(Sizing, MottExample7_1) {
  constexpr double in = 25.4, hp = 0.745699872;
  const Drive d = two_Pulleys(12.4 * in / 2, 23.30 * in, 21.1 * in / 2);
  const Sizing s = size(d, load(1160, 50 * hp), input("SPB", 1.4));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_NEAR(s.designPower / hp, 70, 1e-9);
  EXPECT_EQ(s.limiting, 0);
  EXPECT_NEAR(s.analysis.beltSpeed, 12.4 * in * kPi * 1160 / 60000, 1e-9);
  EXPECT_NEAR(70 / (27.55 * 0.94 * 0.96), 2.82, 0.005);
  // Ours, from the DIN table of SPB belts, which rates them above the book's
  // 5V chart: 31.21 + 0.55 hp, 15 % above the chart's reading.
  const double rated = (s.basicPower + s.ratioPower) / hp;
  EXPECT_NEAR(rated, 31.77, 0.01);
  EXPECT_NEAR(rated / 27.55, 1.153, 0.001);
  // Kθ 0.949 at 158.5° against the book's 0.94; KL 0.920 against 0.96 (our
  // length factor the envelope under a maker's length table).
  EXPECT_NEAR(s.wrapFactor, 0.94, 0.01);
  EXPECT_NEAR(s.lengthFactor, 0.920, 0.001);
  EXPECT_NEAR(s.designPower / s.powerPerBelt, 2.52, 0.01);
  EXPECT_EQ(s.beltsNeeded, 3);
}

// The pulleys on the belt's back are the design's, whichever drives: a drive
// whose driver runs on the back keeps its other pulleys grooved.
TEST(Sizing, BackPulleysAreTheDesignsWhicheverDrives) {
  Drive d = drive_Of({0, 400, 200}, {0, 0, 55}, {40, 40, -20}, {0, 0, 0});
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
    Drive d = drive_Of({0, 400, 200}, {0, 0, 40 + c.r - 5}, {40, 40, -c.r}, {0, 0, 0});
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
    Drive d = drive_Of({0, 400, 200}, {0, 0, 55}, {40, 40, -20}, {0, 0, 0});
    DriveLoad l = load(1000, 1);
    l.share = c.share;
    SizingInput in = input(c.profile, 1);
    in.smooth = c.smooth;
    const Sizing s = size(d, l, in);
    ASSERT_EQ(s.reason, Sizing::None) << c.profile;
    ASSERT_TRUE(s.pulleys[2].back);
    std::vector<int> told;
    for (const auto& w : s.warnings) {
      if (w.kind == SizingWarning::BackPowered) told.push_back(index_Of(w.pulley));
    }
    EXPECT_EQ(told, c.told < 0 ? std::vector<int>{} : std::vector<int>{c.told}) << c.profile;
    EXPECT_GE(index_Of(s.limiting), 0) << c.profile;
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
    Drive d = drive_Of({0, 400, 200}, {0, 0, g.y}, g.r, g.cross);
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
    for (DrivePulley& p : d.pulleys) p.r = std::abs(p.r);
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
    Drive d = drive_Of({0, 400, 200}, {0, 0, c.y}, {40, 40, c.r}, {0, 0, 0});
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
      if (w.kind == SizingWarning::BelowMinTeeth) ours.push_back(index_Of(w.pulley));
    }
    for (const auto& w : design.warnings) {
      if (w.kind == kelmo::Warning::BelowMinTeeth) theirs.push_back(index_Of(w.pulley));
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
// P = 8.75 (0.91046 - 1.721/5 - 2.1586e-4 × 8.75² - 0.15091 lg 8.75) hp
//   = 3.56628 hp = 2.659374 kW; ratio 2: + 1.342 × 1.75 × (1 - 1/1.1106) hp = 0.17440 kW.
TEST(Sizing, VBeltsByHand) {
  const auto* a = kelmo::find_V(builtin(), "A");
  EXPECT_NEAR(kelmo::v_Rating(*a, 127, 1750, 1).total(), 2.659374, 1e-5);
  EXPECT_NEAR(kelmo::v_Rating(*a, 127, 1750, 2).total(), 2.659374 + 0.174402, 1e-5);
  // 127 and 254 mm at 600 mm, 5 kW, Ks 1.2: wrap 167.85°, K = 0.972977,
  // L = 1805.200 mm, KL = (1805.2 / 1700)^0.18 = 1.010866;
  // per belt 2.833776 × 0.972977 × 1.010866 = 2.787159 kW; 6 / 2.7872 = 2.153 -> 3.
  const Sizing s = size(two_Pulleys(63.5, 600, 127), load(1750, 5), input("A", 1.2));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_EQ(s.kind, BeltKind::V);
  EXPECT_NEAR(s.designPower, 6, 1e-12);
  EXPECT_NEAR(s.wrapFactor, 0.972977, 1e-6);
  EXPECT_NEAR(s.lengthFactor, 1.010866, 1e-6);
  EXPECT_NEAR(s.powerPerBelt, 2.787159, 1e-5);
  EXPECT_EQ(s.beltsNeeded, 3);
  EXPECT_EQ(s.belts, 3);
  EXPECT_NEAR(s.margin, 0.393580, 1e-5);
  EXPECT_EQ(s.limiting, 0);
  // Ts = 500 (2.5 - K) / K × Pd / (z v) + m v², v = 11.63698 m/s.
  EXPECT_NEAR(s.installation.tensionRunIn, 149.7623, 1e-3);
  EXPECT_NEAR(s.installation.tensionNew, 1.3 * 149.7623, 1e-3);
  // Datum plus twice the datum offset (2.75 mm for A).
  EXPECT_NEAR(s.pulleys[0].outsideDiameter, 127 + 5.5, 1e-12);
  EXPECT_NEAR(s.pulleys[1].outsideDiameter, 254 + 5.5, 1e-12);
  EXPECT_TRUE(s.warnings.empty());
}

// Each V section's next of its family, named when a drive needs more than
// six belts; the largest of a family has none. 7 and 6 belts at the edge;
// half a belt's load takes one.
TEST(Sizing, TooManyBeltsNamesTheNextSection) {
  const struct {
    const char* section;
    const char* next;
  } rows[] = {{"SPZ", "SPA"}, {"SPA", "SPB"}, {"SPB", "SPC"}, {"SPC", ""}, {"Z", "A"},
              {"A", "B"},     {"B", "C"},     {"C", "D"},     {"D", ""}};
  for (const auto& r : rows) {
    const auto* v = kelmo::find_V(builtin(), r.section);
    const Drive d = two_Pulleys(v->minDatum, 1000, v->minDatum);  // twice the least diameter
    const Sizing one = size(d, load(1450, 1), input(r.section, 1));
    ASSERT_EQ(one.reason, Sizing::None) << r.section;
    for (const double belts : {0.5, 6.0, 6.5}) {
      const Sizing s = size(d, load(1450, belts * one.powerPerBelt), input(r.section, 1));
      ASSERT_EQ(s.reason, Sizing::None) << r.section;
      const auto w = std::find_if(s.warnings.begin(), s.warnings.end(), [](const auto& w) {
        return w.kind == SizingWarning::TooManyBelts;
      });
      EXPECT_EQ(s.beltsNeeded, std::ceil(belts)) << r.section;
      EXPECT_EQ(s.belts, s.beltsNeeded) << r.section;
      ASSERT_EQ(w != s.warnings.end(), belts > 6) << r.section;
      if (belts > 6) {
        EXPECT_EQ(w->next, r.next) << r.section;
      }
    }
  }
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
// 0.5 kW × 1.5 -> Fe = 750 / 2.5 = 300 N; 14 teeth in mesh; the allowable at
// 2.5 m/s 20 × (1 - 0.5 × 2.5 / 40) = 19.375 N/mm, usable
// 19.375 - 0.0038 × 2.5² = 19.35125 N/mm for the teeth -> 15.503 mm; the tight span at
// Ts = 1.25 × Fe/2 carries 187.5 + 150 = 337.5 N -> 17.441 mm -> 25 mm, margin 25 / 17.441 - 1.
TEST(Sizing, TimingWidthByHand) {
  const double r1 = 30 * 5 / (2 * kPi), r2 = 2 * r1;
  const Sizing s = size(two_Pulleys(r1, 300, r2), load(1000, 0.5), input("HTD 5M", 1.5));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_EQ(s.kind, BeltKind::Timing);
  EXPECT_NEAR(s.capacityPerWidth, 19.35125, 1e-9);
  EXPECT_NEAR(s.widthNeeded, 337.5 / 19.35125, 1e-9);
  EXPECT_DOUBLE_EQ(s.width, 25);
  EXPECT_NEAR(s.margin, 25 / (337.5 / 19.35125) - 1, 1e-9);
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
  EXPECT_NEAR(s.installation.deflectionForceRunIn, 0.064 * 187.5, 1e-9);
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
  EXPECT_NEAR(s.capacityPerWidth, 0.6 * 10 * (1 - 0.5 * v / 40) - 0.0012 * v * v, 1e-9);
}

// Shigley's Mechanical Engineering Design (9th ed.), example 17-1: a
// polyamide A-3 belt 6 in wide, 6 in and 18 in pulleys 96 in apart, 15 hp
// at 1750 rpm, Ks = 1.25, nd = 1.1. With the allowable 100 lbf/in × Cp 0.70:
// Fc = 25.6 lbf, (F1)a = 420 lbf, F2 = 172.4 lbf, Fi = 270.6 lbf.
TEST(Sizing, ShigleyFlatBeltExample) {
  constexpr double lbf = 4.4482216, in = 25.4;
  kelmo::Profiles p = builtin();
  kelmo::put_Profile(
      p, kelmo::FlatMaterial{"A-3", 70 * lbf / in, 0.003838, 0.8, 3.3, 50, {152.4}, {}, 1});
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

// The same example with the built-in polyamide, by the textbook's method:
// Cp 0.70 for the 6 in pulley (table 17-4), Cv 1: the least width 4.13 in
// (the book's solution, about 105 mm); the next stock width 112 mm.
TEST(Sizing, ShigleyFlatBeltWidthWithThePulleyFactor) {
  constexpr double in = 25.4;
  const Sizing s = size(two_Pulleys(3 * in, 96 * in, 9 * in), load(1750, 15 * 0.745699872),
                        input("polyamide", 1.25 * 1.1));
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_DOUBLE_EQ(s.pulleyFactor, 0.70);
  EXPECT_DOUBLE_EQ(s.velocityFactor, 1);
  EXPECT_NEAR(s.widthNeeded / in, 4.13, 0.01);
  EXPECT_DOUBLE_EQ(s.width, 112);
  EXPECT_FALSE(s.ratingEstimated);
}

// Cp by the pulley's diameter at the bands' edges (Shigley's table 17-4, the
// bands' lower ends in inches), Cv falling with speed; the leather allowable
// not above the book's single-ply figures (30 to 33 lbf/in).
TEST(Sizing, FlatBeltFactors) {
  const auto* poly = kelmo::find_Flat(builtin(), "polyamide");
  const auto* leather = kelmo::find_Flat(builtin(), "leather");
  const struct {
    double inches, polyamide, leather;
  } rows[] = {{3, 0.5, 0.5},     {4.49, 0.5, 0.5}, {4.5, 0.70, 0.6},  {6, 0.70, 0.6},
              {8.99, 0.70, 0.6}, {9, 0.87, 0.7},   {12.5, 0.87, 0.7}, {14, 0.94, 0.8},
              {16, 0.94, 0.8},   {18, 0.96, 0.9},  {31.5, 0.96, 0.9}, {31.6, 1.0, 1.0}};
  for (const auto& r : rows) {
    EXPECT_DOUBLE_EQ(kelmo::pulley_Factor(*poly, r.inches * 25.4), r.polyamide) << r.inches;
    EXPECT_DOUBLE_EQ(kelmo::pulley_Factor(*leather, r.inches * 25.4), r.leather) << r.inches;
  }
  EXPECT_DOUBLE_EQ(kelmo::velocity_Factor(*poly, 30), 1);
  EXPECT_DOUBLE_EQ(kelmo::velocity_Factor(*leather, 0), 1);
  EXPECT_NEAR(kelmo::velocity_Factor(*leather, 15), 0.85, 1e-12);
  EXPECT_NEAR(kelmo::velocity_Factor(*leather, 30), 0.7, 1e-12);
  constexpr double lbfPerIn = 4.4482216152605 / 25.4;
  EXPECT_NEAR(poly->tensionPerWidth / lbfPerIn, 100, 1e-9);
  for (const auto& m : builtin().flat) EXPECT_LE(m.tensionPerWidth, 100 * lbfPerIn) << m.name;
  EXPECT_LE(leather->tensionPerWidth / lbfPerIn, 30 + 1e-9);
  // A user's material without factors keeps its allowable as typed.
  kelmo::FlatMaterial plain{"plain", 10, 0.004, 0.5, 3, 30, {50}, {}, 1};
  EXPECT_DOUBLE_EQ(kelmo::pulley_Factor(plain, 50), 1);
  EXPECT_DOUBLE_EQ(kelmo::velocity_Factor(plain, 20), 1);
}

TEST(Sizing, BackIdlerAndShaftLoads) {
  // Two grooved pulleys and a smooth idler pressing on the back between them.
  Drive d = drive_Of({0, 400, 200}, {0, 0, 55}, {40, 40, -20}, {0, 0, 0});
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
  // The service factor from 0.5 to 3, both ends taken.
  for (const double ks : {0.49, 0.5, 3.0, 3.01}) {
    EXPECT_EQ(size(d, load(1000, 1), input("SPZ", ks)).reason == Sizing::BadServiceFactor,
              ks < 0.5 || ks > 3)
        << ks;
  }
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
  Drive d = drive_Of({0, 500, 250}, {0, 0, 400}, {50, 80, 70}, {0, 0, 0});
  const BeltPath path = belt_Path(d);
  DriveLoad l = load(1450, 8);
  l.share = {0, 30, 70};
  const Sizing s = kelmo::size_Drive(d, path, l, input("SPZ", 1), builtin());
  ASSERT_EQ(s.reason, Sizing::None);
  const auto* spz = kelmo::find_V(builtin(), "SPZ");
  double worst = 1e9;
  const double share[] = {1, 0.3, 0.7};
  for (int k = 0; k < 3; ++k) {
    const double dk = 2 * d[k].r;
    const double other = k == 0 ? 140 : 100;
    const double rpm = 1450 * 50 / d[k].r;
    const double p =
        kelmo::v_Rating(*spz, dk, rpm, std::max(dk, other) / std::min(dk, other)).total() *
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

// Every figure of the built-in V, synchronous and flat tables, so that a
// changed cell fails here by its row (the ribbed ones' dimensions: Ribbed's
// test; here their reference length, estimate mark and rib counts). V: top
// width, height, datum offset, mass, least datum, speed limit, reference
// length, least back diameter; rating: c1 to c4, cr, estimated; the lengths'
// count, ends and sum. Synchronous: pitch, pld, thickness, tooth height,
// least teeth, mass and allowable tension per mm, speed limit; stiffness,
// least back diameter, estimated | widths. Flat: allowable tension and mass
// per mm, friction, thickness, speed limit, Cv at it | widths; Cp by
// diameter.
TEST(Profiles, EveryBuiltInFigureIsPinned) {
  std::vector<std::string> v, sync, flat, ribbed;
  for (const VSection& s : builtin().v) {
    v.push_back(s.name + ": " +
                figures({s.topWidth, s.height, s.datumOffset, s.mass, s.minDatum, s.maxSpeed,
                         s.refLength, s.minBack}));
    v.push_back(s.name +
                " rating: " + figures({s.c1, s.c2, s.c3, s.c4, s.cr, double(s.ratingEstimated)}));
    v.push_back(s.name + " lengths: " + summed(s.lengths));
  }
  for (const SyncProfile& s : builtin().sync) {
    sync.push_back(s.name + ": " +
                   figures({s.pitch, s.pld, s.thickness, s.toothHeight, double(s.minTeeth),
                            s.massPerWidth, s.tensionPerWidth, s.maxSpeed}));
    sync.push_back(
        s.name + " more: " + figures({s.stiffnessPerWidth, s.minBack, double(s.ratingEstimated)}) +
        " | " + figures(s.widths));
  }
  for (const FlatMaterial& m : builtin().flat) {
    std::vector<double> cp;
    for (const PulleyFactor& f : m.pulleyFactors) cp.insert(cp.end(), {f.fromDiameter, f.factor});
    flat.push_back(m.name + ": " +
                   figures({m.tensionPerWidth, m.massPerWidth, m.mu, m.thickness, m.maxSpeed,
                            m.velocityFactorAtMax}) +
                   " | " + summed(m.widths));
    flat.push_back(m.name + " Cp: " + figures(cp));
  }
  for (const RibbedSection& r : builtin().ribbed) {
    ribbed.push_back(r.name + ": " + figures({r.refLength, double(r.ratingEstimated)}) + " | " +
                     summed(std::vector<double>(r.ribCounts.begin(), r.ribCounts.end())));
  }
  const std::vector<std::string> wantV = {
      "SPZ: 9.7 8 2 0.074 63 40 1600 94.5",
      "SPZ rating: 1.205 1.9615 0.00020574 0.17333 1.33 0",
      "SPZ lengths: 31 630 3550 52810",
      "SPA: 12.7 10 2.75 0.123 90 40 2500 135",
      "SPA rating: 2.3971 5.5268 0.00048289 0.29 3 0",
      "SPA lengths: 31 800 4500 66550",
      "SPB: 16.3 13 3.5 0.195 140 40 3550 210",
      "SPB rating: 3.8336 12.059 0.00073901 0.46492 4.8 0",
      "SPB lengths: 33 1250 8000 120940",
      "SPC: 22 18 4.8 0.377 224 40 5600 336",
      "SPC rating: 7.1379 33.172 0.0013943 0.85405 11.8 1",
      "SPC lengths: 33 2000 12500 191570",
      "Z: 10 6 2 0.06 50 30 1000 75",
      "Z rating: 0.32324 0.46999 7.6638e-05 0.053578 0.366 1",
      "Z lengths: 11 405 1540 9805",
      "A: 13 8 2.75 0.11 75 30 1700 112.5",
      "A rating: 0.91046 1.721 0.00021586 0.15091 1.342 1",
      "A lengths: 37 660 5030 80170",
      "B: 17 11 3.5 0.19 125 30 2240 187.5",
      "B rating: 1.9622 5.2854 0.00048188 0.35875 3.52 0",
      "B lengths: 37 1040 8040 126780",
      "C: 22 14 4.8 0.33 200 30 3750 300",
      "C rating: 2.786 9.788 0.000746 0.5214 9.788 0",
      "C lengths: 37 1658 12558 200716",
      "D: 32 19 8.1 0.66 355 30 6100 532.5",
      "D rating: 5.922 34.72 0.001522 1.064 34.72 0",
      "D lengths: 16 2740 15200 116910",
  };
  const std::vector<std::string> wantSync = {
      "MXL: 2.032 0.254 1.14 0.51 10 0.0008 4.1 50",
      "MXL more: 1000 8.408473953 0 | 3.2 4.8 6.4 7.9 9.5",
      "XL: 5.08 0.254 2.3 1.27 10 0.0024 5.9 50",
      "XL more: 2000 21.02118488 0 | 6.4 7.9 9.5",
      "L: 9.525 0.381 3.6 1.91 10 0.0036 10.8 50",
      "L more: 3500 39.41472166 0 | 12.7 19.1 25.4 38.1 50.8",
      "T2.5: 2.5 0.3 1.3 0.7 10 0.0015 6 50",
      "T2.5 more: 1500 10.3450713 1 | 4 6 10",
      "T5: 5 0.5 2.2 1.2 10 0.0024 15 50",
      "T5 more: 3500 20.6901426 1 | 6 10 16 25 32 50",
      "T10: 10 1 4.5 2.5 12 0.0048 30 50",
      "T10 more: 7000 49.65634224 1 | 10 16 25 32 50 75 100",
      "GT2: 2 0.254 1.52 0.75 12 0.0012 10 40",
      "GT2 more: 1500 9.931268449 1 | 3 6 9 12 15",
      "GT3: 3 0.381 2.41 1.14 12 0.002 15 40",
      "GT3 more: 2500 14.89690267 1 | 6 9 12 15",
      "HTD 3M: 3 0.381 2.4 1.17 10 0.0024 10 40",
      "HTD 3M more: 2500 12.41408556 1 | 6 9 15",
      "HTD 5M: 5 0.5715 3.8 2.06 14 0.0038 20 40",
      "HTD 5M more: 5000 28.96619964 1 | 9 15 25",
      "HTD 8M: 8 0.686 5.6 3.36 22 0.006 45 40",
      "HTD 8M more: 8000 72.82930196 1 | 20 30 50 85",
      "HTD 14M: 14 1.397 10 6.02 28 0.0097 90 40",
      "HTD 14M more: 14000 162.210718 1 | 40 55 85 115 170",
  };
  const std::vector<std::string> wantFlat = {
      "polyamide: 17.51268352 0.003838 0.8 3.3 50 1 | 20 20 315 2557",
      "polyamide Cp: 0 0.5 114.3 0.7 228.6 0.87 355.6 0.94 457.2 0.96 800.2 1",
      "leather: 5.253805057 0.0054 0.4 4.4 30 0.7 | 20 20 315 2557",
      "leather Cp: 0 0.5 114.3 0.6 228.6 0.7 355.6 0.8 457.2 0.9 800.2 1",
      "rubber: 5.253805057 0.0055 0.35 4.8 25 0.7 | 20 20 315 2557",
      "rubber Cp: 0 0.5 114.3 0.6 228.6 0.7 355.6 0.8 457.2 0.9 800.2 1",
  };
  const std::vector<std::string> wantRibbed = {
      "PH: 1000 1 | 19 2 20 209", "PJ: 1200 1 | 19 2 20 209", "PK: 1500 1 | 18 3 20 207",
      "PL: 2500 0 | 37 4 40 814", "PM: 3600 0 | 29 2 30 464",
  };
  EXPECT_EQ(v, wantV);
  EXPECT_EQ(sync, wantSync);
  EXPECT_EQ(flat, wantFlat);
  EXPECT_EQ(ribbed, wantRibbed);
}

// A user's figures refused at each check's edge, one changed at a time from
// a built-in profile: what a profiles file with that figure is told.
TEST(Profiles, EachFaultAtItsEdge) {
  const auto v = [](const std::function<void(VSection&)>& change) {
    VSection s = *kelmo::find_V(builtin(), "SPZ");
    change(s);
    return kelmo::v_Fault(s);
  };
  const auto sync = [](const std::function<void(SyncProfile&)>& change) {
    SyncProfile s = *kelmo::find_Sync(builtin(), "GT2");
    change(s);
    return kelmo::sync_Fault(s);
  };
  const auto flat = [](const std::function<void(FlatMaterial&)>& change) {
    FlatMaterial s = *kelmo::find_Flat(builtin(), "leather");
    change(s);
    return kelmo::flat_Fault(s);
  };
  const auto ribbed = [](const std::function<void(RibbedSection&)>& change) {
    RibbedSection s = *kelmo::find_Ribbed(builtin(), "PK");
    change(s);
    return kelmo::ribbed_Fault(s);
  };
  const struct {
    const char* what;
    std::string fault, want;
  } rows[] = {
      {"V: no name", v([](VSection& s) { s.name.clear(); }), "name"},
      {"V: a top width of 0", v([](VSection& s) { s.topWidth = 0; }), "value"},
      {"V: cr 0, c2 stands for it", v([](VSection& s) { s.cr = 0; }), ""},
      {"V: cr below 0", v([](VSection& s) { s.cr = -0.1; }), "value"},
      {"V: cr of no number", v([](VSection& s) { s.cr = NAN; }), "value"},
      {"V: the datum line at the top", v([](VSection& s) { s.datumOffset = s.height; }), "shape"},
      {"V: as high as 1.5 widths", v([](VSection& s) { s.height = 1.5 * s.topWidth; }), "shape"},
      {"V: no lengths", v([](VSection& s) { s.lengths.clear(); }), "list"},
      {"V: a length twice", v([](VSection& s) {
         s.lengths = {630, 630, 710};
       }),
       "list"},
      {"V: a length of 0", v([](VSection& s) {
         s.lengths = {0, 630};
       }),
       "list"},
      {"sync: 3 teeth", sync([](SyncProfile& s) { s.minTeeth = 3; }), ""},
      {"sync: 2 teeth", sync([](SyncProfile& s) { s.minTeeth = 2; }), "shape"},
      {"sync: no back behind the teeth",
       sync([](SyncProfile& s) { s.thickness = s.toothHeight + s.pld; }), "shape"},
      {"sync: no stiffness given", sync([](SyncProfile& s) { s.stiffnessPerWidth = 0; }), ""},
      {"sync: the least stiffness",
       sync([](SyncProfile& s) { s.stiffnessPerWidth = kMinStiffnessPerWidth; }), ""},
      {"sync: below the least stiffness",
       sync([](SyncProfile& s) { s.stiffnessPerWidth = kMinStiffnessPerWidth - 0.1; }), "value"},
      {"sync: no widths", sync([](SyncProfile& s) { s.widths.clear(); }), "list"},
      {"sync: a width twice", sync([](SyncProfile& s) {
         s.widths = {6, 6, 9};
       }),
       "list"},
      {"flat: Cv 1, no fall", flat([](FlatMaterial& s) { s.velocityFactorAtMax = 1; }), ""},
      {"flat: Cv above 1", flat([](FlatMaterial& s) { s.velocityFactorAtMax = 1.01; }), "value"},
      {"flat: Cv 0", flat([](FlatMaterial& s) { s.velocityFactorAtMax = 0; }), "value"},
      {"flat: no Cp table", flat([](FlatMaterial& s) { s.pulleyFactors.clear(); }), ""},
      {"flat: Cp 1", flat([](FlatMaterial& s) {
         s.pulleyFactors = {{0, 1}};
       }),
       ""},
      {"flat: Cp above 1", flat([](FlatMaterial& s) {
         s.pulleyFactors = {{0, 1.01}};
       }),
       "list"},
      {"flat: a Cp diameter twice", flat([](FlatMaterial& s) {
         s.pulleyFactors = {{0, 0.5}, {100, 0.7}, {100, 0.8}};
       }),
       "list"},
      {"flat: no widths", flat([](FlatMaterial& s) { s.widths.clear(); }), "list"},
      {"ribbed: an endless pull", ribbed([](RibbedSection& s) { s.pullPerRib = INFINITY; }),
       "value"},
      {"ribbed: ribs as deep as the belt", ribbed([](RibbedSection& s) { s.ribHeight = s.height; }),
       "shape"},
      {"ribbed: offsets as high as the belt",
       ribbed([](RibbedSection& s) { s.backOffset = s.height - s.lineOffset; }), "shape"},
      {"ribbed: a length twice", ribbed([](RibbedSection& s) {
         s.lengths = {630, 630};
       }),
       "list"},
      {"ribbed: no rib counts", ribbed([](RibbedSection& s) { s.ribCounts.clear(); }), "list"},
      {"ribbed: a length of 0", ribbed([](RibbedSection& s) {
         s.lengths = {0, 630};
       }),
       "list"},
      {"ribbed: a rib count twice", ribbed([](RibbedSection& s) {
         s.ribCounts = {3, 3};
       }),
       "list"},
      {"ribbed: no rib", ribbed([](RibbedSection& s) {
         s.ribCounts = {0, 3};
       }),
       "list"},
      {"ribbed: one rib", ribbed([](RibbedSection& s) {
         s.ribCounts = {1, 3};
       }),
       ""},
  };
  for (const auto& r : rows) EXPECT_EQ(r.fault, r.want) << r.what;
}

// A V section a user adds gets a stock list of its lengths; a built-in one
// keeps its own, and one without lengths gets none.
TEST(Profiles, AddedSectionsHaveTheirStock) {
  kelmo::Profiles p = builtin();
  VSection mine = *kelmo::find_V(p, "SPZ");
  mine.name = "mine";
  mine.lengths = {500, 600};
  kelmo::put_Profile(p, mine);
  mine.name = "bare";
  mine.lengths.clear();
  kelmo::put_Profile(p, mine);
  const std::vector<StockSeries> all = kelmo::with_Sections(kelmo::stock_Series(), p);
  ASSERT_EQ(all.size(), kelmo::stock_Series().size() + 1);
  EXPECT_EQ(all.back().name, "mine");
  EXPECT_EQ(all.back().sizes, (std::vector<double>{500, 600}));
  EXPECT_EQ(kelmo::find_Series(all, "bare"), nullptr);
}

// The driver's rating takes the speed ratio to the pulley that takes most
// power, wherever it stands: here pulley 1, twice the driver's diameter.
TEST(Sizing, TheRatioIsToThePulleyTakingMostPower) {
  const Drive d = drive_Of({0, 400, 200}, {0, 0, 300}, {100, 50, 75}, {0, 0, 0});
  DriveLoad l = load(1450, 1);
  l.driver = 1;
  l.share = {70, 0, 30};
  const Sizing s = size(d, l, input("SPZ", 1));
  ASSERT_EQ(s.reason, Sizing::None);
  ASSERT_EQ(s.limiting, 1);
  const auto* spz = kelmo::find_V(builtin(), "SPZ");
  EXPECT_NEAR(
      s.ratioPower,
      kelmo::v_Rating(*spz, 100, 1450, 2).total() - kelmo::v_Rating(*spz, 100, 1450, 1).total(),
      1e-12);
}
