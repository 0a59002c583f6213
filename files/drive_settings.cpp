#include "files/drive_settings.h"

#include <cmath>

#include "design/design_rules.h"

namespace kelmo {

double drive_Number(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : NAN;
}

DriveLoad drive_Load(const DriveSettings& s, int count, bool pitched) {
  DriveLoad load;
  load.driver = s.driver - 1;
  load.clockwise = s.clockwise;
  load.rpm = drive_Number(s.rpm);
  load.powerKw = drive_Number(s.power);
  load.tension = drive_Number(s.tension);
  const BeltKind unnamed = pitched ? BeltKind::Timing : BeltKind::Flat;
  load.kind = s.kind.isEmpty() ? unnamed : kind_From(s.kind.toStdString()).value_or(BeltKind::Flat);
  load.mu = s.mu.trimmed().isEmpty() ? kDefaultMu : drive_Number(s.mu);
  load.grooveDeg = s.groove.trimmed().isEmpty() ? kDefaultGrooveDeg : drive_Number(s.groove);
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
  return idlers_Of(drive_Load(s, count, false), count);
}

DesignRules design_Rules(const DesignSettings& s, int count, std::optional<double> pitch) {
  RuleFacts facts;
  facts.beltType = s.beltType.toStdString();
  facts.pitch = pitch;
  facts.smooth = s.smooth;
  facts.idler = idlers_Of(s.drive, count);
  facts.minIdlerWrapDeg = drive_Number(s.minIdlerWrap);
  return design_Rules(facts, count);
}

}  // namespace kelmo
