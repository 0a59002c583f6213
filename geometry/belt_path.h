#pragma once
// The belt itself: where each straight piece touches its pulleys and the arc
// that the belt covers on each pulley, from the same passes as the length.
#include <optional>
#include <vector>

#include "geometry/belt.h"
#include "geometry/plane.h"

namespace kelmo {

// Segment i, from pulley i to the next one.
struct SpanPath {
  bool fits;     // false: the flags fit no case; the piece is not part of the belt
  bool crossed;  // as drawn: the crossed tangent when the row's flag is 1
  Point2 onStart, onEnd;
  double length;  // Lo or Lc; 0 when it does not fit
};

// The arc on one pulley, from where the piece that arrives touches it to
// where the piece that leaves touches it.
struct ArcPath {
  bool fits;  // false: the step that ends on this pulley fits no case
  bool clockwise;
  double start;   // direction of the arriving contact, radians
  double end;     // start turned by the wrap angle in the wrap sense, not folded
  double wrap;    // the arc angle, 0 .. 2 pi
  double length;  // wrap * |R|
};

struct BeltPath {
  std::vector<SpanPath> spans;  // by segment
  std::vector<ArcPath> arcs;    // by pulley
  double total = 0;             // the sum pass's total, added in its order
  int noCase = 0;               // segments whose flags fit no case
  bool negativeRadius = false;  // lengths then follow the sum pass's signs
};

// The contact points are taken at the radius's magnitude, as the drawing
// draws them; for radii of 0 or more they are the tangent points.
BeltPath belt_Path(const Drive& drive);

// The distance from a point to the straight piece from a to b.
double piece_Distance(Point2 p, Point2 a, Point2 b);

// The distance from the circle's centre to the span when the span passes
// through or touches the circle (touching a rounding's width apart counts: the
// belt would rub there); nothing when it keeps off.
std::optional<double> span_Through(const SpanPath& span, const Circle& circle);

}  // namespace kelmo
