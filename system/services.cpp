#include "system/services.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>

#include "system/seams.h"
#include "system/version.h"

namespace kelmo {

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
QString app_Version() {
  return QStringLiteral("%1.%2.%3").arg(app_Major()).arg(app_Minor()).arg(app_Revision());
}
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

void open_Doc(const QString& path, std::function<void()> failed) {
  if (seams().openDocument) {
    seams().openDocument(path, std::move(failed));
  } else if (failed) {
    failed();
  }
}

bool app_Path_Writable() {
  const QFileInfo dir(app_Path());
  return dir.isDir() && dir.isWritable() && (dir.permissions() & QFileDevice::WriteOwner);
}

bool app_Installed() {
  const QDir dir(app_Path());
  return dir.dirName() == QLatin1String("bin") &&
         QFileInfo(dir.filePath(QStringLiteral("../share/kelmo"))).isDir();
}

bool settings_Beside_Program() { return app_Path_Writable() && !app_Installed(); }

QString ini_Folder() {
  if (settings_Beside_Program()) return app_Path();
  const QString config =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
          .filePath(QStringLiteral("Kelmo"));
  QDir().mkpath(config);
  return QDir::toNativeSeparators(config);
}

QString dxf_Default_Folder() {
  if (settings_Beside_Program()) return app_Path();
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty() && QFileInfo(docs).isDir()) return QDir::toNativeSeparators(docs);
  return QDir::toNativeSeparators(QDir::homePath());
}

QString help_Path(const QString& name) {
  const QString beside = join_Path(app_Path(), name);
  if (is_File(beside)) return beside;
  // bin/ and share/kelmo/ of the same installation, wherever its prefix is.
  const QString installed = QDir::cleanPath(app_Path() + QStringLiteral("/../share/kelmo/") + name);
  if (is_File(installed)) return QDir::toNativeSeparators(installed);
  const QString found =
      QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("kelmo/") + name);
  return found.isEmpty() ? beside : QDir::toNativeSeparators(found);
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
}

QString instance_Lock_Path(const QString& dir) {
  const QFileInfo info(dir);
  const QString canonical = info.canonicalFilePath();
  const QByteArray key =
      QCryptographicHash::hash((canonical.isEmpty() ? info.absoluteFilePath() : canonical).toUtf8(),
                               QCryptographicHash::Sha256);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = dir;  // no runtime folder: beside the program
  return join_Path(QDir::toNativeSeparators(folder),
                   QStringLiteral(".Kelmo-%1.lock").arg(QString::fromLatin1(key.toHex().left(16))));
}

std::unique_ptr<InstanceLock> take_Instance(const QString& dir) {
  const QByteArray path = QFile::encodeName(instance_Lock_Path(dir));
  // The file is never removed: whoever holds the kernel's lock on it runs,
  // and the lock goes with its holder's process. So neither a file left by
  // a copy that was killed nor two starts at the same moment can mislead it.
  int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0 && errno == EISDIR && ::rmdir(path.constData()) == 0) {
    fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  }
  // Where no lock can be made at all, no other copy can hold one either.
  if (fd < 0) return std::make_unique<InstanceLock>(-1);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? nullptr : std::make_unique<InstanceLock>(-1);
  }
  // For whoever looks: the process that holds it.
  const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + "\n";
  if (::ftruncate(fd, 0) == 0) (void)!::write(fd, pid.constData(), static_cast<size_t>(pid.size()));
  return std::make_unique<InstanceLock>(fd);
}

}  // namespace kelmo
