#include "geometry/belt_order.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/belt_path.h"

namespace kelmo {

namespace {

constexpr double kTurn = 2 * M_PI;

// The direction of travel along the outer tangent from a to b that keeps
// both discs on its left.
double tangent_Direction(const Circle& a, const Circle& b) {
  const Point2 v = b.centre - a.centre;
  const double d = norm(v);
  const double c = std::clamp((a.radius - b.radius) / d, -1.0, 1.0);
  return std::atan2(v.y, v.x) - std::acos(c) + M_PI / 2;
}

double turn_From(double from, double to) {
  double t = std::fmod(to - from, kTurn);
  if (t < 0) t += kTurn;
  // A turn of a rounding error below a whole one is no turn.
  if (t > kTurn - 1e-12) t = 0;
  return t;
}

}  // namespace

std::vector<int> hull_Circles(const std::vector<Circle>& circles) {
  const int n = static_cast<int>(circles.size());
  if (n < 3) {
    std::vector<int> all(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) all[static_cast<size_t>(i)] = i;
    return all;
  }
  // The disc reaching lowest starts, travelling along +X.
  int start = 0;
  for (int i = 1; i < n; ++i) {
    const Circle& c = circles[static_cast<size_t>(i)];
    const Circle& s = circles[static_cast<size_t>(start)];
    if (c.centre.y - c.radius < s.centre.y - s.radius) start = i;
  }
  std::vector<int> walk;
  int at = start;
  double heading = 0;
  // Each step turns the least; the walk closes when its first edge comes
  // round again. A hull has at most 2n - 1 edges.
  int firstNext = -1;
  for (int step = 0; step < 2 * n + 1; ++step) {
    int next = -1;
    double best = std::numeric_limits<double>::infinity(), bestDir = 0;
    for (int j = 0; j < n; ++j) {
      if (j == at) continue;
      const double dir =
          tangent_Direction(circles[static_cast<size_t>(at)], circles[static_cast<size_t>(j)]);
      const double t = turn_From(heading, dir);
      // Circles in a line with the edge: the nearer first, so that each is on the hull.
      const bool nearer = next >= 0 && std::abs(t - best) <= 1e-12 &&
                          distance(circles[static_cast<size_t>(at)].centre,
                                   circles[static_cast<size_t>(j)].centre) <
                              distance(circles[static_cast<size_t>(at)].centre,
                                       circles[static_cast<size_t>(next)].centre);
      if (t < best - 1e-12 || nearer) {
        best = t;
        bestDir = dir;
        next = j;
      }
    }
    if (step == 0) {
      firstNext = next;
    } else if (at == start && next == firstNext) {
      break;
    }
    walk.push_back(at);
    at = next;
    heading = bestDir;
  }
  std::vector<int> hull;
  for (int i : walk) {
    if (std::find(hull.begin(), hull.end(), i) == hull.end()) hull.push_back(i);
  }
  std::rotate(hull.begin(), std::min_element(hull.begin(), hull.end()), hull.end());
  return hull;
}

double open_Length(const std::vector<Circle>& circles, const std::vector<int>& order) {
  Drive d;
  for (int i : order) {
    const Circle& c = circles[static_cast<size_t>(i)];
    d.add(c.centre, c.radius);
  }
  return belt_Path(d).total;
}

std::vector<int> belt_Order(const std::vector<Circle>& circles) {
  std::vector<int> order = hull_Circles(circles);
  std::vector<int> inside;
  for (int i = 0; i < static_cast<int>(circles.size()); ++i) {
    if (std::find(order.begin(), order.end(), i) == order.end()) inside.push_back(i);
  }
  while (!inside.empty()) {
    const double now = open_Length(circles, order);
    double best = std::numeric_limits<double>::infinity();
    size_t bestInside = 0, bestAt = 0;
    for (size_t k = 0; k < inside.size(); ++k) {
      // After the last pulley too: between it and the first.
      for (size_t at = 1; at <= order.size(); ++at) {
        std::vector<int> tried = order;
        tried.insert(tried.begin() + static_cast<std::ptrdiff_t>(at), inside[k]);
        const double added = open_Length(circles, tried) - now;
        if (added < best) {
          best = added;
          bestInside = k;
          bestAt = at;
        }
      }
    }
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(bestAt), inside[bestInside]);
    inside.erase(inside.begin() + static_cast<std::ptrdiff_t>(bestInside));
  }
  return order;
}

}  // namespace kelmo
