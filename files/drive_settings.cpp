#include "files/drive_settings.h"

#include <cmath>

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
  const QString kind = s.kind.isEmpty() ? (pitched ? "timing" : "flat") : s.kind;
  load.kind = kind == "timing" ? kelmo::BeltKind::Timing
              : kind == "v"    ? kelmo::BeltKind::V
                               : kelmo::BeltKind::Flat;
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
