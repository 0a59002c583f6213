// The copy kept for a write in place, on any bytes: read alone and by the
// next run that touches its file. A copy made of the bytes reads back as
// itself, cut short it is never taken for whole, and it puts back its old
// content only into a file that holds what the stopped write left.
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "files/in_place.h"
#include "files/in_place_copy.h"

using namespace kelmo;

namespace {

QByteArray read_All(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write_All(const QString& path, QByteArrayView bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  f.write(bytes.data(), bytes.size());
}

struct Place {
  QTemporaryDir dir;
  QString file = QDir(dir.path()).filePath("drive.kelmo");
  Place() {
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.path()));
    QDir().mkpath(state_Folder());
    write_All(file, "");
  }
  FileIdentity identity() const {
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0) std::abort();
    // The birth time stays unknown: the numbers alone make it this file.
    return {st.st_dev, st.st_ino, 0, 0};
  }
  QString copy() const {
    const FileIdentity id = identity();
    return QDir(state_Folder())
        .filePath(QStringLiteral("in-place-%1-%2").arg(id.device).arg(id.inode));
  }
};

// The bytes as a copy at the file's place: the next run leaves the file
// as it was, or puts the copy's old content back, and the copy is gone.
void next_Run(const Place& p, QByteArrayView copyBytes, const QByteArray& content) {
  write_All(p.file, content);
  write_All(p.copy(), copyBytes);
  if (!recover_File(p.file)) std::abort();
  const CopyRead read = parse_Copy(copyBytes);
  const QByteArray now = read_All(p.file);
  if (now != content && !(read.state == CopyState::Whole && now == read.copy.old)) std::abort();
  if (QFile::exists(p.copy())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Place place;
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  const CopyRead read = parse_Copy(bytes);
  if (read.state == CopyState::Whole) {
    const CopyRead again = parse_Copy(copy_Bytes(read.copy));
    if (again.state != CopyState::Whole || !(again.copy == read.copy)) std::abort();
  }
  next_Run(place, bytes, "0,0,10\n");
  if (size < 3) return 0;

  // A copy of the bytes' own: the old and the new content split where the
  // first two bytes say.
  const QByteArrayView rest = bytes.sliced(3);
  const qsizetype oldSize = std::min<qsizetype>(data[0], rest.size());
  const qsizetype madeSize = std::min<qsizetype>(data[1], rest.size() - oldSize);
  InPlaceCopy c{QFile::encodeName(place.file), place.identity(), rest.first(oldSize).toByteArray(),
                rest.sliced(oldSize, madeSize).toByteArray()};
  const QByteArray whole = copy_Bytes(c);
  const CopyRead back = parse_Copy(whole);
  if (back.state != CopyState::Whole || !(back.copy == c)) std::abort();
  const qsizetype cut = data[2] % whole.size();
  if (parse_Copy(QByteArrayView(whole).first(cut)).state == CopyState::Whole) std::abort();
  QByteArray unmarked = whole;
  unmarked.replace(0, copy_Mark_Size(), QByteArray(copy_Mark_Size(), 0));
  if (parse_Copy(unmarked.first(cut)).state != CopyState::Cut) std::abort();

  // Torn as the write leaves it (the start of the new content): the old
  // content goes back. Anything else that is neither stays as it is.
  const QByteArray torn = c.made.first(std::min<qsizetype>(data[2], c.made.size()));
  next_Run(place, whole, torn);
  const QByteArray now = read_All(place.file);
  if (torn != c.made && torn != c.old && now != c.old) std::abort();
  return 0;
}
