// Which pulleys are idlers and which rules apply, at the edges of each rule.
#include "design/design_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/timing.h"

using namespace kelmo;

namespace {

TEST(Idlers, TheDriverAndThePulleysWithAShareTakePower) {
  struct Case {
    int driver;  // from 0
    std::vector<double> share;
    std::vector<bool> idler;
  } cases[] = {
      {0, {}, {false, false, true}},  // no share typed: pulley 2 takes the power
      {1, {}, {false, false, true}},  // pulley 2 drives: pulley 1 takes it
      {2, {}, {true, false, false}},
      {0, {0, 0, 100}, {false, true, false}},
      {0, {0, 40, 60}, {false, false, false}},
      {0, {0, NAN, 0}, {false, false, true}},   // a share that is none is no idler's
      {1, {40, 0, 60}, {false, false, false}},  // pulley 1's share counts as the others'
      {2, {100, 0, 0}, {false, true, false}},
      {-1, {}, {}},  // no driver: none known
      {3, {}, {}},   // a driver beyond the drive
  };
  for (const Case& c : cases) {
    DriveLoad load;
    load.driver = c.driver;
    load.share = c.share;
    EXPECT_EQ(idlers_Of(load, 3), c.idler) << "driver " << c.driver;
  }
}

TEST(Rules, LeastTeethSmoothPulleysAndTheIdlersWrap) {
  RuleFacts gt2;
  gt2.beltType = "GT2";
  EXPECT_EQ(design_Rules(gt2, 3).minTeeth, 12);
  RuleFacts none;
  none.beltType = "none";
  EXPECT_FALSE(design_Rules(none, 3).minTeeth);
  // 3 mm: GT3 asks 12, HTD 3M 10; the least demanding holds.
  RuleFacts three;
  three.beltType = "custom";
  three.pitch = 3;
  EXPECT_EQ(design_Rules(three, 3).minTeeth, 10);
  three.pitch = 4;
  EXPECT_FALSE(design_Rules(three, 3).minTeeth);

  RuleFacts smooth;
  smooth.smooth = {0, 1, 3, 4};  // 0 and 4 are no pulleys of three
  EXPECT_EQ(design_Rules(smooth, 3).smooth, (std::vector<bool>{true, false, true}));

  const struct {
    double typed, wrap;
  } wraps[] = {{NAN, kMinIdlerWrapDeg}, {-1, kMinIdlerWrapDeg}, {0, 0}, {30, 30}};
  for (const auto& w : wraps) {
    RuleFacts f;
    f.minIdlerWrapDeg = w.typed;
    EXPECT_EQ(design_Rules(f, 3).minIdlerWrapDeg, w.wrap) << w.typed;
  }
}

// The pitch table by name: each profile's pitch and its smallest pulley,
// the least-teeth rule a drive of that type is held to.
TEST(Rules, EachListedPitchAndItsLeastTeeth) {
  const struct {
    const char* name;
    double pitch;
    int minTeeth;
  } table[] = {
      {"MXL", 2.032, 10}, {"XL", 5.08, 10},  {"L", 9.525, 10},  {"T2.5", 2.5, 10},
      {"T5", 5, 10},      {"T10", 10, 12},   {"GT2", 2, 12},    {"GT3", 3, 12},
      {"HTD 3M", 3, 10},  {"HTD 5M", 5, 14}, {"HTD 8M", 8, 22}, {"HTD 14M", 14, 28},
  };
  ASSERT_EQ(belt_Pitches().size(), std::size(table));
  for (const auto& row : table) {
    EXPECT_EQ(type_Pitch(row.name, NAN), row.pitch) << row.name;
    RuleFacts f;
    f.beltType = row.name;
    EXPECT_EQ(design_Rules(f, 2).minTeeth, row.minTeeth) << row.name;
  }
}

}  // namespace
