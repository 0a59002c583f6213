#include "geometry/belt_path.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"

namespace kelmo {

double piece_Distance(Point2 p, Point2 a, Point2 b) {
  const Point2 ab = b - a;
  const double l2 = dot(ab, ab);
  double s = l2 > 0 ? dot(p - a, ab) / l2 : 0;
  s = std::clamp(s, 0.0, 1.0);
  return distance(p, a + s * ab);
}

BeltPath belt_Path(const Drive& d) {
  const int n = d.count();
  const AngleTable table = cal_Angles(d);
  BeltPath path;
  path.spans.resize(n);
  path.arcs.resize(n);
  // Segment i in the sum pass's order: its straight piece, then the arc on
  // the pulley where it ends.
  bool clockwise = d.startReverse == 1;
  for (int i = 0; i < n; ++i) {
    if (d[i].r < 0) path.negativeRadius = true;
    const int a = d[i].cross;
    if (a == 1) clockwise = !clockwise;
    const int t = next_Index(i, n);
    const SpanEnds e = span_Ends(table.open[i], table.cross[i], a);
    SpanPath& s = path.spans[i];
    s.crossed = e.crossed;
    s.onStart = on_Circle(d.circle(i), e.onStart);
    s.onEnd = on_Circle(d.circle(t), e.onEnd);
    const auto step = sum_Step(table, i, t, a, d[t].cross, clockwise);
    ArcPath& arc = path.arcs[t];
    s.fits = arc.fits = step.has_value();
    arc.clockwise = clockwise;
    arc.start = e.onEnd;
    if (!step) {
      s.length = arc.wrap = arc.length = 0;
      arc.end = arc.start;
      ++path.noCase;
      continue;
    }
    s.length = step->straight;
    arc.wrap = std::abs(step->phi);
    arc.end = clockwise ? arc.start - arc.wrap : arc.start + arc.wrap;
    arc.length = arc.wrap * std::abs(d[t].r);
    path.total = path.total + step->straight;
    path.total = path.total + arc.wrap * d[t].r;
  }
  return path;
}

std::optional<double> span_Through(const SpanPath& s, const Circle& c) {
  double scale = std::max(std::abs(s.onStart.x), std::abs(s.onStart.y));
  scale = std::max({scale, std::abs(s.onEnd.x), std::abs(s.onEnd.y), 1.0});
  const double d = piece_Distance(c.centre, s.onStart, s.onEnd);
  if (d <= c.radius + 1e-9 * scale) return d;
  return std::nullopt;
}

}  // namespace kelmo
