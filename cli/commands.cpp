#include "cli/commands.h"

#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "design/drive_check.h"
#include "design/drive_design.h"
#include "files/drive_settings.h"
#include "files/dxf.h"
#include "files/text_file.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "pictures/picture_module.h"
#include "system/translate.h"

namespace kelmo {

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

QString caution(const QString& text) { return kelmo::tr("注意: ") + text; }

std::optional<double> layout_Pitch(const DesignSettings& design, std::optional<double> override) {
  if (override) return typed_Pitch(*override);
  return type_Pitch(design.beltType.toStdString(), val_Num(design.pitch.toStdString()));
}

QString num(double v) { return QString::fromStdString(typed_Num(v)); }

QString picture_Failed() {
  return kelmo::tr("図を描く部品 %1 が見つからないか、図を描けませんでした。")
      .arg(QString::fromLatin1(kPictureModule));
}

std::optional<Drive> checked(const Layout& layout, bool belt, Out& o) {
  return told(check_Drive(LayoutTable(layout), belt), o);
}

std::optional<Drive> told(const DriveCheck& c, Out& o) {
  if (c.reason == DriveCheck::Clash) {
    // The calculate command's faults, each pair once, the file named.
    for (const ClashPair& pair : c.clashes) o.say_About(msg::clash_Line(pair));
  } else if (c.reason != DriveCheck::None) {
    o.say_About(msg::drive_Problem(c, msg::Reader::File));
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
  DriveDesign design = design_Drive(*d, pitch, design_Rules(withDrive, d->count()));
  if (!std::isfinite(design.path.total)) {
    o.say(msg::out_Of_Range());
    return std::nullopt;
  }
  return DesignedDrive{std::move(*d), pitch, std::move(design)};
}

std::vector<Warning> warn(const std::vector<Warning>& warnings, int count, Out& o) {
  std::vector<Warning> told;
  for (const Warning& w : warnings) {
    // Beyond the numbers is a refusal, said by the caller.
    if (w.kind == Warning::NotFinite) continue;
    o.say(caution(msg::warning(w, count)));
    told.push_back(w);
  }
  return told;
}

QJsonArray warnings_Json(const std::vector<Warning>& warnings) {
  QJsonArray list;
  for (const Warning& w : warnings) {
    QJsonObject o;
    switch (w.kind) {
      case Warning::FewTeethInMesh:
        o = {{"kind", "teethInMesh"},
             {"pulley", w.pulley.shown()},
             {"value", w.value},
             {"limit", w.limit}};
        break;
      case Warning::SmallWrap:
        o = {
            {"kind", "wrap"}, {"pulley", w.pulley.shown()}, {"value", w.value}, {"limit", w.limit}};
        break;
      case Warning::SegmentsLeftOut: {
        QJsonArray segments;
        for (int s : w.segments) segments.append(s + 1);
        o = {{"kind", "segmentsLeftOut"}, {"segments", segments}};
        break;
      }
      case Warning::TeethNotWhole:
        o = {{"kind", "teethNotWhole"}};
        break;
      case Warning::NotFinite:
        o = {{"kind", "notFinite"}};
        break;
      case Warning::Slips:
        o = {{"kind", "slip"},
             {"pulley", w.pulley.shown()},
             {"value", std::isfinite(w.value) ? QJsonValue(w.value) : QJsonValue()},
             {"limit", w.limit}};
        break;
      case Warning::SpanThroughPulley:
        o = {{"kind", "spanThroughPulley"},
             {"segments", QJsonArray{w.segments.front() + 1}},
             {"pulley", w.pulley.shown()}};
        break;
      case Warning::SpansCross:
        o = {{"kind", "spansCross"},
             {"segments", QJsonArray{w.segments[0] + 1, w.segments[1] + 1}}};
        break;
      case Warning::OddCrossings:
        o = {{"kind", "oddCrossings"}, {"value", w.value}};
        break;
      case Warning::IdlerWrap:
        o = {{"kind", "idlerWrap"},
             {"pulley", w.pulley.shown()},
             {"value", w.value},
             {"limit", w.limit}};
        break;
      case Warning::BelowMinTeeth:
        o = {{"kind", "minTeeth"},
             {"pulley", w.pulley.shown()},
             {"value", w.value},
             {"limit", w.limit}};
        break;
      case Warning::TooFast:
        o = {{"kind", "tooFast"}, {"value", w.value}, {"limit", w.limit}};
        break;
      case Warning::SlackSpan: {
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
      o.say(msg::not_A_File(file));
      return kUsage;
    default:
      o.say(msg::write_Failed(file, write_Reason()));
      return kUsage;
  }
}

}  // namespace kelmo
