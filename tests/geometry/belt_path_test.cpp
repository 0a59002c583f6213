#include "geometry/belt_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "geometry/angles.h"
#include "geometry/number_text.h"
#include "support/memory_table.h"
#include "support/random_drive.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

MemoryTable as_Table(const Drive& d) {
  std::vector<MemRow> rows;
  for (int i = 0; i < d.count(); ++i) {
    rows.push_back({shw_Num(d[i].centre.x), shw_Num(d[i].centre.y), shw_Num(d[i].r), d[i].cross});
  }
  return MemoryTable(rows, d.startReverse);
}

double dist(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Every piece of the belt meets the next end to end, every straight piece
// touches its pulleys, and the pieces add up to the total.
void expect_Closed_Belt(const Drive& d, const BeltPath& p, const std::string& what) {
  const int n = d.count();
  double scale = 1, sum = 0;
  for (int i = 0; i < n; ++i)
    scale = std::max({scale, std::abs(d[i].centre.x), std::abs(d[i].centre.y)});
  const double tol = 1e-9 * scale;
  for (int i = 0; i < n; ++i) {
    const int k = next_Index(i, n);
    const SpanPath& s = p.spans[i];
    ASSERT_TRUE(s.fits) << what;
    EXPECT_NEAR(dist(s.onStart, s.onEnd), s.length, tol) << what << " span " << i;
    // Tangent: the piece is square to the radius at both ends.
    const double dx = s.onEnd.x - s.onStart.x, dy = s.onEnd.y - s.onStart.y;
    EXPECT_NEAR(dx * (s.onStart.x - d[i].centre.x) + dy * (s.onStart.y - d[i].centre.y), 0,
                tol * scale)
        << what << " span " << i;
    EXPECT_NEAR(dx * (s.onEnd.x - d[k].centre.x) + dy * (s.onEnd.y - d[k].centre.y), 0, tol * scale)
        << what << " span " << i;
    const ArcPath& a = p.arcs[k];
    EXPECT_LT(dist(on_Circle(Circle{d.centre(k), d[k].r}, a.start), s.onEnd), tol) << what;
    EXPECT_LT(dist(on_Circle(Circle{d.centre(k), d[k].r}, a.end), p.spans[k].onStart), tol)
        << what << " arc on " << k;
    EXPECT_GE(a.wrap, 0);
    EXPECT_LE(a.wrap, 2 * dbl_PI);
    sum += s.length + a.length;
  }
  EXPECT_NEAR(sum, p.total, 1e-9 * p.total) << what;
}

}  // namespace

TEST(BeltPath, AgreesWithTheSumPassOnRandomClearDrives) {
  std::mt19937_64 rng(20261220);
  int drives = 0;
  for (int n = 2; n <= 10; ++n) {
    for (int k = 0; k < 400; ++k, ++drives) {
      Drive d = random_Drive(rng, n);
      // Every mixture for small counts, random ones beyond.
      const unsigned mix =
          n <= 8 ? static_cast<unsigned>(k) % (1u << n) : static_cast<unsigned>(rng());
      for (int i = 0; i < n; ++i) d[i].cross = (mix >> i) & 1;
      const MemoryTable rows = as_Table(d);
      const Drive read = read_Drive(rows, n);
      const BeltPath p = belt_Path(read);
      int noCase = 0;
      const double sum = cal_Sum(rows, cal_Angles(rows, n), [&] { ++noCase; });
      ASSERT_EQ(noCase, 0);
      EXPECT_EQ(p.noCase, 0);
      EXPECT_NEAR(p.total, sum, 1e-9 * sum);
      expect_Closed_Belt(read, p, "n=" + std::to_string(n) + " mix=" + std::to_string(mix));
    }
  }
  EXPECT_EQ(drives, 3600);
}

TEST(BeltPath, WrapAnglesOfTwoPulleys) {
  // (0, 0, 10) and (100, 0, 20): the small pulley is wrapped pi - 2 gamma,
  // the large one pi + 2 gamma, gamma = asin(10 / 100).
  for (int rev : {0, 1}) {
    Drive d = drive_Of({0, 100}, {0, 0}, {10, 20}, {0, 0}, rev);
    const BeltPath p = belt_Path(d);
    const double g = std::asin(0.1);
    EXPECT_NEAR(p.arcs[0].wrap, dbl_PI - 2 * g, 1e-12);
    EXPECT_NEAR(p.arcs[1].wrap, dbl_PI + 2 * g, 1e-12);
    EXPECT_NEAR(p.arcs[0].length, 10 * (dbl_PI - 2 * g), 1e-10);
    EXPECT_NEAR(p.arcs[1].length, 20 * (dbl_PI + 2 * g), 1e-10);
    EXPECT_EQ(p.arcs[0].clockwise, rev == 1);
    EXPECT_EQ(shw_Num(p.total), " 295.248615452249");
    EXPECT_NEAR(p.spans[0].length, 99.498743710662, 1e-9);
  }
}

TEST(BeltPath, AGreySegmentHasNoPathAndAddsNothing) {
  Drive d = drive_Of({0, 100, 0}, {0, 0, 100}, {10, 10, 10}, {0, 2, 0});
  const BeltPath p = belt_Path(d);
  EXPECT_EQ(p.noCase, 2);
  EXPECT_FALSE(p.spans[0].fits);
  EXPECT_FALSE(p.spans[1].fits);
  EXPECT_TRUE(p.spans[2].fits);
  EXPECT_FALSE(p.arcs[1].fits);
  EXPECT_FALSE(p.arcs[2].fits);
  EXPECT_TRUE(p.arcs[0].fits);
  EXPECT_EQ(p.spans[0].length, 0);
  EXPECT_EQ(shw_Num(p.total), " 115.707963267949");
}

TEST(BeltPath, CrossedPiecesAreTheInnerTangents) {
  Drive d = drive_Of({0, 100}, {0, 0}, {10, 20}, {1, 1});
  const BeltPath p = belt_Path(d);
  EXPECT_TRUE(p.spans[0].crossed);
  EXPECT_EQ(shw_Num(p.total), " 303.317179132007");
  // Both pulleys are wrapped pi + 2 gamma, gamma = asin((10 + 20) / 100).
  const double g = std::asin(0.3);
  for (int i : {0, 1}) EXPECT_NEAR(p.arcs[i].wrap, dbl_PI + 2 * g, 1e-12) << i;
  EXPECT_NEAR(p.arcs[0].length, 10 * (dbl_PI + 2 * g), 1e-10);
  EXPECT_NEAR(p.arcs[1].length, 20 * (dbl_PI + 2 * g), 1e-10);
  for (const SpanPath& s : p.spans) EXPECT_NEAR(s.length, std::sqrt(100.0 * 100 - 30 * 30), 1e-10);
  // The crossed pieces cut the line of centres.
  for (const SpanPath& s : p.spans) EXPECT_LT(s.onStart.y * s.onEnd.y, 0);
  expect_Closed_Belt(d, p, "crossed");
}

TEST(BeltPath, NegativeRadiusIsFlaggedAndTheTotalStaysTheSumPasss) {
  Drive d = drive_Of({0, 100}, {0, 0}, {-10, 20}, {0, 0});
  const BeltPath p = belt_Path(d);
  EXPECT_TRUE(p.negativeRadius);
  EXPECT_EQ(shw_Num(p.total), " 240.485326060211");
  // The sum pass takes -10 as a signed radius: the open tangents of radii
  // -10 and 20, gamma = asin((20 - -10) / 100). Each arc is as long as its
  // pulley drawn (the radius's magnitude); the total keeps the sign.
  const double g = std::asin(0.3);
  EXPECT_NEAR(p.arcs[0].wrap, dbl_PI - 2 * g, 1e-12);
  EXPECT_NEAR(p.arcs[1].wrap, dbl_PI + 2 * g, 1e-12);
  EXPECT_NEAR(p.arcs[0].length, 10 * (dbl_PI - 2 * g), 1e-10);
  EXPECT_NEAR(p.arcs[1].length, 20 * (dbl_PI + 2 * g), 1e-10);
  const double span = std::sqrt(100.0 * 100 - 30 * 30);
  for (const SpanPath& s : p.spans) EXPECT_NEAR(s.length, span, 1e-10);
  EXPECT_NEAR(p.total, 2 * span - p.arcs[0].length + p.arcs[1].length, 1e-10);
}
