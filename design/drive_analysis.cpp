#include "design/drive_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "design/string_frequency.h"
#include "geometry/angles.h"
#include "geometry/number_text.h"

namespace kelmo {

namespace {

using Reason = DriveAnalysis::Reason;

bool positive(double v) { return std::isfinite(v) && v > 0; }
bool not_Negative(double v) { return std::isfinite(v) && v >= 0; }

// The shares of power per pulley in percent, and the first fault found.
Reason shares_Of(const DriveLoad& load, int n, std::vector<double>& share, DriveAnalysis& a) {
  share = load.share;
  if (share.empty()) {
    share.assign(static_cast<size_t>(n), 0.0);
    share[static_cast<size_t>(load.driver == 1 ? 0 : 1)] = 100;
  }
  share.resize(static_cast<size_t>(n), 0.0);
  double sum = 0;
  for (size_t k = 0; k < share.size(); ++k) {
    const double s = share[k];
    a.pulley = k;
    if (!not_Negative(s)) return Reason::BadShare;
    if (a.pulley == load.driver && s != 0) return Reason::DriverShare;
    sum += s;
  }
  a.pulley = {};
  a.value = sum;
  // The shares are typed in percent: a tenth of a millionth is round-off.
  if (std::abs(sum - 100) > 1e-7) return Reason::SharesNot100;
  return Reason::None;
}

Reason input_Fault(const Drive& d, const BeltPath& path, const DriveLoad& load,
                   std::vector<double>& share, DriveAnalysis& a) {
  const int n = d.count();
  if (load.driver < 0 || load.driver >= n) return Reason::BadDriver;
  if (path.noCase > 0) return Reason::NotClosed;
  for (int k = 0; k < n; ++k) {
    if (!path.spans[static_cast<size_t>(k)].fits || !path.arcs[static_cast<size_t>(k)].fits) {
      return Reason::NotClosed;
    }
  }
  int crossed = 0;
  for (const SpanPath& s : path.spans) crossed += s.crossed ? 1 : 0;
  if (crossed % 2 != 0) return Reason::OddCrossings;
  for (size_t k = 0; k < d.size(); ++k) {
    if (!(std::abs(d[k].r) > 0)) {
      a.pulley = k;
      return Reason::ZeroRadius;
    }
  }
  if (!positive(load.rpm)) return Reason::NoSpeed;
  if (!not_Negative(load.powerKw)) return Reason::BadPower;
  if (!not_Negative(load.tension)) return Reason::BadTension;
  if (load.kind != BeltKind::Timing && !positive(load.mu)) return Reason::BadMu;
  if (load.kind == BeltKind::V && !(positive(load.grooveDeg) && load.grooveDeg < 180)) {
    return Reason::BadGroove;
  }
  if (load.mass && !positive(*load.mass)) return Reason::BadMass;
  return shares_Of(load, n, share, a);
}

// Whether every result is a number (a slip tension may be infinite: no
// tension is enough where the wrap or the friction is 0).
bool all_Finite(const DriveAnalysis& a) {
  bool ok = std::isfinite(a.beltSpeed) && std::isfinite(a.effectivePull);
  if (a.minimumTension) ok = ok && !std::isnan(*a.minimumTension);
  for (const PulleyLoad& p : a.pulleys) {
    ok = ok && std::isfinite(p.rpm) && std::isfinite(p.torque) && std::isfinite(p.hubLoad.x) &&
         std::isfinite(p.hubLoad.y) && std::isfinite(p.hubMagnitude) &&
         std::isfinite(p.hubDirectionDeg) && !(p.slipTension && std::isnan(*p.slipTension));
  }
  for (const SpanLoad& s : a.spans) {
    ok = ok && std::isfinite(s.tension) && !(s.frequency && !std::isfinite(*s.frequency));
  }
  return ok;
}

// The input that most likely put a result beyond the numbers: the one whose
// size, in the units the results use, is furthest from 1.
DriveAnalysis::Input cause_Of(const DriveLoad& load, double beltSpeed) {
  using Input = DriveAnalysis::Input;
  if (!std::isfinite(beltSpeed) || !(beltSpeed > 0)) return Input::Speed;
  const std::pair<Input, double> sizes[] = {{Input::Speed, beltSpeed},
                                            {Input::Power, load.powerKw * 1000},
                                            {Input::Tension, load.tension},
                                            {Input::Mass, load.mass.value_or(0)}};
  Input worst = Input::Speed;
  double far = -1;
  for (const auto& [input, v] : sizes) {
    if (!(v > 0)) continue;
    const double d = std::isfinite(v) ? std::abs(std::log10(v)) : INFINITY;
    if (d > far) {
      far = d;
      worst = input;
    }
  }
  return worst;
}

double input_Value(const DriveLoad& load, DriveAnalysis::Input input) {
  switch (input) {
    case DriveAnalysis::Input::Power:
      return load.powerKw;
    case DriveAnalysis::Input::Tension:
      return load.tension;
    case DriveAnalysis::Input::Mass:
      return load.mass.value_or(0);
    case DriveAnalysis::Input::Speed:
    case DriveAnalysis::Input::None:
      break;
  }
  return load.rpm;
}

Point2 unit(Point2 from, Point2 to) {
  const Point2 v = to - from;
  const double l = norm(v);
  return l > 0 ? v / l : Point2{0, 0};
}

template <class V>
auto& at(V& v, int k) {
  return v[static_cast<size_t>(k)];
}

// The pull of the spans on pulley k's shaft, from their tensions relative to
// the tight side and the level that makes them absolute.
void hub_Load(PulleyLoad& p, const BeltPath& path, const std::vector<double>& rel, double level,
              int k) {
  const int n = static_cast<int>(rel.size());
  // Each span pulls the shaft along itself, away from the pulley.
  const int before = (k + n - 1) % n;
  const SpanPath& in = at(path.spans, before);
  const SpanPath& out = at(path.spans, k);
  const Point2 u = unit(in.onEnd, in.onStart), w = unit(out.onStart, out.onEnd);
  const double tIn = level + at(rel, before), tOut = level + at(rel, k);
  p.hubLoad = tIn * u + tOut * w;
  p.hubMagnitude = norm(p.hubLoad);
  p.hubDirectionDeg = std::atan2(p.hubLoad.y, p.hubLoad.x) * 180 / dbl_PI;
}

// The warnings on the results (a pulley that slips, a slack span, a belt too
// fast), or the refusal where a result is beyond the numbers.
DriveAnalysis checked(DriveAnalysis a, const DriveLoad& load, int n) {
  for (size_t k = 0; k < a.pulleys.size(); ++k) {
    const auto& need = a.pulleys[k].slipTension;
    if (need && load.tension < *need) {
      a.warnings.push_back({Warning::Slips, k, *need, load.tension, {}});
    }
  }
  for (int i = 0; i < n; ++i) {
    if (at(a.spans, i).tension < 0) {
      a.warnings.push_back({Warning::SlackSpan, {}, at(a.spans, i).tension, 0, {i}});
    }
  }
  if (!all_Finite(a)) {
    // A refusal naming the input, never an infinity or a NaN as a result.
    DriveAnalysis beyond;
    beyond.reason = Reason::Beyond;
    beyond.input = cause_Of(load, a.beltSpeed);
    beyond.value = input_Value(load, beyond.input);
    return beyond;
  }
  if (a.beltSpeed > kMaxBeltSpeed) {
    a.warnings.push_back({Warning::TooFast, {}, a.beltSpeed, kMaxBeltSpeed, {}});
  }
  return a;
}

}  // namespace

DriveAnalysis analyse_Drive(const Drive& d, const BeltPath& path, const DriveLoad& load) {
  DriveAnalysis a;
  std::vector<double> share;
  a.reason = input_Fault(d, path, load, share, a);
  if (a.reason != Reason::None) return a;
  a.pulley = {};
  a.value = 0;
  const int n = d.count();
  const double rDriver = std::abs(d[load.driver].r);

  // The belt runs the way the driver's arc turns it.
  a.travelsForward = at(path.arcs, load.driver).clockwise == load.clockwise;
  a.beltSpeed = load.rpm * 2 * dbl_PI / 60 * rDriver / 1000;
  a.effectivePull = load.powerKw * 1000 / a.beltSpeed;
  const double fe = a.effectivePull;

  // Tensions relative to the tight side (the span arriving at the driver):
  // over the driver they fall by Fe, over a driven pulley rise by its part.
  // Span `arriving(k)` runs onto pulley k, `leaving(k)` off it.
  const auto arriving = [&](int k) { return a.travelsForward ? (k + n - 1) % n : k; };
  const auto leaving = [&](int k) { return a.travelsForward ? k : (k + n - 1) % n; };
  const auto after = [&](int k) { return a.travelsForward ? (k + 1) % n : (k + n - 1) % n; };
  std::vector<double> rel(static_cast<size_t>(n), 0.0);
  at(rel, leaving(load.driver)) = -fe;
  for (int k = after(load.driver); k != load.driver; k = after(k)) {
    at(rel, leaving(k)) = at(rel, arriving(k)) + at(share, k) / 100 * fe;
  }
  // The belt keeps its length: the spans' mean tension, weighted by
  // length, is the installation tension.
  double weighted = 0, length = 0;
  for (int i = 0; i < n; ++i) {
    weighted += at(path.spans, i).length * at(rel, i);
    length += at(path.spans, i).length;
  }
  const double mean = length > 0 ? weighted / length : 0;
  const double level = load.tension - mean;
  const double centrifugal = load.mass ? *load.mass * a.beltSpeed * a.beltSpeed : 0;

  for (int i = 0; i < n; ++i) {
    SpanLoad s;
    s.tension = level + at(rel, i) + centrifugal;
    const double l = at(path.spans, i).length / 1000;
    if (load.mass && l > 0) s.frequency = string_Frequency(load.tension, *load.mass, l);
    a.spans.push_back(s);
  }

  const double muEff =
      load.kind == BeltKind::V ? load.mu / std::sin(load.grooveDeg / 2 * dbl_PI / 180) : load.mu;
  for (int k = 0; k < n; ++k) {
    PulleyLoad p;
    const double r = std::abs(d[k].r);
    p.rpm = load.rpm * rDriver / r;
    p.clockwise = at(path.arcs, k).clockwise == a.travelsForward;
    p.pull = k == load.driver ? 1 : at(share, k) / 100;
    p.torque = p.pull * fe * r / 1000;
    hub_Load(p, path, rel, level, k);
    if (load.kind != BeltKind::Timing && p.pull > 0) {
      // Euler–Eytelwein: tight / slack <= e^(mu' theta), the centrifugal
      // part taken off both; the slack side sets the least tension.
      const double delta = p.pull * fe;
      const double slack = std::min(at(rel, arriving(k)), at(rel, leaving(k)));
      const double grip = std::expm1(muEff * at(path.arcs, k).wrap);
      p.slipTension = delta == 0 ? mean - slack
                      : grip > 0 ? delta / grip - slack + mean
                                 : std::numeric_limits<double>::infinity();
      if (!a.minimumTension || *p.slipTension > *a.minimumTension) {
        a.minimumTension = p.slipTension;
        a.minimumPulley = static_cast<size_t>(k);
      }
    }
    a.pulleys.push_back(p);
  }

  return checked(std::move(a), load, n);
}

std::vector<LoadArrow> load_Arrows(const Drive& d, const std::vector<PulleyLoad>& loads) {
  double most = 0, rMost = 0;
  for (const PulleyLoad& p : loads) most = std::max(most, p.hubMagnitude);
  for (const DrivePulley& p : d.pulleys) rMost = std::max(rMost, std::abs(p.r));
  std::vector<LoadArrow> arrows;
  if (!(most > 0) || !std::isfinite(most)) return arrows;
  for (int k = 0; k < d.count() && k < static_cast<int>(loads.size()); ++k) {
    const PulleyLoad& p = loads[static_cast<size_t>(k)];
    if (!(p.hubMagnitude > 0)) continue;
    const double scale = rMost / most;
    const Point2 from = d.centre(k);
    arrows.push_back({k, from, from + p.hubLoad * scale, p.hubMagnitude});
  }
  return arrows;
}

}  // namespace kelmo
