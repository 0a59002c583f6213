#include "geometry/belt_fit.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <optional>

#include "geometry/angles.h"
#include "geometry/belt_path.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"

namespace kelmo {

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRelTol = 1e-9;

bool is_Clear(const Drive& d) {
  std::vector<Pulley> p;
  for (int i = 0; i < d.count(); ++i) p.push_back({d[i].centre.x, d[i].centre.y, std::abs(d[i].r)});
  return chk_Lines(p).empty();
}
}  // namespace

double belt_Length(const Drive& drive) {
  const BeltPath path = belt_Path(drive);
  return path.noCase > 0 ? kNaN : path.total;
}

namespace {
// The range ended at t where pulley j is met, when that is nearer than its end.
void narrow(ClearRange& r, double t, size_t j) {
  if (t > 0 && t < r.hi) {
    r.hi = t;
    r.hiPulley = j;
  }
  if (t < 0 && t > r.lo) {
    r.lo = t;
    r.loPulley = j;
  }
}
}  // namespace

ClearRange clear_Range(const Drive& d, int m, Point2 u) {
  ClearRange r;
  if (!is_Clear(d)) return r;
  r.lo = -kInf;
  r.hi = kInf;
  for (int j = 0; j < d.count(); ++j) {
    if (j == m) continue;
    // |w + t u|^2 = S^2, with w from centre j to the moved centre.
    const Point2 w = d.centre(m) - d.centre(j);
    const double S = std::abs(d[m].r) + std::abs(d[j].r);
    const double b = dot(w, u);
    const double c = dot(w, w) - S * S;  // > 0: clear at t = 0
    const double disc = b * b - c;
    if (disc < 0) continue;
    // Both roots have the sign of -b; the nearer one is c / q.
    const double q = -(b + std::copysign(std::sqrt(disc), b));
    const double near = q != 0 ? c / q : 0;
    narrow(r, near, static_cast<size_t>(j));
  }
  return r;
}

double center_Direction(const Drive& d) {
  return std::atan2(d[1].centre.y - d[0].centre.y, d[1].centre.x - d[0].centre.x) * 180 / dbl_PI;
}

Point2 unit_Of(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  // cos 90° is not 0 in doubles: along an axis the other coordinate stays put.
  if (d == 0 || d == 90 || d == 180 || d == 270) {
    const int q = static_cast<int>(d) / 90;
    return {q == 0 ? 1.0 : q == 2 ? -1.0 : 0.0, q == 1 ? 1.0 : q == 3 ? -1.0 : 0.0};
  }
  return unit_At(degrees * dbl_PI / 180);
}

Point2 swung(const Drive& d, int m, Point2 pivot, double degrees) {
  const Point2 u = unit_Of(degrees), w = d.centre(m) - pivot;
  // From the centre itself, so that 0 leaves it exactly where it is: the
  // centre plus (rotation - 1) w.
  const Point2 turn{(u.x - 1) * w.x - u.y * w.y, u.y * w.x + (u.x - 1) * w.y};
  return d.centre(m) + turn;
}

namespace {

// A number to that many significant digits, as its text reads back.
double round_Digits(double v, int digits) { return val_Num(digits_Num(v, digits)); }

// The value of the last of that many significant digits of a number (0 for 0).
double digit_Step(double v, int digits) {
  if (v == 0 || !std::isfinite(v)) return 0;
  return std::pow(10.0, std::floor(std::log10(std::abs(v))) - (digits - 1));
}

// Samples of t from 0 out to `edge` (signed): fine steps across the drive's
// own size, then growing ones.
// The edge of the scan, then the drive's own size.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<double> scan_Points(double edge, double size) {
  std::vector<double> ts;
  const double sign = edge < 0 ? -1 : 1, reach = std::abs(edge);
  const int fine = 1024;
  const double h = size / fine;
  double t = 0;
  for (int k = 1; k <= fine && k * h < reach; ++k) ts.push_back(sign * (t = k * h));
  double step = h;
  while (t < reach && ts.size() < 4096) {
    step *= 1.02;
    t += step;
    if (t < reach) ts.push_back(sign * t);
  }
  ts.push_back(edge);
  return ts;
}

// The root of L - target between two scan points where its sign changes
// (g = L - target there), or nothing where the length jumps over the target
// instead (a wrap turning over).
template <class Length>
// Two samples (t, g), each t with its g.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::optional<double> root_Between(const Length& L, double target, double t0, double g0, double t1,
                                   double g1) {
  double t = g0 == 0 ? t0 : t1;
  if (g0 != 0 && g1 != 0) {
    std::uintmax_t iterations = 200;
    const auto f = [&](double x) { return L(x) - target; };
    const auto bracket = boost::math::tools::toms748_solve(
        f, std::min(t0, t1), std::max(t0, t1), t0 < t1 ? g0 : g1, t0 < t1 ? g1 : g0,
        boost::math::tools::eps_tolerance<double>(), iterations);
    t = std::abs(f(bracket.first)) <= std::abs(f(bracket.second)) ? bracket.first : bracket.second;
  }
  if (std::abs(L(t) - target) <= kRelTol * std::abs(target)) return t;
  return std::nullopt;
}

// How the moved pulley goes: its centre at t, the clear range around 0, the
// scale of t for the scan, and whether each coordinate moves at all.
struct Motion {
  std::function<Point2(double)> at;
  ClearRange clear;
  double size = 1;
  bool movesX = true, movesY = true;
};

// Pulley m of the drive moved to the centre c.
void place(Drive& d, int m, Point2 c) {
  d[m].centre.x = c.x;
  d[m].centre.y = c.y;
}

// The pulley whose wrap turns over (jumps by more than half a turn) between
// two positions, if any.
PulleyNumber turned_Over(const BeltPath& a, const BeltPath& b) {
  PulleyNumber which;
  for (size_t k = 0; k < a.arcs.size() && k < b.arcs.size(); ++k) {
    if (std::abs(b.arcs[k].wrap - a.arcs[k].wrap) > dbl_PI) which = k;
  }
  return which;
}

// Halving from `in` (where `good` holds) towards `out` (where it does not):
// the last t where it still holds.
double last_Good(const std::function<bool(double)>& good, double in, double out) {
  for (int i = 0; i < 200 && in != out; ++i) {
    const double mid = in + (out - in) / 2;
    if (mid == in || mid == out) break;
    (good(mid) ? in : out) = mid;
  }
  return in;
}

// A span of the belt and a pulley it must keep off: the moved pulley and the
// spans that do not end on it, or the moved pulley's own spans and the other
// pulleys.
struct SpanPair {
  int span;
  size_t pulley;
};

// Whether the span enters the pulley's circle (-1), keeps off it (1), or
// lies on it within rounding (0).
int span_Side(const Drive& d, const BeltPath& p, const SpanPair& q) {
  const SpanPath& s = p.spans[static_cast<size_t>(q.span)];
  if (!s.fits) return 1;
  const size_t k = q.pulley;
  const double r = std::abs(d[k].r);
  const double scale = std::max({std::abs(d[k].centre.x), std::abs(d[k].centre.y), r, 1.0});
  const double gap = piece_Distance(d.centre(q.pulley), s.onStart, s.onEnd) - r;
  return gap > 1e-9 * scale ? 1 : gap < -1e-9 * scale ? -1 : 0;
}

// The pairs for moving pulley m that keep off each other at the start:
// the ones that may meet on the way.
std::vector<SpanPair> span_Pairs(const Drive& d, const BeltPath& p, int m) {
  std::vector<SpanPair> pairs;
  const int n = d.count();
  for (int i = 0; i < n; ++i) {
    const int t = next_Index(i, n);
    for (int k = 0; k < n; ++k) {
      if (k == i || k == t || (k != m && i != m && t != m)) continue;
      const SpanPair q{i, static_cast<size_t>(k)};
      if (span_Side(d, p, q) > 0) pairs.push_back(q);
    }
  }
  return pairs;
}

// The first pair that no longer keeps off, or nothing.
std::optional<SpanPair> span_Met(const Drive& d, const BeltPath& p,
                                 const std::vector<SpanPair>& pairs) {
  for (const SpanPair& q : pairs) {
    if (span_Side(d, p, q) <= 0) return q;
  }
  return std::nullopt;
}

// The texts for the centre near `near` whose belt reads as the target: the
// fewest digits first, then neighbours on the finer grids; else the nearest
// in full within the tolerance.
bool write_Texts(const Drive& drive, int m, const Motion& mo, Point2 near, double target,
                 FitResult& res) {
  const std::string wanted = shw_Num(target);
  const auto take = [&](double cx, double cy, int digits, bool exact) {
    Drive out = drive;
    const std::string tx = mo.movesX ? digits_Num(cx, digits) : std::string();
    const std::string ty = mo.movesY ? digits_Num(cy, digits) : std::string();
    if (mo.movesX) out[m].centre.x = val_Num(tx);
    if (mo.movesY) out[m].centre.y = val_Num(ty);
    const double length = belt_Length(out);
    const bool fits =
        exact ? shw_Num(length) == wanted : std::abs(length - target) <= kRelTol * std::abs(target);
    if (!fits || !is_Clear(out)) return false;
    res.X = out[m].centre.x;
    res.Y = out[m].centre.y;
    res.textX = tx;
    res.textY = ty;
    res.length = length;
    res.exact = exact;
    res.status = FitResult::Solved;
    return true;
  };
  for (int digits = 1; digits <= 17; ++digits) {
    if (take(round_Digits(near.x, digits), round_Digits(near.y, digits), digits, true)) return true;
  }
  // A neighbour on a finer grid may read as the target where the nearest
  // does not: along the line of the move first, then around it.
  for (int digits = 15; digits <= 17; ++digits) {
    const double x0 = round_Digits(near.x, digits), y0 = round_Digits(near.y, digits);
    const double hx = mo.movesX ? digit_Step(x0, digits) : 0;
    const double hy = mo.movesY ? digit_Step(y0, digits) : 0;
    const int reach = digits == 17 ? 64 : 8;
    for (int j = 1; j <= reach; ++j) {
      for (const int sgn : {1, -1}) {
        if (mo.movesX && take(x0 + sgn * j * hx, y0, digits, true)) return true;
        if (mo.movesY && take(x0, y0 + sgn * j * hy, digits, true)) return true;
      }
    }
    if (mo.movesX && mo.movesY) {
      for (int j = -6; j <= 6; ++j) {
        for (int k = -6; k <= 6; ++k) {
          if (take(x0 + j * hx, y0 + k * hy, digits, true)) return true;
        }
      }
    }
  }
  return take(near.x, near.y, 17, false);
}

// One side of the adjustment range, from 0 out to its end: the samples of
// the length in order, and why it ends.
struct Side {
  std::vector<double> t, L;
  double end = 0;
  FitResult::End kind = FitResult::End::Open;
  PulleyNumber pulley = {};
  bool infinite = false;     // open to infinity, scanned out to a cap
  std::vector<double> past;  // samples beyond a Contact or Span end, to its clear edge
};

// The length's extremes between samples refined: each sample lower (or
// higher) than both neighbours is replaced by the bracketed extreme, so
// that the samples' extremes are the range's and no crossing of a target
// between them is missed.
template <class Length>
void refine_Extremes(Side& s, const Length& L) {
  for (size_t i = 1; i + 1 < s.t.size(); ++i) {
    const double a = s.L[i - 1], b = s.L[i], c = s.L[i + 1];
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) continue;
    const bool low = b <= a && b <= c, high = b >= a && b >= c;
    if (!low && !high) continue;
    const double sign = low ? 1 : -1;
    const auto f = [&](double x) { return sign * L(x); };
    const double t0 = std::min(s.t[i - 1], s.t[i + 1]), t1 = std::max(s.t[i - 1], s.t[i + 1]);
    std::uintmax_t iterations = 200;
    const auto [x, fx] = boost::math::tools::brent_find_minima(f, t0, t1, 52, iterations);
    if (fx < sign * b) {
      s.t[i] = x;
      s.L[i] = sign * fx;
    }
  }
}

template <class Length>
Side scan_Side(const std::function<BeltPath(double)>& path, const Length& L, const Drive& drive,
               int m, const Motion& mo, const BeltPath& start, bool upper, double cap) {
  Side s;
  const double clearEnd = upper ? mo.clear.hi : mo.clear.lo;
  // An end without bound is scanned out to lengths beyond the target.
  s.infinite = std::isinf(clearEnd);
  s.end = s.infinite ? (upper ? cap : -cap) : clearEnd;
  const PulleyNumber touched = upper ? mo.clear.hiPulley : mo.clear.loPulley;
  if (!s.infinite && touched) {
    s.kind = FitResult::End::Touch;
    s.pulley = touched;
  }
  Drive at = drive;
  const auto drive_At = [&](double t) -> const Drive& {
    place(at, m, mo.at(t));
    return at;
  };
  const std::vector<SpanPair> pairs = span_Pairs(drive, start, m);
  s.t.push_back(0);
  s.L.push_back(start.noCase > 0 ? kNaN : start.total);
  double t0 = 0;
  BeltPath p0 = start;
  const std::vector<double> ts = scan_Points(s.end, mo.size);
  for (size_t k = 0; k < ts.size(); ++k) {
    const double t1 = ts[k];
    BeltPath p1 = path(t1);
    const PulleyNumber over = turned_Over(p0, p1);
    const std::optional<SpanPair> met = span_Met(drive_At(t1), p1, pairs);
    if (over || met) {
      // The nearer event ends the range, at the last position before it.
      double stop = t1;
      if (over) {
        const size_t w = *over;
        const double w0 = p0.arcs[w].wrap;
        stop = last_Good([&](double t) { return std::abs(path(t).arcs[w].wrap - w0) <= dbl_PI; },
                         t0, t1);
        s.kind = FitResult::End::Contact;
        s.pulley = over;
      }
      if (met) {
        const SpanPair q = *met;
        const double spanStop =
            last_Good([&](double t) { return span_Side(drive_At(t), path(t), q) > 0; }, t0, t1);
        if (!over || std::abs(spanStop) < std::abs(stop)) {
          stop = spanStop;
          s.kind = FitResult::End::Span;
          s.pulley = q.pulley;
        }
      }
      s.end = stop;
      s.infinite = false;
      if (stop != t0) {
        s.t.push_back(stop);
        s.L.push_back(L(stop));
      }
      s.past.push_back(stop);
      s.past.insert(s.past.end(), ts.begin() + static_cast<std::ptrdiff_t>(k), ts.end());
      break;
    }
    s.t.push_back(t1);
    s.L.push_back(p1.noCase > 0 ? kNaN : p1.total);
    t0 = t1;
    p0 = std::move(p1);
  }
  refine_Extremes(s, L);
  return s;
}

// The first t in the samples, from 0 outward, where the length meets the target.
template <class Length>
std::optional<double> first_Root(const std::vector<double>& ts, const std::vector<double>& ls,
                                 const Length& L, double target) {
  for (size_t i = 0; i + 1 < ts.size(); ++i) {
    const double g0 = ls[i] - target, g1 = ls[i + 1] - target;
    if (std::isnan(g0) || std::isnan(g1)) continue;
    if (g0 == 0 || g1 == 0 || (g0 < 0) != (g1 < 0)) {
      if (const auto t = root_Between(L, target, ts[i], g0, ts[i + 1], g1)) return t;
    }
  }
  return std::nullopt;
}

// The least and greatest lengths met on the two sides, from `here`.
template <class Length>
void length_Range(const Side (&sides)[2], const Length& L, double here, FitResult& res) {
  res.minLength = res.maxLength = here;
  for (const Side& s : sides) {
    for (const double l : s.L) {
      if (std::isnan(l)) continue;
      res.minLength = std::min(res.minLength, l);
      res.maxLength = std::max(res.maxLength, l);
    }
  }
  const Side &lo = sides[0], &hi = sides[1];
  // A full turn of the arm, free all the way: the two sides meet half a
  // turn away, and an extreme may lie between their last samples.
  if (lo.kind == FitResult::End::Open && hi.kind == FitResult::End::Open && !lo.infinite &&
      !hi.infinite && hi.end - lo.end == 360 && lo.t.size() > 1 && hi.t.size() > 1) {
    const double a = hi.t[hi.t.size() - 2], b = lo.t[lo.t.size() - 2] + 360;
    for (const double sign : {1.0, -1.0}) {
      std::uintmax_t iterations = 200;
      const auto [x, fx] = boost::math::tools::brent_find_minima(
          [&](double t) { return sign * L(t); }, a, b, 52, iterations);
      (void)x;
      res.minLength = std::min(res.minLength, sign * fx);
      res.maxLength = std::max(res.maxLength, sign * fx);
    }
  }
}

// The end past which the target is met, when it is met nowhere within the range.
template <class Length>
void past_End(const Side (&sides)[2], const Length& L, double target, FitResult& res) {
  // Met past an end where the belt leaves a pulley or a span meets one:
  // say which end stands in the way.
  double nearest = kInf;
  for (const Side& s : sides) {
    if (s.past.empty()) continue;
    std::vector<double> ls;
    for (const double t : s.past) ls.push_back(L(t));
    const auto t = first_Root(s.past, ls, L, target);
    if (t && std::abs(*t) < nearest) {
      nearest = std::abs(*t);
      res.status = FitResult::PastEnd;
      res.pastEnd = s.kind;
      res.pastPulley = s.pulley;
    }
  }
}

FitResult fit_Along(const Drive& drive, int m, const Motion& mo, double target) {
  FitResult res;
  res.range = mo.clear;
  const auto centre = [&](double t) {
    Drive d = drive;
    place(d, m, mo.at(t));
    return d;
  };
  const std::function<BeltPath(double)> path = [&](double t) { return belt_Path(centre(t)); };
  const auto L = [&](double t) {
    const BeltPath p = path(t);
    return p.noCase > 0 ? kNaN : p.total;
  };
  const BeltPath start = path(0);
  const double here = start.total;
  res.X = drive[m].centre.x;
  res.Y = drive[m].centre.y;
  const double cap = std::abs(target) / 2 + 2 * mo.size;
  const Side sides[2] = {scan_Side(path, L, drive, m, mo, start, false, cap),
                         scan_Side(path, L, drive, m, mo, start, true, cap)};
  length_Range(sides, L, here, res);
  const Side &lo = sides[0], &hi = sides[1];
  res.range.lo = lo.infinite ? -kInf : lo.end;
  res.range.hi = hi.infinite ? kInf : hi.end;
  res.loEnd = lo.kind;
  res.hiEnd = hi.kind;
  res.loPulley = lo.pulley;
  res.hiPulley = hi.pulley;
  // Unbounded ends reach any greater length.
  if (lo.infinite || hi.infinite) res.maxLength = kInf;
  // The length at an end is the belt's at the end itself.
  res.lengthAtLo = lo.infinite ? kNaN : L(lo.end);
  res.lengthAtHi = hi.infinite ? kNaN : L(hi.end);
  // Already there: nothing moves.
  if (shw_Num(here) == shw_Num(target)) {
    res.status = FitResult::Solved;
    res.unchanged = true;
    res.length = here;
    return res;
  }
  std::optional<double> best;
  for (const Side& s : sides) {
    const auto t = first_Root(s.t, s.L, L, target);
    if (t && (!best || std::abs(*t) < std::abs(*best))) best = t;
  }
  if (!best) {
    res.status = target < res.minLength || target > res.maxLength ? FitResult::OutOfReach
                                                                  : FitResult::NoExactFit;
    past_End(sides, L, target, res);
    return res;
  }
  res.t = *best;
  const Point2 at = mo.at(*best);
  if (!write_Texts(drive, m, mo, at, target, res)) res.status = FitResult::TooCoarse;
  return res;
}

// The drive's size as seen from the moved pulley: the scale of its moves.
double drive_Size(const Drive& drive, int m) {
  double size = 0, maxR = 0;
  for (int j = 0; j < drive.count(); ++j) {
    size = std::max(size, distance(drive.centre(j), drive.centre(m)));
    maxR = std::max(maxR, std::abs(drive[j].r));
  }
  return std::max(size + 2 * maxR, 1e-9);
}

// Refusals before any move: the pulley, the numbers, the belt, the clearance.
bool refused(const Drive& drive, int m, double a, double target, FitResult& res) {
  if (m < 0 || m >= drive.count() || !std::isfinite(a) || !std::isfinite(target)) return true;
  if (std::isnan(belt_Length(drive))) {
    res.status = FitResult::NoCase;
    return true;
  }
  if (!is_Clear(drive)) {
    res.status = FitResult::NotClear;
    return true;
  }
  return false;
}

// The angles about the pivot at which the swung pulley touches no other:
// the free arc around the start, from the touching angles in closed form (a
// whole turn, -180 to 180, when it touches none).
ClearRange swing_Range(const Drive& d, int m, Point2 pivot) {
  ClearRange r;
  r.lo = -360;
  r.hi = 360;
  const Point2 w = d.centre(m) - pivot;
  const double rho = norm(w), start = std::atan2(w.y, w.x);
  for (int j = 0; j < d.count(); ++j) {
    if (j == m) continue;
    const Point2 v = d.centre(j) - pivot;
    const double dj = norm(v);
    const double S = std::abs(d[m].r) + std::abs(d[j].r);
    // |C(θ) - Cj|² = ρ² + dj² - 2 ρ dj cos(θ - φj) = S²
    const double k = (rho * rho + dj * dj - S * S) / (2 * rho * dj);
    if (!(dj > 0) || k > 1 || k < -1) continue;
    const double phi = std::atan2(v.y, v.x), half = std::acos(k);
    for (const double hit : {phi - half, phi + half}) {
      // The turn from the start to the touching angle, either way round.
      double turn = std::remainder(hit - start, 2 * dbl_PI) * 180 / dbl_PI;
      if (turn == 0) continue;
      if (turn < 0) turn += 360;
      narrow(r, turn, static_cast<size_t>(j));
      narrow(r, turn - 360, static_cast<size_t>(j));
    }
  }
  if (!r.hiPulley) {
    r.lo = -180;
    r.hi = 180;
  }
  return r;
}

}  // namespace

FitResult fit_Belt(const Drive& drive, int m, double directionDeg, double target) {
  FitResult res;
  if (refused(drive, m, directionDeg, target, res)) return res;
  const Point2 u = unit_Of(directionDeg);
  Motion mo;
  mo.clear = clear_Range(drive, m, u);
  if (!mo.clear.clear()) {
    res.status = FitResult::NotClear;
    return res;
  }
  const FitMove line{false, directionDeg, {0, 0}};
  mo.at = [&](double t) { return moved_Centre(drive, m, line, t); };
  mo.size = drive_Size(drive, m);
  mo.movesX = u.x != 0;
  mo.movesY = u.y != 0;
  res = fit_Along(drive, m, mo, target);
  // The move to the centre as written: along an axis exactly the texts'
  // difference (-4, not -3.99999999999998).
  if (res.status == FitResult::Solved && !res.unchanged) {
    res.t = dot(res.centre() - drive.centre(m), u);
  }
  return res;
}

FitResult fit_Pivot(const Drive& drive, int m, Point2 pivot, double target) {
  FitResult res;
  if (refused(drive, m, norm(pivot), target, res)) return res;
  if (drive.centre(m) == pivot) return res;
  Motion mo;
  mo.clear = swing_Range(drive, m, pivot);
  const FitMove arm{true, 0, pivot};
  mo.at = [&](double t) { return moved_Centre(drive, m, arm, t); };
  mo.size = 360;
  return fit_Along(drive, m, mo, target);
}

Point2 moved_Centre(const Drive& drive, int m, const FitMove& move, double t) {
  if (move.swing) return swung(drive, m, move.pivot, t);
  return drive.centre(m) + t * unit_Of(move.direction);
}

FitResult fit_Move(const Drive& drive, int m, const FitMove& move, double target) {
  return move.swing ? fit_Pivot(drive, m, move.pivot, target)
                    : fit_Belt(drive, m, move.direction, target);
}

}  // namespace kelmo
