#include "ui/frm_Design/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/text_file.h"

namespace kelmo {

QString recent_List_File() {
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
          .filePath(QStringLiteral("Kelmo"));
  return QDir(folder).filePath(QStringLiteral("recent-layouts.txt"));
}

QStringList recent_Files() {
  QStringList files;
  if (const auto lines = red_Lines(recent_List_File(), 64 * 1024)) {
    for (const QString& line : lines->lines) {
      if (!line.isEmpty() && files.size() < kRecentMax) files << line;
    }
  }
  return files;
}

WriteError add_Recent_File(const QString& file) {
  const QString path = QFileInfo(file).absoluteFilePath();
  QStringList files = recent_Files();
  files.removeAll(path);
  files.prepend(path);
  while (files.size() > kRecentMax) files.removeLast();
  QDir().mkpath(QFileInfo(recent_List_File()).absolutePath());
  // A name that code page 932 cannot hold is simply not remembered.
  const WriteError e = wrt_Lines(recent_List_File(), files);
  if (e != WriteError::Unencodable) return e;
  files.removeAll(path);
  return wrt_Lines(recent_List_File(), files);
}

}  // namespace kelmo
