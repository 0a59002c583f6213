#include "geometry/belt_path.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"

Point2 on_Circle(double x, double y, double r, double theta) {
  return {x + r * std::cos(theta), y + r * std::sin(theta)};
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
    if (d.R[i] < 0) path.negativeRadius = true;
    const int a = d.cross[i];
    if (a == 1) clockwise = !clockwise;
    const int t = next_Index(i, n);
    const SpanEnds e = span_Ends(table.open[i], table.cross[i], a);
    SpanPath& s = path.spans[i];
    s.crossed = e.crossed;
    s.onStart = on_Circle(d.X[i], d.Y[i], std::abs(d.R[i]), e.onStart);
    s.onEnd = on_Circle(d.X[t], d.Y[t], std::abs(d.R[t]), e.onEnd);
    const auto step = sum_Step(table, i, t, a, d.cross[t], clockwise);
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
    arc.length = arc.wrap * std::abs(d.R[t]);
    path.total = path.total + step->straight;
    path.total = path.total + arc.wrap * d.R[t];
  }
  return path;
}

std::string span_Kind(const SpanPath& s) {
  return !s.fits ? "該当なし" : s.crossed ? "クロス" : "オープン";
}
