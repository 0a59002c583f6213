#include "files/in_place.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <utility>

#include "files/fd_read.h"
#include "files/in_place_copy.h"
#include "system/translate.h"

namespace kelmo {

namespace {

std::mutex& notice_Lock() {
  static std::mutex m;
  return m;
}
std::function<void(const Recovered&)>& notice() {
  static std::function<void(const Recovered&)> n;
  return n;
}

// Told with no copy locked: a message box runs events, and they may touch
// the same file or another such one.
void tell(const std::optional<Recovered>& r) {
  if (!r) return;
  std::function<void(const Recovered&)> n;
  {
    std::lock_guard<std::mutex> hold(notice_Lock());
    n = notice();
  }
  if (n) n(*r);
}

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  Fd& operator=(Fd&& o) noexcept {
    std::swap(fd_, o.fd_);
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

bool write_At(int fd, QByteArrayView bytes, qsizetype at) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done),
                               static_cast<off_t>(at + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Cuts the file and writes all of `bytes` at its start, then syncs it.
bool put_All(int fd, const QByteArray& bytes) {
  if (ftruncate(fd, 0) != 0) return false;
  // Tests stop the writer here, the moment a torn file is likeliest.
  if (qEnvironmentVariableIsSet("KELMO_TEST_KILL_AFTER_TRUNCATE")) raise(SIGKILL);
  return write_At(fd, bytes, 0) && fsync(fd) == 0;
}

std::optional<QByteArray> read_All(int fd) {
  if (lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
  FdRead read = read_Fd(fd);
  if (read.error != 0) return std::nullopt;
  return std::move(read.bytes);
}

void sync_Folder(const QString& folder) {
  const Fd fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) fsync(fd.get());
}

std::optional<FileIdentity> identity_Of(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return std::nullopt;
  FileIdentity id{st.st_dev, st.st_ino, 0, 0};
  struct statx sx {};
  if (statx(fd, "", AT_EMPTY_PATH, STATX_BTIME, &sx) == 0 && (sx.stx_mask & STATX_BTIME)) {
    id.bornSec = sx.stx_btime.tv_sec;
    id.bornNsec = sx.stx_btime.tv_nsec;
  }
  return id;
}

// The copy of the file with these numbers, whatever its name: a later file
// that takes the numbers finds it too, and the copy tells it apart.
QString copy_Path(std::uint64_t device, std::uint64_t inode) {
  return QDir(state_Folder()).filePath(QStringLiteral("in-place-%1-%2").arg(device).arg(inode));
}

bool regular_At(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// The copy file, locked (flock: each open of it a lock of its own, so
// threads wait for each other too). Whoever holds it is its one writer or
// reader; a writer holds it from before the copy is made until the copy
// is gone, and a kill lets it go.
class HeldCopy {
 public:
  // Waits for the copy at `where` (made when `make`). Nothing when it
  // cannot be had; `none` tells whether that is because there is no copy
  // there (or no ordinary file, which is no copy of ours).
  static std::optional<HeldCopy> take(const QString& where, bool make, bool& none) {
    const QByteArray name = QFile::encodeName(where);
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (make ? O_CREAT : 0);
    none = false;
    for (int tries = 0; tries < 1000; ++tries) {
      Fd fd(::open(name.constData(), flags, 0600));
      struct stat held {};
      if (!fd) none = errno == ENOENT || errno == ELOOP;
      if (!fd || fstat(fd.get(), &held) != 0) return std::nullopt;
      if (!S_ISREG(held.st_mode)) {
        none = true;
        return std::nullopt;
      }
      int locked = 0;
      while ((locked = flock(fd.get(), LOCK_EX)) != 0 && errno == EINTR) {
      }
      if (locked != 0) return std::nullopt;
      // The one who held it before may have removed it: then this is no
      // longer the copy at `where`.
      struct stat named {};
      if (fstat(fd.get(), &held) == 0 && held.st_nlink > 0 &&
          ::lstat(name.constData(), &named) == 0 && named.st_dev == held.st_dev &&
          named.st_ino == held.st_ino) {
        return HeldCopy(std::move(fd), where);
      }
    }
    return std::nullopt;
  }

  std::optional<QByteArray> read() const { return read_All(fd_.get()); }

  // The copy made whole and synced before its file is touched. Its mark
  // goes on last: a copy that a kill or a crash cut short is no copy, and
  // one marked but damaged since is told from it.
  bool keep(const InPlaceCopy& c) const {
    const QByteArray bytes = copy_Bytes(c);
    const qsizetype mark = copy_Mark_Size();
    const bool ok =
        ftruncate(fd_.get(), 0) == 0 &&
        write_At(fd_.get(), QByteArrayView(bytes).sliced(mark), mark) && fsync(fd_.get()) == 0 &&
        write_At(fd_.get(), QByteArrayView(bytes).first(mark), 0) && fsync(fd_.get()) == 0;
    sync_Folder(state_Folder());
    return ok;
  }

  // Removed while still held: a waiter then finds it gone.
  void drop() const {
    ::unlink(QFile::encodeName(where_).constData());
    sync_Folder(state_Folder());
  }

 private:
  HeldCopy(Fd fd, QString where) : fd_(std::move(fd)), where_(std::move(where)) {}
  Fd fd_;
  QString where_;
};

bool torn_From(const QByteArray& now, const QByteArray& whole) {
  return now.size() < whole.size() && whole.startsWith(now);
}

struct Settled {
  bool ok = true;  // false: the copy is still needed (the old bytes did not go back)
  std::optional<Recovered> told;
};

// What a copy found for the open file `fd` (named `path`) does to it. The
// old content goes back only while the file is the one the copy was made
// for and holds what a write stopped part way leaves: nothing, or the
// start of the new or of the old content. A file that holds anything else
// was changed since; the copy is not gone by.
Settled settle(int fd, const FileIdentity& id, const QString& path, const QByteArray& copyBytes) {
  const QString named = QFileInfo(path).absoluteFilePath();
  const CopyRead read = parse_Copy(copyBytes);
  if (read.state == CopyState::Cut) return {};  // the file was not touched yet
  if (read.state == CopyState::Foreign) {
    return {true, Recovered{named, false, Recovered::Unused::CopyUnreadable}};
  }
  const InPlaceCopy& c = read.copy;
  const Recovered changed{QFile::decodeName(c.path), false, Recovered::Unused::FileChanged};
  if (!same_File(c.file, id)) return {true, changed};
  const auto now = read_All(fd);
  if (!now) return {false, std::nullopt};
  if (*now == c.made) return {true, Recovered{named, true}};
  if (*now == c.old) return {true, Recovered{named, false}};
  if (!torn_From(*now, c.made) && !torn_From(*now, c.old)) return {true, changed};
  if (!put_All(fd, c.old)) return {false, std::nullopt};
  return {true, Recovered{named, false}};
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

QString not_Recovered() { return kelmo::tr("書き込みの途中で止まったファイルを元に戻せません"); }

bool recover_File(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (path.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
  const QString where = copy_Path(st.st_dev, st.st_ino);
  // Left by an older version that made the copy beside and renamed it: it
  // was never whole, and the file was not touched.
  ::unlink(QFile::encodeName(where + QStringLiteral(".new")).constData());
  if (!regular_At(where)) return true;
  std::optional<Recovered> told;
  {
    Fd fd(::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    // A file that cannot be written may still need nothing put back (the
    // copy is stale, or the new content was whole).
    if (!fd && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      fd = Fd(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }
    const auto id = fd ? identity_Of(fd.get()) : std::nullopt;
    if (!id) return false;
    // A writer still at work holds its copy: this waits until it is done
    // (and the copy gone) or killed.
    bool none = false;
    const auto held = HeldCopy::take(copy_Path(id->device, id->inode), false, none);
    if (!held) return none;
    const auto bytes = held->read();
    if (!bytes) return false;
    const Settled s = settle(fd.get(), *id, path, *bytes);
    if (!s.ok) return false;
    held->drop();
    told = s.told;
  }
  tell(told);
  return true;
}

namespace {

// The write itself, with the file's copy held. `told` gets what a copy
// left by an earlier, killed writer did.
InPlaceResult write_Held(int fd, const FileIdentity& id, const QString& path,
                         const QByteArray& bytes, std::optional<Recovered>& told) {
  bool none = false;
  const auto held = HeldCopy::take(copy_Path(id.device, id.inode), true, none);
  if (!held) return InPlaceResult::Failed;
  // That writer's copy first: otherwise what it cut would be taken for
  // the old content.
  const auto left = held->read();
  if (!left) return InPlaceResult::Failed;
  if (!left->isEmpty()) {
    const Settled s = settle(fd, id, path, *left);
    if (!s.ok) return InPlaceResult::Failed;
    told = s.told;
  }
  const auto old = read_All(fd);
  // Without a kept copy the file is not cut: it stays as it was.
  if (!old ||
      !held->keep({QFile::encodeName(QFileInfo(path).absoluteFilePath()), id, *old, bytes})) {
    held->drop();
    return InPlaceResult::Failed;
  }
  // Tests hold the writer here, its copy made and the file not yet cut.
  if (qEnvironmentVariableIsSet("KELMO_TEST_STOP_BEFORE_CUT")) raise(SIGSTOP);
  const bool written = put_All(fd, bytes);
  // Where even the old bytes could not go back, the copy stays for the next run.
  if (written || put_All(fd, *old)) held->drop();
  return written ? InPlaceResult::Written : InPlaceResult::Failed;
}

}  // namespace

InPlaceResult write_In_Place(const QString& path, const QByteArray& bytes) {
  std::optional<Recovered> told;
  InPlaceResult result = InPlaceResult::Failed;
  {
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd) return InPlaceResult::Failed;
    if (fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return InPlaceResult::NotAFile;
    const auto id = identity_Of(fd.get());
    if (!id || !QDir().mkpath(state_Folder())) return InPlaceResult::Failed;
    result = write_Held(fd.get(), *id, path, bytes, told);
  }
  tell(told);
  return result;
}

}  // namespace kelmo
