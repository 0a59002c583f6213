// kelmo-belt drive: speeds, tensions and shaft loads of a layout's drive.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/commands.h"
#include "cli/options.h"
#include "design/drive_analysis.h"
#include "design/drive_design.h"
#include "design/sizing.h"
#include "files/belt_dxf.h"
#include "files/cp932.h"
#include "files/drive_settings.h"
#include "files/profile_file.h"
#include "files/sizing_settings.h"
#include "geometry/number_text.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

QJsonValue finite(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); }

QString sense(bool clockwise) { return clockwise ? QStringLiteral("cw") : QStringLiteral("ccw"); }

void print_Json(const DriveAnalysis& a, const std::vector<Warning>& warnings, int n, Out& o) {
  QJsonArray pulleys, segments;
  for (int k = 0; k < n; ++k) {
    const PulleyLoad& p = a.pulleys[static_cast<size_t>(k)];
    pulleys.append(QJsonObject{
        {"pulley", k + 1},
        {"rpm", p.rpm},
        {"direction", sense(p.clockwise)},
        {"torque", p.torque},
        {"share", p.pull},
        {"hubLoad",
         QJsonObject{{"x", p.hubLoad.x}, {"y", p.hubLoad.y}, {"magnitude", p.hubMagnitude}}}});
    const SpanLoad& s = a.spans[static_cast<size_t>(k)];
    segments.append(QJsonObject{{"from", k + 1},
                                {"to", next_Index(k, n) + 1},
                                {"tension", s.tension},
                                {"frequency", s.frequency ? finite(*s.frequency) : QJsonValue()}});
  }
  const QJsonObject top{
      {"beltSpeed", a.beltSpeed},
      {"effectivePull", a.effectivePull},
      {"minimumTension", a.minimumTension ? finite(*a.minimumTension) : QJsonValue()},
      {"minimumPulley", a.minimumPulley ? QJsonValue(a.minimumPulley.shown()) : QJsonValue()},
      {"units", units_Json()},
      {"pulleys", pulleys},
      {"segments", segments},
      {"warnings", warnings_Json(warnings)}};
  o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
}

void print_Table(const DriveAnalysis& a, int n, Out& o) {
  o.print(QStringLiteral("ベルト速度(m/s)\t%1").arg(num(a.beltSpeed)));
  o.print(QStringLiteral("有効張力(N)\t%1").arg(num(a.effectivePull)));
  if (a.minimumTension) {
    o.print(
        QStringLiteral("滑らない最小初張力(N)\t%1\tプーリ%2")
            .arg(std::isfinite(*a.minimumTension) ? num(*a.minimumTension) : QStringLiteral("－"))
            .arg(a.minimumPulley.shown()));
  }
  o.print(QStringLiteral("プーリ\t回転数(rpm)\t回転方向\tトルク(N·m)\t軸荷重(N)\t荷重の方向(°)"));
  for (int k = 0; k < n; ++k) {
    const PulleyLoad& p = a.pulleys[static_cast<size_t>(k)];
    o.print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                .arg(k + 1)
                .arg(num(p.rpm),
                     p.clockwise ? QStringLiteral("時計回り") : QStringLiteral("反時計回り"),
                     num(p.torque), num(p.hubMagnitude), num(p.hubDirectionDeg)));
  }
  o.print(QStringLiteral("区間\t張力(N)\t固有振動数(Hz)"));
  for (int i = 0; i < n; ++i) {
    const SpanLoad& s = a.spans[static_cast<size_t>(i)];
    o.print(QStringLiteral("%1→%2\t%3\t%4")
                .arg(i + 1)
                .arg(next_Index(i, n) + 1)
                .arg(num(s.tension), s.frequency ? num(*s.frequency) : QStringLiteral("－")));
  }
}

// With no tension typed, a layout whose sizing names a profile takes the
// sizing's installation tension, as the design window and the datasheet do.
std::optional<DriveLoad> sized_Load(const Layout& layout, const DriveSettings& settings,
                                    const DesignedDrive& designed) {
  if (!settings.tension.trimmed().isEmpty() || layout.design.sizing.profile.trimmed().isEmpty()) {
    return std::nullopt;
  }
  const SizingRead read = sizing_Input(layout.design.sizing);
  if (read.problem != SizingRead::None) return std::nullopt;
  const bool pitched = designed.pitch && std::isfinite(*designed.pitch);
  const Sizing z = size_Drive(designed.drive, designed.design,
                              drive_Load(settings, designed.drive.count(), pitched), read.input,
                              belt_Profiles(profiles_File(), nullptr));
  if (z.reason != Sizing::None) return std::nullopt;
  return z.installed;
}

}  // namespace

int run_Drive(const Layout& layout, const DriveSettings& settings, bool json, const QString& dxf,
              Out& o) {
  const auto designed = designed_Drive(layout, settings, o);
  if (!designed) return kRefused;
  const Drive* const d = &designed->drive;
  const std::optional<double>& pitch = designed->pitch;
  const DriveDesign& design = designed->design;
  const int n = d->count();
  const std::optional<DriveLoad> sized = sized_Load(layout, settings, *designed);
  const DriveLoad load = sized ? *sized : drive_Load(settings, n, pitch && std::isfinite(*pitch));
  if (sized) {
    o.say(kelmo::tr("初張力は、ベルトの選定の初張力 %1 N（なじみ後、全本数）を使います。")
              .arg(num(load.tension)));
  }
  const DriveAnalysis a = analyse_Drive(*d, design.path, load);
  if (a.reason != DriveAnalysis::None) {
    o.say(msg::analysis_Problem(a));
    const bool layoutFault = a.reason == DriveAnalysis::NotClosed ||
                             a.reason == DriveAnalysis::OddCrossings ||
                             a.reason == DriveAnalysis::ZeroRadius;
    return layoutFault ? kRefused : kUsage;
  }
  std::vector<Warning> all = design.warnings;
  all.insert(all.end(), a.warnings.begin(), a.warnings.end());
  const std::vector<Warning> told = warn(all, n, o);
  // With the drawing on standard output, nothing else goes there.
  if (dxf == "-") {
  } else if (json) {
    print_Json(a, told, n, o);
  } else {
    print_Table(a, n, o);
  }
  if (!dxf.isEmpty()) {
    const int rc = put_Output(dxf, *cp932_Lines(belt_Dxf_Lines(*d, design.path, &a.pulleys)), o);
    if (rc != kDone) return rc;
  }
  // A drive that slips or has a slack span cannot run as given.
  return a.runs() ? kDone : kRefused;
}

int drive_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  DriveSettings s = layout.design.drive;
  if (const auto problem = drive_Settings(p, static_cast<int>(layout.rows.size()), s)) {
    return fail(o, *problem);
  }
  const std::optional<double> pitch = layout_Pitch(layout.design);
  const DriveLoad load =
      drive_Load(s, static_cast<int>(layout.rows.size()), pitch && std::isfinite(*pitch));
  if (p.isSet("groove") && load.kind != BeltKind::V) {
    o.say(kelmo::tr("注意: --groove は V ベルトにだけ使います。この指定は使いません。"));
  }
  if (p.isSet("mu") && load.kind == BeltKind::Timing) {
    o.say(kelmo::tr("注意: --mu は歯付きベルトには使いません。この指定は使いません。"));
  }
  return run_Drive(layout, s, p.isSet("json"), p.value("dxf"), o);
}

}  // namespace kelmo
