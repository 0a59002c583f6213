#include "files/stock_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

#include "files/user_file.h"
#include "system/services.h"
#include "system/translate.h"

namespace kelmo {

QString belts_File() {
  // Beside the settings file, without making its folder.
  const QString folder =
      settings_Beside_Program()
          ? app_Path()
          : QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                .filePath(QStringLiteral("Kelmo"));
  return QDir::toNativeSeparators(QDir(folder).filePath(QStringLiteral("belts.csv")));
}

namespace {

// The lines of `file` added to `all`.
void add_Lines(std::vector<StockSeries>& all, const QString& file, const Profiles& profiles,
               QStringList* problems) {
  UserList list(file, kBeltsFileMax);
  for (const UserList::Line& entry : list.lines()) {
    const QString& line = entry.text;
    const QStringList fields = line.split(QLatin1Char(','));
    bool okSize = false, okPitch = true;
    const QString name = fields.value(0).trimmed();
    const double size = fields.value(1).trimmed().toDouble(&okSize);
    const double pitch = fields.size() > 2 ? fields.value(2).trimmed().toDouble(&okPitch) : 0;
    if (entry.number == 1 && !okSize) continue;  // a header
    const StockSeries* known = find_Series(all, name.toStdString());
    const SyncProfile* timing = known ? nullptr : find_Sync(profiles, name.toStdString());
    // A timing belt by its tooth count, whole; no quoting of fields.
    const double knownPitch = known ? known->pitch : timing ? timing->pitch : -1;
    const double kind = knownPitch >= 0 ? knownPitch : pitch;
    const bool ok = !name.isEmpty() && okSize && okPitch && fields.size() <= 3 && size > 0 &&
                    std::isfinite(size) && pitch >= 0 && std::isfinite(pitch) &&
                    (knownPitch < 0 || fields.size() < 3 || pitch == knownPitch) &&
                    (kind == 0 || size == std::round(size)) && !line.contains(QLatin1Char('"'));
    if (!ok) {
      list.bad(entry.number);
      continue;
    }
    add_Stock(all, name.toStdString(), size, kind);
  }
  if (problems) {
    *problems << list.told(
        kelmo::tr("名前,大きさ[,ピッチ] にしてください。大きさは歯付きベルトでは歯数（整数）、"
                  "V ベルトでは有効周長 mm。引用符は使えません"));
  }
}

}  // namespace

QStringList user_List_Files(const QString& named, const QString& name) {
  if (!named.isEmpty()) return {named};
  const QString data = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                           .filePath(QStringLiteral("kelmo/") + name);
  const QString beside = QFileInfo(belts_File()).dir().filePath(name);
  QStringList files{QDir::toNativeSeparators(data)};
  if (QFileInfo(beside).absoluteFilePath() != QFileInfo(data).absoluteFilePath()) {
    files << QDir::toNativeSeparators(beside);
  }
  return files;
}

std::vector<StockSeries> stock_Belts(const QString& file, QStringList* problems) {
  std::vector<StockSeries> all = stock_Series();
  add_Lines(all, file, Profiles{}, problems);
  return all;
}

std::vector<StockSeries> stock_Belts(const QStringList& files, const Profiles& profiles,
                                     QStringList* problems) {
  std::vector<StockSeries> all = with_Sections(stock_Series(), profiles);
  for (const QString& file : files) add_Lines(all, file, profiles, problems);
  return all;
}

}  // namespace kelmo
