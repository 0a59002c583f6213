#include "files/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <limits>

#include "files/cp932.h"
#include "files/in_place.h"
#include "files/replace_file.h"
#include "files/user_file.h"
#include "system/translate.h"

namespace kelmo {

std::optional<ReadLines> red_Lines(const QString& path, qint64 maxBytes) {
  UserFile file = red_User_File(path, maxBytes);
  if (file.problem != UserFile::Problem::None) return std::nullopt;
  ReadLines out;
  out.cut = file.cut;
  const QByteArray& bytes = file.bytes;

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

thread_local QString lastReason;

WriteError failed(const QString& reason) {
  lastReason = reason;
  return WriteError::Io;
}

QString reason_Of(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Whether this user may write there: the system decides, for the user
// running (not the owner's bits: the owner may be someone else). A place
// marked read-only is left alone even by an administrator, whom the
// system would let through.
bool may_Write(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  return ::access(name.constData(), W_OK) == 0 &&
         (geteuid() != 0 || (stat(name.constData(), &st) == 0 && (st.st_mode & S_IWUSR)));
}

}  // namespace

QString write_Reason() { return lastReason; }

QString write_Reason_Line(const QString& reason) {
  return reason.isEmpty() ? QString() : QStringLiteral("\r\n") + kelmo::tr("理由: %1").arg(reason);
}

WriteError wrt_Bytes(const QString& path, const QByteArray& bytes) {
  lastReason.clear();
  if (path.isEmpty()) return WriteError::Io;
  if (!recover_File(path)) return failed(not_Recovered());
  // The new file is renamed over the old one, which would put a plain file
  // in place of a device or a pipe: only an ordinary file is replaced.
  // A link that leads nowhere is no file either.
  const QFileInfo target(path);
  if ((target.exists() || target.isSymLink()) && !target.isFile()) return WriteError::NotAFile;
  if (target.exists() && !may_Write(path)) return failed(reason_Of(EACCES));
  // The file itself, a link followed, in its own folder.
  const QString file = target.exists() ? target.canonicalFilePath() : target.absoluteFilePath();
  const QFileInfo folder(QFileInfo(file).absolutePath());
  const bool folderWritable = !folder.exists() || may_Write(folder.absoluteFilePath());
  struct stat st {};
  const bool linked =
      target.exists() && stat(QFile::encodeName(path).constData(), &st) == 0 && st.st_nlink > 1;
  if (target.exists() && (linked || !folderWritable)) {
    errno = 0;
    switch (write_In_Place(path, bytes)) {
      case InPlaceResult::Written:
        return WriteError::None;
      case InPlaceResult::NotAFile:
        return WriteError::NotAFile;
      case InPlaceResult::Failed:
        return failed(errno != 0 ? reason_Of(errno) : QString());
    }
  }
  if (!folder.exists()) return failed(reason_Of(ENOENT));
  if (!folderWritable) return failed(reason_Of(EACCES));
  QString reason;
  return replace_File(file, bytes, reason) ? WriteError::None : failed(reason);
}

}  // namespace kelmo
