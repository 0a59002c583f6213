#include "files/replace_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace kelmo {

namespace {

QString system_Reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// The permissions a new file of this process gets (0666 less the umask),
// read without changing the umask, which other threads share.
mode_t new_File_Mode() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (!line.startsWith("Umask:")) continue;
      bool ok = false;
      const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
      if (ok) return 0666 & ~static_cast<mode_t>(mask);
    }
  }
  return 0644;
}

// All of `bytes` at the start of the emptied file; errno tells a failure.
bool put_All(int fd, const QByteArray& bytes) {
  if (ftruncate(fd, 0) != 0) return false;
  QFile out;
  if (!out.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)) {
    return false;
  }
  if (out.write(bytes) == bytes.size()) return true;
  if (errno == 0) errno = EIO;
  return false;
}

// The temporary, opened and locked: its lock held, and the name still its
// own (the writer before may have renamed it over the file meanwhile).
int take_Temporary(const QByteArray& temp, QString& reason) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd =
        ::open(temp.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
      reason = system_Reason(errno);
      return -1;
    }
    struct stat own {};
    // Someone else's file of that name, or one that is no file, is left alone.
    if (fstat(fd, &own) != 0 || !S_ISREG(own.st_mode) || own.st_uid != geteuid()) {
      ::close(fd);
      reason = system_Reason(EEXIST);
      return -1;
    }
    int locked = 0;
    do {
      locked = flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    struct stat named {};
    if (locked == 0 && lstat(temp.constData(), &named) == 0 && named.st_dev == own.st_dev &&
        named.st_ino == own.st_ino) {
      return fd;
    }
    ::close(fd);
  }
  reason = system_Reason(EBUSY);
  return -1;
}

}  // namespace

QString replace_Temporary(const QString& file) {
  const QFileInfo info(file);
  return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".kelmo-new"));
}

bool replace_File(const QString& file, const QByteArray& bytes, QString& reason) {
  const QByteArray final = QFile::encodeName(file);
  const QByteArray temp = QFile::encodeName(replace_Temporary(file));
  const int fd = take_Temporary(temp, reason);
  if (fd < 0) return false;
  struct stat old {};
  const mode_t mode = stat(final.constData(), &old) == 0 ? old.st_mode & 07777 : new_File_Mode();
  errno = 0;
  const bool done = put_All(fd, bytes) && fchmod(fd, mode) == 0 && fsync(fd) == 0 &&
                    ::rename(temp.constData(), final.constData()) == 0;
  if (!done) {
    reason = system_Reason(errno);
    ::unlink(temp.constData());  // still this writer's: the lock is held
  }
  ::close(fd);
  return done;
}

}  // namespace kelmo
