#include "design/tensioner.h"

#include <cmath>

#include "design/drive_analysis.h"
#include "geometry/belt_path.h"

namespace kelmo {

namespace {

bool finite(double v) { return std::isfinite(v); }

// The shaft's load per N of belt tension, at rest: the two spans' pull.
std::optional<Point2> unit_Hub_Load(const Drive& d, int pulley) {
  DriveLoad rest;
  rest.driver = pulley == 0 ? 1 : 0;
  rest.rpm = 1;
  rest.kind = BeltKind::Timing;
  rest.tension = 1;
  const DriveAnalysis a = analyse_Drive(d, belt_Path(d), rest);
  if (a.reason != DriveAnalysis::None) return std::nullopt;
  return a.pulleys[static_cast<size_t>(pulley)].hubLoad;
}

bool bad_Input(const Drive& d, const TensionerInput& in) {
  const TensionerSpring& s = in.spring;
  if (in.pulley < 0 || in.pulley >= d.count()) return true;
  for (double v : {in.pivot.x, in.pivot.y, s.freeAngle, in.length}) {
    if (!finite(v)) return true;
  }
  if (!(finite(s.torque) && s.torque > 0) || !(finite(s.rate) && s.rate >= 0)) return true;
  if (!(in.length > 0) || !(finite(in.tolerance) && in.tolerance >= 0 && in.tolerance < 50)) {
    return true;
  }
  if (!(finite(in.stretch) && in.stretch >= 0 && in.stretch < 50)) return true;
  if (s.stopLo && s.stopHi && !(*s.stopLo < *s.stopHi)) return true;
  return in.bandLo && in.bandHi && !(*in.bandLo <= *in.bandHi);
}

}  // namespace

double spring_Torque(const TensionerSpring& s, double angle, int sense) {
  return s.torque + s.rate * sense * (angle - s.freeAngle);
}

namespace {

// The arm at one length; the reason when it cannot stand there.
Tensioner::Reason arm_At(const Drive& d, const TensionerInput& in, double length,
                         TensionerPoint& p) {
  p.length = length;
  p.fit = fit_Pivot(d, in.pulley, in.pivot, length);
  if (p.fit.status != FitResult::Solved) return Tensioner::NoFit;
  p.armAngle = p.fit.t;
  Drive at = d;
  at[in.pulley].centre.x = p.fit.X;
  at[in.pulley].centre.y = p.fit.Y;
  const std::optional<Point2> unit = unit_Hub_Load(at, in.pulley);
  if (!unit) return Tensioner::NoFit;
  // The belt turns the arm one way about the pivot; the spring holds it back.
  const double moment = cross(at.centre(in.pulley) - in.pivot, *unit);
  const int sense = moment >= 0 ? 1 : -1;
  p.lever = std::abs(moment);
  p.torque = spring_Torque(in.spring, p.armAngle, sense);
  p.wound = sense * (p.armAngle - in.spring.freeAngle);
  if (!(p.torque > 0) || !(p.lever > 1e-9)) return Tensioner::NoHold;
  p.tension = p.torque * 1000 / p.lever;
  p.hubLoad = *unit * p.tension;
  p.hubMagnitude = std::hypot(p.hubLoad.x, p.hubLoad.y);
  return Tensioner::None;
}

void check(const TensionerInput& in, const TensionerPoint& p, TensionerWarning::Which which,
           std::vector<TensionerWarning>& out) {
  const TensionerSpring& s = in.spring;
  if (s.stopLo && p.armAngle < *s.stopLo) {
    out.push_back({TensionerWarning::PastStop, which, p.armAngle, *s.stopLo});
  }
  if (s.stopHi && p.armAngle > *s.stopHi) {
    out.push_back({TensionerWarning::PastStop, which, p.armAngle, *s.stopHi});
  }
  if (in.bandLo && p.tension < *in.bandLo) {
    out.push_back({TensionerWarning::BelowBand, which, p.tension, *in.bandLo});
  }
  if (in.bandHi && p.tension > *in.bandHi) {
    out.push_back({TensionerWarning::AboveBand, which, p.tension, *in.bandHi});
  }
}

}  // namespace

Tensioner solve_Tensioner(const Drive& d, const TensionerInput& in) {
  Tensioner t;
  if (bad_Input(d, in)) {
    t.reason = Tensioner::BadInput;
    return t;
  }
  if (in.pulley == in.driver) {
    t.reason = Tensioner::DriverPulley;
    return t;
  }
  const Point2 c = d.centre(in.pulley);
  if (std::hypot(in.pivot.x - c.x, in.pivot.y - c.y) <= std::abs(d[in.pulley].r)) {
    t.reason = Tensioner::PivotInside;
    return t;
  }
  const double shortest = in.length * (1 - in.tolerance / 100);
  const double longest = in.length * (1 + in.tolerance / 100) * (1 + in.stretch / 100);
  const struct {
    TensionerWarning::Which which;
    double length;
    TensionerPoint* point;
  } points[] = {{TensionerWarning::Nominal, in.length, &t.nominal},
                {TensionerWarning::Shortest, shortest, &t.shortest},
                {TensionerWarning::Longest, longest, &t.longest}};
  for (const auto& p : points) {
    t.reason = arm_At(d, in, p.length, *p.point);
    if (t.reason != Tensioner::None) {
      t.which = p.which;
      t.fit = p.point->fit;
      t.target = p.length;
      return t;
    }
    check(in, *p.point, p.which, t.warnings);
  }
  t.travel = std::abs(t.longest.armAngle - t.shortest.armAngle);
  return t;
}

}  // namespace kelmo
