#include "files/in_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <mutex>

namespace kelmo {

namespace {

// The copy's first line; then the file's path, the new bytes' hash and
// the old bytes.
constexpr char kMagic[] = "Kelmo in-place copy 1\n";

std::mutex& notice_Lock() {
  static std::mutex m;
  return m;
}
std::function<void(const Recovered&)>& notice() {
  static std::function<void(const Recovered&)> n;
  return n;
}

bool write_All(int fd, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Cuts the file and writes all of `bytes` at its start, then syncs it.
bool put_All(int fd, const QByteArray& bytes) {
  if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) return false;
  // Tests stop the writer here, the moment a torn file is likeliest.
  if (qEnvironmentVariableIsSet("KELMO_TEST_KILL_AFTER_TRUNCATE")) raise(SIGKILL);
  return write_All(fd, bytes) && fsync(fd) == 0;
}

std::optional<QByteArray> read_Fd(int fd) {
  QByteArray bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) return bytes;
    bytes.append(buffer, n);
  }
}

void sync_Folder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

// The copy of the file with this identity: one per file, whatever its name.
QString copy_Path(const struct stat& st) {
  return QDir(state_Folder())
      .filePath(QStringLiteral("in-place-%1-%2").arg(st.st_dev).arg(st.st_ino));
}

QByteArray hash_Of(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

struct Copy {
  QByteArray path, newHash, old;
};

QByteArray copy_Bytes(const Copy& c) {
  return QByteArray(kMagic) + QByteArray::number(c.path.size()) + '\n' + c.path + '\n' + c.newHash +
         '\n' + c.old;
}

std::optional<Copy> parse_Copy(const QByteArray& bytes) {
  if (!bytes.startsWith(kMagic)) return std::nullopt;
  qsizetype at = static_cast<qsizetype>(sizeof kMagic) - 1;
  const qsizetype nl = bytes.indexOf('\n', at);
  bool ok = false;
  const qsizetype n = nl < 0 ? 0 : bytes.mid(at, nl - at).toLongLong(&ok);
  if (!ok || n < 0 || nl + 1 + n + 1 + 64 + 1 > bytes.size()) return std::nullopt;
  Copy c;
  c.path = bytes.mid(nl + 1, n);
  at = nl + 1 + n + 1;
  c.newHash = bytes.mid(at, 64);
  if (bytes[at + 64] != '\n') return std::nullopt;
  c.old = bytes.mid(at + 65);
  return c;
}

// The copy made whole and synced before it is put where the next run
// looks: a copy half written is never taken for one.
bool keep_Copy(const QString& where, const Copy& c) {
  if (!QDir().mkpath(state_Folder())) return false;
  const QString temp = where + QStringLiteral(".new");
  const QByteArray name = QFile::encodeName(temp);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool ok = write_All(fd, copy_Bytes(c)) && fsync(fd) == 0;
  ::close(fd);
  if (!ok || ::rename(name.constData(), QFile::encodeName(where).constData()) != 0) {
    ::unlink(name.constData());
    return false;
  }
  sync_Folder(state_Folder());
  return true;
}

void drop_Copy(const QString& where) {
  ::unlink(QFile::encodeName(where).constData());
  sync_Folder(state_Folder());
}

}  // namespace

QString state_Folder() {
  QString base = qEnvironmentVariable("XDG_STATE_HOME");
  if (base.isEmpty() || QDir::isRelativePath(base)) {
    base = QDir(QDir::homePath()).filePath(QStringLiteral(".local/state"));
  }
  return QDir(base).filePath(QStringLiteral("Kelmo"));
}

void set_Recovery_Notice(std::function<void(const Recovered&)> n) {
  std::lock_guard<std::mutex> hold(notice_Lock());
  notice() = std::move(n);
}

bool recover_File(const QString& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0 ||
      !S_ISREG(st.st_mode)) {
    return true;
  }
  const QString where = copy_Path(st);
  // A copy that a kill cut short before it was whole: the file itself was
  // not touched yet.
  ::unlink(QFile::encodeName(where + QStringLiteral(".new")).constData());
  QFile copyFile(where);
  if (!copyFile.open(QIODevice::ReadOnly)) return true;
  const auto copy = parse_Copy(copyFile.readAll());
  copyFile.close();
  if (!copy) {
    drop_Copy(where);  // no copy of this program's
    return true;
  }
  // A copy of a file since removed whose number a new file took is no copy
  // of this one.
  struct stat named {};
  if (::stat(copy->path.constData(), &named) == 0 &&
      (named.st_dev != st.st_dev || named.st_ino != st.st_ino)) {
    return true;
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const auto now = read_Fd(fd);
  if (!now) {
    ::close(fd);
    return false;
  }
  Recovered r{QFile::decodeName(copy->path), hash_Of(*now) == copy->newHash};
  if (!r.newKept && *now != copy->old) {
    if (!put_All(fd, copy->old)) {
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  drop_Copy(where);
  // Told outside the lock: a message box runs events, and they may touch
  // another such file.
  std::function<void(const Recovered&)> tell;
  {
    std::lock_guard<std::mutex> hold(notice_Lock());
    tell = notice();
  }
  if (tell) tell(r);
  return true;
}

InPlaceResult write_In_Place(const QString& path, const QByteArray& bytes) {
  if (!recover_File(path)) return InPlaceResult::Failed;
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return InPlaceResult::Failed;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return InPlaceResult::NotAFile;
  }
  const auto old = read_Fd(fd);
  const QString where = copy_Path(st);
  // Without a kept copy the file is not cut: it stays as it was.
  if (!old || !keep_Copy(where, {QFile::encodeName(QFileInfo(path).absoluteFilePath()),
                                 hash_Of(bytes), *old})) {
    ::close(fd);
    return InPlaceResult::Failed;
  }
  const bool written = put_All(fd, bytes);
  const bool restored = written || put_All(fd, *old);
  ::close(fd);
  // Where even the old bytes could not go back, the copy stays for the next run.
  if (restored) drop_Copy(where);
  return written ? InPlaceResult::Written : InPlaceResult::Failed;
}

}  // namespace kelmo
