// kelmo-belt pair: two-pulley drives for a speed ratio and a centre
// distance, from the profile's pulley sizes and stock belts.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/options.h"
#include "cli/sizing_commands.h"
#include "design/pair_synthesis.h"
#include "files/drive_settings.h"
#include "files/profile_file.h"
#include "files/sizing_settings.h"
#include "files/stock_file.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

int pair_Command(const QCommandLineParser& p, const QStringList& args, Out& o) {
  if (!p.isSet("center") || !p.isSet("ratio") || !p.isSet("profile")) {
    o.say(kelmo::tr("pair には --ratio R --center C --profile NAME を指定してください。"));
    return kUsage;
  }
  UserLists lists;
  if (const auto problem = user_Lists(p, lists)) return fail(o, *problem);
  return run_Pair({p.value("ratio"), args.value(1), p.value("profile"), p.value("write"),
                   p.isSet("json"), lists},
                  o);
}

int run_Pair(const PairRequestText& q, Out& o) {
  kelmo::PairRequest request;
  request.ratio = drive_Number(q.ratio);
  request.center = drive_Number(q.center);
  if (!(request.ratio > 0) || !std::isfinite(request.ratio)) {
    o.say(kelmo::tr("--ratio には正の数（駆動側の回転数 ÷ 従動側の回転数）を指定してください。"));
    return kUsage;
  }
  if (!(request.center > 0) || !std::isfinite(request.center)) {
    o.say(kelmo::tr("--center には正の数（おおよその軸間距離 mm）を指定してください。"));
    return kUsage;
  }
  QStringList problems;
  const kelmo::Profiles profiles = belt_Profiles(q.lists.profiles, &problems);
  const std::vector<kelmo::StockSeries> stock = stock_Belts(q.lists.belts, profiles, &problems);
  if (told_Lists(q.lists, problems, o)) return kUsage;
  const std::string name = q.profile.toStdString();
  const kelmo::StockSeries* series = kelmo::find_Series(stock, name);
  const std::vector<double> sizes =
      series ? kelmo::pair_Sizes(profiles, *series) : std::vector<double>{};
  if (sizes.empty()) {
    o.say(kelmo::tr("「%1」の標準ベルトとプーリの大きさがありません。").arg(q.profile));
    return kUsage;
  }
  request.gap = kelmo::pair_Gap(profiles, *series);
  const auto found = kelmo::pair_Candidates(request, sizes, *series);
  o.say(kelmo::msg::stock_Typical());
  if (found.empty()) {
    o.say(kelmo::tr("比と軸間距離に合うプーリの組がありません。"));
    return kRefused;
  }
  const bool pitched = series->pitch > 0;
  if (q.write == "-") {
  } else if (q.json) {
    QJsonArray list;
    for (const kelmo::PairCandidate& c : found) {
      list.append(QJsonObject{{"driver", c.driverSize},
                              {"driven", c.drivenSize},
                              {"driverDiameter", c.driverDiameter},
                              {"drivenDiameter", c.drivenDiameter},
                              {"beltLength", c.beltLength},
                              {"beltTeeth", c.beltTeeth ? QJsonValue(*c.beltTeeth) : QJsonValue()},
                              {"center", c.center},
                              {"ratioError", c.ratioError}});
    }
    o.out += QJsonDocument(QJsonObject{{"profile", QString::fromStdString(series->name)},
                                       {"typical", true},
                                       {"candidates", list}})
                 .toJson(QJsonDocument::Indented);
  } else {
    o.print(
        pitched
            ? QStringLiteral(
                  "駆動歯数\t従動歯数\tベルト長さ(mm)\tベルト歯数\t軸間距離(mm)\t比の誤差(%)")
            : QStringLiteral(
                  "駆動呼び径(mm)\t従動呼び径(mm)\tベルト長さ(mm)\t－\t軸間距離(mm)\t比の誤差(%)"));
    for (const kelmo::PairCandidate& c : found) {
      o.print(QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6")
                  .arg(num(c.driverSize), num(c.drivenSize), num(c.beltLength),
                       c.beltTeeth ? num(*c.beltTeeth) : QStringLiteral("－"), num(c.center),
                       num(c.ratioError * 100)));
    }
  }
  if (!q.write.isEmpty()) {
    return put_Output(
        q.write,
        layout_Json(pair_Layout(found.front(), QString::fromStdString(series->name), pitched)), o);
  }
  return kDone;
}

}  // namespace kelmo
