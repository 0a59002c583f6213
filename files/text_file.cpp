#include "files/text_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <limits>

#include "files/cp932.h"
#include "files/in_place.h"
#include "files/user_file.h"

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

WriteError wrt_Bytes(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty() || !recover_File(path)) return WriteError::Io;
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
  if (target.exists() && (linked || !folderWritable)) {
    switch (write_In_Place(path, bytes)) {
      case InPlaceResult::Written:
        return WriteError::None;
      case InPlaceResult::NotAFile:
        return WriteError::NotAFile;
      case InPlaceResult::Failed:
        return WriteError::Io;
    }
  }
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

}  // namespace kelmo
