#include "cli/tensioner_command.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/options.h"
#include "design/tensioner.h"
#include "messages/tensioner_messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// A pair A,B of numbers, the message when it is none.
std::optional<QString> pair_Option(const QCommandLineParser& p, const char* name,
                                   // The two numbers of one option, in the order typed.
                                   // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
                                   std::optional<double>& a, std::optional<double>& b) {
  if (!p.isSet(name)) return std::nullopt;
  const QStringList parts = p.value(name).split(QLatin1Char(','));
  bool okA = false, okB = false;
  const double x = parts.value(0).trimmed().toDouble(&okA);
  const double y = parts.value(1).trimmed().toDouble(&okB);
  if (parts.size() != 2 || !okA || !okB || !std::isfinite(x) || !std::isfinite(y) || !(x < y)) {
    return kelmo::tr("--%1 は A,B の形の 2 つの数（小さい方から）で指定してください。")
        .arg(QLatin1String(name));
  }
  a = x;
  b = y;
  return std::nullopt;
}

struct Request {
  TensionerInput in;
  std::optional<double> length, pitch;
  std::optional<long long> teeth;
};

// The options read into the tensioner's input; the message when they are wrong.
std::optional<QString> read_Request(const QCommandLineParser& p, int rows, Request& q) {
  bool ok = false, bad = false;
  const int pulley = p.value("pulley").toInt(&ok);
  if (!p.isSet("pulley") || !ok || pulley < 1 || pulley > rows) {
    return kelmo::tr("--pulley でテンショナのプーリを 1 から %1 までの番号で指定してください。")
        .arg(rows);
  }
  q.in.pulley = pulley - 1;
  std::optional<Point2> pivot;
  if (const auto problem = pivot_Option(p, pivot)) return problem;
  const auto torque = number(p, "torque", &bad), free = number(p, "free", &bad),
             rate = number(p, "rate", &bad);
  if (!pivot || !torque || !free || !rate) {
    return kelmo::tr(
        "--pivot、--torque、--free、--rate でテンショナの支点とばねを指定してください。");
  }
  q.in.pivot = *pivot;
  q.in.spring.torque = *torque;
  q.in.spring.freeAngle = *free;
  q.in.spring.rate = *rate;
  if (const auto problem = pair_Option(p, "stops", q.in.spring.stopLo, q.in.spring.stopHi)) {
    return problem;
  }
  if (const auto problem = pair_Option(p, "band", q.in.bandLo, q.in.bandHi)) return problem;
  q.in.tolerance = number(p, "tolerance", &bad).value_or(0);
  q.in.stretch = number(p, "stretch", &bad).value_or(0);
  q.pitch = number(p, "pitch", &bad);
  if (const auto problem = target_Options(p, q.length, q.teeth, &bad)) return problem;
  if (bad) {
    return kelmo::tr(
        "--torque、--free、--rate、--length、--pitch、--tolerance、--stretch には数を指定してくだ"
        "さい。");
  }
  return std::nullopt;
}

QJsonObject point_Json(const TensionerPoint& p) {
  return {{"length", p.length},
          {"armAngle", p.armAngle},
          {"tension", p.tension},
          {"hubLoad", p.hubMagnitude}};
}

QJsonArray warnings_Json(const Tensioner& t) {
  QJsonArray out;
  for (const TensionerWarning& w : t.warnings) {
    out.append(QJsonObject{{"kind", warning_Name(w.kind)},
                           {"belt", which_Name(w.which)},
                           {"value", w.value},
                           {"limit", w.limit},
                           {"message", msg::tensioner_Warning(w)}});
  }
  return out;
}

void print(const Tensioner& t, int pulley, bool json, const QByteArray& drive, Out& o) {
  const TensionerPoint& n = t.nominal;
  if (json) {
    QJsonObject top{{"pulley", pulley},
                    {"armAngle", n.armAngle},
                    {"x", n.fit.X},
                    {"y", n.fit.Y},
                    {"length", n.length},
                    {"tension", n.tension},
                    {"hubLoad", n.hubMagnitude},
                    {"springTorque", n.torque},
                    {"lever", n.lever},
                    {"range", QJsonObject{{"shortest", point_Json(t.shortest)},
                                          {"longest", point_Json(t.longest)}}},
                    {"travel", t.travel},
                    {"static", true},
                    {"warnings", warnings_Json(t)},
                    {"units", units_Json()}};
    if (!drive.isEmpty()) top["drive"] = QJsonDocument::fromJson(drive).object();
    o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
    return;
  }
  o.print(QStringLiteral("腕の角度(°)\t%1\t中心\t%2\t%3")
              .arg(num(n.armAngle), num(n.fit.X), num(n.fit.Y)));
  o.print(
      QStringLiteral("ベルト張力(N)\t%1\t軸荷重(N)\t%2").arg(num(n.tension), num(n.hubMagnitude)));
  o.print(QStringLiteral("ばねのトルク(N·m)\t%1\tてこ(mm)\t%2").arg(num(n.torque), num(n.lever)));
  o.print(QStringLiteral("ベルト\t長さ(mm)\t腕の角度(°)\t張力(N)"));
  const std::pair<QString, const TensionerPoint*> rows[] = {{QStringLiteral("呼び"), &n},
                                                            {QStringLiteral("最短"), &t.shortest},
                                                            {QStringLiteral("最長"), &t.longest}};
  for (const auto& [name, p] : rows) {
    o.print(QStringLiteral("%1\t%2\t%3\t%4")
                .arg(name, num(p->length), num(p->armAngle), num(p->tension)));
  }
  o.print(QStringLiteral("腕の動く範囲(°)\t%1").arg(num(t.travel)));
  if (!drive.isEmpty()) o.out += drive;
}

}  // namespace

int tensioner_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  const int rows = static_cast<int>(layout.rows.size());
  DriveSettings settings = layout.design.drive;
  if (const auto problem = drive_Settings(p, rows, settings, false)) return fail(o, *problem);
  Request q;
  if (const auto problem = read_Request(p, rows, q)) return fail(o, *problem);
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  q.in.length = q.length.value_or(0);
  if (q.teeth) {
    const std::optional<double> pitch = layout_Pitch(layout.design, q.pitch);
    if (!pitch || std::isnan(*pitch)) {
      return fail(o, pitch_Missing(QStringLiteral("--teeth")));
    }
    q.in.length = static_cast<double>(*q.teeth) * *pitch;
  }
  q.in.driver = settings.driver - 1;
  const Tensioner t = solve_Tensioner(*d, q.in);
  if (t.reason != Tensioner::None) {
    o.say(msg::tensioner_Problem(t, num));
    return t.reason == Tensioner::NoFit || t.reason == Tensioner::NoHold ? kRefused : kUsage;
  }
  for (const TensionerWarning& w : t.warnings) o.say(msg::tensioner_Warning(w));
  o.say(msg::tensioner_Model());
  // With the drive's speed and power, its analysis at the arm's place and
  // the spring's tension: span tensions, shaft loads, slip, frequencies.
  int rc = kDone;
  QByteArray drive;
  if (settings.driver > 0 && !settings.rpm.isEmpty() && !settings.power.isEmpty()) {
    Layout at = layout;
    const FitResult& fit = t.nominal.fit;
    const auto m = static_cast<size_t>(q.in.pulley);
    at.rows[m].x = fit.textX.empty() ? at.rows[m].x : QString::fromStdString(fit.textX);
    at.rows[m].y = fit.textY.empty() ? at.rows[m].y : QString::fromStdString(fit.textY);
    settings.tension = num(t.nominal.tension);
    Out analysis;
    analysis.source = o.source;
    rc = run_Drive(at, settings, p.isSet("json"), QString(), analysis);
    o.err += analysis.err;
    drive = analysis.out;
  }
  print(t, q.in.pulley + 1, p.isSet("json"), drive, o);
  return rc;
}

}  // namespace kelmo
