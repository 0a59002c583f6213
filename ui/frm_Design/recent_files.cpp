#include "ui/frm_Design/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/text_file.h"

namespace kelmo {

namespace {

QString list_File() {
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
          .filePath(QStringLiteral("Kelmo"));
  return QDir(folder).filePath(QStringLiteral("recent-layouts.txt"));
}

}  // namespace

QStringList recent_Files() {
  QStringList files;
  if (const auto lines = red_Lines(list_File(), 64 * 1024)) {
    for (const QString& line : lines->lines) {
      if (!line.isEmpty() && files.size() < kRecentMax) files << line;
    }
  }
  return files;
}

void add_Recent_File(const QString& file) {
  const QString path = QFileInfo(file).absoluteFilePath();
  QStringList files = recent_Files();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentMax) files.removeLast();
  QDir().mkpath(QFileInfo(list_File()).absolutePath());
  // A name that code page 932 cannot hold is simply not remembered.
  if (wrt_Lines(list_File(), files) == WriteError::Unencodable) {
    files.removeAll(path);
    wrt_Lines(list_File(), files);
  }
}

}  // namespace kelmo
