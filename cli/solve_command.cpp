#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/commands.h"
#include "cli/options.h"
#include "geometry/belt_fit.h"
#include "geometry/belt_path.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// The fit found, as JSON or as the table.
QJsonValue finite_Json(double v) { return std::isfinite(v) ? QJsonValue(v) : QJsonValue(); }

QJsonObject end_Json(FitResult::End e, PulleyNumber pulley) {
  const char* kind = e == FitResult::End::Touch     ? "touch"
                     : e == FitResult::End::Contact ? "contact"
                     : e == FitResult::End::Span    ? "span"
                                                    : "open";
  return QJsonObject{{"kind", kind},
                     {"pulley", pulley ? QJsonValue(pulley.shown()) : QJsonValue()}};
}

// The adjustment range and the lengths at its ends, as JSON.
void range_Json(const FitResult& r, QJsonObject& top) {
  top["range"] = QJsonObject{{"lo", finite_Json(r.range.lo)},
                             {"hi", finite_Json(r.range.hi)},
                             {"loEnd", end_Json(r.loEnd, r.loPulley)},
                             {"hiEnd", end_Json(r.hiEnd, r.hiPulley)}};
  top["lengthAtRange"] =
      QJsonObject{{"lo", finite_Json(r.lengthAtLo)}, {"hi", finite_Json(r.lengthAtHi)}};
}

void print_Fit(const FitResult& r, const SolveRequest& q, Out& o) {
  const QString x = r.textX.empty() ? num(r.X) : QString::fromStdString(r.textX);
  const QString y = r.textY.empty() ? num(r.Y) : QString::fromStdString(r.textY);
  if (q.json) {
    QJsonObject top{{"pulley", q.pulley}, {q.pivot ? "angle" : "displacement", r.t},
                    {"x", r.X},           {"y", r.Y},
                    {"xText", x},         {"yText", y},
                    {"length", r.length}, {"lengthText", QString::fromStdString(shw_Num(r.length))},
                    {"exact", r.exact},   {"unchanged", r.unchanged}};
    range_Json(r, top);
    if (q.center) top["centerDistance"] = q.centerDistance;
    top["units"] = units_Json();
    o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
    return;
  }
  const auto end = [](double t) { return std::isinf(t) ? QStringLiteral("制限なし") : num(t); };
  const auto length = [](double l) { return std::isnan(l) ? QStringLiteral("－") : num(l); };
  if (q.center) o.print(QStringLiteral("軸間距離\t%1").arg(num(q.centerDistance)));
  o.print(QStringLiteral("%1\t%2").arg(
      q.pivot ? QStringLiteral("回転角(°)") : QStringLiteral("移動量"), num(r.t)));
  o.print(QStringLiteral("新しい中心\t%1\t%2").arg(x, y));
  o.print(QStringLiteral("ベルトの長さ\t%1").arg(QString::fromStdString(shw_Num(r.length))));
  o.print(QStringLiteral("調整範囲\t%1\t%2").arg(end(r.range.lo), end(r.range.hi)));
  o.print(QStringLiteral("両端での長さ\t%1\t%2").arg(length(r.lengthAtLo), length(r.lengthAtHi)));
}

// The solve command's request from its options: the message when they are
// wrong.
std::optional<QString> solve_Request(const QCommandLineParser& p, SolveRequest& q) {
  bool bad = false, ok = false;
  q.pitch = number(p, "pitch", &bad);
  q.pulley = p.value("pulley").toInt(&ok);
  if (!p.isSet("center") && (!p.isSet("pulley") || !ok)) {
    return moved_Pulley_Missing();
  }
  q.center = p.isSet("center");
  if (const auto problem = pivot_Option(p, q.pivot)) return problem;
  if (static_cast<int>(q.center) + static_cast<int>(q.pivot.has_value()) +
          static_cast<int>(p.isSet("direction")) !=
      1) {
    return kelmo::tr("--direction、--pivot、--center のどれか一つを指定してください。");
  }
  q.direction = number(p, "direction", &bad).value_or(0);
  if (const auto problem = target_Options(p, q.length, q.teeth, &bad)) return problem;
  if (bad) return kelmo::tr("--direction、--length、--pitch には数を指定してください。");
  q.write = p.value("write");
  return std::nullopt;
}

}  // namespace

FitMove move_Of(double direction, const std::optional<Point2>& pivot) {
  return pivot ? FitMove{true, 0, *pivot} : FitMove{false, direction, {0, 0}};
}

int run_Solve(const Layout& layout, const SolveRequest& request, Out& o) {
  SolveRequest q = request;
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  if (q.center) {
    if (d->count() != 2) {
      o.say(kelmo::tr("--center は 2 個のプーリの配置にだけ使えます。"));
      return kUsage;
    }
    q.pulley = 2;
    q.direction = center_Direction(*d);
  }
  if (q.pulley < 1 || q.pulley > d->count()) {
    o.say(pulley_Out_Of_Range(d->count()));
    return kUsage;
  }
  double target = q.length.value_or(0);
  if (q.teeth) {
    const std::optional<double> pitch = layout_Pitch(layout.design, q.pitch);
    if (!pitch || std::isnan(*pitch)) {
      o.say(pitch_Missing(QStringLiteral("--teeth")));
      return kUsage;
    }
    target = static_cast<double>(*q.teeth) * *pitch;
  }
  const int m = q.pulley - 1;
  if (q.pivot && *q.pivot == d->centre(m)) {
    o.say(kelmo::tr("支点が動かすプーリの中心と同じです。別の点を指定してください。"));
    return kUsage;
  }
  const FitResult r = fit_Move(*d, m, move_Of(q.direction, q.pivot), target);
  switch (r.status) {
    case FitResult::Solved:
      break;
    case FitResult::OutOfReach:
    case FitResult::NoExactFit:
    case FitResult::PastEnd:
      o.say(msg::fit_Refusal(r, target, num));
      if (q.json && q.write != "-") {
        // For programs: why, and what the range reaches.
        QJsonObject top{{"pulley", q.pulley},
                        {"refused", r.status == FitResult::OutOfReach ? "outOfReach"
                                    : r.status == FitResult::PastEnd  ? "pastEnd"
                                                                      : "noExactFit"},
                        {"target", target},
                        {"reach", QJsonObject{{"min", finite_Json(r.minLength)},
                                              {"max", finite_Json(r.maxLength)}}}};
        if (r.status == FitResult::PastEnd) top["beyond"] = end_Json(r.pastEnd, r.pastPulley);
        range_Json(r, top);
        top["units"] = units_Json();
        o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
      }
      return kRefused;
    case FitResult::NoCase:
    case FitResult::TooCoarse:
      o.say(msg::fit_Refusal(r, target, num));
      return kRefused;
    case FitResult::NotClear:
    case FitResult::BadInput:
      o.say(msg::fit_Refusal(FitResult{}, target, num));
      return kUsage;
  }
  for (const QString& note : msg::fit_Notes(r)) o.say(note);
  if (q.center) q.centerDistance = distance(r.centre(), d->centre(0));
  // With the layout on standard output, nothing else goes there.
  if (q.write != "-") print_Fit(r, q, o);
  if (q.write.isEmpty()) return kDone;
  Layout out = layout;
  // A coordinate the move leaves alone keeps its text as typed.
  if (!r.textX.empty()) out.rows[m].x = QString::fromStdString(r.textX);
  if (!r.textY.empty()) out.rows[m].y = QString::fromStdString(r.textY);
  out.design.pulley = q.pulley;
  if (!q.pivot) out.design.direction = num(q.direction);
  out.design.byTeeth = q.teeth.has_value();
  if (q.teeth) out.design.teeth = static_cast<int>(*q.teeth);
  if (q.length) out.design.length = num(*q.length);
  return put_Output(q.write, layout_Json(out), o);
}

int solve_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  SolveRequest q;
  q.json = p.isSet("json");
  if (const auto problem = solve_Request(p, q)) return fail(o, *problem);
  // Both would go to standard output, where only one can.
  if (q.json && q.write == "-") {
    return fail(o,
                kelmo::tr("--json と --write - は一緒に使えません。どちらか一方にしてください。"));
  }
  return run_Solve(layout, q, o);
}

}  // namespace kelmo
