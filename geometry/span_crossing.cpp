#include "geometry/span_crossing.h"

namespace kelmo {

namespace {

double side(Point2 a, Point2 b, Point2 c) { return cross(b - a, c - a); }

// The segments pq and rs cross: each one's ends strictly either side of the other.
bool meet(Point2 p, Point2 q, Point2 r, Point2 s) {
  const auto apart = [](double a, double b) { return (a > 0 && b < 0) || (a < 0 && b > 0); };
  return apart(side(r, s, p), side(r, s, q)) && apart(side(p, q, r), side(p, q, s));
}

}  // namespace

std::vector<bool> spans_Crossing(const BeltPath& path) {
  const size_t n = path.spans.size();
  std::vector<bool> out(n, false);
  for (size_t i = 0; i < n; ++i) {
    const SpanPath& a = path.spans[i];
    if (!a.fits) continue;
    for (size_t j = 0; j < n && !out[i]; ++j) {
      const SpanPath& b = path.spans[j];
      if (j == i || !b.fits) continue;
      out[i] = meet(a.onStart, a.onEnd, b.onStart, b.onEnd);
    }
  }
  return out;
}

}  // namespace kelmo
