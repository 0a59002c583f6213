// kelmo-belt stock: the stock belts nearest a layout's belt, and the fit
// each would need.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/commands.h"
#include "cli/options.h"
#include "design/stock_belts.h"
#include "files/profile_file.h"
#include "files/stock_file.h"
#include "geometry/belt_path.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

int run_Stock(const Layout& layout, const StockRequest& q, Out& o) {
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  // One list of profiles for sizing, stock and pair: a section or a timing
  // profile the user added there is known here too.
  QStringList problems;
  const Profiles profiles = belt_Profiles(q.lists.profiles, &problems);
  const std::vector<StockSeries> all = stock_Belts(q.lists.belts, profiles, &problems);
  if (told_Lists(q.lists, problems, o)) return kUsage;
  const StockSeries* series = find_Series(all, q.profile.toStdString());
  if (!series) {
    QStringList names;
    for (const StockSeries& s : all) names << QString::fromStdString(s.name);
    o.say(kelmo::tr("知らないベルトの種類です: %1（%2）").arg(q.profile, names.join(", ")));
    return kUsage;
  }
  if (q.pulley > d->count()) {
    o.say(pulley_Out_Of_Range(d->count()));
    return kUsage;
  }
  const double present = belt_Path(*d).total;
  if (!std::isfinite(present)) {
    o.say(msg::out_Of_Range());
    return kRefused;
  }
  std::function<FitResult(double)> fit;
  if (q.pulley > 0) {
    fit = [&d, m = q.pulley - 1, move = move_Of(q.direction, q.pivot)](double target) {
      return fit_Move(*d, m, move, target);
    };
  }
  const std::vector<StockChoice> choices = nearest_Stock(*series, present, 2, fit);
  if (q.json) {
    o.say(msg::stock_Typical());
    QJsonArray belts;
    for (const StockChoice& c : choices) {
      QJsonObject b{{"length", c.length},
                    {"teeth", c.teeth ? QJsonValue(*c.teeth) : QJsonValue()},
                    {"below", c.below}};
      if (c.fit) {
        const bool solved = c.fit->status == FitResult::Solved;
        b["fit"] = solved ? QJsonValue(c.fit->t) : QJsonValue();
        b["inRange"] = c.inRange;
      }
      belts.append(b);
    }
    o.out += QJsonDocument(QJsonObject{{"profile", QString::fromStdString(series->name)},
                                       {"present", present},
                                       {"typical", true},
                                       {"units", units_Json()},
                                       {"belts", belts}})
                 .toJson(QJsonDocument::Indented);
    return kDone;
  }
  o.say(msg::stock_Typical());
  o.print(QStringLiteral("ベルト\t%1").arg(QString::fromStdString(series->name)));
  o.print(QStringLiteral("今の長さ\t%1").arg(num(present)));
  o.print(fit ? QStringLiteral("\t長さ\t歯数\t%1\t調整範囲内")
                    .arg(q.pivot ? QStringLiteral("回転角(°)") : QStringLiteral("移動量"))
              : QStringLiteral("\t長さ\t歯数"));
  for (const StockChoice& c : choices) {
    QString line = QStringLiteral("%1\t%2\t%3")
                       .arg(c.below ? QStringLiteral("短い") : QStringLiteral("長い"),
                            num(c.length), c.teeth ? num(*c.teeth) : QStringLiteral("－"));
    if (c.fit) {
      const bool solved = c.fit->status == FitResult::Solved;
      line += QStringLiteral("\t%1\t%2")
                  .arg(solved ? num(c.fit->t) : QStringLiteral("届かない"),
                       c.inRange ? QStringLiteral("はい") : QStringLiteral("いいえ"));
    }
    o.print(line);
  }
  return kDone;
}

int stock_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  StockRequest q;
  q.profile = p.value("profile");
  if (q.profile.isEmpty())
    return fail(o, kelmo::tr("--profile NAME でベルトの種類を指定してください。"));
  q.json = p.isSet("json");
  if (const auto problem = user_Lists(p, q.lists, true)) return fail(o, *problem);
  if (const auto problem = pivot_Option(p, q.pivot)) return fail(o, *problem);
  bool ok = true, bad = false;
  if (p.isSet("pulley")) q.pulley = p.value("pulley").toInt(&ok);
  if (!ok || (p.isSet("pulley") && q.pulley < 1)) {
    return fail(o, moved_Pulley_Missing());
  }
  q.direction = number(p, "direction", &bad).value_or(0);
  if (bad) return fail(o, kelmo::tr("--direction には数を指定してください。"));
  if (q.pulley > 0 && p.isSet("direction") == q.pivot.has_value()) {
    return fail(o,
                kelmo::tr("--pulley には --direction か --pivot のどちらか一つを添えてください。"));
  }
  if (q.pulley == 0 && (p.isSet("direction") || q.pivot)) {
    return fail(o, kelmo::tr("--direction と --pivot には --pulley N が要ります。"));
  }
  return run_Stock(layout, q, o);
}

}  // namespace kelmo
