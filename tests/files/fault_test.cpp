// Every file the program writes, under the faults a desktop meets: the old
// file stays intact or the new one is whole, and the user is told once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/belt_dxf.h"
#include "files/dxf.h"
#include "files/globals.h"
#include "files/layout_file.h"
#include "files/process_signals.h"
#include "files/settings.h"
#include "geometry/belt_path.h"
#include "geometry/globals.h"
#include "support/file_fixture.h"
#include "support/memory_table.h"

namespace {

const QByteArray H("\x5b\x44\x58\x46\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f\x5d");
const QByteArray kOld = "old contents\r\n";

struct Writer {
  const char* name;
  std::function<QString&()> target;  // the global path the writer uses
  std::function<bool()> write;
};

MemoryTable rows({{"1", "2", "3"}, {"40", "50", "6"}});

std::vector<Writer> writers() {
  return {{"settings file", []() -> QString& { return fil_Ini; }, [] { return wrt_Ini(); }},
          {"drawing file", []() -> QString& { return fil_Dxf; }, [] { return out_Dxf(rows); }}};
}

// A writer killed at moments through its work, `rounds` times: the file is
// `whole` each time (the old one or the new one, never a part).
void expect_Whole_After_Kills(const std::function<void()>& write, const QString& path,
                              const QByteArray& whole, int rounds, const char* name) {
  for (int round = 0; round < rounds; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) write();
    }
    usleep(1000 + 997 * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_EQ(read_All(path), whole) << name << " round " << round;
  }
}

struct FaultFixture : ::testing::Test {
  ProgramDir dir;
  MessageRecorder rec;
  void SetUp() override {
    rec.install();
    fil_Ini = dir.file("Kelmo.ini");
    fil_Dxf = dir.file("Kelmo.dxf");
    int_Cnt = 2;
  }
  void expectOneMessageNaming(const QString& path, const char* what) {
    ASSERT_EQ(rec.shown.size(), 1u) << what;
    EXPECT_EQ(rec.shown[0].first, MsgKind::Critical) << what;
    EXPECT_TRUE(rec.shown[0].second.contains(path)) << what;
    rec.shown.clear();
  }
};

}  // namespace

TEST_F(FaultFixture, ReadOnlyTargetAndFolder) {
  for (const Writer& w : writers()) {
    const QString path = w.target();
    write_All(path, kOld);
    chmod(path.toLocal8Bit().constData(), 0444);
    EXPECT_FALSE(w.write()) << w.name;
    EXPECT_EQ(read_All(path), kOld) << w.name;
    expectOneMessageNaming(path, w.name);
    chmod(path.toLocal8Bit().constData(), 0644);

    // A writable file in a folder that cannot take a new file beside it is
    // written where it stands; a new file there cannot be made.
    chmod(dir.dir.path().toLocal8Bit().constData(), 0555);
    EXPECT_TRUE(w.write()) << w.name;
    EXPECT_NE(read_All(path), kOld) << w.name;
    EXPECT_TRUE(rec.shown.empty()) << w.name;
    const QString saved = path;
    w.target() = dir.file("new.file");
    EXPECT_FALSE(w.write()) << w.name;
    expectOneMessageNaming(w.target(), w.name);
    EXPECT_FALSE(QFile::exists(w.target())) << w.name;
    w.target() = saved;
    chmod(dir.dir.path().toLocal8Bit().constData(), 0755);
  }
}

// A file with other names keeps them: it is written where it stands, and
// a write that fails puts the old bytes back.
TEST_F(FaultFixture, AHardLinkedFileKeepsItsLinks) {
  for (const Writer& w : writers()) {
    const QString path = w.target(), other = dir.file("other name");
    write_All(path, kOld);
    ASSERT_EQ(link(path.toLocal8Bit().constData(), other.toLocal8Bit().constData()), 0);
    ASSERT_TRUE(w.write()) << w.name;
    const QByteArray written = read_All(path);
    EXPECT_NE(written, kOld) << w.name;
    EXPECT_EQ(read_All(other), written) << w.name;

    write_All(other, kOld);  // through the other name: the same file
    ASSERT_EQ(read_All(path), kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(kOld.size()), static_cast<rlim_t>(kOld.size())};
      setrlimit(RLIMIT_FSIZE, &limit);
      fil_Dxf = QString(200, 'x');
      if (w.name == std::string("drawing file")) fil_Dxf = path;
      _exit(!w.write() && rec.shown.size() == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << w.name;
    EXPECT_EQ(read_All(path), kOld) << w.name;
    EXPECT_EQ(read_All(other), kOld) << w.name;
    QFile::remove(other);
    fil_Dxf = dir.file("Kelmo.dxf");
  }
}

TEST_F(FaultFixture, MissingFolder) {
  for (const Writer& w : writers()) {
    w.target() = dir.file("gone/file");
    EXPECT_FALSE(w.write()) << w.name;
    expectOneMessageNaming(w.target(), w.name);
    EXPECT_FALSE(QFile::exists(w.target()));
  }
}

TEST_F(FaultFixture, DiskFullKeepsTheOldFile) {
  // A file-size limit stands in for a full disk: writes past it fail.
  for (const Writer& w : writers()) {
    write_All(w.target(), kOld);
    fil_Dxf = w.name == std::string("settings file") ? QString(200, 'x') : fil_Dxf;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{16, 16};
      setrlimit(RLIMIT_FSIZE, &limit);
      const bool wrote = w.write();
      _exit(!wrote && rec.shown.size() == 1 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << w.name;
    EXPECT_EQ(read_All(w.target()), kOld) << w.name;
    fil_Dxf = dir.file("Kelmo.dxf");
  }
}

TEST_F(FaultFixture, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
  for (const Writer& w : writers()) {
    write_All(w.target(), kOld);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ignore_File_Size_Signal();  // what the start does
      const rlimit limit{200, 200};
      setrlimit(RLIMIT_FSIZE, &limit);
      fil_Dxf = QString(300, 'x');  // a settings file longer than the limit
      if (w.name == std::string("drawing file")) fil_Dxf = dir.file("Kelmo.dxf");
      const bool wrote = w.write();
      _exit(!wrote && rec.shown.size() == 1 && rec.shown[0].second.contains(w.target()) ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << w.name << ": ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << w.name;
    EXPECT_EQ(read_All(w.target()), kOld) << w.name;
  }
  fil_Dxf = dir.file("Kelmo.dxf");
}

TEST_F(FaultFixture, AKillInTheMiddleLeavesTheOldFileOrTheNewOneWhole) {
  for (const Writer& w : writers()) {
    ASSERT_TRUE(w.write());
    const QByteArray whole = read_All(w.target());
    expect_Whole_After_Kills([&] { w.write(); }, w.target(), whole, 20, w.name);
    // No half-written temporary file is taken for the settings at the next start.
    if (w.name == std::string("settings file")) {
      fil_Dxf.clear();
      red_Ini();
      EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
    }
  }
}

TEST(Instance, TwoStartsAtTheSameMomentLetExactlyOneRun) {
  for (int round = 0; round < 40; ++round) {
    ProgramDir d;
    int go[2], result[2], done[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(result), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t kids[2];
    for (pid_t& kid : kids) {
      kid = fork();
      ASSERT_GE(kid, 0);
      if (kid == 0) {
        char c;
        (void)!read(go[0], &c, 1);
        auto lock = take_Instance(d.dir.path());
        const char won = lock ? '1' : '0';
        (void)!write(result[1], &won, 1);
        (void)!read(done[0], &c, 1);  // hold it until both have asked
        _exit(0);
      }
    }
    const char start[2] = {'g', 'g'};
    (void)!write(go[1], start, 2);
    char answers[2] = {};
    ASSERT_EQ(read(result[0], &answers[0], 1), 1);
    ASSERT_EQ(read(result[0], &answers[1], 1), 1);
    (void)!write(done[1], start, 2);
    for (pid_t kid : kids) waitpid(kid, nullptr, 0);
    EXPECT_EQ((answers[0] == '1') + (answers[1] == '1'), 1) << "round " << round;
    for (int fd : {go[0], go[1], result[0], result[1], done[0], done[1]}) close(fd);
  }
}

// The design window's own files (the belt path, a layout) are replaced the
// same way: a kill in the middle leaves the old file or the new one, whole.
TEST_F(FaultFixture, TheDesignWindowsFilesAreWholeAfterAKill) {
  const Drive drive = read_Drive(rows, 2);
  const QString path = dir.file("export");
  const struct {
    const char* name;
    std::function<WriteError()> write;
  } exports[] = {
      {"belt DXF", [&] { return wrt_Lines(path, belt_Dxf_Lines(drive, belt_Path(drive))); }},
      {"layout file", [&] { return wrt_Layout(path, layout_Of(rows)); }},
  };
  for (const auto& e : exports) {
    write_All(path, kOld);
    ASSERT_EQ(e.write(), WriteError::None) << e.name;
    const QByteArray whole = read_All(path);
    expect_Whole_After_Kills([&] { e.write(); }, path, whole, 10, e.name);
  }
}
