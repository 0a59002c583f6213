#include "design/open_axis.h"

#include <cmath>
#include <cstddef>

#include "design/string_frequency.h"
#include "geometry/angles.h"
#include "geometry/belt_path.h"
#include "geometry/timing.h"

namespace kelmo {

namespace {

bool finite(Point2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A whole-number count of the positions from `from` to `to`, or nothing when
// there would be too many to count.
std::optional<long long> position_Count(double from, double to, double step) {
  const double steps = std::abs(to - from) / step;
  // A rounding's width short of a whole step still reaches `to`.
  const double whole = std::floor(steps + 1e-9);
  if (!(whole < kMaxAxisPositions)) return std::nullopt;
  return static_cast<long long>(whole) + 1;
}

AxisRefusal refusal_Of(const AxisInput& in) {
  using R = AxisRefusal;
  const Drive& d = in.pulleys;
  if (d.count() < 1) return {R::NoPulley};
  for (size_t k = 0; k < d.size(); ++k) {
    if (!finite(d.centre(k)) || !std::isfinite(d[k].r)) return {R::BadNumber};
    if (d[k].r < 0) return {R::NegativeRadius, k};
  }
  if (!finite(in.a) || !finite(in.b)) return {R::BadNumber};
  for (int end = 0; end < 2; ++end) {
    if (const PulleyNumber k = pulley_At(d, end == 0 ? in.a : in.b)) {
      return {R::EndOnPulley, k, end};
    }
  }
  if (in.driver < 0 || in.driver >= d.count()) return {R::BadDriver};
  if (!(std::isfinite(in.allowance) && in.allowance >= 0)) return {R::BadAllowance};
  if (!in.sweep) return {};
  if (!finite(in.travel) || !std::isfinite(in.from) || !std::isfinite(in.to)) return {R::BadNumber};
  if (!(norm(in.travel) > 0)) return {R::ZeroTravel};
  if (!(in.step > 0) || !std::isfinite(in.step)) return {R::BadStep};
  if (!position_Count(in.from, in.to, in.step)) return {R::TooManySteps};
  return {};
}

void span_Warnings(const Drive& d, const OpenPath& path, std::vector<AxisWarning>& out) {
  const int n = d.count();
  for (int i = 0; i <= n; ++i) {
    const SpanPath& s = path.spans[static_cast<size_t>(i)];
    if (!s.fits) {
      out.push_back({AxisWarning::SpansLeftOut, i});
      continue;
    }
    // Span i runs from pulley i - 1 to pulley i (from 0), ends excepted.
    for (size_t k = 0; k < d.size(); ++k) {
      const PulleyNumber other = k;
      if (other == i - 1 || other == i) continue;
      if (const auto gap = span_Through(s, d.circle(k))) {
        out.push_back({AxisWarning::SpanThroughPulley, i, k, -1, *gap, d.circle(k).radius});
      }
    }
  }
}

std::vector<AxisPulley> pulley_Figures(const AxisInput& in, const OpenPath& path) {
  std::vector<AxisPulley> out;
  const bool motorSense = path.arcs[static_cast<size_t>(in.driver)].clockwise;
  for (size_t k = 0; k < path.arcs.size(); ++k) {
    const ArcPath& arc = path.arcs[k];
    AxisPulley p;
    p.wrapDeg = arc.wrap * 180 / dbl_PI;
    // The motor pulley drives by the teeth: a pulley wrapped the other way
    // has the belt's back on it.
    p.back = arc.clockwise != motorSense;
    const bool smooth = k < in.smooth.size() && in.smooth[k];
    if (in.belt.pitch && arc.fits && !p.back && !smooth)
      p.teethInMesh = arc.length / *in.belt.pitch;
    out.push_back(p);
  }
  return out;
}

// Whether an end lies on or in a pulley at the sweep's first position, or
// meets one on the way from the last position to t (grazing one counts), as
// a warning: the sweep stops before t. Where both ends do, the one that
// meets its pulley first.
std::optional<AxisWarning> end_Stop(const AxisInput& in, Point2 u, double t, double previous,
                                    bool first) {
  std::optional<AxisWarning> stop;
  for (int end = 0; end < 2; ++end) {
    const Point2 e = end == 0 ? in.a : in.b;
    AxisWarning w{AxisWarning::EndReachesPulley, -1, {}, end, t, t};
    if (first) {
      w.pulley = pulley_At(in.pulleys, e + t * u);
    } else {
      const Reach r = point_Reach(in.pulleys, e + previous * u, u, t - previous);
      if (std::abs(r.t) <= std::abs(t - previous)) {
        w.limit = previous + r.t;
        w.pulley = r.pulley;
      }
    }
    if (!w.pulley) continue;
    if (!stop || std::abs(w.limit - previous) < std::abs(stop->limit - previous)) stop = w;
  }
  return stop;
}

}  // namespace

std::vector<double> sweep_Positions(double from, double to, double step) {
  std::vector<double> out;
  const auto count = position_Count(from, to, step);
  if (!count) return out;
  const double sign = to < from ? -1 : 1;
  for (long long k = 0; k < *count; ++k) out.push_back(from + sign * static_cast<double>(k) * step);
  return out;
}

AxisPosition axis_At(const AxisInput& in, Point2 u, double t) {
  AxisPosition p;
  p.at = t;
  const OpenPath path = open_Path(in.pulleys, in.a + t * u, in.b + t * u);
  for (const SpanPath& s : path.spans) {
    p.spans.push_back(s.length);
    std::optional<double> f;
    if (in.tension && in.belt.mass && s.length > 0) {
      f = string_Frequency(*in.tension, *in.belt.mass, s.length / 1000);
    }
    p.spanFrequencies.push_back(f);
  }
  const FreeLengths free = free_Lengths(path, in.driver);
  if (in.belt.stiffness && free.fromA > 0 && free.fromB > 0) {
    // Each side of the carriage a spring EA / L to the held motor pulley,
    // the two side by side.
    p.stiffness = *in.belt.stiffness / free.fromA + *in.belt.stiffness / free.fromB;
    if (in.movingMass) p.frequency = std::sqrt(*p.stiffness * 1000 / *in.movingMass) / (2 * dbl_PI);
  }
  return p;
}

AxisDesign design_Axis(const AxisInput& in) {
  AxisDesign d;
  d.refusal = refusal_Of(in);
  if (d.refusal.reason != AxisRefusal::None) return d;
  d.path = open_Path(in.pulleys, in.a, in.b);
  d.length = d.path.length;
  d.lengthToBuy = d.length + 2 * in.allowance;
  if (in.belt.pitch) {
    const double count = d.lengthToBuy / *in.belt.pitch;
    d.teeth = static_cast<long long>(is_Whole_Count(count) ? std::round(count) : std::ceil(count));
  }
  d.pulleys = pulley_Figures(in, d.path);
  const auto driver = static_cast<size_t>(in.driver);  // one of the drive's: not refused
  d.travelPerTurn = 2 * dbl_PI * in.pulleys[driver].r;
  span_Warnings(in.pulleys, d.path, d.warnings);
  const AxisPulley& motor = d.pulleys[driver];
  // Less than the least by more than round-off: 12 teeth half wrapped at a
  // pitch of 1.2 come out as 5.9999999999999991 in mesh.
  if (motor.teethInMesh && *motor.teethInMesh < kMinTeethInMesh - 1e-9) {
    d.warnings.push_back(
        {AxisWarning::FewTeethInMesh, -1, driver, -1, *motor.teethInMesh, kMinTeethInMesh});
  }
  const Point2 u = in.sweep ? in.travel / norm(in.travel) : Point2{1, 0};
  const std::vector<double> ts =
      in.sweep ? sweep_Positions(in.from, in.to, in.step) : std::vector<double>{0};
  for (size_t i = 0; i < ts.size(); ++i) {
    if (const auto stop = end_Stop(in, u, ts[i], i > 0 ? ts[i - 1] : ts[i], i == 0)) {
      d.warnings.push_back(*stop);
      break;
    }
    d.positions.push_back(axis_At(in, u, ts[i]));
  }
  return d;
}

}  // namespace kelmo
