#include "messages/datasheet.h"

#include <QDate>
#include <algorithm>
#include <cmath>

#include "design/drive_check.h"
#include "files/drive_settings.h"
#include "files/profile_file.h"
#include "files/stock_file.h"
#include "geometry/belt_fit.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "messages/headings.h"
#include "messages/messages.h"
#include "messages/sheet_order.h"
#include "messages/sizing_messages.h"
#include "pictures/picture_map.h"
#include "system/translate.h"

namespace kelmo {

namespace {

using H = msg::Heading;

QString fixed(double v, int decimals) { return msg::figure(v, decimals); }
QString typed(double v) { return QString::fromStdString(typed_Num(v)); }
QString esc(const QString& text) { return text.toHtmlEscaped(); }

QString row(const QStringList& cells, bool head = false) {
  const QString tag = head ? QStringLiteral("th") : QStringLiteral("td");
  QString out = QStringLiteral("<tr>");
  for (const QString& c : cells) out += QStringLiteral("<%1>%2</%1>").arg(tag, esc(c));
  return out + QStringLiteral("</tr>\n");
}

// The header in <thead>, so that a table broken across pages repeats it.
QString table(const QStringList& head, const std::vector<QStringList>& rows) {
  QString out = QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                    "<thead>") +
                row(head, true) + QStringLiteral("</thead>\n<tbody>\n");
  for (const QStringList& r : rows) out += row(r);
  return out + QStringLiteral("</tbody></table>\n");
}

QString section(const QString& title) { return QStringLiteral("<h2>%1</h2>\n").arg(esc(title)); }

QString para(const QString& text) {
  return QStringLiteral("<p>%1</p>\n").arg(esc(text).replace(QLatin1Char('\n'), "<br>"));
}

QString cross_Name(int cross) {
  return cross == 1 || cross == 0 ? msg::crossing(cross == 1) : kelmo::tr("なし");
}

// The fit the settings ask for: the pulley, the way and the target, and the answer.
QString fit_Part(const Sheet& s) {
  const DesignSettings& d = s.layout.design;
  const int m = d.pulley - 1;
  const int n = s.drive.count();
  double target = NAN;
  QString asked;
  if (d.byTeeth && d.teeth > 0 && s.pitch && std::isfinite(*s.pitch)) {
    target = d.teeth * *s.pitch;
    asked = kelmo::tr("目標 %1 歯（長さ %2）").arg(d.teeth).arg(typed(target));
  } else if (!d.length.trimmed().isEmpty()) {
    target = val_Num(d.length.toStdString());
    asked = kelmo::tr("目標の長さ %1").arg(d.length.trimmed());
  }
  if (std::isnan(target) || m < 0 || m >= n) return para(kelmo::tr("目標は指定されていません。"));
  const FitMove move{false, val_Num(d.direction.toStdString()), {0, 0}};
  QString out = para(kelmo::tr("%1 を方向 %2° に動かす。%3")
                         .arg(msg::pulley_Name(m), d.direction.trimmed(), asked));
  if (!(target > 0) || !std::isfinite(s.design.path.total)) return out;
  const FitResult r = fit_Move(s.drive, m, move, target);
  // The take-up the way allows: how far the pulley may move before it meets
  // another or the belt, and the belt lengths it reaches there.
  const auto end = [](double v) { return std::isinf(v) ? msg::no_Limit() : fixed(v, 3); };
  if (r.status == FitResult::Solved || r.status == FitResult::OutOfReach ||
      r.status == FitResult::PastEnd) {
    out += para(kelmo::tr("調整範囲（取り付けとたるみ取り） t = %1 〜 %2 mm、ベルトの長さ %3 〜 %4")
                    .arg(end(r.range.lo), end(r.range.hi), fixed(r.minLength, 3),
                         std::isinf(r.maxLength) ? msg::no_Limit() : fixed(r.maxLength, 3)));
  }
  if (r.status == FitResult::Solved) {
    out += para(
        kelmo::tr("移動量 t = %1 → 新しい中心 X %2, Y %3（長さ %4）")
            .arg(fixed(r.t, 3), r.textX.empty() ? typed(r.X) : QString::fromStdString(r.textX),
                 r.textY.empty() ? typed(r.Y) : QString::fromStdString(r.textY), typed(r.length)));
  } else {
    out += para(msg::fit_Refusal(r, target, [](double v) { return fixed(v, 3); }));
  }
  return out;
}

// The sizing's installation tension of the whole drive: per belt and the
// belts for V belts, the one belt's otherwise.
double sized_Tension(const Sizing& z) {
  return z.installation.tensionRunIn * (z.kind == BeltKind::V ? z.belts : 1);
}
QString sized_Tension_Text(const Sizing& z) {
  const QString per = fixed(z.installation.tensionRunIn, 1);
  return z.kind == BeltKind::V ? kelmo::tr("なじみ後 %1 N × %2 本").arg(per).arg(z.belts)
                               : kelmo::tr("なじみ後 %1 N").arg(per);
}

// The inputs the drive's figures stand on, and whose tension they take.
QString inputs_Part(const Sheet& s) {
  const DriveLoad& l = *s.load;
  const int n = s.drive.count();
  const auto number = [](double v) { return QString::number(v, 'g', 6); };
  QStringList shares;
  for (int k = 0; k < static_cast<int>(l.share.size()); ++k) {
    if (l.share[static_cast<size_t>(k)] != 0) {
      shares << QStringLiteral("%1 %2 %").arg(msg::pulley_Name(k),
                                              number(l.share[static_cast<size_t>(k)]));
    }
  }
  if (l.share.empty() && n > 1) {
    shares << QStringLiteral("%1 100 %").arg(msg::pulley_Name(l.driver == 1 ? 0 : 1));
  }
  const QString kind = l.kind == BeltKind::V
                           ? kelmo::tr("Vベルト（溝の角度 %1°）").arg(number(l.grooveDeg))
                           : msg::kind_Caption(l.kind);
  QStringList lines;
  lines << kelmo::tr("入力: 駆動 %1（%2）、回転数 %3 rpm、動力 %4 kW、動力の取り出し %5")
               .arg(msg::pulley_Name(l.driver), msg::turning(l.clockwise), number(l.rpm),
                    number(l.powerKw), shares.join(kelmo::tr("・")));
  lines << kelmo::tr("%1、摩擦係数 %2、ベルトの質量 %3")
               .arg(kind, l.kind == BeltKind::Timing ? QStringLiteral("－") : number(l.mu),
                    l.mass ? QStringLiteral("%1 kg/m").arg(number(*l.mass))
                           : kelmo::tr("なし（遠心張力と振動数は求めない）"));
  if (s.tensionFromSizing && s.sizing) {
    lines << kelmo::tr(
                 "初張力 Ts %1 N: ベルトの選定の初張力（%2、初張力の入力なし）。"
                 "この節の張力と軸荷重はこの初張力によります。")
                 .arg(fixed(l.tension, 1), sized_Tension_Text(*s.sizing));
  } else {
    lines << kelmo::tr("初張力 Ts %1 N（入力した値）。この節の張力と軸荷重はこの初張力によります。")
                 .arg(fixed(l.tension, 1));
  }
  return para(lines.join(QLatin1Char('\n')));
}

// What of the speed, power and tension is not given.
QString missing_Inputs(const Sheet& s) {
  const DriveSettings& d = s.layout.design.drive;
  QStringList missing;
  if (d.rpm.trimmed().isEmpty()) missing << kelmo::tr("回転数");
  if (d.power.trimmed().isEmpty()) missing << kelmo::tr("動力");
  if (d.tension.trimmed().isEmpty()) missing << kelmo::tr("初張力");
  return missing.isEmpty()
             ? kelmo::tr("ベルトの経路が閉じていないため、求めていません。")
             : kelmo::tr("%1が指定されていません。").arg(missing.join(kelmo::tr("、")));
}

QString analysis_Part(const Sheet& s) {
  if (!s.analysis) {
    return para(s.analysisProblem.isEmpty() ? missing_Inputs(s) : s.analysisProblem);
  }
  const DriveAnalysis& a = *s.analysis;
  const int n = s.drive.count();
  QString out = inputs_Part(s) + para(msg::drive_Summary(a));
  std::vector<QStringList> loads, spans;
  for (int k = 0; k < n; ++k) {
    const PulleyLoad& p = a.pulleys[static_cast<size_t>(k)];
    loads.push_back({QString::number(k + 1), fixed(p.rpm, 1), msg::turning(p.clockwise),
                     fixed(p.torque, 2), fixed(p.hubMagnitude, 1), fixed(p.hubDirectionDeg, 1)});
    const SpanLoad& sp = a.spans[static_cast<size_t>(k)];
    spans.push_back({msg::segment_Name(k, n), fixed(sp.tension, 1),
                     sp.frequency ? fixed(*sp.frequency, 1) : QStringLiteral("－")});
  }
  out +=
      table(msg::headings({H::Pulley, H::Rpm, H::Turning, H::Torque, H::HubLoad, H::HubDirection}),
            loads);
  out += QStringLiteral("<br>\n") +
         table(msg::headings({H::Segment, H::Tension, H::Frequency}), spans);
  // The spans a fitter looks at: the tightest and the slackest.
  const auto by_Tension = [](const SpanLoad& x, const SpanLoad& y) {
    return x.tension < y.tension;
  };
  const auto tight = std::max_element(a.spans.begin(), a.spans.end(), by_Tension);
  const auto slack = std::min_element(a.spans.begin(), a.spans.end(), by_Tension);
  if (tight != a.spans.end() && tight != slack) {
    out += para(kelmo::tr("張り側 %1（%2 N）　ゆるみ側 %3（%4 N）")
                    .arg(msg::segment_Name(static_cast<int>(tight - a.spans.begin()), n),
                         fixed(tight->tension, 1),
                         msg::segment_Name(static_cast<int>(slack - a.spans.begin()), n),
                         fixed(slack->tension, 1)));
  }
  QStringList warnings;
  for (const Warning& w : a.warnings) warnings << msg::warning(w, n);
  if (!warnings.isEmpty()) out += para(warnings.join(QLatin1Char('\n')));
  return out;
}

// The belts or width the design power needs, the pulleys to make and the
// installation values, as the window's sizing tab shows them.
QString sizing_Part(const Sheet& s) {
  if (!s.sizing) return para(s.sizingProblem);
  const Sizing& z = *s.sizing;
  const int n = s.drive.count();
  const Installation& in = z.installation;
  QStringList head;
  head << msg::design_Power(z.designPower, s.sizingInput.input.serviceFactor,
                            s.sizingInput.fromTable ? msg::from_Table() : QString());
  head << kelmo::tr("断面・歯形・材質 %1").arg(QString::fromStdString(z.profile));
  head << msg::sizing_Count(z);
  if (z.ribbed && z.ratingEstimated) head << msg::ribbed_Estimate();
  head.back() += kelmo::tr("　余裕 %1 %").arg(fixed(z.margin * 100, 1));
  // Utilisation: what the drive needs of what the chosen belts carry.
  if (z.kind == BeltKind::V) {
    const double rated = z.belts * z.powerPerBelt;
    head << kelmo::tr("利用率 %1 %（必要 %2 kW ／ 定格 %3 kW）")
                .arg(fixed(rated > 0 ? z.designPower / rated * 100 : NAN, 1),
                     fixed(z.designPower, 3), fixed(rated, 3));
  } else {
    head << kelmo::tr("利用率 %1 %（必要な幅 %2 mm ／ 幅 %3 mm）")
                .arg(fixed(z.width > 0 ? z.widthNeeded / z.width * 100 : NAN, 1),
                     fixed(z.widthNeeded, 2), fixed(z.width, 1));
  }
  head << kelmo::tr(
              "初張力（1 本あたり）新品 %1 N・なじみ後 %2 N　たわみ %3 mm（区間 %4）に "
              "新品 %5 N・なじみ後 %6 N")
              .arg(fixed(in.tensionNew, 1), fixed(in.tensionRunIn, 1), fixed(in.deflection, 2),
                   msg::segment_Name(in.deflectionSpan, n), fixed(in.deflectionForce, 2),
                   fixed(in.deflectionForceRunIn, 2));
  QString out = para(head.join(QLatin1Char('\n')));
  std::vector<QStringList> pulleys, spans;
  for (int k = 0; k < n; ++k) {
    const SizedPulley& p = z.pulleys[static_cast<size_t>(k)];
    pulleys.push_back({QString::number(k + 1) + msg::backside_Mark(p.back),
                       fixed(p.pitchDiameter, 2), fixed(p.outsideDiameter, 2),
                       fixed(p.shaftLoadRest, 1), fixed(p.shaftLoadRunning, 1)});
    const SpanInstallation& sp = in.spans[static_cast<size_t>(k)];
    spans.push_back(
        {msg::segment_Name(sp.segment, n), fixed(sp.frequencyNew, 1), fixed(sp.frequencyRunIn, 1)});
  }
  out += table(msg::headings({H::Pulley, H::PitchDiameter, H::OutsideDiameter, H::ShaftLoadRest,
                              H::ShaftLoadRunning}),
               pulleys);
  out += QStringLiteral("<br>\n") +
         table(msg::headings({H::Segment, H::FrequencyNew, H::FrequencyRunIn}), spans);
  QStringList warnings;
  for (const SizingWarning& w : z.warnings) {
    // With a pitch the design warnings above already name a pulley below the least teeth.
    if (!(s.pitch && std::isfinite(*s.pitch) && w.kind == SizingWarning::BelowMinTeeth)) {
      warnings << msg::sizing_Warning(w);
    }
  }
  if (!warnings.isEmpty()) out += para(warnings.join(QLatin1Char('\n')));
  QString basis =
      kelmo::tr("この節の軸荷重と振動数は、選定の初張力（%1）と設計動力 %2 kW によります。")
          .arg(sized_Tension_Text(z), fixed(z.designPower, 3));
  if (s.load && !s.tensionFromSizing && fixed(s.load->tension, 1) != fixed(sized_Tension(z), 1)) {
    basis +=
        kelmo::tr(
            "入力した初張力 %1 N は選定の初張力と違います。取り付けには選定の値を使ってください。")
            .arg(fixed(s.load->tension, 1));
  }
  return out + para(basis) + para(msg::sizing_Typical());
}

// The sizing of the settings' profile at the drive's speed and power.
void size_Sheet(Sheet& s, const DriveSettings& given, const QStringList& profiles) {
  s.sizingInput = sizing_Input(s.layout.design.sizing);
  if (s.sizingInput.problem != SizingRead::None) {
    s.sizingProblem = msg::sizing_Input_Problem(s.sizingInput.problem);
    s.sizingRefused = true;
    return;
  }
  const bool pitched = s.pitch && std::isfinite(*s.pitch);
  Sizing z = size_Drive(s.drive, s.design, drive_Load(given, s.drive.count(), pitched),
                        s.sizingInput.input, belt_Profiles(profiles, nullptr));
  if (z.reason == Sizing::None) {
    s.sizing = std::move(z);
  } else {
    s.sizingProblem = msg::sizing_Problem(z);
    s.sizingRefused = z.reason != Sizing::Analysis && z.reason != Sizing::NoPower;
    s.sizingReason = z.reason;
  }
}

// The document's head, the sheet's title and its title block, and the belt.
QString head_Part(const Sheet& s, const QString& date) {
  // The title is each printed page's heading too.
  const QString name = s.name.isEmpty() ? kelmo::tr("（名前のない配置）") : s.name;
  const QString title = kelmo::tr("ベルト駆動のデータシート　%1　%2").arg(name, date);
  QString h = QStringLiteral(
                  "<!DOCTYPE html>\n<html lang=\"%2\"><head><meta charset=\"utf-8\">\n"
                  "<title>%1</title>\n"
                  "<style>body{font-family:'IPAPGothic',sans-serif;font-size:10pt} "
                  "table{border-collapse:collapse}"
                  " th,td{padding:2px 6px;text-align:right} h1{font-size:15pt} "
                  "h2{font-size:12pt}</style>\n"
                  "</head><body>\n")
                  .arg(esc(title), shown_Language());
  h += QStringLiteral("<h1>%1</h1>\n").arg(esc(msg::sheet_Title()));
  if (!s.name.isEmpty()) h += para(kelmo::tr("配置ファイル: %1").arg(s.name));
  // The title block, with a revision to write in by hand.
  h += table(
      {kelmo::tr("配置ファイル"), kelmo::tr("作成日"), kelmo::tr("改訂"), kelmo::tr("作成者")},
      {{name, date, QStringLiteral("　　　　"), QStringLiteral("　　　　")}});
  h += para(kelmo::tr("ベルトの種類: %1%2")
                .arg(s.layout.design.beltType == "none" ? kelmo::tr("平ベルト・Vベルト")
                                                        : s.layout.design.beltType,
                     s.pitch && std::isfinite(*s.pitch)
                         ? kelmo::tr("（ピッチ %1）").arg(typed(*s.pitch))
                         : QString()));
  return h;
}

// The rows as they were typed.
QString layout_Part(const Sheet& s) {
  const int n = s.drive.count();
  std::vector<QStringList> rows;
  for (int i = 0; i < n && i < static_cast<int>(s.layout.rows.size()); ++i) {
    const LayoutRow& r = s.layout.rows[static_cast<size_t>(i)];
    rows.push_back(
        {QString::number(i + 1), r.x.trimmed(), r.y.trimmed(), r.r.trimmed(), cross_Name(r.cross)});
  }
  return table({msg::heading(H::Pulley), QStringLiteral("X"), QStringLiteral("Y"),
                kelmo::tr("半径"), kelmo::tr("次の区間")},
               rows);
}

// The picture at its round scale, and that scale.
QString picture_Part(const Sheet& s, const QString& picture, double pictureWidthMm) {
  const SheetScale scale = sheet_Scale(s.drive, pictureWidthMm);
  // Printed at 100 %, 96 CSS pixels are an inch.
  // The width in pixels for Qt's pages (96 to the inch), and in millimetres
  // for a browser, which prints it at the stated scale.
  QString h = QStringLiteral("<p><img src=\"%1\" width=\"%2\" style=\"width:%3mm\"></p>\n")
                  .arg(esc(picture))
                  .arg(std::lround(scale.widthMm * 96 / 25.4))
                  .arg(QString::number(scale.widthMm, 'f', 2));
  h += para(scale.modelPerPage >= 1 ? kelmo::tr("縮尺 1:%1（100 % で印刷したとき）")
                                          .arg(QString::number(scale.modelPerPage, 'g', 6))
                                    : kelmo::tr("縮尺 %1:1（100 % で印刷したとき）")
                                          .arg(QString::number(1 / scale.modelPerPage, 'g', 6)));
  return h;
}

// The belt's length, each pulley's wrap and teeth, each span, as the
// window's lengths tab gives them.
QString lengths_Part(const Sheet& s) {
  const int n = s.drive.count();
  const DriveDesign& d = s.design;
  QString h = QStringLiteral("<p><b>%1</b></p>\n").arg(esc(msg::belt_Total(d)));
  std::vector<QStringList> pulleys, spans;
  for (int i = 0; i < n; ++i) {
    const PulleyFigures& f = d.pulleys[static_cast<size_t>(i)];
    // Teeth as the window gives them: a smooth pulley has none, a count
    // that is not whole is marked.
    const QString teeth =
        !d.pitch   ? QStringLiteral("－")
        : f.smooth ? msg::no_Teeth()
                   : fixed(f.teeth, 3) + (f.teethWhole ? QString() : QStringLiteral(" ※"));
    const QString mesh = d.pitch && !f.smooth ? fixed(f.teethInMesh, 2) : QStringLiteral("－");
    const QString name = QString::number(i + 1) + msg::backside_Mark(f.back);
    pulleys.push_back(
        f.fits ? QStringList{name, fixed(f.wrapDeg, 2), fixed(f.arcLength, 3), teeth, mesh}
               : QStringList{name, msg::not_Fitting(), msg::not_Fitting(), msg::not_Fitting(),
                             msg::not_Fitting()});
    const SpanPath& sp = d.path.spans[static_cast<size_t>(i)];
    const int next = (i + 1) % n;
    spans.push_back({msg::segment_Name(i, n), msg::span_Kind_Name(sp),
                     sp.fits ? fixed(sp.length, 3) : QStringLiteral("－"),
                     fixed(distance(s.drive.centre(i), s.drive.centre(next)), 3)});
  }
  h += table(msg::headings({H::Pulley, H::Wrap, H::ArcLength, H::Teeth, H::TeethInMesh}), pulleys);
  if (d.pitch && std::any_of(d.pulleys.begin(), d.pulleys.end(),
                             [](const PulleyFigures& f) { return !f.smooth && !f.teethWhole; })) {
    h += para(kelmo::tr("※ 歯数が整数ではありません。"));
  }
  h +=
      QStringLiteral("<br>\n") + table({msg::heading(H::Segment), msg::heading(H::Kind),
                                        msg::heading(H::StraightLength), kelmo::tr("中心間の距離")},
                                       spans);
  QStringList warnings;
  for (const Warning& w : d.warnings) warnings << msg::warning(w, n);
  if (!warnings.isEmpty()) h += para(warnings.join(QLatin1Char('\n')));

  return h;
}

}  // namespace

SheetScale sheet_Scale(const Drive& drive, double widthMm) {
  const QSize size = picture_Size(drive);
  const PictureMap m = picture_Map(size, drive);
  if (!m.usable) return {1, widthMm};
  const double model = size.width() / m.s;  // the picture's width in model mm
  // The smallest round ratio at which it fits.
  const double want = model / widthMm;
  const double decade = std::pow(10, std::floor(std::log10(want)));
  double ratio = 10 * decade;
  for (const double k : {5.0, 2.0, 1.0}) {
    if (k * decade >= want) ratio = k * decade;
  }
  return {ratio, model / ratio};
}

SheetBuild build_Sheet(const Layout& layout, const QString& name, const QStringList& profiles) {
  const DriveCheck c = check_Drive(LayoutTable(layout), true);
  if (!c.drive) return {std::nullopt, msg::drive_Problem(c)};
  Sheet s;
  s.name = name;
  s.layout = layout;
  s.drive = *c.drive;
  s.pitch =
      type_Pitch(layout.design.beltType.toStdString(), val_Num(layout.design.pitch.toStdString()));
  s.design = design_Drive(s.drive, s.pitch, design_Rules(layout.design, s.drive.count()));
  const DriveSettings& d = layout.design.drive;
  DriveSettings given = d;
  if (given.driver == 0) given.driver = 1;
  const bool moving = std::isfinite(s.design.path.total) && !d.rpm.trimmed().isEmpty() &&
                      !d.power.trimmed().isEmpty();
  s.sizingAsked = moving && !layout.design.sizing.profile.trimmed().isEmpty();
  if (s.sizingAsked) {
    size_Sheet(s, given,
               profiles.isEmpty() ? user_List_Files({}, QStringLiteral("profiles.csv")) : profiles);
  }
  // One tension for the drive's figures: the one typed, else the sizing's.
  if (moving && !d.tension.trimmed().isEmpty()) {
    const bool pitched = s.pitch && std::isfinite(*s.pitch);
    s.load = drive_Load(given, s.drive.count(), pitched);
  } else if (moving && s.sizing) {
    s.load = s.sizing->installed;
    s.tensionFromSizing = true;
  }
  if (s.load) {
    DriveAnalysis a = analyse_Drive(s.drive, s.design.path, *s.load);
    if (a.reason == DriveAnalysis::None) {
      s.analysis = std::move(a);
    } else {
      s.analysisProblem = msg::analysis_Problem(a);
    }
  }
  return {std::move(s), QString()};
}

QString sheet_Html(const Sheet& s, const QString& picture, double pictureWidthMm) {
  // One language throughout: the reader's, as the translator in effect
  // gives it (none in the windows' Japanese).
  QString h = head_Part(s, QDate::currentDate().toString(Qt::ISODate));
  h += section(kelmo::tr("配置"));
  h += layout_Part(s);
  h += section(kelmo::tr("図"));
  h += picture_Part(s, picture, pictureWidthMm);
  h += section(msg::lengths_Caption());
  h += lengths_Part(s);
  h += section(msg::fit_Caption());
  h += fit_Part(s);
  h += section(msg::drive_Caption());
  h += analysis_Part(s);
  if (s.sizingAsked) {
    h += section(kelmo::tr("ベルトの選定（代表値）"));
    h += sizing_Part(s);
  }
  h += section(kelmo::tr("注文・製作"));
  h += para(kelmo::tr("ベルト: %1").arg(belt_Designation(s)));
  h += table({msg::heading(H::Pulley), msg::heading(H::Kind), kelmo::tr("呼び")},
             pulley_Designations(s));
  h += para(kelmo::tr("Kelmo で作成しました。"));
  return h + QStringLiteral("</body></html>\n");
}

}  // namespace kelmo
