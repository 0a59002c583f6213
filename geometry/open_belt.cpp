#include "geometry/open_belt.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace kelmo {

// The axis's ends A and B, in that order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Drive open_Chain(const Drive& pulleys, Point2 a, Point2 b) {
  const int n = pulleys.count();
  Drive d;
  d.startReverse = pulleys.startReverse;
  // A point takes either tangent alike: the piece from A is open, so the
  // first pulley keeps the start's sense.
  d.add(a, 0, 0);
  for (int i = 0; i < n; ++i)
    d.add(pulleys.centre(i), pulleys[i].r, i + 1 < n ? pulleys[i].cross : 0);
  d.add(b, 0, 0);
  return d;
}

OpenPath open_Path(const Drive& pulleys, Point2 a, Point2 b) {
  const int n = pulleys.count();
  const Drive chain = open_Chain(pulleys, a, b);
  const BeltPath closed = belt_Path(chain);
  OpenPath p;
  for (int i = 0; i <= n; ++i) {
    const SpanPath& s = closed.spans[static_cast<size_t>(i)];
    p.spans.push_back(s);
    if (!s.fits) ++p.noCase;
    p.length += s.length;
  }
  for (int k = 1; k <= n; ++k) {
    const ArcPath& arc = closed.arcs[static_cast<size_t>(k)];
    p.arcs.push_back(arc);
    p.length += arc.length;
  }
  return p;
}

BeltPath picture_Path(const OpenPath& path) {
  BeltPath p;
  p.spans = path.spans;
  p.arcs = path.arcs;
  p.total = path.length;
  p.noCase = path.noCase;
  return p;
}

BeltPath chain_Path(const Drive& chain) {
  BeltPath p = belt_Path(chain);
  if (!p.spans.empty()) {
    SpanPath& closing = p.spans.back();
    if (closing.fits) p.total -= closing.length;
    closing.fits = false;
    closing.length = 0;
  }
  return p;
}

FreeLengths free_Lengths(const OpenPath& path, int held) {
  FreeLengths f;
  const int n = static_cast<int>(path.arcs.size());
  for (int i = 0; i <= n; ++i) {
    (i <= held ? f.fromA : f.fromB) += path.spans[static_cast<size_t>(i)].length;
  }
  for (int k = 0; k < n; ++k) {
    if (k != held) (k < held ? f.fromA : f.fromB) += path.arcs[static_cast<size_t>(k)].length;
  }
  return f;
}

PulleyNumber pulley_At(const Drive& pulleys, Point2 p) {
  for (size_t k = 0; k < pulleys.size(); ++k) {
    const Circle c = pulleys.circle(k);
    if (!(distance(p, c.centre) > c.radius)) return k;
  }
  return {};
}

// A point, then the unit step from it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Reach point_Reach(const Drive& pulleys, Point2 p, Point2 u, double sign) {
  Reach r{sign < 0 ? -std::numeric_limits<double>::infinity()
                   : std::numeric_limits<double>::infinity()};
  for (size_t k = 0; k < pulleys.size(); ++k) {
    const Circle c = pulleys.circle(k);
    // |w + t u|^2 = R^2 with w from the centre to the point, u a unit step.
    const Point2 w = p - c.centre;
    const double b = dot(w, u), q = dot(w, w) - c.radius * c.radius;
    const double disc = b * b - q;
    if (disc < 0) continue;
    const double root = std::sqrt(disc);
    for (const double t : {-b - root, -b + root}) {
      if (t * sign >= 0 && std::abs(t) < std::abs(r.t)) {
        r.t = t;
        r.pulley = k;
      }
    }
  }
  return r;
}

}  // namespace kelmo
