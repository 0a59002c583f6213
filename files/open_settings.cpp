#include "files/open_settings.h"

#include <QStringList>
#include <cmath>

namespace kelmo {

std::vector<std::pair<const char*, QString*>> open_Fields(OpenSettings& s) {
  return {{"ends", &s.ends},       {"allowance", &s.allowance},
          {"travel", &s.travel},   {"from", &s.from},
          {"to", &s.to},           {"step", &s.step},
          {"mass", &s.mass},       {"driver", &s.driver},
          {"profile", &s.profile}, {"width", &s.width},
          {"tension", &s.tension}};
}

std::optional<std::vector<double>> number_List(const QString& text, int count) {
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != count) return std::nullopt;
  std::vector<double> out;
  for (const QString& p : parts) {
    bool ok = false;
    const double v = p.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    out.push_back(v);
  }
  return out;
}

QJsonObject open_Json(const OpenSettings& s) {
  OpenSettings copy = s;
  return given_Json(open_Fields(copy));
}

}  // namespace kelmo
