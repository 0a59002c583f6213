#include "geometry/belt_order.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kelmo;

namespace {

struct Sketch {
  const char* name;
  std::vector<Circle> circles;
  std::vector<int> hull;
  std::vector<int> order;
};

}  // namespace

// The order rule on sketches a designer draws: the hull counter-clockwise
// from the first circle on it, inner circles where they add the least.
TEST(BeltOrder, TableOfSketches) {
  const Sketch sketches[] = {
      {"two", {{{0, 0}, 30}, {{120, 0}, 20}}, {0, 1}, {0, 1}},
      {"triangle drawn clockwise",
       {{{0, 0}, 10}, {{50, 100}, 10}, {{100, 0}, 10}},
       {0, 2, 1},
       {0, 2, 1}},
      {"square drawn crosswise",
       {{{0, 0}, 10}, {{100, 100}, 10}, {{100, 0}, 10}, {{0, 100}, 10}},
       {0, 2, 1, 3},
       {0, 2, 1, 3}},
      {"first circle inside: the hull starts at the lowest index on it",
       {{{50, 25}, 5}, {{0, 0}, 10}, {{100, 0}, 10}, {{50, 100}, 10}},
       {1, 2, 3},
       {1, 0, 2, 3}},
      // A small circle whose centre is on the hull of the centres but whose
      // disc lies inside the tangents of the two large ones.
      {"small between two large",
       {{{0, 0}, 50}, {{100, 45}, 2}, {{200, 0}, 50}},
       {0, 2},
       {0, 2, 1}},
      {"three in a line: each on the hull",
       {{{0, 0}, 10}, {{100, 0}, 10}, {{50, 0}, 10}},
       {0, 2, 1},
       {0, 2, 1}},
      // The hull runs along the large disc twice; it is one pulley.
      {"a large disc between two small ones",
       {{{0, 0}, 100}, {{150, 0}, 5}, {{-150, 0}, 5}},
       {0, 1, 2},
       {0, 1, 2}},
      {"serpentine: an idler inside near one span",
       {{{0, 0}, 40}, {{300, 0}, 40}, {{150, 200}, 30}, {{150, 20}, 10}},
       {0, 1, 2},
       {0, 3, 1, 2}},
  };
  for (const Sketch& s : sketches) {
    EXPECT_EQ(hull_Circles(s.circles), s.hull) << s.name;
    EXPECT_EQ(belt_Order(s.circles), s.order) << s.name;
  }
}

// The hull's order runs as the belt does with the start-reverse flag clear:
// equal circles give the perimeter of the centres and one turn.
TEST(BeltOrder, HullOrderIsTheBeltAroundTheOutside) {
  const std::vector<Circle> c = {{{0, 0}, 10}, {{100, 0}, 10}, {{0, 100}, 10}};
  const double outside = 200 + 100 * std::sqrt(2.0) + 2 * M_PI * 10;
  EXPECT_NEAR(open_Length(c, hull_Circles(c)), outside, 1e-9);
  EXPECT_EQ(hull_Circles(c), (std::vector<int>{0, 1, 2}));
}
