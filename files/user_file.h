#pragma once
// Reading a file that the user keeps (a list of belts, a table of data):
// the read never waits and never grows without bound, whatever the path
// names (a named pipe, a device, a folder, a file of a gigabyte), and a
// file of nothing but bad lines is told in one message, not one a line.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace kelmo {

struct UserFile {
  // Unopenable: there but not to be opened (no permission); Unreadable: a
  // read failed, or a write in place of it cut short could not be undone.
  enum class Problem { None, Missing, NotAFile, Unopenable, Unreadable };
  Problem problem = Problem::None;
  QByteArray bytes;
  bool cut = false;  // the file went on beyond the bytes read
};

// At most `maxBytes` of the file at `path`. It is opened without waiting
// and read only when it is an ordinary file; a write in place of it that
// was cut short is put right first.
UserFile red_User_File(const QString& path, qint64 maxBytes);

// What keeps `file` from being read (not for None or Missing), and that it
// was read only up to `maxBytes`: one line each, naming the file.
QString user_File_Problem(const QString& file, UserFile::Problem problem);
QString user_File_Cut(const QString& file, qint64 maxBytes);

// The bad lines of a file: the first few by number, the rest only counted,
// so that a million of them costs no more than a few.
class BadLines {
 public:
  static constexpr int kNamed = 5;
  void add(qsizetype line);  // from 1
  bool empty() const { return named_.empty(); }
  // "3、7、12" for the lines named ("3, 7, 12" in English).
  QString named() const;
  qsizetype rest() const { return rest_; }

 private:
  std::vector<qsizetype> named_;
  qsizetype rest_ = 0;
};

// The bad lines of `file` as one message (none when there are none): the
// first few named, the rest counted, and `how` a line is to be written.
QString bad_Lines_Told(const QString& file, const BadLines& bad, const QString& how);

// A user's list (belts.csv, profiles.csv): its lines but the blank ones and
// the # comments, trimmed, each with its number from 1; the bad ones marked
// by the reader, and all that went wrong told at the end in a few messages.
class UserList {
 public:
  struct Line {
    qsizetype number;
    QString text;
  };
  UserList(const QString& file, qint64 maxBytes);
  const std::vector<Line>& lines() const { return lines_; }
  void bad(qsizetype number) { bad_.add(number); }
  // What kept the file from being read (nothing when it is missing), or its
  // bad lines and that it was cut short; `how` says how a line is written.
  QStringList told(const QString& how) const;

 private:
  QString file_;
  qint64 maxBytes_;
  UserFile read_;
  std::vector<Line> lines_;
  BadLines bad_;
};

}  // namespace kelmo
