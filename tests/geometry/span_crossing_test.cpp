// Crossed pieces that cross something, and those beside a backside pulley
// that cross nothing.
#include "geometry/span_crossing.h"

#include <gtest/gtest.h>

#include "geometry/belt.h"

using namespace kelmo;

namespace {

Drive drive(std::vector<double> x, std::vector<double> y, std::vector<double> r,
            std::vector<int> cross) {
  Drive d;
  d.X = std::move(x);
  d.Y = std::move(y);
  d.R = std::move(r);
  d.cross = std::move(cross);
  return d;
}

}  // namespace

TEST(SpanCrossing, OnlyAFigureOfEightCrosses) {
  const struct {
    const char* name;
    Drive d;
    std::vector<bool> crossing;
  } rows[] = {
      {"open", drive({0, 200}, {0, 0}, {50, 30}, {0, 0}), {false, false}},
      {"a crossed belt", drive({0, 200}, {0, 0}, {50, 30}, {1, 1}), {true, true}},
      // Pulley 4 wrapped by the belt's back: its two crossed pieces cross nothing.
      {"a backside idler",
       drive({0, 200, 170, 80, -20, -90}, {0, 20, 150, 190, 170, 60}, {50, 30, 25, 15, 30, 20},
             {0, 0, 1, 1, 0, 0}),
       {false, false, false, false, false, false}},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(spans_Crossing(belt_Path(row.d)), row.crossing) << row.name;
  }
}
