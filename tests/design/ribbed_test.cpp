// The V-ribbed sections: the standards' dimensions as a golden table, the
// rating against hand computation from its formula, and the sizing's rib
// count, diameters and friction on a two-pulley drive worked by hand.
#include "design/ribbed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "design/drive_design.h"
#include "design/sizing.h"
#include "design/stock_belts.h"
#include "geometry/belt_path.h"
#include "support/pulley_index.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

constexpr double kPi = std::numbers::pi;

const RibbedSection& section(const char* name) {
  const RibbedSection* s = find_Ribbed(builtin_Profiles(), name);
  EXPECT_NE(s, nullptr) << name;
  return *s;
}

Sizing size_Ribbed(const Drive& d, double rpm, double kw, const char* profile) {
  DriveLoad l;
  l.rpm = rpm;
  l.powerKw = kw;
  SizingInput in;
  in.profile = profile;
  return size_Drive(d, belt_Path(d), l, in, builtin_Profiles());
}

}  // namespace

// ISO 9982 / DIN 7867: rib pitch, least groove depth and least grooved
// diameter; the makers' (ContiTech's table 1) offsets hb and hr, height,
// mass and speed limit; the estimated back diameter and pull per rib,
// pinned so that a changed figure fails here.
TEST(Ribbed, DimensionsAreTheTables) {
  const struct {
    const char* name;
    double pitch, rib, height, offset, backOffset, mass, grooved, back, speed, pull;
  } rows[] = {
      {"PH", 1.60, 1.33, 2.7, 0.8, 1.0, 0.005, 13, 20, 60, 20},
      {"PJ", 2.34, 2.06, 3.8, 1.2, 1.1, 0.009, 20, 32, 60, 35},
      {"PK", 3.56, 3.45, 5.0, 1.5, 1.5, 0.021, 45, 70, 50, 80},
      {"PL", 4.70, 4.92, 7.5, 3.0, 1.5, 0.037, 75, 112, 40, 149},
      {"PM", 9.40, 10.03, 14.5, 4.0, 2.0, 0.120, 180, 280, 30, 450},
  };
  for (const auto& r : rows) {
    const RibbedSection& s = section(r.name);
    EXPECT_EQ(ribbed_Fault(s), "") << r.name;
    EXPECT_DOUBLE_EQ(s.ribPitch, r.pitch) << r.name;
    EXPECT_DOUBLE_EQ(s.ribHeight, r.rib) << r.name;
    EXPECT_DOUBLE_EQ(s.height, r.height) << r.name;
    EXPECT_DOUBLE_EQ(s.lineOffset, r.offset) << r.name;
    EXPECT_DOUBLE_EQ(s.backOffset, r.backOffset) << r.name;
    EXPECT_DOUBLE_EQ(s.massPerRib, r.mass) << r.name;
    EXPECT_DOUBLE_EQ(s.minGrooved, r.grooved) << r.name;
    EXPECT_DOUBLE_EQ(s.minBack, r.back) << r.name;
    EXPECT_DOUBLE_EQ(s.maxSpeed, r.speed) << r.name;
    EXPECT_DOUBLE_EQ(s.pullPerRib, r.pull) << r.name;
    EXPECT_DOUBLE_EQ(s.grooveMu, 0.5) << r.name;
    EXPECT_DOUBLE_EQ(s.backMu, 0.25) << r.name;
    // The stock list is the section's own lengths.
    const StockSeries* stock = find_Series(stock_Series(), r.name);
    ASSERT_NE(stock, nullptr) << r.name;
    EXPECT_EQ(stock->sizes, s.lengths) << r.name;
    EXPECT_DOUBLE_EQ(stock->pitch, 0) << r.name;
  }
}

// P = v (F (1 - dmin / 2d) - m v²) / 1000, worked by hand.
TEST(Ribbed, RatingIsItsFormula) {
  const struct {
    const char* name;
    double d, rpm, kw;
  } rows[] = {
      // PK, 100 mm, 3000 rpm: v = 15.70796 m/s, 80 (1 - 0.225) - 0.021 v² = 56.81846 N.
      {"PK", 100, 3000, 0.892502},
      // PK, 50 mm, 6000 rpm (an alternator): 80 (1 - 0.45) - 5.18154 = 38.81846 N.
      {"PK", 50, 6000, 0.609759},
      // PJ, 40 mm, 2850 rpm: v = 5.96903, 35 (1 - 0.25) - 0.009 v² = 25.92934 N.
      {"PJ", 40, 2850, 0.154773},
      // PL, 150 mm, 1450 rpm: v = 11.38827, 149 (1 - 0.25) - 0.037 v² = 106.95137 N.
      {"PL", 150, 1450, 1.217991},
  };
  for (const auto& r : rows) {
    EXPECT_NEAR(rib_Rating(section(r.name), r.d, r.rpm), r.kw, 2e-6) << r.name << " " << r.d;
  }
  // Past the speed at which the centrifugal part takes the whole pull: nothing.
  EXPECT_EQ(rib_Rating(section("PK"), 300, 20000), 0);
  // The length factor never rates a belt above its reference length.
  EXPECT_DOUBLE_EQ(rib_Length_Factor(3000, 1500), 1);
  EXPECT_NEAR(rib_Length_Factor(750, 1500), std::pow(0.5, 0.09), 1e-15);
}

namespace {

// The ANSI/RMA IP-26 rating per rib of the L and M sections as Machinery's
// Handbook gives it, kW, at outside diameter `d` mm (basic, ratio 1).
double ip26_Rating(const std::string& name, double d, double rpm) {
  const bool l = name == "PL";
  const double k1 = l ? 0.5761 : 1.975, k2 = l ? 0.8987 : 6.597, k3 = l ? 1.018e-4 : 3.922e-4;
  const double din = d / 25.4, dr = din * rpm / 1000;
  return dr * (k1 / std::pow(dr, 0.09) - k2 / din - k3 * dr * dr) * 0.7457;
}

}  // namespace

// PL and PM at or below IP-26 (read at the outside diameter) from the least
// diameter up, to the speed limit; golden figures; the others estimates.
TEST(Ribbed, RatingUnderTheIP26Ratings) {
  for (const char* name : {"PL", "PM"}) {
    const RibbedSection& s = section(name);
    for (double f : {1.0, 1.25, 1.6, 2.0, 3.0, 4.0}) {
      const double out = f * s.minGrooved, d = out + 2 * s.lineOffset;
      for (double rpm : {200.0, 870.0, 1450.0, 2900.0, 5000.0, 10000.0}) {
        if (d / 1000 * kPi * rpm / 60 > std::min(s.maxSpeed, 33.0)) continue;
        EXPECT_LE(rib_Rating(s, d, rpm), ip26_Rating(name, out, rpm)) << name << " " << d;
      }
    }
    EXPECT_FALSE(s.ratingEstimated) << name;
  }
  const struct {
    const char* name;
    double d, rpm, kw, table;
  } rows[] = {
      {"PL", 81, 1450, 0.483482, 0.635976},   {"PL", 126, 2900, 1.743165, 2.511812},
      {"PL", 231, 970, 1.404574, 2.343453},   {"PM", 188, 1450, 2.999209, 4.820451},
      {"PM", 296, 2900, 3.180429, 10.700018}, {"PM", 548, 970, 7.880406, 15.793187},
  };
  for (const auto& r : rows) {
    const RibbedSection& s = section(r.name);
    EXPECT_NEAR(rib_Rating(s, r.d, r.rpm), r.kw, 2e-6) << r.name << " " << r.d;
    EXPECT_NEAR(ip26_Rating(r.name, r.d - 2 * s.lineOffset, r.rpm), r.table, 2e-6) << r.name;
  }
  for (const char* name : {"PH", "PJ", "PK"}) EXPECT_TRUE(section(name).ratingEstimated) << name;
}

TEST(Ribbed, StandardRibCounts) {
  const RibbedSection& pk = section("PK");
  EXPECT_EQ(standard_Ribs(pk, 1), 3);  // PK is made from 3 ribs
  EXPECT_EQ(standard_Ribs(pk, 3), 3);
  EXPECT_EQ(standard_Ribs(pk, 3.0001), 4);
  EXPECT_EQ(standard_Ribs(pk, 21), 0);
}

// Two PK pulleys of 100 mm, 500 mm apart, 3000 rpm, 3 kW: 180° of wrap, the
// belt 1000 + 100π = 1314.16 mm, below the reference 1500 mm.
TEST(Ribbed, SizesRibsByHand) {
  const Drive d = two_Pulleys(50, 500, 50);
  const Sizing s = size_Ribbed(d, 3000, 3, "PK");
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_TRUE(s.ribbed);
  EXPECT_EQ(s.kind, BeltKind::V);
  const double kw = wrap_Factor(180), kl = std::pow((1000 + 100 * kPi) / 1500, 0.09);
  const double perRib = 0.892502 * kw * kl;
  EXPECT_NEAR(s.powerPerBelt, perRib, 1e-5);
  EXPECT_EQ(s.beltsNeeded, 4);  // 3 / 0.8820 = 3.40
  EXPECT_EQ(s.belts, 4);
  EXPECT_NEAR(s.margin, 4 * perRib / 3 - 1, 1e-5);
  // Grooved: the outside 2 × 1.5 mm below the effective line.
  EXPECT_NEAR(s.pulleys[0].outsideDiameter, 97, 1e-12);
  EXPECT_DOUBLE_EQ(s.grooveMu, 0.5);
  EXPECT_DOUBLE_EQ(s.backMu, 0.25);
  // The rib's mass in the run-in tension: per rib, as the V-belt formula.
  const double v = 0.1 * kPi * 3000 / 60;
  EXPECT_NEAR(s.installation.tensionRunIn, 500 * (2.5 - kw) / kw * 3 / (4 * v) + 0.021 * v * v,
              1e-9);
  // The ribs grip as a wedge of the groove's 40°: 0.5 × sin 20°.
  EXPECT_NEAR(s.installed.mu, 0.5 * std::sin(20 * kPi / 180), 1e-12);
}

// A drive that needs more ribs than PK is made with names the next section;
// a pulley below the least grooved diameter is told on the effective line.
TEST(Ribbed, TellsTooManyRibsAndSmallPulleys) {
  const Sizing s = size_Ribbed(two_Pulleys(21, 400, 21), 3000, 10, "PK");
  ASSERT_EQ(s.reason, Sizing::None);
  bool many = false, small = false;
  for (const SizingWarning& w : s.warnings) {
    if (w.kind == SizingWarning::TooManyBelts) {
      many = true;
      EXPECT_EQ(w.next, "PL");
      EXPECT_EQ(w.limit, 20);
    }
    if (w.kind == SizingWarning::BelowMinDiameter) {
      small = true;
      EXPECT_DOUBLE_EQ(w.value, 42);
      EXPECT_DOUBLE_EQ(w.limit, 48);  // 45 outside + 2 × 1.5
    }
  }
  EXPECT_TRUE(many);
  EXPECT_TRUE(small);
}

// A pulley wrapped by the belt's back is named so by the design, and the
// sizing gives it the flat back's rules: smooth, its own outside diameter.
TEST(Ribbed, ABacksidePulleyIsNamedAndSmooth) {
  const Drive d = drive_Of({0, 200, 170, 80, -20, -90}, {0, 20, 150, 190, 170, 60},
                           {50, 30, 25, 40, 30, 20}, {0, 0, 1, 1, 0, 0});
  const DriveDesign design = design_Drive(d, std::nullopt, DesignRules{});
  for (int k = 0; k < 6; ++k) EXPECT_EQ(design.pulleys[k].back, k == 3) << k;
  const Sizing s = size_Ribbed(d, 1500, 0.5, "PK");
  ASSERT_EQ(s.reason, Sizing::None);
  EXPECT_TRUE(s.pulleys[3].back && s.pulleys[3].smooth);
  // The back hr = 1.5 mm outside the effective line.
  EXPECT_NEAR(s.pulleys[3].outsideDiameter, 80 - 3, 1e-12);
  bool small = false;
  for (const SizingWarning& w : s.warnings) small = small || w.kind == SizingWarning::BelowMinBack;
  EXPECT_FALSE(small);  // 77 mm against the least 70
  // Of the grooved pulleys only the 40 mm one is below the least 45 + 2 × 1.5.
  std::vector<int> below;
  for (const SizingWarning& w : s.warnings) {
    if (w.kind == SizingWarning::BelowMinDiameter) below.push_back(index_Of(w.pulley));
  }
  EXPECT_EQ(below, std::vector<int>{5});
}
