// Crossed pieces that cross something, and those beside a backside pulley
// that cross nothing.
#include "geometry/span_crossing.h"

#include <gtest/gtest.h>

#include "geometry/belt.h"
#include "support/two_pulleys.h"

using namespace kelmo;

TEST(SpanCrossing, OnlyAFigureOfEightCrosses) {
  const struct {
    const char* name;
    Drive d;
    std::vector<bool> crossing;
  } rows[] = {
      {"open", drive_Of({0, 200}, {0, 0}, {50, 30}, {0, 0}), {false, false}},
      {"a crossed belt", drive_Of({0, 200}, {0, 0}, {50, 30}, {1, 1}), {true, true}},
      // Pulley 4 wrapped by the belt's back: its two crossed pieces cross nothing.
      {"a backside idler",
       drive_Of({0, 200, 170, 80, -20, -90}, {0, 20, 150, 190, 170, 60}, {50, 30, 25, 15, 30, 20},
                {0, 0, 1, 1, 0, 0}),
       {false, false, false, false, false, false}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(spans_Crossing(belt_Path(row.d)), row.crossing) << row.name;
  }
}
