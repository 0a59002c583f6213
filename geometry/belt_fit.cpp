#include "geometry/belt_fit.h"

#include <algorithm>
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

namespace {
// The range ended at t where pulley j is met, when that is nearer than its end.
void narrow(ClearRange& r, double t, int j) {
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
    narrow(r, near, j);
  }
  return r;
}

double center_Direction(const Drive& d) {
  return std::atan2(d.Y[1] - d.Y[0], d.X[1] - d.X[0]) * 180 / dbl_PI;
}

void unit_Of(double degrees, double& ux, double& uy) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  // cos 90° is not 0 in doubles: along an axis the other coordinate stays put.
  if (d == 0 || d == 90 || d == 180 || d == 270) {
    const int q = static_cast<int>(d) / 90;
    ux = q == 0 ? 1 : q == 2 ? -1 : 0;
    uy = q == 1 ? 1 : q == 3 ? -1 : 0;
    return;
  }
  const double a = degrees * dbl_PI / 180;
  ux = std::cos(a);
  uy = std::sin(a);
}

void swung(const Drive& d, int m, double px, double py, double degrees, double& x, double& y) {
  double c = 0, s = 0;
  unit_Of(degrees, c, s);
  const double wx = d.X[m] - px, wy = d.Y[m] - py;
  // From the centre itself, so that 0 leaves it exactly where it is.
  x = d.X[m] + ((c - 1) * wx - s * wy);
  y = d.Y[m] + (s * wx + (c - 1) * wy);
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

// How the moved pulley goes: its centre at t, the clear range around 0, the
// scale of t for the scan, and whether each coordinate moves at all.
struct Motion {
  std::function<void(double, double&, double&)> at;
  ClearRange clear;
  double size = 1;
  bool movesX = true, movesY = true;
};

// The first t past `from` towards `to` where some pulley's wrap turns over
// (jumps by more than half a turn), found by halving; the pulley in `which`.
double turn_Over(const std::function<BeltPath(double)>& path, double from, double to,
                 const BeltPath& a, const BeltPath& b, int& which) {
  which = -1;
  for (size_t k = 0; k < a.arcs.size(); ++k) {
    if (std::abs(b.arcs[k].wrap - a.arcs[k].wrap) > dbl_PI) which = static_cast<int>(k);
  }
  if (which < 0) return to;
  const size_t k = static_cast<size_t>(which);
  double in = from, out = to;
  const double w0 = a.arcs[k].wrap;
  for (int i = 0; i < 200 && in != out; ++i) {
    const double mid = in + (out - in) / 2;
    if (mid == in || mid == out) break;
    (std::abs(path(mid).arcs[k].wrap - w0) > dbl_PI ? out : in) = mid;
  }
  return out;
}

// The texts for the centre near (x, y) whose belt reads as the target: the
// fewest digits first, then neighbours on the finer grids; else the nearest
// in full within the tolerance.
bool write_Texts(const Drive& drive, int m, const Motion& mo, double x, double y, double target,
                 FitResult& res) {
  const std::string wanted = shw_Num(target);
  const auto take = [&](double cx, double cy, int digits, bool exact) {
    Drive out = drive;
    const std::string tx = mo.movesX ? digits_Num(cx, digits) : std::string();
    const std::string ty = mo.movesY ? digits_Num(cy, digits) : std::string();
    if (mo.movesX) out.X[m] = val_Num(tx);
    if (mo.movesY) out.Y[m] = val_Num(ty);
    const double length = belt_Length(out);
    const bool fits =
        exact ? shw_Num(length) == wanted : std::abs(length - target) <= kRelTol * std::abs(target);
    if (!fits || !is_Clear(out)) return false;
    res.X = out.X[m];
    res.Y = out.Y[m];
    res.textX = tx;
    res.textY = ty;
    res.length = length;
    res.exact = exact;
    res.status = FitResult::Solved;
    return true;
  };
  for (int digits = 1; digits <= 17; ++digits) {
    if (take(round_Digits(x, digits), round_Digits(y, digits), digits, true)) return true;
  }
  // A neighbour on a finer grid may read as the target where the nearest
  // does not: along the line of the move first, then around it.
  for (int digits = 15; digits <= 17; ++digits) {
    const double x0 = round_Digits(x, digits), y0 = round_Digits(y, digits);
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
  return take(x, y, 17, false);
}

FitResult fit_Along(const Drive& drive, int m, const Motion& mo, double target) {
  FitResult res;
  res.range = mo.clear;
  const auto centre = [&](double t) {
    Drive d = drive;
    mo.at(t, d.X[m], d.Y[m]);
    return d;
  };
  const std::function<BeltPath(double)> path = [&](double t) { return belt_Path(centre(t)); };
  const auto L = [&](double t) {
    const BeltPath p = path(t);
    return p.noCase > 0 ? kNaN : p.total;
  };
  const BeltPath start = path(0);
  const double here = start.total;
  res.X = drive.X[m];
  res.Y = drive.Y[m];
  // Already there: nothing moves.
  if (shw_Num(here) == shw_Num(target)) {
    res.status = FitResult::Solved;
    res.unchanged = true;
    res.length = here;
    res.lengthAtLo = std::isfinite(res.range.lo) ? L(res.range.lo) : kNaN;
    res.lengthAtHi = std::isfinite(res.range.hi) ? L(res.range.hi) : kNaN;
    res.minLength = res.maxLength = here;
    return res;
  }
  const double cap = std::abs(target) / 2 + 2 * mo.size;
  res.minLength = res.maxLength = here;
  double best = kNaN;
  // Where a pulley first loses the belt on each side (its wrap turning over,
  // where the length jumps): the adjustment range ends there.
  double contactLo = -kInf, contactHi = kInf;
  for (const bool upper : {false, true}) {
    const double edge = upper ? std::min(res.range.hi, cap) : std::max(res.range.lo, -cap);
    double t0 = 0, g0 = here - target;
    BeltPath p0 = start;
    bool found = false, lost = false;
    for (const double t1 : scan_Points(edge, mo.size)) {
      BeltPath p1 = path(t1);
      if (!lost) {
        int which = -1;
        const double over = turn_Over(path, t0, t1, p0, p1, which);
        if (which >= 0) {
          lost = true;
          (upper ? contactHi : contactLo) = over;
          (upper ? res.hiPulley : res.loPulley) = which;
        }
      }
      const double l1 = p1.noCase > 0 ? kNaN : p1.total, g1 = l1 - target;
      res.minLength = std::min(res.minLength, l1);
      res.maxLength = std::max(res.maxLength, l1);
      if (!found && !std::isnan(g1) && (g0 == 0 || g1 == 0 || (g0 < 0) != (g1 < 0))) {
        if (const auto t = root_Between(L, target, t0, g0, t1, g1)) {
          found = true;
          if (std::isnan(best) || std::abs(*t) < std::abs(best)) best = *t;
        }
      }
      t0 = t1, g0 = g1, p0 = std::move(p1);
    }
  }
  // Unbounded ends reach any greater length.
  if (std::isinf(res.range.lo) || std::isinf(res.range.hi)) res.maxLength = kInf;
  const ClearRange clear = res.range;
  for (const bool upper : {false, true}) {
    double& at = upper ? res.range.hi : res.range.lo;
    const double contact = upper ? contactHi : contactLo;
    FitResult::End& end = upper ? res.hiEnd : res.loEnd;
    int& pulley = upper ? res.hiPulley : res.loPulley;
    if (std::isfinite(contact) && std::abs(contact) < std::abs(at)) {
      at = contact;
      end = FitResult::End::Contact;
    } else if (std::isfinite(at)) {
      end = FitResult::End::Touch;
      pulley = upper ? clear.hiPulley : clear.loPulley;
    } else {
      pulley = -1;
    }
  }
  res.lengthAtLo = std::isfinite(res.range.lo) ? L(res.range.lo) : kNaN;
  res.lengthAtHi = std::isfinite(res.range.hi) ? L(res.range.hi) : kNaN;

  if (std::isnan(best)) {
    res.status = target < res.minLength || target > res.maxLength ? FitResult::OutOfReach
                                                                  : FitResult::NoExactFit;
    if (res.status == FitResult::NoExactFit) {
      // The nearer turn-over is where the length jumps.
      const bool lo = res.loEnd == FitResult::End::Contact &&
                      (res.hiEnd != FitResult::End::Contact || -res.range.lo < res.range.hi);
      if (lo || res.hiEnd == FitResult::End::Contact) {
        res.jumpAt = lo ? res.range.lo : res.range.hi;
        res.jumpPulley = lo ? res.loPulley : res.hiPulley;
      }
    }
    return res;
  }
  // Found past where a pulley loses the belt: the belt there wraps it the
  // other way round, which the caller shows.
  if (best > res.range.hi || best < res.range.lo) {
    res.lostContact = best > 0 ? res.hiPulley : res.loPulley;
  }
  res.t = best;
  double x = 0, y = 0;
  mo.at(best, x, y);
  if (!write_Texts(drive, m, mo, x, y, target, res)) res.status = FitResult::TooCoarse;
  return res;
}

// The drive's size as seen from the moved pulley: the scale of its moves.
double drive_Size(const Drive& drive, int m) {
  double size = 0, maxR = 0;
  for (int j = 0; j < drive.count(); ++j) {
    size = std::max(size, std::hypot(drive.X[j] - drive.X[m], drive.Y[j] - drive.Y[m]));
    maxR = std::max(maxR, std::abs(drive.R[j]));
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

// The angles about the pivot, within half a turn either way, at which the
// swung pulley touches no other: from the touching distances in closed form.
ClearRange swing_Range(const Drive& d, int m, double px, double py) {
  ClearRange r;
  r.lo = -180;
  r.hi = 180;
  const double wx = d.X[m] - px, wy = d.Y[m] - py, rho = std::hypot(wx, wy);
  const double start = std::atan2(wy, wx);
  for (int j = 0; j < d.count(); ++j) {
    if (j == m) continue;
    const double vx = d.X[j] - px, vy = d.Y[j] - py, dj = std::hypot(vx, vy);
    const double S = std::abs(d.R[m]) + std::abs(d.R[j]);
    // |C(θ) - Cj|² = ρ² + dj² - 2 ρ dj cos(θ - φj) = S²
    const double k = (rho * rho + dj * dj - S * S) / (2 * rho * dj);
    if (!(dj > 0) || k > 1 || k < -1) continue;
    const double phi = std::atan2(vy, vx), half = std::acos(k);
    for (const double hit : {phi - half, phi + half}) {
      // The turn from the start to the touching angle, both ways round.
      const double turn = std::remainder(hit - start, 2 * dbl_PI) * 180 / dbl_PI;
      if (turn == 0) continue;
      narrow(r, turn, j);
      // The other way round to the same angle.
      narrow(r, turn + (turn > 0 ? -360 : 360), j);
    }
  }
  return r;
}

}  // namespace

FitResult fit_Belt(const Drive& drive, int m, double directionDeg, double target) {
  FitResult res;
  if (refused(drive, m, directionDeg, target, res)) return res;
  double ux = 0, uy = 0;
  unit_Of(directionDeg, ux, uy);
  Motion mo;
  mo.clear = clear_Range(drive, m, ux, uy);
  if (!mo.clear.clear()) {
    res.status = FitResult::NotClear;
    return res;
  }
  const FitMove line{false, directionDeg, 0, 0};
  mo.at = [&](double t, double& x, double& y) {
    const Point2 c = moved_Centre(drive, m, line, t);
    x = c.x;
    y = c.y;
  };
  mo.size = drive_Size(drive, m);
  mo.movesX = ux != 0;
  mo.movesY = uy != 0;
  return fit_Along(drive, m, mo, target);
}

FitResult fit_Pivot(const Drive& drive, int m, double px, double py, double target) {
  FitResult res;
  if (refused(drive, m, std::hypot(px, py), target, res)) return res;
  if (drive.X[m] == px && drive.Y[m] == py) return res;
  Motion mo;
  mo.clear = swing_Range(drive, m, px, py);
  const FitMove arm{true, 0, px, py};
  mo.at = [&](double t, double& x, double& y) {
    const Point2 c = moved_Centre(drive, m, arm, t);
    x = c.x;
    y = c.y;
  };
  mo.size = 360;
  return fit_Along(drive, m, mo, target);
}

Point2 moved_Centre(const Drive& drive, int m, const FitMove& move, double t) {
  Point2 c{0, 0};
  if (move.swing) {
    swung(drive, m, move.pivotX, move.pivotY, t, c.x, c.y);
    return c;
  }
  double ux = 0, uy = 0;
  unit_Of(move.direction, ux, uy);
  return {drive.X[m] + t * ux, drive.Y[m] + t * uy};
}

FitResult fit_Move(const Drive& drive, int m, const FitMove& move, double target) {
  return move.swing ? fit_Pivot(drive, m, move.pivotX, move.pivotY, target)
                    : fit_Belt(drive, m, move.direction, target);
}
