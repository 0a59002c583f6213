#include "files/replace_file.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "files/text_file.h"
#include "support/file_fixture.h"

using namespace kelmo;

namespace {

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t mode_Of(const QString& path) {
  struct stat st {};
  stat(QFile::encodeName(path).constData(), &st);
  return st.st_mode & 07777;
}

}  // namespace

// A write killed before its rename leaves its temporary; the next write of
// the same file takes it over, so no number of kills leaves more than one,
// and a write that ends leaves none.
TEST(ReplaceFile, AKilledWritesTemporaryIsTakenOverByTheNext) {
  ProgramDir d;
  const QString file = d.file("out.kelmo");
  write_All(file, "old");
  const QString temp = replace_Temporary(file);
  EXPECT_EQ(QFileInfo(temp).fileName(), ".out.kelmo.kelmo-new");
  write_All(temp, "half of a killed write, longer than the new content");
  ASSERT_EQ(wrt_Bytes(file, "new"), WriteError::None);
  EXPECT_EQ(read_All(file), "new");
  EXPECT_EQ(entries(d.dir.path()), QStringList{"out.kelmo"});
}

// A temporary of that name that is no file of this user's is left alone
// and the write refused with a reason; the file stays.
TEST(ReplaceFile, ATemporaryThatIsNoFileIsLeftAlone) {
  ProgramDir d;
  const QString file = d.file("out.kelmo");
  write_All(file, "old");
  ASSERT_TRUE(QDir().mkdir(replace_Temporary(file)));
  EXPECT_EQ(wrt_Bytes(file, "new"), WriteError::Io);
  EXPECT_FALSE(write_Reason().isEmpty());
  EXPECT_EQ(read_All(file), "old");
  EXPECT_TRUE(QFileInfo(replace_Temporary(file)).isDir());
}

// The new file keeps the old one's permissions; a new one gets the user's.
TEST(ReplaceFile, PermissionsAreKept) {
  ProgramDir d;
  const QString file = d.file("a.txt");
  write_All(file, "old");
  ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0640), 0);
  ASSERT_EQ(wrt_Bytes(file, "new"), WriteError::None);
  EXPECT_EQ(mode_Of(file), 0640u);
  const mode_t mask = umask(022);
  ASSERT_EQ(wrt_Bytes(d.file("b.txt"), "new"), WriteError::None);
  umask(mask);
  EXPECT_EQ(mode_Of(d.file("b.txt")), 0644u);
}

// A failed write names the system's reason.
TEST(ReplaceFile, AFailedWriteNamesTheReason) {
  ProgramDir d;
  const struct {
    const char* name;
    QString path;
    int error;
  } cases[] = {
      {"no folder", d.file("none/a.txt"), ENOENT},
      {"a folder marked read-only", d.file("ro/a.txt"), EACCES},
  };
  ASSERT_TRUE(QDir().mkdir(d.file("ro")));
  ASSERT_EQ(chmod(QFile::encodeName(d.file("ro")).constData(), 0555), 0);
  for (const auto& c : cases) {
    EXPECT_EQ(wrt_Bytes(c.path, "x"), WriteError::Io) << c.name;
    EXPECT_EQ(write_Reason(), QString::fromLocal8Bit(std::strerror(c.error))) << c.name;
    EXPECT_EQ(write_Reason_Line(write_Reason()),
              QStringLiteral("\r\n理由: ") + QString::fromLocal8Bit(std::strerror(c.error)));
  }
  chmod(QFile::encodeName(d.file("ro")).constData(), 0755);
  EXPECT_EQ(wrt_Bytes(d.file("ro/a.txt"), "x"), WriteError::None);
  EXPECT_TRUE(write_Reason().isEmpty());
}
