#include "files/drive_settings.h"

#include <algorithm>
#include <cmath>

#include "geometry/timing.h"

namespace kelmo {

double drive_Number(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : NAN;
}

kelmo::DriveLoad drive_Load(const DriveSettings& s, int count, bool pitched) {
  kelmo::DriveLoad load;
  load.driver = s.driver - 1;
  load.clockwise = s.clockwise;
  load.rpm = drive_Number(s.rpm);
  load.powerKw = drive_Number(s.power);
  load.tension = drive_Number(s.tension);
  const BeltKind unnamed = pitched ? BeltKind::Timing : BeltKind::Flat;
  load.kind = s.kind.isEmpty() ? unnamed : kind_From(s.kind.toStdString()).value_or(BeltKind::Flat);
  load.mu = s.mu.trimmed().isEmpty() ? kelmo::kDefaultMu : drive_Number(s.mu);
  load.grooveDeg = s.groove.trimmed().isEmpty() ? kelmo::kDefaultGrooveDeg : drive_Number(s.groove);
  if (!s.mass.trimmed().isEmpty()) load.mass = drive_Number(s.mass);
  bool anyShare = false;
  for (const QString& t : s.shares) anyShare = anyShare || !t.trimmed().isEmpty();
  if (anyShare) {
    for (int k = 0; k < count; ++k) {
      const QString t =
          k < static_cast<int>(s.shares.size()) ? s.shares[static_cast<size_t>(k)] : QString();
      load.share.push_back(t.trimmed().isEmpty() ? 0 : drive_Number(t));
    }
  }
  return load;
}

std::vector<bool> idlers_Of(const DriveSettings& s, int count) {
  if (s.driver < 1 || s.driver > count) return {};
  const kelmo::DriveLoad load = drive_Load(s, count, false);
  std::vector<bool> idler(static_cast<size_t>(count), true);
  idler[static_cast<size_t>(s.driver - 1)] = false;
  if (load.share.empty()) {
    idler[static_cast<size_t>(s.driver == 2 ? 0 : 1)] = false;
  } else {
    for (int k = 0; k < count; ++k) {
      if (load.share[static_cast<size_t>(k)] != 0) idler[static_cast<size_t>(k)] = false;
    }
  }
  return idler;
}

kelmo::DesignRules design_Rules(const DesignSettings& s, int count, std::optional<double> pitch) {
  kelmo::DesignRules rules;
  if (pitch) {
    for (const BeltPitch& b : belt_Pitches()) {
      if (b.pitch == *pitch && (!rules.minTeeth || b.minTeeth < *rules.minTeeth)) {
        rules.minTeeth = b.minTeeth;
      }
    }
  } else if (const int i = belt_Pitch_Index(s.beltType.toStdString()); i >= 0) {
    rules.minTeeth = belt_Pitches()[static_cast<size_t>(i)].minTeeth;
  }
  rules.smooth.assign(static_cast<size_t>(std::max(count, 0)), false);
  for (const int k : s.smooth) {
    if (k >= 1 && k <= count) rules.smooth[static_cast<size_t>(k - 1)] = true;
  }
  rules.idler = idlers_Of(s.drive, count);
  const double wrap = drive_Number(s.minIdlerWrap);
  if (std::isfinite(wrap) && wrap >= 0) rules.minIdlerWrapDeg = wrap;
  return rules;
}

}  // namespace kelmo
