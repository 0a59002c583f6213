#include "files/sizing_settings.h"

#include <cmath>

#include "files/drive_settings.h"
#include "files/layout_file.h"
#include "geometry/belt_fit.h"
#include "geometry/number_text.h"

namespace kelmo {

std::vector<std::pair<const char*, QString*>> sizing_Fields(SizingSettings& s) {
  return {{"profile", &s.profile}, {"serviceFactor", &s.serviceFactor},
          {"duty", &s.duty},       {"hours", &s.hours},
          {"width", &s.width},     {"belts", &s.belts},
          {"span", &s.span}};
}

QJsonObject sizing_Json(const SizingSettings& s) {
  SizingSettings copy = s;
  return given_Json(sizing_Fields(copy));
}

namespace {
const QLatin1String kHighTorque("high");
}  // namespace

QString duty_Text(Duty duty, bool highTorque) {
  return QLatin1String(duty_Name(duty)) + (highTorque ? QLatin1Char('/') + kHighTorque : QString());
}

bool read_Duty(const QString& text, Duty& duty, bool& highTorque) {
  const QStringList parts = text.trimmed().toLower().split(QLatin1Char('/'));
  if (parts.size() > 2 || (parts.size() == 2 && parts[1] != kHighTorque && parts[1] != "normal")) {
    return false;
  }
  highTorque = parts.size() == 2 && parts[1] == kHighTorque;
  for (const Duty d : kAllDuties) {
    if (parts[0] == QLatin1String(duty_Name(d))) {
      duty = d;
      return true;
    }
  }
  return false;
}

SizingRead sizing_Input(const SizingSettings& s) {
  SizingRead r;
  r.input.profile = s.profile.trimmed().toStdString();
  if (r.input.profile.empty()) r.problem = SizingRead::NoProfile;
  if (!s.serviceFactor.trimmed().isEmpty()) {
    r.input.serviceFactor = drive_Number(s.serviceFactor);
  } else {
    Duty duty = Duty::Medium;
    bool high = false;
    if (!s.duty.trimmed().isEmpty() && !read_Duty(s.duty, duty, high) && !r.problem) {
      r.problem = SizingRead::BadDuty;
    }
    const double hours = s.hours.trimmed().isEmpty() ? 8 : drive_Number(s.hours);
    if (!(hours >= 0 && hours <= 24) && !r.problem) r.problem = SizingRead::BadHours;
    // Small-pitch timing belts take the makers' higher factor.
    const SyncProfile* sync = find_Sync(builtin_Profiles(), r.input.profile);
    r.input.serviceFactor = service_Factor(duty, high, hours, sync);
    r.fromTable = true;
    r.smallPitch = sync && small_Pitch(*sync);
  }
  if (!s.width.trimmed().isEmpty()) {
    r.input.width = drive_Number(s.width);
    if (!(*r.input.width > 0) && !r.problem) r.problem = SizingRead::BadWidth;
  }
  if (!s.belts.trimmed().isEmpty()) {
    bool ok = false;
    const int n = s.belts.trimmed().toInt(&ok);
    if ((!ok || n < 1 || n > 100) && !r.problem) r.problem = SizingRead::BadBelts;
    r.input.belts = n;
  }
  if (!s.span.trimmed().isEmpty()) {
    bool ok = false;
    const int n = s.span.trimmed().toInt(&ok);
    if ((!ok || n < 1) && !r.problem) r.problem = SizingRead::BadSpan;
    r.input.deflectionSpan = n - 1;
  }
  return r;
}

Layout pair_Layout(const PairCandidate& c, const QString& profile, bool pitched) {
  const auto text = [](double v) { return QString::fromStdString(exact_Num(v)); };
  Layout l;
  l.count = QStringLiteral("2");
  l.rows = {LayoutRow{QStringLiteral("0"), QStringLiteral("0"), text(c.driverDiameter / 2), 0},
            LayoutRow{text(c.center), QStringLiteral("0"), text(c.drivenDiameter / 2), 0}};
  // The centre as a fit writes it: the fewest digits whose belt reads as
  // the pair's belt, so that a stock length reads as itself.
  // (From a centre rounded off, lest the fit find the exact one already reading so.)
  Layout rounded = l;
  rounded.rows[1].x = QString::fromStdString(digits_Num(c.center, 4));
  const FitResult fit = fit_Belt(read_Drive(LayoutTable(rounded), 2), 1, 0, c.beltLength);
  if (fit.status == FitResult::Solved) {
    l.rows[1].x = fit.textX.empty() ? rounded.rows[1].x : QString::fromStdString(fit.textX);
  }
  if (pitched) l.design.beltType = profile;
  l.design.sizing.profile = profile;
  return l;
}

}  // namespace kelmo
