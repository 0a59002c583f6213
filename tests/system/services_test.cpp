#include "system/services.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include "support/file_fixture.h"

using namespace kelmo;

TEST(Services, ProgramInformation) {
  EXPECT_EQ(app_Major(), 1);
  EXPECT_EQ(app_Minor(), 1);
  EXPECT_EQ(app_Revision(), 2);
  EXPECT_EQ(app_Title(), "Kelmo");
  EXPECT_FALSE(app_CompanyName().isEmpty());
  EXPECT_FALSE(app_LegalCopyright().isEmpty());
  EXPECT_EQ(join_Path("/a", "b"), "/a/b");
  EXPECT_EQ(join_Path("/", "b"), "/b");
}

TEST(Services, IsFileCountsOnlyOrdinaryVisibleFiles) {
  ProgramDir d;
  write_All(d.file("a.htm"), "x");
  write_All(d.file(".h.htm"), "x");
  QDir().mkdir(d.file("sub"));
  EXPECT_TRUE(is_File(d.file("a.htm")));
  EXPECT_FALSE(is_File(d.file(".h.htm")));
  EXPECT_FALSE(is_File(d.file("sub")));
  EXPECT_FALSE(is_File(d.file("none")));
  EXPECT_FALSE(is_File(""));
}

TEST(Services, OneInstancePerProgramDirectory) {
  ProgramDir a, b;
  auto first = take_Instance(a.dir.path());
  ASSERT_TRUE(first);
  EXPECT_FALSE(take_Instance(a.dir.path()));
  EXPECT_TRUE(take_Instance(b.dir.path()));
  first.reset();
  EXPECT_TRUE(take_Instance(a.dir.path()));
}

TEST(Services, ALockLeftByAKilledProcessDoesNotBlock) {
  ProgramDir d;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto lock = take_Instance(d.dir.path());
    const char c = lock ? '1' : '0';
    (void)!write(ready[1], &c, 1);
    pause();
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, '1');
  EXPECT_FALSE(take_Instance(d.dir.path()));  // the child runs
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(take_Instance(d.dir.path()));
}

TEST(Services, OnlyALiveCopyRefusesWhateverTheLockFileHolds) {
  ProgramDir d;
  const QString lock = instance_Lock_Path(d.dir.path());
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
  const struct {
    const char* name;
    QByteArray contents;
  } files[] = {
      {"empty", ""},
      {"garbage", "\x01\xff garbage\n\n"},
      {"another host", "1\nKelmo\nsome-other-host\n"},
      {"a live Kelmo elsewhere", self + "\nKelmo\n" + host + "\n"},
  };
  for (const auto& f : files) {
    QFile::remove(lock);
    write_All(lock, f.contents);
    auto taken = take_Instance(d.dir.path());
    EXPECT_TRUE(taken) << f.name;
    EXPECT_FALSE(take_Instance(d.dir.path())) << f.name;  // and it now holds
  }
  QFile::remove(lock);
  ASSERT_TRUE(QDir().mkdir(lock));
  auto taken = take_Instance(d.dir.path());
  EXPECT_TRUE(taken) << "a directory";
  EXPECT_FALSE(take_Instance(d.dir.path())) << "a directory";
}

TEST(Services, TheLockLivesInTheUsersRuntimeFolderNotBesideTheProgram) {
  ProgramDir d;
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  ASSERT_FALSE(runtime.isEmpty());
  EXPECT_TRUE(instance_Lock_Path(d.dir.path()).startsWith(runtime));
  // A read-only program folder still holds one copy at a time.
  chmod(d.dir.path().toLocal8Bit().constData(), 0555);
  auto first = take_Instance(d.dir.path());
  ASSERT_TRUE(first);
  EXPECT_FALSE(take_Instance(d.dir.path()));
  EXPECT_TRUE(QDir(d.dir.path())
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                  .isEmpty());
  chmod(d.dir.path().toLocal8Bit().constData(), 0755);
  // The same folder by another path is the same program.
  const QString alias = d.file("../" + QFileInfo(d.dir.path()).fileName());
  EXPECT_FALSE(take_Instance(alias));
  // Another user has another runtime folder: this copy does not refuse theirs.
  QTemporaryDir otherRuntime;
  chmod(otherRuntime.path().toLocal8Bit().constData(), 0700);
  const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", otherRuntime.path().toLocal8Bit());
  EXPECT_TRUE(take_Instance(d.dir.path()));
  if (saved.isNull()) {
    qunsetenv("XDG_RUNTIME_DIR");
  } else {
    qputenv("XDG_RUNTIME_DIR", saved);
  }
}
