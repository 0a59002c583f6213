// Every file the program writes, under the faults a desktop meets: the old
// file stays intact or the new one is whole, and the user is told once.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFileInfo>

#include "files/belt_dxf.h"
#include "files/dxf.h"
#include "files/globals.h"
#include "files/in_place.h"
#include "files/layout_file.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "geometry/belt_path.h"
#include "geometry/globals.h"
#include "support/file_fixture.h"
#include "support/memory_table.h"
#include "system/process_signals.h"

using namespace kelmo;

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

namespace {

// A file written in place, as each case makes one: the files that name it
// besides `path` (so the test can look through them too).
struct InPlaceCase {
  const char* name;
  std::function<QStringList(const ProgramDir&, const QString& path)> make;
  std::function<void(const ProgramDir&)> undo;
};

std::vector<InPlaceCase> in_Place_Cases() {
  return {
      {"hard link",
       [](const ProgramDir& d, const QString& path) {
         const QString other = d.file("other name");
         EXPECT_EQ(link(path.toLocal8Bit().constData(), other.toLocal8Bit().constData()), 0);
         return QStringList{other};
       },
       [](const ProgramDir& d) { QFile::remove(d.file("other name")); }},
      // The program goes by the folder's marks, so this holds for an
      // administrator too, whom the system would let make a file there.
      {"read-only folder",
       [](const ProgramDir&, const QString& path) {
         chmod(QFileInfo(path).absolutePath().toLocal8Bit().constData(), 0555);
         return QStringList{};
       },
       [](const ProgramDir& d) { chmod(d.file("in").toLocal8Bit().constData(), 0755); }},
  };
}

struct InPlaceFixture : ::testing::Test {
  ProgramDir dir;
  QString path;
  std::vector<Recovered> told;
  void SetUp() override {
    QDir(dir.dir.path()).mkpath("in");
    path = dir.file("in/drive.kelmo");
    set_Recovery_Notice([this](const Recovered& r) { told.push_back(r); });
  }
  void TearDown() override { set_Recovery_Notice(nullptr); }
  int copies() const {
    return static_cast<int>(QDir(state_Folder()).entryList(QDir::Files | QDir::Hidden).size());
  }
};

// Runs `write` in a child that dies as it does; the child's end status.
int in_Child(const std::function<void()>& write, const char* hook = nullptr) {
  const pid_t child = fork();
  if (child == 0) {
    if (hook) setenv(hook, "1", 1);
    write();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace

TEST_F(InPlaceFixture, AKillAtTheTruncationLeavesACopyThatTheNextRunPutsBack) {
  const QByteArray kNew = "new contents, longer than the old\r\n";
  const struct {
    const char* name;
    std::function<QByteArray()> next_Run;  // what touches the file next
  } readers[] = {
      {"read",
       [&] { return red_Lines(path).value_or(QStringList{}).join("\r\n").toUtf8() + "\r\n"; }},
      {"write",
       [&] {
         EXPECT_EQ(wrt_Bytes(path, kNew), WriteError::None);
         return kOld;  // the write found the old content first
       }},
  };
  for (const InPlaceCase& c : in_Place_Cases()) {
    for (const auto& r : readers) {
      write_All(path, kOld);
      const QStringList others = c.make(dir, path);
      const int status = in_Child([&] { wrt_Bytes(path, kNew); }, "KELMO_TEST_KILL_AFTER_TRUNCATE");
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.name;
      struct stat st {};
      ASSERT_EQ(stat(path.toLocal8Bit().constData(), &st), 0);
      EXPECT_EQ(st.st_size, 0) << c.name << ": killed right after the cut";
      EXPECT_EQ(copies(), 1) << c.name;

      told.clear();
      EXPECT_EQ(r.next_Run(), kOld) << c.name << ", " << r.name;
      ASSERT_EQ(told.size(), 1u) << c.name << ", " << r.name;
      EXPECT_EQ(told[0].file, QFileInfo(path).absoluteFilePath());
      EXPECT_FALSE(told[0].newKept);
      EXPECT_EQ(copies(), 0) << c.name << ", " << r.name;
      for (const QString& o : others) EXPECT_EQ(read_All(o), read_All(path)) << c.name;
      c.undo(dir);
      QFile::remove(path);
    }
  }
}

// Kills at any moment of writes in place: after the next run touches the
// file it holds one of the two contents whole, every time.
TEST_F(InPlaceFixture, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
  const QByteArray a(5000, 'a'), b = QByteArray(7000, 'b') + "\r\n";
  for (const InPlaceCase& c : in_Place_Cases()) {
    write_All(path, a);
    c.make(dir, path);
    for (int round = 0; round < 15; ++round) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (int i = 0;; ++i) wrt_Bytes(path, i % 2 ? a : b);
      }
      usleep(500 + 613 * round);
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      ASSERT_TRUE(recover_File(path));
      const QByteArray now = read_All(path);
      ASSERT_TRUE(now == a || now == b) << c.name << " round " << round << ": " << now.size();
      EXPECT_EQ(copies(), 0) << c.name;
    }
    for (const Recovered& r : told) EXPECT_EQ(r.file, QFileInfo(path).absoluteFilePath());
    c.undo(dir);
    QFile::remove(path);
  }
}

// Past a file-size limit a write in place fails, is told, and leaves the
// old content and no copy behind: whether the limit stops the copy or the
// new bytes.
TEST_F(InPlaceFixture, AFileSizeLimitFailsTheWriteAndKeepsTheOldContent) {
  for (const InPlaceCase& c : in_Place_Cases()) {
    for (const rlim_t limit : {rlim_t{64}, rlim_t{2048}}) {
      write_All(path, kOld);
      c.make(dir, path);
      const int status = in_Child([&] {
        ignore_File_Size_Signal();
        const rlimit l{limit, limit};
        setrlimit(RLIMIT_FSIZE, &l);
        _exit(wrt_Bytes(path, QByteArray(4096, 'n')) == WriteError::Io ? 0 : 1);
      });
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << " " << limit;
      EXPECT_EQ(read_All(path), kOld) << c.name << " " << limit;
      EXPECT_EQ(copies(), 0) << c.name << " " << limit;
      c.undo(dir);
      QFile::remove(path);
    }
  }
}
