// The user's belts.csv on any bytes: the built-in series stay, every
// series stays in ascending order of positive sizes, and the bad lines are
// told in at most three messages however many there are.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>

#include "files/stock_file.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static const QString path = QDir(dir.path()).filePath("belts.csv");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  f.close();
  QStringList problems;
  const auto all = stock_Belts(path, &problems);
  if (problems.size() > 3) std::abort();
  for (const QString& p : problems) {
    if (p.size() > 2 * path.size() + 200) std::abort();
  }
  const auto builtIn = kelmo::stock_Series();
  if (all.size() < builtIn.size()) std::abort();
  for (const kelmo::StockSeries& s : all) {
    if (!std::isfinite(s.pitch) || s.pitch < 0) std::abort();
    for (size_t i = 0; i < s.sizes.size(); ++i) {
      if (!(s.sizes[i] > 0) || !std::isfinite(s.sizes[i])) std::abort();
      if (i > 0 && !(s.sizes[i - 1] <= s.sizes[i])) std::abort();
    }
  }
  return 0;
}
