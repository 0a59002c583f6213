#include "files/services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "files/seams.h"
#include "files/version.h"

namespace {
QString& app_Path_Override() {
  static QString dir;
  return dir;
}
}  // namespace

QString app_Path() {
  if (!app_Path_Override().isEmpty()) return app_Path_Override();
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void set_App_Path(const QString& dir) { app_Path_Override() = QDir::toNativeSeparators(dir); }

QString app_EXEName() {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

int app_Major() { return KELMO_VERSION_MAJOR; }
int app_Minor() { return KELMO_VERSION_MINOR; }
int app_Revision() { return KELMO_VERSION_PATCH; }
QString app_CompanyName() { return QStringLiteral(KELMO_COMPANY); }
QString app_LegalCopyright() { return QStringLiteral(KELMO_COPYRIGHT); }
QString app_Title() { return QStringLiteral("Kelmo"); }

QString join_Path(const QString& dir, const QString& name) {
  if (dir.endsWith(QDir::separator())) return dir + name;
  return dir + QDir::separator() + name;
}

bool is_File(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile() && !info.isHidden();
}

void open_Doc(const QString& path) {
  if (seams().openDocument) seams().openDocument(path);
}

std::unique_ptr<QLockFile> take_Instance(const QString& dir) {
  auto lock = std::make_unique<QLockFile>(join_Path(dir, QStringLiteral(".Kelmo.lock")));
  lock->setStaleLockTime(0);  // only a live process holds the lock
  if (lock->tryLock(0)) return lock;
  // A directory we cannot write to holds no lock of another copy either.
  if (lock->error() != QLockFile::LockFailedError) return lock;
  return nullptr;
}
