// kelmo-belt open: an open belt from clamp to clamp, as a linear axis's
// carriage holds it: the length to buy, the spans and wraps, and along the
// travel the stiffness at the carriage and the frequencies.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "cli/commands.h"
#include "cli/options.h"
#include "design/drive_check.h"
#include "design/open_axis.h"
#include "design/profiles.h"
#include "files/belt_dxf.h"
#include "files/open_settings.h"
#include "files/profile_file.h"
#include "files/text_file.h"
#include "messages/axis_messages.h"
#include "messages/messages.h"
#include "pictures/picture_module.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// An option's text: the command line's, else the layout file's own (its
// open belt's settings), so that a file can keep an axis.
class Given {
 public:
  Given(const QCommandLineParser& p, const OpenSettings& file) : p_(p), file_(file) {}
  QString value(const char* name) const {
    if (p_.isSet(name)) return p_.value(name);
    for (auto [field, text] : open_Fields(file_)) {
      if (QLatin1String(field) == QLatin1String(name)) return *text;
    }
    return {};
  }
  bool has(const char* name) const { return p_.isSet(name) || !value(name).isEmpty(); }
  // The option as a number, nothing when it is not given; `*bad` set when it
  // is no finite number.
  std::optional<double> number(const char* name, bool* bad) const {
    if (!has(name)) return std::nullopt;
    bool ok = false;
    const double v = value(name).toDouble(&ok);
    if (!ok || !std::isfinite(v)) *bad = true;
    return v;
  }

 private:
  const QCommandLineParser& p_;
  mutable OpenSettings file_;  // read through open_Fields, never changed
};

// A number option above 0 (or 0 and above with `zero`), or the message.
std::optional<QString> positive_Option(const Given& p, const char* name, bool zero,
                                       std::optional<double>& value) {
  bool bad = false;
  value = p.number(name, &bad);
  if (bad || (value && !(*value > 0 || (zero && *value == 0)))) {
    return zero ? kelmo::tr("--%1 には 0 以上の数を指定してください。").arg(name)
                : kelmo::tr("--%1 には 0 より大きい数を指定してください。").arg(name);
  }
  return std::nullopt;
}

// --ends and the travel.
std::optional<QString> geometry_Options(const Given& p, AxisInput& in) {
  const auto ends = number_List(p.value("ends"), 4);
  if (!p.has("ends") || !ends) {
    return kelmo::tr("--ends AX,AY,BX,BY で両端（つかみの位置）を 4 つの数で指定してください。");
  }
  in.a = {(*ends)[0], (*ends)[1]};
  in.b = {(*ends)[2], (*ends)[3]};
  const bool travel = p.has("travel");
  if (!travel) {
    if (p.has("from") || p.has("to") || p.has("step")) {
      return kelmo::tr("--from、--to、--step は --travel DX,DY と一緒に指定してください。");
    }
    return std::nullopt;
  }
  const auto direction = number_List(p.value("travel"), 2);
  if (!direction) return kelmo::tr("--travel は DX,DY の形の 2 つの数で指定してください。");
  if (!p.has("to") || !p.has("step")) {
    return kelmo::tr("--travel には --to と --step（と --from、既定は 0）も指定してください。");
  }
  bool bad = false;
  in.sweep = true;
  in.travel = {(*direction)[0], (*direction)[1]};
  in.from = p.number("from", &bad).value_or(0);
  in.to = *p.number("to", &bad);
  in.step = *p.number("step", &bad);
  if (bad) return kelmo::tr("--from、--to、--step には数を指定してください。");
  return std::nullopt;
}

// The belt's figures from --profile and --width; whether a profile's typical
// stiffness is used.
std::optional<QString> belt_Options(const Given& p, const Layout& layout, AxisInput& in,
                                    bool& typical, Out& o) {
  std::optional<double> width;
  if (const auto problem = positive_Option(p, "width", false, width)) return problem;
  if (p.has("profile") != width.has_value()) {
    return kelmo::tr("--profile と --width は一緒に指定してください。");
  }
  if (!p.has("profile")) {
    in.belt.pitch = layout_Pitch(layout.design);
    if (in.belt.pitch && std::isnan(*in.belt.pitch)) return msg::pitch_Not_Positive();
    return std::nullopt;
  }
  QStringList problems;
  const Profiles profiles = belt_Profiles(profiles_File(), &problems);
  for (const QString& line : problems) o.say(line);
  const std::string name = p.value("profile").toStdString();
  if (const SyncProfile* s = find_Sync(profiles, name)) {
    in.belt.pitch = s->pitch;
    in.belt.mass = s->massPerWidth * *width;
    if (s->stiffnessPerWidth > 0) in.belt.stiffness = s->stiffnessPerWidth * *width;
    typical = s->stiffnessPerWidth > 0;
  } else if (const FlatMaterial* f = find_Flat(profiles, name)) {
    in.belt.mass = f->massPerWidth * *width;
  } else {
    return kelmo::tr(
               "開いたベルトには歯付きベルトの歯形か平ベルトの材質を指定してください（%1 "
               "は使えません）。")
        .arg(p.value("profile"));
  }
  return std::nullopt;
}

std::optional<QString> axis_Options(const QCommandLineParser& p, const Layout& layout, int count,
                                    AxisInput& in, bool& typical, Out& o) {
  const Given given(p, layout.design.open);
  if (const auto problem = geometry_Options(given, in)) return problem;
  if (given.has("driver")) {
    bool ok = false;
    in.driver = given.value("driver").toInt(&ok) - 1;
    if (!ok || in.driver < 0 || in.driver >= count) {
      return driver_Out_Of_Range(count);
    }
  }
  std::optional<double> allowance;
  if (const auto problem = positive_Option(given, "allowance", true, allowance)) return problem;
  in.allowance = allowance.value_or(0);
  if (const auto problem = positive_Option(given, "mass", false, in.movingMass)) return problem;
  if (const auto problem = positive_Option(given, "tension", false, in.tension)) return problem;
  for (const int k : layout.design.smooth) {
    if (k >= 1 && k <= count) {
      in.smooth.resize(static_cast<size_t>(count), false);
      in.smooth[static_cast<size_t>(k - 1)] = true;
    }
  }
  return belt_Options(given, layout, in, typical, o);
}

QString or_Dash(const std::optional<double>& v) { return v ? num(*v) : QStringLiteral("-"); }
QJsonValue or_Null(const std::optional<double>& v) { return v ? QJsonValue(*v) : QJsonValue(); }

// A span's ends as JSON: "A", a pulley's number from 1, "B".
// A span and the count of spans it is one of.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QJsonValue span_End(int span, int count, bool to) {
  const int at = to ? span + 1 : span;  // 0 is A, count + 1 is B
  if (at == 0) return QStringLiteral("A");
  if (at == count + 1) return QStringLiteral("B");
  return at;
}

QString warning_Text(const AxisWarning& w, int count) {
  return msg::axis_Warning(w, count, num(w.value), num(w.limit));
}

QJsonObject warning_Json(const AxisWarning& w, int count) {
  switch (w.kind) {
    case AxisWarning::SpanThroughPulley:
      return {{"kind", "spanThroughPulley"},
              {"from", span_End(w.span, count, false)},
              {"to", span_End(w.span, count, true)},
              {"pulley", w.pulley.shown()}};
    case AxisWarning::FewTeethInMesh:
      return {{"kind", "teethInMesh"},
              {"pulley", w.pulley.shown()},
              {"value", w.value},
              {"limit", w.limit}};
    case AxisWarning::SpansLeftOut:
      return {{"kind", "spanLeftOut"},
              {"from", span_End(w.span, count, false)},
              {"to", span_End(w.span, count, true)}};
    case AxisWarning::EndReachesPulley:
      return {{"kind", "endReachesPulley"},
              {"end", msg::axis_End_Name(w.end)},
              {"pulley", w.pulley.shown()},
              {"at", w.limit},
              {"stopsBefore", w.value}};
  }
  return {};
}

QJsonObject position_Json(const AxisPosition& p) {
  QJsonArray spans, frequencies;
  for (const double l : p.spans) spans.append(l);
  for (const auto& f : p.spanFrequencies) frequencies.append(or_Null(f));
  return {{"at", p.at},
          {"spans", spans},
          {"stiffness", or_Null(p.stiffness)},
          {"frequency", or_Null(p.frequency)},
          {"spanFrequencies", frequencies}};
}

void print_Json(const AxisDesign& d, int count, bool typical, bool noStiffness, Out& o) {
  QJsonObject top{{"length", d.length},
                  {"lengthToBuy", d.lengthToBuy},
                  {"travelPerTurn", d.travelPerTurn},
                  {"typical", typical}};
  if (d.teeth) top["teeth"] = static_cast<double>(*d.teeth);
  QJsonArray spans, pulleys, positions, warnings;
  for (int i = 0; i <= count; ++i) {
    spans.append(QJsonObject{{"from", span_End(i, count, false)},
                             {"to", span_End(i, count, true)},
                             {"length", d.path.spans[static_cast<size_t>(i)].length}});
  }
  for (int k = 0; k < count; ++k) {
    const AxisPulley& p = d.pulleys[static_cast<size_t>(k)];
    pulleys.append(QJsonObject{{"pulley", k + 1},
                               {"wrap", p.wrapDeg},
                               {"back", p.back},
                               {"teethInMesh", or_Null(p.teethInMesh)}});
  }
  for (const AxisPosition& p : d.positions) positions.append(position_Json(p));
  for (const AxisWarning& w : d.warnings) warnings.append(warning_Json(w, count));
  if (noStiffness) warnings.append(QJsonObject{{"kind", "noStiffness"}});
  top["spans"] = spans;
  top["pulleys"] = pulleys;
  top["positions"] = positions;
  top["warnings"] = warnings;
  QJsonObject units = units_Json();
  units["stiffness"] = "N/mm";
  units["movingMass"] = "kg";
  top["units"] = units;
  o.out += QJsonDocument(top).toJson(QJsonDocument::Indented);
}

void print_Table(const AxisDesign& d, int count, Out& o) {
  using msg::axis_Label;
  using msg::AxisLabel;
  const QChar tab = QLatin1Char('\t');
  o.print(axis_Label(AxisLabel::Length) + tab + num(d.length));
  o.print(axis_Label(AxisLabel::ToBuy) + tab + num(d.lengthToBuy));
  if (d.teeth) o.print(axis_Label(AxisLabel::Teeth) + tab + QString::number(*d.teeth));
  o.print(axis_Label(AxisLabel::TravelPerTurn) + tab + num(d.travelPerTurn));
  o.print(axis_Label(AxisLabel::Span) + tab + axis_Label(AxisLabel::SpanLength));
  for (int i = 0; i <= count; ++i) {
    o.print(msg::axis_Span_Name(i, count) + tab + num(d.path.spans[static_cast<size_t>(i)].length));
  }
  o.print(QStringList{axis_Label(AxisLabel::Pulley), axis_Label(AxisLabel::Wrap),
                      axis_Label(AxisLabel::TeethInMesh)}
              .join(tab));
  for (int k = 0; k < count; ++k) {
    const AxisPulley& p = d.pulleys[static_cast<size_t>(k)];
    o.print(QStringLiteral("%1\t%2\t%3").arg(k + 1).arg(num(p.wrapDeg), or_Dash(p.teethInMesh)));
  }
  QStringList head{axis_Label(AxisLabel::Position), axis_Label(AxisLabel::Stiffness),
                   axis_Label(AxisLabel::Frequency)};
  for (int i = 0; i <= count; ++i) head << msg::axis_Span_Name(i, count);
  for (int i = 0; i <= count; ++i) head << msg::axis_Span_Name(i, count) + "(Hz)";
  o.print(head.join(tab));
  for (const AxisPosition& p : d.positions) {
    QStringList row{num(p.at), or_Dash(p.stiffness), or_Dash(p.frequency)};
    for (const double l : p.spans) row << num(l);
    for (const auto& f : p.spanFrequencies) row << or_Dash(f);
    o.print(row.join(tab));
  }
}

// The drawings asked for, the open belt at position 0 to scale.
int write_Drawings(const QCommandLineParser& p, const AxisInput& in, const AxisDesign& d, Out& o) {
  if (p.isSet("dxf")) {
    const Drive chain = open_Chain(in.pulleys, in.a, in.b);
    const int rc =
        put_Output(p.value("dxf"), *cp932_Lines(belt_Dxf_Lines(chain, chain_Path(chain))), o);
    if (rc != kDone) return rc;
  }
  if (p.isSet("svg")) {
    const PictureModule& pictures = picture_Module();
    const BeltPath path = picture_Path(d.path);
    QByteArray bytes;
    if (!pictures || !pictures.svg(&in.pulleys, &path, p.isSet("white"), &bytes)) {
      o.say(picture_Failed());
      return kUsage;
    }
    return put_Output(p.value("svg"), bytes, o);
  }
  return kDone;
}

}  // namespace

int open_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  const DriveCheck c = check_Drive(LayoutTable(layout), false);
  if (c.reason == DriveCheck::Count && c.count < 1) {
    return fail(o, msg::axis_Refusal({AxisRefusal::NoPulley}));
  }
  const auto drive = told(c, o);
  if (!drive) return c.reason == DriveCheck::Clash ? kRefused : kUsage;
  AxisInput in;
  in.pulleys = *drive;
  bool typical = false;
  if (const auto problem = axis_Options(p, layout, drive->count(), in, typical, o)) {
    return fail(o, *problem);
  }
  if (p.value("dxf") == "-" && p.value("svg") == "-") {
    return fail(o, kelmo::tr("--dxf と --svg の両方を標準出力（-）にはできません。"));
  }
  const AxisDesign d = design_Axis(in);
  if (d.refusal.reason != AxisRefusal::None) {
    o.say_About(msg::axis_Refusal(d.refusal));
    return kUsage;
  }
  const int count = drive->count();
  for (const AxisWarning& w : d.warnings) o.say(caution(warning_Text(w, count)));
  // Stiffness was asked for (a belt or a mass given) and cannot be had.
  const bool noStiffness = !in.belt.stiffness && (in.belt.mass || in.movingMass);
  if (noStiffness) o.say(caution(msg::axis_No_Stiffness()));
  if (typical) o.say(msg::axis_Typical());
  // With a drawing on standard output, nothing else goes there.
  if (p.value("dxf") == "-" || p.value("svg") == "-") {
  } else if (p.isSet("json")) {
    print_Json(d, count, typical, noStiffness, o);
  } else {
    print_Table(d, count, o);
  }
  return write_Drawings(p, in, d, o);
}

}  // namespace kelmo
