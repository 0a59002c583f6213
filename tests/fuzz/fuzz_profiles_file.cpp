// The user's profiles.csv on any bytes: the built-in profiles stay, every
// profile read passes the checks a built-in one passes, and the bad lines
// are told in at most two messages however many there are.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "files/profile_file.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static const QString path = QDir(dir.path()).filePath("profiles.csv");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  f.close();
  QStringList problems;
  const kelmo::Profiles all = belt_Profiles(path, &problems);
  if (problems.size() > 2) std::abort();
  for (const QString& p : problems) {
    if (p.size() > 2 * path.size() + 200) std::abort();
  }
  const kelmo::Profiles builtIn = kelmo::builtin_Profiles();
  if (all.v.size() < builtIn.v.size() || all.sync.size() < builtIn.sync.size() ||
      all.flat.size() < builtIn.flat.size()) {
    std::abort();
  }
  for (const auto& s : all.v) {
    if (!kelmo::v_Fault(s).empty()) std::abort();
  }
  for (const auto& s : all.sync) {
    if (!kelmo::sync_Fault(s).empty()) std::abort();
  }
  for (const auto& s : all.flat) {
    if (!kelmo::flat_Fault(s).empty()) std::abort();
  }
  return 0;
}
