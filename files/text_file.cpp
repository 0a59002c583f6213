#include "files/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr char kCodePage[] = "windows-31j";
}

std::optional<QStringList> red_Lines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return std::nullopt;

  // CR and LF never occur inside a Shift-JIS character, so the bytes can be
  // split into lines before they are decoded.
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    lines << QStringDecoder(kCodePage).decode(bytes.mid(start, i - start));
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines << QStringDecoder(kCodePage).decode(bytes.mid(start));
  return lines;
}

std::optional<QByteArray> to_CP932(const QString& text) {
  QStringEncoder encoder(kCodePage);
  const QByteArray bytes = encoder.encode(text);
  if (!encoder.isValid() || encoder.hasError()) return std::nullopt;
  // Characters the code page only approximates would read back as others.
  if (QString(QStringDecoder(kCodePage).decode(bytes)) != text) return std::nullopt;
  return bytes;
}

WriteError wrt_Lines(const QString& path, const QStringList& lines, int* badLine) {
  QByteArray bytes;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const auto line = to_CP932(lines[i]);
    if (!line) {
      if (badLine) *badLine = static_cast<int>(i);
      return WriteError::Unencodable;
    }
    bytes += *line;
    bytes += "\r\n";
  }
  if (path.isEmpty()) return WriteError::Io;
  // A file or folder marked read-only is left alone, even by an administrator
  // whom the system would let through.
  const QFileInfo target(path);
  if (target.exists() && !(target.permissions() & QFileDevice::WriteOwner)) return WriteError::Io;
  const QFileInfo folder(target.absolutePath());
  if (folder.exists() && !(folder.permissions() & QFileDevice::WriteOwner)) return WriteError::Io;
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
