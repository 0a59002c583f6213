// kelmo-belt size: the belts or width a drive needs, its pulleys' diameters
// and the values to set at installation.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/options.h"
#include "cli/sizing_commands.h"
#include "design/drive_design.h"
#include "design/sizing.h"
#include "files/drive_settings.h"
#include "files/profile_file.h"
#include "files/sizing_settings.h"
#include "geometry/number_text.h"
#include "messages/messages.h"
#include "messages/sizing_messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

QJsonValue finite(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); }

QJsonArray sizing_Warnings_Json(const Sizing& s) {
  // The messages as written, so that the answer is the same in every locale.
  const TextsAsWritten asWritten;
  QJsonArray out;
  for (const SizingWarning& w : s.warnings) {
    QJsonObject o{{"kind", warning_Name(w.kind)},
                  {"value", finite(w.value)},
                  {"limit", finite(w.limit)},
                  {"message", msg::sizing_Warning(w)}};
    if (w.pulley) o["pulley"] = w.pulley.shown();
    if (!w.next.empty()) o["next"] = QString::fromStdString(w.next);
    out.append(o);
  }
  return out;
}

QJsonObject sizing_Units() {
  QJsonObject units = units_Json();
  // A margin is a fraction: 0.25 is 25 % above the need.
  units["margin"] = QStringLiteral("fraction");
  return units;
}

// A drive that cannot be sized, for programs: why, and the figure.
void print_Refusal_Json(const Sizing& s, Out& o) {
  QJsonObject top{{"profile", QString::fromStdString(s.profile)},
                  {"refused", s.reason == Sizing::NoCapacity ? "noCapacity" : "tooLarge"},
                  {"beltSpeed", finite(s.analysis.beltSpeed)},
                  {"units", sizing_Units()}};
  if (s.reason == Sizing::NoCapacity && s.limiting) top["pulley"] = s.limiting.shown();
  if (s.reason == Sizing::TooLarge) {
    top[s.kind == BeltKind::V ? "beltsNeeded" : "widthNeeded"] = finite(s.need);
  }
  o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
}

void print_Json(const Sizing& s, double serviceFactor, const QJsonArray& designWarnings, Out& o) {
  const int n = static_cast<int>(s.pulleys.size());
  QJsonArray pulleys, spans;
  for (int k = 0; k < n; ++k) {
    const SizedPulley& p = s.pulleys[static_cast<size_t>(k)];
    pulleys.append(QJsonObject{{"pulley", k + 1},
                               {"pitchDiameter", p.pitchDiameter},
                               {"outsideDiameter", p.outsideDiameter},
                               {"back", p.back},
                               {"shaftLoadRest", finite(p.shaftLoadRest)},
                               {"shaftLoadRunning", finite(p.shaftLoadRunning)}});
  }
  const Installation& in = s.installation;
  for (const SpanInstallation& sp : in.spans) {
    spans.append(QJsonObject{{"from", sp.segment + 1},
                             {"to", next_Index(sp.segment, n) + 1},
                             {"frequencyNew", finite(sp.frequencyNew)},
                             {"frequencyRunIn", finite(sp.frequencyRunIn)}});
  }
  QJsonObject top{
      {"designPower", s.designPower},
      {"serviceFactor", serviceFactor},
      {"units", sizing_Units()},
      {"profile", QString::fromStdString(s.profile)},
      {"typical", true},
      {"ratingEstimated", s.ratingEstimated},
      {"margin", finite(s.margin)},
      {"pulleys", pulleys},
      {"installation", QJsonObject{{"tensionNew", finite(in.tensionNew)},
                                   {"tensionRunIn", finite(in.tensionRunIn)},
                                   {"deflectionSpan", in.deflectionSpan + 1},
                                   {"deflection", finite(in.deflection)},
                                   {"deflectionForce", finite(in.deflectionForce)},
                                   {"deflectionForceRunIn", finite(in.deflectionForceRunIn)},
                                   {"spans", spans}}}};
  if (s.ribbed) {
    // Ribs, not belts: the least count made that carries the design power.
    top["ribs"] = s.belts;
    top["ribsNeeded"] = s.beltsNeeded;
    top["powerPerRib"] = finite(s.powerPerBelt);
    top["estimate"] = s.ratingEstimated;
    top["grooveMu"] = s.grooveMu;
    top["backMu"] = s.backMu;
  } else if (s.kind == BeltKind::V) {
    top["beltsNeeded"] = s.beltsNeeded;
    top["belts"] = s.belts;
    top["powerPerBelt"] = finite(s.powerPerBelt);
  } else {
    top["width"] = finite(s.width);
    top["widthNeeded"] = finite(s.widthNeeded);
  }
  QJsonArray warnings = designWarnings;
  for (const QJsonValue& w : sizing_Warnings_Json(s)) warnings.append(w);
  top["warnings"] = warnings;
  o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
}

void print_Table(const Sizing& s, double serviceFactor, Out& o) {
  o.print(
      QStringLiteral("設計動力(kW)\t%1\t使用係数\t%2").arg(num(s.designPower), num(serviceFactor)));
  o.print(QStringLiteral("断面・歯形\t%1").arg(QString::fromStdString(s.profile)));
  if (s.ratingEstimated) o.print(QStringLiteral("定格\t推定値（公表の定格表で確かめていない）"));
  if (s.ribbed) {
    o.print(QStringLiteral("リブ数\t%1\t必要なリブ数\t%2\t1リブあたり(kW)\t%3")
                .arg(s.belts)
                .arg(s.beltsNeeded)
                .arg(num(s.powerPerBelt)));
    o.print(QStringLiteral("摩擦係数\t溝\t%1\t背面\t%2").arg(num(s.grooveMu), num(s.backMu)));
  } else if (s.kind == BeltKind::V) {
    o.print(QStringLiteral("必要本数\t%1\t1本あたり(kW)\t%2")
                .arg(s.beltsNeeded)
                .arg(num(s.powerPerBelt)));
  } else {
    o.print(QStringLiteral("幅(mm)\t%1\t必要な幅(mm)\t%2").arg(num(s.width), num(s.widthNeeded)));
  }
  o.print(QStringLiteral("余裕\t%1").arg(num(s.margin)));
  o.print(QStringLiteral("プーリ\tピッチ径(mm)\t外径(mm)\t静止時の軸荷重(N)\t運転時の軸荷重(N)"));
  for (size_t k = 0; k < s.pulleys.size(); ++k) {
    const SizedPulley& p = s.pulleys[k];
    o.print(QStringLiteral("%1\t%2\t%3\t%4\t%5")
                .arg(k + 1)
                .arg(num(p.pitchDiameter), num(p.outsideDiameter), num(p.shaftLoadRest),
                     num(p.shaftLoadRunning)));
  }
  // The pulleys the belt wraps with its back: smooth, by the flat-back rules.
  QStringList back;
  for (size_t k = 0; k < s.pulleys.size(); ++k) {
    if (s.pulleys[k].back) back << QString::number(k + 1);
  }
  if (!back.isEmpty()) o.print(QStringLiteral("背面プーリ\t") + back.join(QLatin1Char('\t')));
  const Installation& in = s.installation;
  o.print(QStringLiteral("初張力(N/本)\t新品\t%1\tなじみ後\t%2")
              .arg(num(in.tensionNew), num(in.tensionRunIn)));
  o.print(QStringLiteral("たわみ(mm)\t%1\tたわみ荷重(N)\t%2")
              .arg(num(in.deflection), num(in.deflectionForce)));
  o.print(QStringLiteral("区間\t振動数・新品(Hz)\t振動数・なじみ後(Hz)"));
  const int n = static_cast<int>(in.spans.size());
  for (const SpanInstallation& sp : in.spans) {
    o.print(QStringLiteral("%1→%2\t%3\t%4")
                .arg(sp.segment + 1)
                .arg(next_Index(sp.segment, n) + 1)
                .arg(num(sp.frequencyNew), num(sp.frequencyRunIn)));
  }
}

}  // namespace

std::optional<QString> sizing_Options(const QCommandLineParser& p, SizingSettings& s, Out& o) {
  if (const auto conflict = service_Factor_Conflict(p)) return conflict;
  const bool table = p.isSet("duty") || p.isSet("hours");
  if (p.isSet("belt-count") && p.isSet("belts")) {
    return kelmo::tr("--belt-count と --belts は一緒に使えません。--belt-count にしてください。");
  }
  // The file's own factor would hide the table asked for, and the other way round.
  if (table) s.serviceFactor.clear();
  if (p.isSet("service-factor")) {
    s.duty.clear();
    s.hours.clear();
  }
  if (p.isSet("belts")) {
    o.say(
        kelmo::tr("--belts N（ベルトの本数）は --belt-count N になりました。--belts "
                  "は次の版から標準ベルトのファイルだけを指します。"));
  }
  const std::pair<const char*, QString*> options[] = {
      {"profile", &s.profile}, {"service-factor", &s.serviceFactor},
      {"duty", &s.duty},       {"hours", &s.hours},
      {"width", &s.width},     {"belt-count", &s.belts},
      {"belts", &s.belts}};
  for (auto [name, field] : options) {
    if (p.isSet(name)) *field = p.value(name);
  }
  return std::nullopt;
}

int run_Size(const Layout& layout, const DriveSettings& settings, const SizingSettings& sizing,
             bool json, Out& o, const UserLists& lists) {
  const SizingRead read = sizing_Input(sizing);
  if (read.problem != SizingRead::None) {
    o.say(msg::sizing_Input_Problem(read.problem));
    return kUsage;
  }
  const auto designed = designed_Drive(layout, settings, o);
  if (!designed) return kRefused;
  const Drive* const d = &designed->drive;
  const std::optional<double>& pitch = designed->pitch;
  const DriveDesign& design = designed->design;
  QStringList problems;
  const Profiles profiles = belt_Profiles(lists.profiles, &problems);
  if (told_Lists(lists, problems, o)) return kUsage;
  const DriveLoad load = drive_Load(settings, d->count(), pitch && std::isfinite(*pitch));
  const Sizing s = size_Drive(*d, design, load, read.input, profiles);
  if (s.reason != Sizing::None) {
    o.say(msg::sizing_Problem(s));
    if (cannot_Size(s.reason)) {
      if (json) print_Refusal_Json(s, o);
      return kRefused;
    }
    const bool layoutFault =
        s.reason == Sizing::Analysis && (s.analysis.reason == DriveAnalysis::NotClosed ||
                                         s.analysis.reason == DriveAnalysis::OddCrossings ||
                                         s.analysis.reason == DriveAnalysis::ZeroRadius);
    return layoutFault ? kRefused : kUsage;
  }
  // The sizing tells of a toothed pulley below the profile's least itself.
  std::vector<Warning> designWarnings;
  for (const Warning& w : design.warnings) {
    if (!(w.kind == Warning::BelowMinTeeth && s.kind == BeltKind::Timing)) {
      designWarnings.push_back(w);
    }
  }
  const std::vector<Warning> told = warn(designWarnings, d->count(), o);
  for (const SizingWarning& w : s.warnings) o.say(msg::sizing_Warning(w));
  o.say(msg::sizing_Typical());
  if (s.ribbed && s.ratingEstimated) o.say(msg::ribbed_Estimate());
  if (json) {
    print_Json(s, read.input.serviceFactor, warnings_Json(told), o);
  } else {
    print_Table(s, read.input.serviceFactor, o);
  }
  return kDone;
}

int size_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  DriveSettings s = layout.design.drive;
  if (const auto problem = drive_Settings(p, static_cast<int>(layout.rows.size()), s)) {
    return fail(o, *problem);
  }
  SizingSettings sizing = layout.design.sizing;
  if (const auto problem = sizing_Options(p, sizing, o)) return fail(o, *problem);
  UserLists lists;
  if (const auto problem = user_Lists(p, lists)) return fail(o, *problem);
  return run_Size(layout, s, sizing, p.isSet("json"), o, lists);
}

}  // namespace kelmo
