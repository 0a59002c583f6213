// kelmo-belt report: a layout's belt length, its spans, the wraps and arc
// lengths, and the tooth counts with a pitch.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/commands.h"
#include "cli/options.h"
#include "design/drive_check.h"
#include "design/drive_design.h"
#include "files/drive_settings.h"
#include "geometry/angles.h"
#include "geometry/belt_path.h"
#include "geometry/number_text.h"
#include "geometry/pulley_table.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// The report as kelmo-belt --json writes it.
QJsonObject report_Json(const Drive& d, const DriveDesign& design, std::optional<double> pitch,
                        const std::vector<Warning>& warnings, const QString& total) {
  const BeltPath& p = design.path;
  QJsonObject top{{"count", d.count()}, {"length", p.total}, {"lengthText", total}};
  if (pitch) {
    top["pitch"] = *pitch;
    top["teeth"] = teeth_Of(p.total, *pitch);
  }
  QJsonArray segments, pulleys;
  for (int i = 0; i < d.count(); ++i) {
    const SpanPath& s = p.spans[i];
    segments.append(QJsonObject{{"from", i + 1},
                                {"to", next_Index(i, d.count()) + 1},
                                {"kind", !s.fits     ? "none"
                                         : s.crossed ? "crossed"
                                                     : "open"},
                                {"length", s.length}});
    const ArcPath& a = p.arcs[i];
    QJsonObject q{{"pulley", i + 1},
                  {"fits", a.fits},
                  {"wrapDegrees", a.wrap * 180 / dbl_PI},
                  {"arcLength", a.length}};
    const PulleyFigures& f = design.pulleys[static_cast<size_t>(i)];
    q["backside"] = f.back;
    if (f.smooth) {
      q["smooth"] = true;
    } else if (pitch) {
      q["teeth"] = f.teeth;
      q["teethInMesh"] = f.teethInMesh;
    }
    pulleys.append(q);
  }
  top["segments"] = segments;
  top["pulleys"] = pulleys;
  top["warnings"] = warnings_Json(warnings);
  top["units"] = units_Json();
  return top;
}

}  // namespace

int run_Report(const Layout& layout, bool json, std::optional<double> pitchOverride, Out& o) {
  const auto drive = checked(layout, false, o);
  if (!drive) return kRefused;
  const Drive& d = *drive;
  const std::optional<double> pitch = layout_Pitch(layout.design, pitchOverride);
  if (pitch && std::isnan(*pitch)) {
    o.say(msg::pitch_Not_Positive());
    return kUsage;
  }
  const DesignRules rules =
      design_Rules(layout.design, d.count(), pitchOverride ? pitch : std::nullopt);
  const DriveDesign design = design_Drive(d, pitch, rules);
  const BeltPath& p = design.path;
  for (int i = 0; i < p.noCase; ++i) o.say(msg::no_Case());
  if (!std::isfinite(p.total)) {
    o.say(msg::out_Of_Range());
    return kRefused;
  }
  if (d.count() < kMinPulleys) {
    DriveCheck one;
    one.reason = DriveCheck::OnePulley;
    o.say_About(msg::drive_Problem(one, msg::Reader::File));
    return kRefused;
  }
  if (pitch && !std::isfinite(teeth_Of(p.total, *pitch))) {
    o.say(kelmo::tr("ピッチ %1 では歯数が数値の範囲を超えます。").arg(num(*pitch)));
    return kUsage;
  }
  const std::vector<Warning> warnings = warn(design.warnings, d.count(), o);
  const QString total = QString::fromStdString(shw_Num(p.total));
  if (json) {
    o.out += QJsonDocument(report_Json(d, design, pitch, warnings, total))
                 .toJson(QJsonDocument::Indented);
    return kDone;
  }
  o.print(QStringLiteral("ベルトの長さ\t%1").arg(total));
  if (pitch) {
    const double z = teeth_Of(p.total, *pitch);
    o.print(QStringLiteral("ベルトの歯数\t%1%2")
                .arg(num(z),
                     is_Whole_Count(z) ? QString() : QStringLiteral("\t（整数ではありません）")));
  }
  o.print(QStringLiteral("区間\t種類\t直線の長さ"));
  // Standard output reads the same in every locale: the kinds as written.
  const TextsAsWritten asWritten;
  for (int i = 0; i < d.count(); ++i) {
    o.print(QStringLiteral("%1→%2\t%3\t%4")
                .arg(i + 1)
                .arg(next_Index(i, d.count()) + 1)
                .arg(msg::span_Kind_Name(p.spans[i]), num(p.spans[i].length)));
  }
  o.print(pitch ? QStringLiteral("プーリ\t巻き付け角(°)\t接触長さ\t歯数\tかみ合い歯数")
                : QStringLiteral("プーリ\t巻き付け角(°)\t接触長さ"));
  for (int i = 0; i < d.count(); ++i) {
    const ArcPath& a = p.arcs[i];
    QString line =
        QStringLiteral("%1\t%2\t%3")
            .arg(i + 1)
            .arg(a.fits ? num(a.wrap * 180 / dbl_PI) : QStringLiteral("該当なし"), num(a.length));
    if (pitch && design.pulleys[static_cast<size_t>(i)].smooth) {
      line += QStringLiteral("\t－\t－");  // smooth: no teeth
    } else if (pitch) {
      line +=
          QStringLiteral("\t%1\t%2").arg(num(pulley_Teeth(d[i].r, *pitch)), num(a.length / *pitch));
    }
    o.print(line);
  }
  return kDone;
}

int report_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  bool bad = false;
  const std::optional<double> pitch = number(p, "pitch", &bad);
  if (bad) return fail(o, pitch_Not_A_Number());
  return run_Report(layout, p.isSet("json"), pitch, o);
}

}  // namespace kelmo
