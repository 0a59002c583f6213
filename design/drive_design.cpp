#include "design/drive_design.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/timing.h"

namespace kelmo {

namespace {

double degrees(double radians) { return radians * 180 / dbl_PI; }

// The pulley that limits the drive: fewest teeth in mesh, or smallest wrap.
int limiting_Pulley(const BeltPath& path, bool teeth) {
  int worst = -1;
  for (int i = 0; i < static_cast<int>(path.arcs.size()); ++i) {
    if (!path.arcs[i].fits) continue;
    const auto measure = [&](int k) { return teeth ? path.arcs[k].length : path.arcs[k].wrap; };
    if (worst < 0 || measure(i) < measure(worst)) worst = i;
  }
  return worst;
}

}  // namespace

DriveDesign design_Drive(const Drive& drive, std::optional<double> pitch) {
  DriveDesign d;
  d.path = belt_Path(drive);
  if (pitch && std::isfinite(*pitch)) d.pitch = pitch;
  const int n = drive.count();
  if (d.pitch) {
    d.beltTeeth = teeth_Of(d.path.total, *d.pitch);
    d.beltTeethWhole = is_Whole_Count(d.beltTeeth);
  }
  d.limiting = limiting_Pulley(d.path, d.pitch.has_value());
  if (d.limiting >= 0) {
    const ArcPath& a = d.path.arcs[d.limiting];
    if (d.pitch && a.length / *d.pitch < kMinTeethInMesh) {
      d.limitingWarned = true;
      d.warnings.push_back(
          {Warning::FewTeethInMesh, d.limiting, a.length / *d.pitch, kMinTeethInMesh, {}});
    }
    if (!d.pitch && degrees(a.wrap) < kMinWrapDeg) {
      d.limitingWarned = true;
      d.warnings.push_back({Warning::SmallWrap, d.limiting, degrees(a.wrap), kMinWrapDeg, {}});
    }
  }
  bool notWhole = false;
  for (int i = 0; i < n; ++i) {
    const ArcPath& a = d.path.arcs[i];
    PulleyFigures f;
    f.fits = a.fits;
    f.wrapDeg = degrees(a.wrap);
    f.arcLength = a.length;
    if (d.pitch) {
      f.teeth = pulley_Teeth(drive.R[i], *d.pitch);
      f.teethInMesh = a.length / *d.pitch;
      f.teethWhole = is_Whole_Count(f.teeth);
      notWhole = notWhole || (a.fits && !f.teethWhole);
    }
    d.pulleys.push_back(f);
  }
  Warning leftOut{Warning::SegmentsLeftOut, -1, 0, 0, {}};
  for (int i = 0; i < n; ++i) {
    if (!d.path.spans[i].fits) leftOut.segments.push_back(i);
  }
  if (!leftOut.segments.empty()) d.warnings.push_back(leftOut);
  if (notWhole) d.warnings.push_back({Warning::TeethNotWhole, -1, 0, 0, {}});
  if (!std::isfinite(d.path.total)) d.warnings.push_back({Warning::NotFinite, -1, 0, 0, {}});
  return d;
}

}  // namespace kelmo
