#include "geometry/belt_fit.h"

#include <algorithm>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "geometry/angles.h"
#include "geometry/belt_path.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kRelTol = 1e-9;

bool is_Clear(const Drive& d) {
  std::vector<Pulley> p;
  for (int i = 0; i < d.count(); ++i) p.push_back({d.X[i], d.Y[i], std::abs(d.R[i])});
  return chk_Lines(p).empty();
}
}  // namespace

Drive moved_Drive(const Drive& drive, int moved, double dirX, double dirY, double t) {
  Drive d = drive;
  d.X[moved] += t * dirX;
  d.Y[moved] += t * dirY;
  return d;
}

double belt_Length(const Drive& drive) {
  const BeltPath path = belt_Path(drive);
  return path.noCase > 0 ? kNaN : path.total;
}

ClearRange clear_Range(const Drive& d, int m, double ux, double uy) {
  ClearRange r;
  if (!is_Clear(d)) return r;
  r.lo = -kInf;
  r.hi = kInf;
  for (int j = 0; j < d.count(); ++j) {
    if (j == m) continue;
    // |w + t u|^2 = S^2, with w from centre j to the moved centre.
    const double wx = d.X[m] - d.X[j], wy = d.Y[m] - d.Y[j];
    const double S = std::abs(d.R[m]) + std::abs(d.R[j]);
    const double b = wx * ux + wy * uy;
    const double c = (wx * wx + wy * wy) - S * S;  // > 0: clear at t = 0
    const double disc = b * b - c;
    if (disc < 0) continue;
    // Both roots have the sign of -b; the nearer one is c / q.
    const double q = -(b + std::copysign(std::sqrt(disc), b));
    const double near = q != 0 ? c / q : 0;
    if (near > 0) r.hi = std::min(r.hi, near);
    if (near < 0) r.lo = std::max(r.lo, near);
  }
  return r;
}

namespace {

// A number to that many significant digits (a whole coordinate near zero
// reads as 0).
double round_Digits(double v, int digits) {
  if (v == 0 || !std::isfinite(v)) return v;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  return std::strtod(buf, nullptr);
}

// The value of the 15th significant digit of a number (0 for 0).
double last_Digit(double v) {
  if (v == 0 || !std::isfinite(v)) return 0;
  return std::pow(10.0, std::floor(std::log10(std::abs(v))) - 14);
}

// Samples of t from 0 out to `edge` (signed): fine steps across the drive's
// own size, then growing ones.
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

}  // namespace

FitResult fit_Belt(const Drive& drive, int m, double directionDeg, double target) {
  FitResult res;
  if (m < 0 || m >= drive.count() || !std::isfinite(directionDeg) || !std::isfinite(target)) {
    return res;
  }
  const double a = directionDeg * dbl_PI / 180;
  const double ux = std::cos(a), uy = std::sin(a);
  if (std::isnan(belt_Length(drive))) {
    res.status = FitResult::NoCase;
    return res;
  }
  res.range = clear_Range(drive, m, ux, uy);
  if (!res.range.clear()) {
    res.status = FitResult::NotClear;
    return res;
  }
  const auto L = [&](double t) { return belt_Length(moved_Drive(drive, m, ux, uy, t)); };
  const double here = L(0);
  res.lengthAtLo = std::isfinite(res.range.lo) ? L(res.range.lo) : kNaN;
  res.lengthAtHi = std::isfinite(res.range.hi) ? L(res.range.hi) : kNaN;

  // The drive's size sets the scale of the scan; a belt of the target length
  // cannot reach beyond about half of it past the drive.
  double size = 0, maxR = 0;
  for (int j = 0; j < drive.count(); ++j) {
    size = std::max(size, std::hypot(drive.X[j] - drive.X[m], drive.Y[j] - drive.Y[m]));
    maxR = std::max(maxR, std::abs(drive.R[j]));
  }
  size = std::max(size + 2 * maxR, 1e-9);
  const double cap = std::abs(target) / 2 + 2 * size;

  res.minLength = res.maxLength = here;
  // Already there: no scan for another root.
  double best = here == target ? 0 : kNaN;
  for (const double edge : {std::max(res.range.lo, -cap), std::min(res.range.hi, cap)}) {
    if (best == 0) break;
    double t0 = 0, g0 = here - target;
    bool found = false;
    for (const double t1 : scan_Points(edge, size)) {
      const double l1 = L(t1), g1 = l1 - target;
      res.minLength = std::min(res.minLength, l1);
      res.maxLength = std::max(res.maxLength, l1);
      if (found || std::isnan(g1)) {
        t0 = t1, g0 = g1;
        continue;
      }
      if (g0 == 0 || g1 == 0 || (g0 < 0) != (g1 < 0)) {
        if (const auto t = root_Between(L, target, t0, g0, t1, g1)) {
          found = true;
          if (std::isnan(best) || std::abs(*t) < std::abs(best)) best = *t;
        }
      }
      t0 = t1, g0 = g1;
    }
  }
  // Unbounded ends reach any greater length.
  if (std::isinf(res.range.lo) || std::isinf(res.range.hi)) res.maxLength = kInf;

  if (std::isnan(best)) {
    res.status = target < res.minLength || target > res.maxLength ? FitResult::OutOfReach
                                                                  : FitResult::NoExactFit;
    return res;
  }
  // The centre as its texts will hold it, checked as the calculate command
  // will: in the fewest digits whose belt reads as the target in the result
  // box, or else in full within the tolerance.
  res.t = best;
  const double x = drive.X[m] + best * ux, y = drive.Y[m] + best * uy;
  const std::string wanted = shw_Num(target);
  const auto take = [&](double cx, double cy, bool exact) {
    Drive out = drive;
    out.X[m] = val_Num(typed_Num(cx));
    out.Y[m] = val_Num(typed_Num(cy));
    const double length = belt_Length(out);
    const bool fits =
        exact ? shw_Num(length) == wanted : std::abs(length - target) <= kRelTol * std::abs(target);
    if (!fits || !is_Clear(out)) return false;
    res.X = out.X[m];
    res.Y = out.Y[m];
    res.length = length;
    res.status = FitResult::Solved;
    return true;
  };
  for (int digits = 1; digits <= 15; ++digits) {
    if (take(round_Digits(x, digits), round_Digits(y, digits), true)) return res;
  }
  // The texts hold 15 digits: a neighbour on that grid may read as the target
  // where the nearest does not.
  const double x15 = round_Digits(x, 15), y15 = round_Digits(y, 15);
  const double hx = last_Digit(x15), hy = last_Digit(y15);
  for (int j = -4; j <= 4; ++j) {
    for (int k = -4; k <= 4; ++k) {
      if (take(x15 + j * hx, y15 + k * hy, true)) return res;
    }
  }
  if (take(x15, y15, false)) return res;
  res.status = FitResult::NoExactFit;
  return res;
}
