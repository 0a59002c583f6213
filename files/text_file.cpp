#include "files/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <limits>

#include "files/cp932.h"

std::optional<ReadLines> red_Lines(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes =
      maxBytes < std::numeric_limits<qint64>::max() ? file.read(maxBytes + 1) : file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  ReadLines out;
  if (bytes.size() > maxBytes) {
    out.cut = true;
    bytes.truncate(maxBytes);
  }

  // CR and LF never occur inside a Shift-JIS character, so the bytes can be
  // split into lines before they are decoded.
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    out.lines << cp932_Decode(QByteArrayView(bytes).sliced(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size() && !out.cut) {
    out.lines << cp932_Decode(QByteArrayView(bytes).sliced(start));
  }
  return out;
}

std::optional<QStringList> red_Lines(const QString& path) {
  auto read = red_Lines(path, std::numeric_limits<qint64>::max());
  if (!read) return std::nullopt;
  return read->lines;
}

std::optional<QByteArray> cp932_Lines(const QStringList& lines, int* badLine) {
  QByteArray bytes;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto line = cp932_Encode(lines[i]);
    if (!line) {
      if (badLine) *badLine = static_cast<int>(i);
      return std::nullopt;
    }
    bytes += *line;
    bytes += "\r\n";
  }
  return bytes;
}

WriteError wrt_Lines(const QString& path, const QStringList& lines, int* badLine) {
  const auto bytes = cp932_Lines(lines, badLine);
  return bytes ? wrt_Bytes(path, *bytes) : WriteError::Unencodable;
}

namespace {

// Writes all of `bytes` at the file's start and cuts it there.
bool put_All(int fd, const QByteArray& bytes) {
  if (ftruncate(fd, 0) != 0 || lseek(fd, 0, SEEK_SET) != 0) return false;
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return fsync(fd) == 0;
}

// The file written where it stands, for a file that a replacement would
// split from its other names (hard links) or whose folder cannot take the
// new file beside it. The old bytes are kept and put back if the write fails.
WriteError write_In_Place(const QString& path, const QByteArray& bytes) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return WriteError::Io;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return WriteError::NotAFile;
  }
  QByteArray old;
  old.reserve(static_cast<qsizetype>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return WriteError::Io;
    }
    if (n == 0) break;
    old.append(buffer, n);
  }
  const bool written = put_All(fd, bytes);
  if (!written) put_All(fd, old);
  ::close(fd);
  return written ? WriteError::None : WriteError::Io;
}

}  // namespace

WriteError wrt_Bytes(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) return WriteError::Io;
  // The new file is renamed over the old one, which would put a plain file
  // in place of a device or a pipe: only an ordinary file is replaced.
  const QFileInfo target(path);
  if (target.exists() && !target.isFile()) return WriteError::NotAFile;
  // A file marked read-only is left alone, even by an administrator whom the
  // system would let through.
  if (target.exists() && !(target.permissions() & QFileDevice::WriteOwner)) return WriteError::Io;
  // The folder of the file itself, a link followed.
  const QFileInfo folder(target.exists() ? QFileInfo(target.canonicalFilePath()).absolutePath()
                                         : target.absolutePath());
  const bool folderWritable = !folder.exists() || (folder.permissions() & QFileDevice::WriteOwner);
  struct stat st {};
  const bool linked =
      target.exists() && stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_nlink > 1;
  if (target.exists() && (linked || !folderWritable)) return write_In_Place(path, bytes);
  if (!folderWritable) return WriteError::Io;
  QSaveFile file(path);
  // Unbuffered: a write that the disk cannot take shows at once, before the
  // new file replaces the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteError::Io;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return WriteError::Io;
  }
  return file.commit() ? WriteError::None : WriteError::Io;
}
