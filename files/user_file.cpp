#include "files/user_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cerrno>
#include <utility>

#include "files/fd_read.h"
#include "files/in_place.h"
#include "system/translate.h"

namespace kelmo {

UserFile red_User_File(const QString& path, qint64 maxBytes) {
  UserFile f;
  if (!recover_File(path)) {
    f.problem = UserFile::Problem::Unreadable;
    return f;
  }
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    f.problem = errno == ENOENT ? UserFile::Problem::Missing : UserFile::Problem::Unopenable;
    return f;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    f.problem = UserFile::Problem::NotAFile;
    return f;
  }
  FdRead read = read_Fd(fd, maxBytes);
  ::close(fd);
  if (read.error != 0) f.problem = UserFile::Problem::Unreadable;
  f.bytes = std::move(read.bytes);
  f.cut = read.tooLarge;
  return f;
}

QString user_File_Problem(const QString& file, UserFile::Problem problem) {
  return problem == UserFile::Problem::NotAFile
             ? kelmo::tr(
                   "%1 は通常のファイルではないため読みません（装置、パイプ、フォルダなど）。")
                   .arg(file)
             : kelmo::tr("%1 を読めません。").arg(file);
}

QString user_File_Cut(const QString& file, qint64 maxBytes) {
  return kelmo::tr("%1 は %2 バイトを超えるため、そこから先は読みません。").arg(file).arg(maxBytes);
}

QString bad_Lines_Told(const QString& file, const BadLines& bad, const QString& how) {
  if (bad.empty()) return {};
  if (bad.rest() == 0) {
    return kelmo::tr("%1 の %2 行目を読めません（%3）。").arg(file, bad.named(), how);
  }
  return kelmo::tr("%1 の %2 行目と、ほかの %3 行を読めません（%4）。")
      .arg(file, bad.named())
      .arg(bad.rest())
      .arg(how);
}

UserList::UserList(const QString& file, qint64 maxBytes)
    : file_(file), maxBytes_(maxBytes), read_(red_User_File(file, maxBytes)) {
  if (read_.problem != UserFile::Problem::None) return;
  const QStringList lines = QString::fromUtf8(read_.bytes).split(QRegularExpression("\r\n|\r|\n"));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = lines[i].trimmed();
    if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) lines_.push_back({i + 1, line});
  }
}

QStringList UserList::told(const QString& how) const {
  QStringList out;
  if (read_.problem == UserFile::Problem::Missing) return out;
  if (read_.problem != UserFile::Problem::None) return {user_File_Problem(file_, read_.problem)};
  if (!bad_.empty()) out << bad_Lines_Told(file_, bad_, how);
  if (read_.cut) out << user_File_Cut(file_, maxBytes_);
  return out;
}

void BadLines::add(qsizetype line) {
  if (named_.size() < static_cast<size_t>(kNamed)) {
    named_.push_back(line);
  } else {
    ++rest_;
  }
}

QString BadLines::named() const {
  QStringList out;
  for (const qsizetype n : named_) out << QString::number(n);
  return out.join(kelmo::tr("、"));  // ", " in English
}

}  // namespace kelmo
