#include "design/drive_design.h"

#include <algorithm>
#include <cmath>

#include "design/sizing.h"
#include "geometry/angles.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"

namespace kelmo {

namespace {

double degrees(double radians) { return radians * 180 / dbl_PI; }

// Below a rule's least by more than the rounding of the figure: a wrap of
// exactly 120° comes out as 119.99999999999997, the 6 teeth in mesh of a
// 12-tooth pulley at some pitches as 5.9999999999999991.
bool below(double value, double least) { return value < least - 1e-9; }

// The pulley that limits the drive: fewest teeth in mesh, or smallest wrap,
// among those `candidate` allows.
PulleyNumber limiting_Pulley(const BeltPath& path, bool teeth, const std::vector<bool>& candidate) {
  PulleyNumber worst;
  for (size_t i = 0; i < path.arcs.size(); ++i) {
    if (!path.arcs[i].fits || !candidate[i]) continue;
    const auto measure = [&](size_t k) { return teeth ? path.arcs[k].length : path.arcs[k].wrap; };
    if (!worst || measure(i) < measure(*worst)) worst = i;
  }
  return worst;
}

// Whether two straight pieces cross each other (not merely meet at an end).
bool pieces_Cross(Point2 a, Point2 b, Point2 c, Point2 d) {
  const auto side = [](Point2 p, Point2 q, Point2 r) {
    const double v = cross(q - p, r - p);
    return (v > 0) - (v < 0);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Spans through other pulleys, spans that cross unmarked, an odd number of
// crossed segments.
void interference(const Drive& drive, const BeltPath& path, std::vector<Warning>& out) {
  const int n = drive.count();
  int crossed = 0;
  for (int i = 0; i < n; ++i) {
    const SpanPath& s = path.spans[static_cast<size_t>(i)];
    if (!s.fits) continue;
    crossed += s.crossed ? 1 : 0;
    for (size_t k = 0; k < drive.size(); ++k) {
      const PulleyNumber other = k;
      if (other == i || other == next_Index(i, n)) continue;
      const Circle c = drive.circle(k);
      if (const auto d = span_Through(s, c)) {
        out.push_back({Warning::SpanThroughPulley, k, *d, c.radius, {i}});
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // neighbours round the loop
      const SpanPath& a = path.spans[static_cast<size_t>(i)];
      const SpanPath& b = path.spans[static_cast<size_t>(j)];
      // Two crossed spans cross by their marks; a crossed one and an open one do not.
      if (!a.fits || !b.fits || (a.crossed && b.crossed)) continue;
      if (pieces_Cross(a.onStart, a.onEnd, b.onStart, b.onEnd)) {
        out.push_back({Warning::SpansCross, {}, a.crossed || b.crossed ? 1.0 : 0.0, 0, {i, j}});
      }
    }
  }
  if (crossed % 2 != 0) out.push_back({Warning::OddCrossings, {}, double(crossed), 0, {}});
}

// Each powered pulley below the belt's least engagement: too few teeth in
// mesh with a pitch, too small a wrap without.
void engagement(DriveDesign& d, const std::vector<bool>& powered) {
  for (size_t i = 0; i < d.pulleys.size(); ++i) {
    const PulleyFigures& f = d.pulleys[i];
    if (!f.fits || !powered[i]) continue;
    bool warned = false;
    if (d.pitch && below(f.teethInMesh, kMinTeethInMesh)) {
      d.warnings.push_back({Warning::FewTeethInMesh, i, f.teethInMesh, kMinTeethInMesh, {}});
      warned = true;
    }
    if (!d.pitch && below(f.wrapDeg, kMinWrapDeg)) {
      d.warnings.push_back({Warning::SmallWrap, i, f.wrapDeg, kMinWrapDeg, {}});
      warned = true;
    }
    if (warned && d.limiting == i) d.limitingWarned = true;
  }
}

// The pulleys the design rules warn of: an idler of too small a wrap, a
// toothed pulley below the least teeth.
void rule_Warnings(DriveDesign& d, const DesignRules& rules) {
  for (size_t i = 0; i < d.pulleys.size(); ++i) {
    const PulleyFigures& f = d.pulleys[i];
    if (f.idler && f.fits && below(f.wrapDeg, rules.minIdlerWrapDeg)) {
      d.warnings.push_back({Warning::IdlerWrap, i, f.wrapDeg, rules.minIdlerWrapDeg, {}});
    }
  }
  if (d.pitch && rules.minTeeth) {
    for (size_t i = 0; i < d.pulleys.size(); ++i) {
      const PulleyFigures& f = d.pulleys[i];
      // Rounded as the table shows it: 11.9995 counts as 12.
      if (!f.smooth && std::round(f.teeth * 1000) / 1000 < *rules.minTeeth) {
        d.warnings.push_back({Warning::BelowMinTeeth, i, f.teeth, *rules.minTeeth, {}});
      }
    }
  }
}

}  // namespace

std::vector<bool> back_Pulleys(const BeltPath& path) {
  // Going once round, the belt turns a whole turn more one way than the
  // other: the pulleys it wraps the other way have its back on them.
  double clockwise = 0, counter = 0;
  for (const ArcPath& a : path.arcs) {
    if (a.fits) (a.clockwise ? clockwise : counter) += a.wrap;
  }
  std::vector<bool> back(path.arcs.size(), false);
  // A figure of eight turns as much each way: no side is the back.
  if (!(std::abs(clockwise - counter) > dbl_PI)) return back;
  for (size_t i = 0; i < path.arcs.size(); ++i) {
    back[i] = path.arcs[i].fits && path.arcs[i].clockwise != (clockwise > counter);
  }
  return back;
}

DriveDesign design_Drive(const Drive& drive, std::optional<double> pitch,
                         const DesignRules& rules) {
  DriveDesign d;
  d.path = belt_Path(drive);
  if (pitch && std::isfinite(*pitch)) d.pitch = pitch;
  const size_t n = drive.size();
  const auto at = [](const std::vector<bool>& v, size_t i) { return i < v.size() && v[i]; };
  const std::vector<bool> idler = rules.idler.empty() ? back_Pulleys(d.path) : rules.idler;
  if (d.pitch) {
    d.beltTeeth = teeth_Of(d.path.total, *d.pitch);
    d.beltTeethWhole = is_Whole_Count(d.beltTeeth);
  }
  bool notWhole = false;
  const std::vector<bool> back = back_Pulleys(drive, d.path);
  for (size_t i = 0; i < n; ++i) {
    const ArcPath& a = d.path.arcs[i];
    PulleyFigures f;
    f.fits = a.fits;
    f.back = at(back, i);
    f.smooth = at(rules.smooth, i);
    // A smooth pulley takes no power whatever the settings say.
    f.idler = f.smooth || at(idler, i);
    f.wrapDeg = degrees(a.wrap);
    f.arcLength = a.length;
    if (d.pitch && !f.smooth) {
      f.teeth = pulley_Teeth(drive[i].r, *d.pitch);
      f.teethInMesh = a.length / *d.pitch;
      f.teethWhole = is_Whole_Count(f.teeth);
      notWhole = notWhole || (a.fits && !f.teethWhole);
    }
    d.pulleys.push_back(f);
  }
  std::vector<bool> powered(n), toothed(n);
  bool anyPowered = false;
  for (size_t i = 0; i < n; ++i) {
    const PulleyFigures& f = d.pulleys[i];
    toothed[i] = !f.smooth;
    powered[i] = !f.smooth && !f.idler;
    anyPowered = anyPowered || (powered[i] && f.fits);
  }
  d.limiting = limiting_Pulley(d.path, d.pitch.has_value(), anyPowered ? powered : toothed);
  engagement(d, powered);
  Warning leftOut{Warning::SegmentsLeftOut, {}, 0, 0, {}};
  for (int i = 0; i < drive.count(); ++i) {
    if (!d.path.spans[i].fits) leftOut.segments.push_back(i);
  }
  if (!leftOut.segments.empty()) d.warnings.push_back(leftOut);
  if (notWhole) d.warnings.push_back({Warning::TeethNotWhole, {}, 0, 0, {}});
  interference(drive, d.path, d.warnings);
  rule_Warnings(d, rules);
  if (!std::isfinite(d.path.total)) d.warnings.push_back({Warning::NotFinite, {}, 0, 0, {}});
  return d;
}

}  // namespace kelmo
