// The settings file reader on any file contents.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "files/globals.h"
#include "files/settings.h"
#include "system/seams.h"
#include "system/services.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  static int messages = 0;
  static const bool ready = [] {
    set_App_Path(dir.path());
    seams().message = [](MsgKind, const QString&, const QString&) { ++messages; };
    return true;
  }();
  (void)ready;
  fil_Ini = QDir(dir.path()).filePath("Kelmo.ini");
  QFile f(fil_Ini);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  f.close();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  messages = 0;
  fil_Dxf.clear();
  red_Ini();
  // At most one message per line, and never more than a damaged file draws:
  // the lines shown, the one that the rest is skipped, an unreadable path.
  const int lineEnds = static_cast<int>(bytes.count('\r') + bytes.count('\n'));
  if (messages > lineEnds + 1 || messages > kIniBadLinesShown + 2) std::abort();
  return 0;
}
