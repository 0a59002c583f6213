#include "geometry/timing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelmo;

TEST(Timing, PitchesAndCounts) {
  ASSERT_EQ(belt_Pitches().size(), 12u);
  EXPECT_DOUBLE_EQ(belt_Pitches()[0].pitch, 2.032);
  EXPECT_TRUE(is_Whole_Count(teeth_Of(400, 2)));
  EXPECT_TRUE(is_Whole_Count(199.9996));
  EXPECT_FALSE(is_Whole_Count(199.999));
  EXPECT_FALSE(is_Whole_Count(std::nan("")));
  const NearCounts c = near_Counts(401, 2);
  EXPECT_EQ(c.below, 200);
  EXPECT_EQ(c.above, 201);
  const NearCounts w = near_Counts(400, 2);
  EXPECT_EQ(w.below, 200);
  EXPECT_EQ(w.above, 200);
}

TEST(Timing, APitchByTheBeltTypesName) {
  EXPECT_FALSE(type_Pitch("none", 3).has_value());
  EXPECT_EQ(type_Pitch("HTD 5M", 3), 5);
  EXPECT_EQ(type_Pitch("custom", 2.5), 2.5);
  for (const double typed : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    EXPECT_TRUE(std::isnan(type_Pitch("custom", typed).value())) << typed;
  }
}
