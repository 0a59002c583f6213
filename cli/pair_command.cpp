// kelmo-belt pair: two-pulley drives for a speed ratio and a centre
// distance, from the profile's pulley sizes and stock belts; with a speed
// and a power, each sized and the list ordered by what it needs.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/sizing_commands.h"
#include "design/pair_synthesis.h"
#include "files/drive_settings.h"
#include "files/profile_file.h"
#include "files/sizing_settings.h"
#include "files/stock_file.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "messages/sizing_messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

bool positive(double v) { return v > 0 && std::isfinite(v); }

// The request's numbers read; the message when one is no such number.
std::optional<QString> pair_Design(const PairRequestText& q, PairDesign& d) {
  d.request.ratio = drive_Number(q.ratio);
  d.request.center = drive_Number(q.center);
  if (!positive(d.request.ratio)) {
    return kelmo::tr("--ratio には正の数（駆動側の回転数 ÷ 従動側の回転数）を指定してください。");
  }
  if (!positive(d.request.center)) {
    return kelmo::tr("--distance には正の数（おおよその軸間距離 mm）を指定してください。");
  }
  if (!q.clearance.isEmpty()) {
    d.clearance = drive_Number(q.clearance);
    if (!(d.clearance >= 0) || !std::isfinite(d.clearance)) {
      return kelmo::tr(
          "--clearance には 0 以上の数（プーリの間の最小のすきま mm）を指定してください。");
    }
  }
  const bool sized = !q.rpm.isEmpty() || !q.power.isEmpty();
  if (!sized) {
    if (q.sizing != SizingSettings{}) {
      return kelmo::tr("使用係数の指定は、--rpm と --power で組を選定するときだけ使います。");
    }
    return std::nullopt;
  }
  PairLoad load;
  load.rpm = drive_Number(q.rpm);
  load.powerKw = drive_Number(q.power);
  if (!positive(load.rpm) || !positive(load.powerKw)) {
    return kelmo::tr("組を選定するには --rpm と --power に正の数を指定してください。");
  }
  SizingSettings z = q.sizing;
  z.profile = q.profile;
  const SizingRead read = sizing_Input(z);
  if (read.problem != SizingRead::None) return msg::sizing_Input_Problem(read.problem);
  load.serviceFactor = read.input.serviceFactor;
  d.load = load;
  return std::nullopt;
}

QJsonObject candidate_Json(const PairCandidate& c) {
  QJsonObject o{{"driver", c.driverSize},
                {"driven", c.drivenSize},
                {"driverDiameter", c.driverDiameter},
                {"drivenDiameter", c.drivenDiameter},
                {"beltLength", c.beltLength},
                {"beltTeeth", c.beltTeeth ? QJsonValue(*c.beltTeeth) : QJsonValue()},
                {"center", c.center},
                {"ratioError", c.ratioError}};
  if (c.size) {
    const PairSize& s = *c.size;
    if (s.belts > 0) {
      o["beltsNeeded"] = s.belts;
    } else {
      o["width"] = s.width;
    }
    o["margin"] = s.margin;
    o["beltSpeed"] = s.beltSpeed;
    o["designPower"] = s.designPower;
    if (s.beyondStock) o["beyondStock"] = true;
  }
  return o;
}

void print_Table(const std::vector<PairCandidate>& found, bool pitched, bool sized, Out& o) {
  QString head =
      pitched
          ? QStringLiteral(
                "駆動歯数\t従動歯数\tベルト長さ(mm)\tベルト歯数\t軸間距離(mm)\t比の誤差(%)")
          : QStringLiteral(
                "駆動呼び径(mm)\t従動呼び径(mm)\tベルト長さ(mm)\t－\t軸間距離(mm)\t比の誤差(%)");
  if (sized) {
    head += pitched ? QStringLiteral("\t幅(mm)") : QStringLiteral("\t必要本数");
    head += QStringLiteral("\t余裕(%)\tベルト速度(m/s)");
  }
  o.print(head);
  for (const PairCandidate& c : found) {
    QString line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                       .arg(num(c.driverSize), num(c.drivenSize), num(c.beltLength),
                            c.beltTeeth ? num(*c.beltTeeth) : QStringLiteral("－"), num(c.center),
                            num(c.ratioError * 100));
    if (c.size) {
      line += QStringLiteral("\t%1\t%2\t%3")
                  .arg(c.size->belts > 0 ? QString::number(c.size->belts) : num(c.size->width),
                       num(c.size->margin * 100), num(c.size->beltSpeed));
    }
    o.print(line);
  }
}

}  // namespace

int pair_Command(const QCommandLineParser& p, const QStringList& args, Out& o) {
  // The old spelling: --center as a switch, the distance the argument after the command.
  const bool oldCenter = p.isSet("center") && args.size() > 1;
  if ((!p.isSet("distance") && !oldCenter) || !p.isSet("ratio") || !p.isSet("profile")) {
    o.say(kelmo::tr("pair には --ratio R --distance C --profile NAME を指定してください。"));
    return kUsage;
  }
  if (p.isSet("distance") && (p.isSet("center") || args.size() > 1)) {
    o.say(kelmo::tr("軸間距離は --distance C で一度だけ指定してください。"));
    return kUsage;
  }
  if (oldCenter) o.say(kelmo::tr("pair の --center C は --distance C になりました。"));
  PairRequestText q;
  q.ratio = p.value("ratio");
  q.center = oldCenter ? args.value(1) : p.value("distance");
  q.profile = p.value("profile");
  q.write = p.value("write");
  q.json = p.isSet("json");
  q.clearance = p.value("clearance");
  q.rpm = p.value("rpm");
  q.power = p.value("power");
  q.sizing.serviceFactor = p.value("service-factor");
  q.sizing.duty = p.value("duty");
  q.sizing.hours = p.value("hours");
  if (const auto conflict = service_Factor_Conflict(p)) return fail(o, *conflict);
  if (const auto problem = user_Lists(p, q.lists)) return fail(o, *problem);
  return run_Pair(q, o);
}

int run_Pair(const PairRequestText& q, Out& o) {
  PairDesign design;
  if (const auto problem = pair_Design(q, design)) {
    o.say(*problem);
    return kUsage;
  }
  QStringList problems;
  const Profiles profiles = belt_Profiles(q.lists.profiles, &problems);
  const std::vector<StockSeries> stock = stock_Belts(q.lists.belts, profiles, &problems);
  if (told_Lists(q.lists, problems, o)) return kUsage;
  const std::string name = q.profile.toStdString();
  const StockSeries* series = find_Series(stock, name);
  if (!series || pair_Sizes(profiles, *series).empty()) {
    o.say(kelmo::tr("「%1」の標準ベルトとプーリの大きさがありません。").arg(q.profile));
    return kUsage;
  }
  const auto found = design_Pairs(design, profiles, *series);
  o.say(msg::stock_Typical());
  if (found.empty()) {
    o.say(msg::no_Pair(design.load.has_value()));
    return kRefused;
  }
  const bool pitched = series->pitch > 0;
  if (q.write == "-") {
  } else if (q.json) {
    QJsonArray list;
    for (const PairCandidate& c : found) list.append(candidate_Json(c));
    QJsonObject units = units_Json();
    units["ratioError"] = QStringLiteral("fraction");
    units["margin"] = QStringLiteral("fraction");
    QJsonObject top{{"profile", QString::fromStdString(series->name)},
                    {"typical", true},
                    {"gap", pair_Gap(profiles, *series) + design.clearance},
                    {"candidates", list},
                    {"units", units}};
    if (design.load) top["serviceFactor"] = design.load->serviceFactor;
    o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
  } else {
    print_Table(found, pitched, design.load.has_value(), o);
  }
  if (!q.write.isEmpty()) {
    return put_Output(
        q.write,
        layout_Json(pair_Layout(found.front(), QString::fromStdString(series->name), pitched)), o);
  }
  return kDone;
}

}  // namespace kelmo
