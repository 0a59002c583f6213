// kelmo-belt teeth: a pulley given the pitch radius of a tooth count.
#include <QCommandLineParser>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/options.h"
#include "design/drive_check.h"
#include "files/layout_file.h"
#include "geometry/belt_path.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// The answer as JSON: the radius as typed and as read, and the belt's length
// and teeth when the rows give a belt.
QByteArray teeth_Json(int pulley, long long teeth, double pitch, const QString& r,
                      const std::optional<Drive>& drive) {
  QJsonObject o{{"pulley", pulley}, {"teeth", static_cast<double>(teeth)},
                {"pitch", pitch},   {"radius", r.toDouble()},
                {"radiusText", r},  {"units", units_Json()}};
  if (drive) {
    const double total = belt_Path(*drive).total;
    o.insert("length", total);
    o.insert("lengthText", QString::fromStdString(shw_Num(total)));
    o.insert("beltTeeth", teeth_Of(total, pitch));
  }
  return QJsonDocument(o).toJson();
}

}  // namespace

int run_Teeth(const Layout& layout, int pulley, long long teeth,
              std::optional<double> pitchOverride, const QString& write, Out& o, bool json) {
  const std::optional<double> pitch = layout_Pitch(layout.design, pitchOverride);
  if (!pitch || std::isnan(*pitch)) {
    o.say(pitch_Missing(QStringLiteral("teeth")));
    return kUsage;
  }
  if (pulley < 1 || pulley > static_cast<int>(layout.rows.size())) {
    o.say(pulley_Out_Of_Range(static_cast<int>(layout.rows.size())));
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
  const DriveCheck c = check_Drive(LayoutTable(out), true);
  if (c.reason == DriveCheck::Clash) {
    // Pulleys that touch are no layout to write.
    o.say_About(kelmo::tr("この歯数ではプーリが接触するか、含まれます。"));
    return kRefused;
  }
  if (write != "-" && json) {
    if (!c.drive) o.say_About(msg::drive_Problem(c, msg::Reader::File));
    o.out += teeth_Json(pulley, teeth, *pitch, r, c.drive);
  } else if (write != "-") {
    o.print(QStringLiteral("半径\t%1").arg(r));
    if (c.drive) {
      const double total = belt_Path(*c.drive).total;
      o.print(QStringLiteral("ベルトの長さ\t%1").arg(QString::fromStdString(shw_Num(total))));
      o.print(QStringLiteral("ベルトの歯数\t%1").arg(num(teeth_Of(total, *pitch))));
    } else {
      o.say_About(msg::drive_Problem(c, msg::Reader::File));
    }
  }
  if (write.isEmpty()) return kDone;
  return put_Output(write, layout_Json(out), o);
}

int teeth_Command(const QCommandLineParser& p, const Layout& layout, Out& o) {
  bool bad = false, ok = false;
  const std::optional<double> pitch = number(p, "pitch", &bad);
  if (bad) return fail(o, pitch_Not_A_Number());
  const int pulley = p.value("pulley").toInt(&ok);
  if (!p.isSet("pulley") || !ok)
    return fail(o, kelmo::tr("--pulley N でプーリを指定してください。"));
  const long long teeth = p.value("teeth").toLongLong(&ok);
  if (!p.isSet("teeth") || !ok || teeth < 1 || teeth > kMaxTargetTeeth) {
    return fail(o, teeth_Out_Of_Range());
  }
  return run_Teeth(layout, pulley, teeth, pitch, p.value("write"), o, p.isSet("json"));
}

}  // namespace kelmo
