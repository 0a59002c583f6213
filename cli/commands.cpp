#include "cli/commands.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

#include "cli/options.h"
#include "design/drive_check.h"
#include "design/drive_design.h"
#include "files/belt_dxf.h"
#include "files/drive_settings.h"
#include "files/dxf.h"
#include "files/text_file.h"
#include "geometry/angles.h"
#include "geometry/belt_fit.h"
#include "geometry/belt_path.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "geometry/pulley_table.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "pictures/picture_module.h"
#include "random/random_layout.h"
#include "random/random_search.h"
#include "system/translate.h"

using kelmo::kPictureModule;
using kelmo::picture_Module;
using kelmo::PictureModule;

void Out::say(const QString& message) {
  // One line: a sentence's end needs no blank after it.
  const QString line = QString(message)
                           .replace(QStringLiteral("。\r\n"), QStringLiteral("。"))
                           .replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  err += (QStringLiteral("kelmo-belt: ") + line + "\n").toUtf8();
}
void Out::say_About(const QString& message) {
  say(source.isEmpty() ? message : source + QStringLiteral(": ") + message);
}
void Out::print(const QString& line) { out += (line + "\n").toUtf8(); }

std::optional<double> layout_Pitch(const DesignSettings& design, std::optional<double> override) {
  if (override) return typed_Pitch(*override);
  return type_Pitch(design.beltType.toStdString(), val_Num(design.pitch.toStdString()));
}

QString num(double v) { return QString::fromStdString(typed_Num(v)); }

std::optional<Drive> checked(const Layout& layout, bool belt, Out& o) {
  const kelmo::DriveCheck c = kelmo::check_Drive(LayoutTable(layout), belt);
  if (c.reason == kelmo::DriveCheck::Clash) {
    // The calculate command's faults, each pair once, the file named.
    for (const kelmo::ClashPair& pair : c.clashes) o.say_About(kelmo::msg::clash_Line(pair));
  } else if (c.reason != kelmo::DriveCheck::None) {
    o.say_About(kelmo::msg::drive_Problem(c, kelmo::msg::Reader::File));
  }
  return c.drive;
}

std::optional<DesignedDrive> designed_Drive(const Layout& layout, const DriveSettings& settings,
                                            Out& o) {
  auto d = checked(layout, true, o);
  if (!d) return std::nullopt;
  const std::optional<double> pitch = layout_Pitch(layout.design);
  DesignSettings withDrive = layout.design;
  withDrive.drive = settings;
  kelmo::DriveDesign design = kelmo::design_Drive(*d, pitch, design_Rules(withDrive, d->count()));
  if (!std::isfinite(design.path.total)) {
    o.say(kelmo::msg::out_Of_Range());
    return std::nullopt;
  }
  return DesignedDrive{std::move(*d), pitch, std::move(design)};
}

std::vector<kelmo::Warning> warn(const std::vector<kelmo::Warning>& warnings, int count, Out& o) {
  std::vector<kelmo::Warning> told;
  for (const kelmo::Warning& w : warnings) {
    // Beyond the numbers is a refusal, said by the caller.
    if (w.kind == kelmo::Warning::NotFinite) continue;
    o.say(kelmo::tr("注意: ") + kelmo::msg::warning(w, count));
    told.push_back(w);
  }
  return told;
}

QJsonArray warnings_Json(const std::vector<kelmo::Warning>& warnings) {
  QJsonArray list;
  for (const kelmo::Warning& w : warnings) {
    QJsonObject o;
    switch (w.kind) {
      case kelmo::Warning::FewTeethInMesh:
        o = {{"kind", "teethInMesh"},
             {"pulley", w.pulley + 1},
             {"value", w.value},
             {"limit", w.limit}};
        break;
      case kelmo::Warning::SmallWrap:
        o = {{"kind", "wrap"}, {"pulley", w.pulley + 1}, {"value", w.value}, {"limit", w.limit}};
        break;
      case kelmo::Warning::SegmentsLeftOut: {
        QJsonArray segments;
        for (int s : w.segments) segments.append(s + 1);
        o = {{"kind", "segmentsLeftOut"}, {"segments", segments}};
        break;
      }
      case kelmo::Warning::TeethNotWhole:
        o = {{"kind", "teethNotWhole"}};
        break;
      case kelmo::Warning::NotFinite:
        o = {{"kind", "notFinite"}};
        break;
      case kelmo::Warning::Slips:
        o = {{"kind", "slip"},
             {"pulley", w.pulley + 1},
             {"value", std::isfinite(w.value) ? QJsonValue(w.value) : QJsonValue()},
             {"limit", w.limit}};
        break;
      case kelmo::Warning::SpanThroughPulley:
        o = {{"kind", "spanThroughPulley"},
             {"segments", QJsonArray{w.segments.front() + 1}},
             {"pulley", w.pulley + 1}};
        break;
      case kelmo::Warning::SpansCross:
        o = {{"kind", "spansCross"},
             {"segments", QJsonArray{w.segments[0] + 1, w.segments[1] + 1}}};
        break;
      case kelmo::Warning::OddCrossings:
        o = {{"kind", "oddCrossings"}, {"value", w.value}};
        break;
      case kelmo::Warning::IdlerWrap:
        o = {{"kind", "idlerWrap"},
             {"pulley", w.pulley + 1},
             {"value", w.value},
             {"limit", w.limit}};
        break;
      case kelmo::Warning::BelowMinTeeth:
        o = {
            {"kind", "minTeeth"}, {"pulley", w.pulley + 1}, {"value", w.value}, {"limit", w.limit}};
        break;
      case kelmo::Warning::TooFast:
        o = {{"kind", "tooFast"}, {"value", w.value}, {"limit", w.limit}};
        break;
      case kelmo::Warning::SlackSpan: {
        QJsonArray segments;
        for (int s : w.segments) segments.append(s + 1);
        o = {{"kind", "slackSpan"}, {"segments", segments}, {"value", w.value}};
        break;
      }
    }
    list.append(o);
  }
  return list;
}

QJsonObject units_Json() {
  // Lengths and coordinates as the layout gives them: millimetres.
  return {{"length", "mm"},  {"angle", "deg"},    {"speed", "m/s"},
          {"rpm", "1/min"},  {"power", "kW"},     {"force", "N"},
          {"torque", "N·m"}, {"frequency", "Hz"}, {"mass", "kg/m"}};
}

int run_Report(const Layout& layout, bool json, std::optional<double> pitchOverride, Out& o) {
  const auto drive = checked(layout, false, o);
  if (!drive) return kRefused;
  const Drive& d = *drive;
  const std::optional<double> pitch = layout_Pitch(layout.design, pitchOverride);
  if (pitch && std::isnan(*pitch)) {
    o.say(kelmo::msg::pitch_Not_Positive());
    return kUsage;
  }
  const kelmo::DesignRules rules =
      design_Rules(layout.design, d.count(), pitchOverride ? pitch : std::nullopt);
  const kelmo::DriveDesign design = kelmo::design_Drive(d, pitch, rules);
  const BeltPath& p = design.path;
  for (int i = 0; i < p.noCase; ++i) o.say(kelmo::msg::no_Case());
  if (!std::isfinite(p.total)) {
    o.say(kelmo::msg::out_Of_Range());
    return kRefused;
  }
  if (d.count() < kMinPulleys) {
    kelmo::DriveCheck one;
    one.reason = kelmo::DriveCheck::OnePulley;
    o.say_About(kelmo::msg::drive_Problem(one, kelmo::msg::Reader::File));
    return kRefused;
  }
  if (pitch && !std::isfinite(teeth_Of(p.total, *pitch))) {
    o.say(kelmo::tr("ピッチ %1 では歯数が数値の範囲を超えます。").arg(num(*pitch)));
    return kUsage;
  }
  const std::vector<kelmo::Warning> warnings = warn(design.warnings, d.count(), o);
  const QString total = QString::fromStdString(shw_Num(p.total));
  if (json) {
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
      const kelmo::PulleyFigures& f = design.pulleys[static_cast<size_t>(i)];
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
    o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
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
  for (int i = 0; i < d.count(); ++i) {
    o.print(QStringLiteral("%1→%2\t%3\t%4")
                .arg(i + 1)
                .arg(next_Index(i, d.count()) + 1)
                .arg(QString::fromStdString(span_Kind(p.spans[i])), num(p.spans[i].length)));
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
          QStringLiteral("\t%1\t%2").arg(num(pulley_Teeth(d.R[i], *pitch)), num(a.length / *pitch));
    }
    o.print(line);
  }
  return kDone;
}

int run_Teeth(const Layout& layout, int pulley, long long teeth,
              std::optional<double> pitchOverride, const QString& write, Out& o) {
  const std::optional<double> pitch = layout_Pitch(layout.design, pitchOverride);
  if (!pitch || std::isnan(*pitch)) {
    o.say(kelmo::tr(
        "teeth には歯付きベルトのピッチが要ります（配置ファイルのベルトの種類か --pitch）。"));
    return kUsage;
  }
  if (pulley < 1 || pulley > static_cast<int>(layout.rows.size())) {
    o.say(kelmo::tr("--pulley は 1 から %1 までにしてください。").arg(layout.rows.size()));
    return kUsage;
  }
  Layout out = layout;
  // The radius in as many digits as it takes to read back as itself.
  const QString r =
      QString::fromStdString(exact_Num(pitch_Radius(static_cast<double>(teeth), *pitch)));
  out.rows[static_cast<size_t>(pulley - 1)].r = r;
  // A pitch given here goes into the layout written, so that it reads the same.
  if (pitchOverride && layout_Pitch(layout.design, std::nullopt) != pitch) {
    out.design.beltType = QStringLiteral("custom");
    out.design.pitch = num(*pitch);
  }
  const kelmo::DriveCheck c = kelmo::check_Drive(LayoutTable(out), true);
  if (c.reason == kelmo::DriveCheck::Clash) {
    // Pulleys that touch are no layout to write.
    o.say_About(kelmo::tr("この歯数ではプーリが接触するか、含まれます。"));
    return kRefused;
  }
  if (write != "-") {
    o.print(QStringLiteral("半径\t%1").arg(r));
    if (c.drive) {
      const double total = belt_Path(*c.drive).total;
      o.print(QStringLiteral("ベルトの長さ\t%1").arg(QString::fromStdString(shw_Num(total))));
      o.print(QStringLiteral("ベルトの歯数\t%1").arg(num(teeth_Of(total, *pitch))));
    } else {
      o.say_About(kelmo::msg::drive_Problem(c, kelmo::msg::Reader::File));
    }
  }
  if (write.isEmpty()) return kDone;
  return put_Output(write, layout_Json(out), o);
}

QStringList input_Warnings(const Layout& layout) {
  QStringList out;
  for (int i = 0; i < static_cast<int>(layout.rows.size()); ++i) {
    const LayoutRow& r = layout.rows[i];
    const QString* texts[] = {&r.x, &r.y, &r.r};
    for (int f = 0; f < 3; ++f) {
      const std::string text = texts[f]->toStdString();
      if (is_Num(text)) continue;
      out << kelmo::tr("%1「%2」は数値ではありません（計算では %3 と読みます）。")
                 .arg(dxf_Fix_Place({i, f}), *texts[f], num(val_Num(text)));
    }
    if (r.cross != 0 && r.cross != 1) {
      out << kelmo::tr("プーリ%1 の cross が %2 です。0（オープン）か 1（クロス）にしてください。")
                 .arg(i + 1)
                 .arg(r.cross);
    }
  }
  return out;
}

int put_Output(const QString& file, const QByteArray& bytes, Out& o) {
  if (file == "-") {
    o.out += bytes;
    return kDone;
  }
  switch (wrt_Bytes(file, bytes)) {
    case WriteError::None:
      return kDone;
    case WriteError::NotAFile:
      o.say(kelmo::msg::not_A_File(file));
      return kUsage;
    default:
      o.say(kelmo::msg::write_Failed(file));
      return kUsage;
  }
}

int run_Dxf(const Layout& layout, const QString& file, bool belt, Out& o) {
  if (belt) {
    const auto d = checked(layout, true, o);
    if (!d) return kRefused;
    return put_Output(file, *cp932_Lines(belt_Dxf_Lines(*d, belt_Path(*d))), o);
  }
  const LayoutTable t(layout);
  const int n = cnv_Int(val_Num(t.countText()));
  if (cnt_Problem(n, t.rowsPresent(), true)) {
    o.say(kelmo::msg::count_Problem(n, t.rowsPresent()));
    return kRefused;
  }
  if (const auto beyond = dxf_Not_Finite(t, n); !beyond.empty()) {
    o.say(dxf_Not_Finite_Message(beyond));
    return kRefused;
  }
  std::vector<DxfFix> fixes;
  const QStringList lines = dxf_Lines(t, n, &fixes);
  for (const DxfFix& f : fixes) {
    o.say(dxf_Fix_Place(f) +
          kelmo::tr(" はCADで読める数値ではないため、計算に使う値に直して書きました。"));
  }
  // The bytes the main window's output writes (every line is ASCII).
  return put_Output(file, *cp932_Lines(lines), o);
}

int run_Svg(const Layout& layout, const QString& file, bool white, Out& o) {
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  const PictureModule& pictures = picture_Module();
  QByteArray bytes;
  const BeltPath path = belt_Path(*d);
  if (!pictures || !pictures.svg(&*d, &path, white, &bytes)) {
    o.say(kelmo::tr("図を描く部品 %1 が見つからないか、図を描けませんでした。")
              .arg(QString::fromLatin1(kPictureModule)));
    return kUsage;
  }
  return put_Output(file, bytes, o);
}

int run_Random(int count, std::optional<quint64> seed, Out& o) {
  Layout l;
  l.count = QString::number(count);
  l.rows.assign(static_cast<size_t>(count), LayoutRow{});
  LayoutTable table(l);
  if (seed) {
    rnd_Seed(*seed);
  } else {
    rnd_Seed_Clock();
  }
  RndSearch search(rnd_Workers());
  std::string msg;
  RndHooks hooks;
  hooks.count = [count] { return count; };
  hooks.pumpDue = [] { return false; };
  hooks.pumpEvents = [] {};
  hooks.checkRows = [&] { return chk_Belt(table, count, msg, nullptr); };
  hooks.stopRequested = [] { return false; };
  hooks.setMsg = [&msg](const std::string& m) { msg = m; };
  hooks.search = &search;
  if (fil_Rnd(table, hooks) != RndEnd::Accepted) {
    o.say(kelmo::tr("配置を作れませんでした。"));
    return kRefused;
  }
  Layout out = table.layout();
  for (LayoutRow& r : out.rows) {
    r.x = r.x.trimmed();
    r.y = r.y.trimmed();
    r.r = r.r.trimmed();
  }
  o.out += layout_Json(out);
  return kDone;
}

int report_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  bool bad = false;
  const std::optional<double> pitch = number(p, "pitch", &bad);
  if (bad) return fail(o, kelmo::tr("--pitch には数を指定してください。"));
  return run_Report(layout, p.isSet("json"), pitch, o);
}

int teeth_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  bool bad = false, ok = false;
  const std::optional<double> pitch = number(p, "pitch", &bad);
  if (bad) return fail(o, kelmo::tr("--pitch には数を指定してください。"));
  const int pulley = p.value("pulley").toInt(&ok);
  if (!p.isSet("pulley") || !ok)
    return fail(o, kelmo::tr("--pulley N でプーリを指定してください。"));
  const long long teeth = p.value("teeth").toLongLong(&ok);
  if (!p.isSet("teeth") || !ok || teeth < 1 || teeth > kMaxTargetTeeth) {
    return fail(
        o, kelmo::tr("--teeth には 1 から %1 までの整数を指定してください。").arg(kMaxTargetTeeth));
  }
  return run_Teeth(layout, pulley, teeth, pitch, p.value("write"), o);
}

// The random command: its count and seed checked, then run.
int random_Command(const QCommandLineParser& p, const QStringList& args, Out& o) {
  bool ok = false;
  const int n = args[1].toInt(&ok);
  if (!ok || n < kMinPulleys || n > kMaxPulleys) {
    return fail(o, kelmo::tr("プーリの数は %1 から %2 までにしてください。")
                       .arg(kMinPulleys)
                       .arg(kMaxPulleys));
  }
  std::optional<quint64> seed;
  if (p.isSet("seed")) {
    seed = p.value("seed").toULongLong(&ok);
    if (!ok) return fail(o, kelmo::tr("--seed には 0 以上の整数を指定してください。"));
  }
  return run_Random(n, seed, o);
}
