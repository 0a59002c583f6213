#include "cli/options.h"

#include <QFileInfo>
#include <cmath>
#include <vector>

#include "design/belt_kind.h"
#include "files/stock_file.h"
#include "geometry/timing.h"
#include "system/translate.h"

namespace kelmo {

int fail(Out& o, const QString& message) {
  o.say(message);
  return kUsage;
}

QString pulley_Out_Of_Range(int count) {
  return kelmo::tr("--pulley は 1 から %1 までにしてください。").arg(count);
}

QString moved_Pulley_Missing() {
  return kelmo::tr("--pulley N で動かすプーリを指定してください。");
}

QString teeth_Out_Of_Range() {
  return kelmo::tr("--teeth には 1 から %1 までの整数を指定してください。").arg(kMaxTargetTeeth);
}

QString driver_Out_Of_Range(int count) {
  return kelmo::tr("--driver は 1 から %1 までにしてください。").arg(count);
}

QString pitch_Not_A_Number() { return kelmo::tr("--pitch には数を指定してください。"); }

QString pitch_Missing(const QString& what) {
  return kelmo::tr(
             "%1 には歯付きベルトのピッチが要ります（配置ファイルのベルトの種類か --pitch）。")
      .arg(what);
}

std::optional<double> number(const QCommandLineParser& p, const char* name, bool* bad) {
  if (!p.isSet(name)) return std::nullopt;
  bool ok = false;
  const double v = p.value(name).toDouble(&ok);
  if (!ok || !std::isfinite(v)) *bad = true;
  return v;
}

std::optional<QString> service_Factor_Conflict(const QCommandLineParser& p) {
  if (!p.isSet("service-factor") || !(p.isSet("duty") || p.isSet("hours"))) return std::nullopt;
  return kelmo::tr(
      "--service-factor と --duty・--hours は一緒に使えません。使用係数を直接指定するか、"
      "負荷と運転時間で表から選ぶか、どちらかにしてください。");
}

std::optional<QString> user_Lists(const QCommandLineParser& p, UserLists& lists, bool beltsFile) {
  const char* belts = p.isSet("belts-file") || !beltsFile ? "belts-file" : "belts";
  const std::pair<const char*, QString> named[] = {{"profiles", p.value("profiles")},
                                                   {belts, p.value(belts)}};
  for (const auto& [option, file] : named) {
    if (file.isEmpty()) continue;
    // A file named that is not there is a mistake, not an empty list; so is
    // one that is no ordinary file (a pipe, a folder), which is not read.
    if (!QFileInfo::exists(file)) {
      return kelmo::tr("--%1 のファイル %2 がありません。").arg(QLatin1String(option), file);
    }
    if (!QFileInfo(file).isFile()) lists.refused = true;
  }
  lists.profiles = user_List_Files(named[0].second, QStringLiteral("profiles.csv"));
  lists.belts = user_List_Files(named[1].second, QStringLiteral("belts.csv"));
  return std::nullopt;
}

bool told_Lists(const UserLists& lists, const QStringList& problems, Out& o) {
  for (const QString& problem : problems) o.say(problem);
  return lists.refused;
}

std::optional<QString> pivot_Option(const QCommandLineParser& p, std::optional<Point2>& pivot) {
  if (!p.isSet("pivot")) return std::nullopt;
  const QStringList xy = p.value("pivot").split(QLatin1Char(','));
  bool okX = false, okY = false;
  const double x = xy.value(0).trimmed().toDouble(&okX), y = xy.value(1).trimmed().toDouble(&okY);
  if (xy.size() != 2 || !okX || !okY || !std::isfinite(x) || !std::isfinite(y)) {
    return kelmo::tr("--pivot は X,Y の形の 2 つの数で指定してください。");
  }
  pivot = Point2{x, y};
  return std::nullopt;
}

std::optional<QString> target_Options(const QCommandLineParser& p, std::optional<double>& length,
                                      std::optional<long long>& teeth, bool* bad) {
  length = number(p, "length", bad);
  if (p.isSet("teeth")) {
    bool ok = false;
    teeth = p.value("teeth").toLongLong(&ok);
    if (!ok || *teeth < 1 || *teeth > kMaxTargetTeeth) {
      return teeth_Out_Of_Range();
    }
  }
  if (length.has_value() == teeth.has_value()) {
    return kelmo::tr("--length か --teeth のどちらか一つを指定してください。");
  }
  return std::nullopt;
}

std::optional<QString> drive_Settings(const QCommandLineParser& p, int rows, DriveSettings& s,
                                      bool needDriver) {
  const auto take = [&p](const char* name, QString& field) {
    if (p.isSet(name)) field = p.value(name);
  };
  if (p.isSet("driver")) {
    bool ok = false;
    s.driver = p.value("driver").toInt(&ok);
    if (!ok || s.driver < 1 || s.driver > rows) {
      return driver_Out_Of_Range(rows);
    }
  }
  if (p.isSet("cw") && p.isSet("ccw")) return kelmo::tr("--cw と --ccw は一緒に使えません。");
  if (p.isSet("cw")) s.clockwise = true;
  if (p.isSet("ccw")) s.clockwise = false;
  take("rpm", s.rpm);
  take("power", s.power);
  take("tension", s.tension);
  take("kind", s.kind);
  take("mu", s.mu);
  take("groove", s.groove);
  take("mass", s.mass);
  if (!s.kind.isEmpty() && !kind_From(s.kind.toStdString())) {
    return kelmo::tr("--kind は flat、v、timing のどれかにしてください。");
  }
  if (p.isSet("share")) {
    s.shares.assign(static_cast<size_t>(rows), QString());
    std::vector<bool> given(static_cast<size_t>(rows), false);
    for (const QString& one : p.values("share")) {
      const qsizetype colon = one.indexOf(':');
      bool ok = false;
      const int k = one.left(colon).toInt(&ok);
      if (colon < 0 || !ok || k < 1 || k > rows) {
        return kelmo::tr("--share は N:割合 の形（N は 1 から %1 まで）で指定してください。")
            .arg(rows);
      }
      if (given[static_cast<size_t>(k - 1)]) {
        return kelmo::tr("--share でプーリ%1 の割合が二度指定されています。一度にしてください。")
            .arg(k);
      }
      given[static_cast<size_t>(k - 1)] = true;
      s.shares[static_cast<size_t>(k - 1)] = one.mid(colon + 1);
    }
  }
  if (needDriver && s.driver == 0) return kelmo::tr("--driver N で駆動プーリを指定してください。");
  return std::nullopt;
}

}  // namespace kelmo
