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

std::vector<kelmo::StockSeries> stock_Belts(const QString& file, QStringList* problems) {
  std::vector<kelmo::StockSeries> all = kelmo::stock_Series();
  UserList list(file, kBeltsFileMax);
  for (const UserList::Line& entry : list.lines()) {
    const QString& line = entry.text;
    const QStringList fields = line.split(QLatin1Char(','));
    bool okSize = false, okPitch = true;
    const QString name = fields.value(0).trimmed();
    const double size = fields.value(1).trimmed().toDouble(&okSize);
    const double pitch = fields.size() > 2 ? fields.value(2).trimmed().toDouble(&okPitch) : 0;
    if (entry.number == 1 && !okSize) continue;  // a header
    const kelmo::StockSeries* known = kelmo::find_Series(all, name.toStdString());
    // A timing belt by its tooth count, whole; no quoting of fields.
    const double kind = known ? known->pitch : pitch;
    const bool ok = !name.isEmpty() && okSize && okPitch && fields.size() <= 3 && size > 0 &&
                    std::isfinite(size) && pitch >= 0 && std::isfinite(pitch) &&
                    (known == nullptr || fields.size() < 3 || pitch == known->pitch) &&
                    (kind == 0 || size == std::round(size)) && !line.contains(QLatin1Char('"'));
    if (!ok) {
      list.bad(entry.number);
      continue;
    }
    kelmo::add_Stock(all, name.toStdString(), size, kind);
  }
  if (problems) {
    *problems << list.told(
        kelmo::tr("名前,大きさ[,ピッチ] にしてください。大きさは歯付きベルトでは歯数（整数）、"
                  "V ベルトでは有効周長 mm。引用符は使えません"));
  }
  return all;
}

}  // namespace kelmo
