// A copy kept for a write in place goes back only to the file it was made
// for, by any of its names, and only while that file holds what the
// stopped write left; a copy still held by its writer is waited for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <fstream>
#include <string>
#include <thread>

#include "files/in_place.h"
#include "files/in_place_copy.h"
#include "files/text_file.h"
#include "support/file_fixture.h"

using namespace kelmo;

namespace {

const QByteArray kOld = "0,0,10\r\n120,0,20\r\n";
const QByteArray kNew = "0,0,10\r\n120,0,30\r\n60,80,5\r\n";
const QByteArray kEdit = "0,0,10\n100,0,20\n";

QByteArray local(const QString& path) { return QFile::encodeName(path); }

struct stat stat_Of(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(local(path).constData(), &st), 0) << path.toStdString();
  return st;
}

// Where the copy of the file now at `path` is kept.
QString copy_For(const QString& path) {
  const struct stat st = stat_Of(path);
  return QDir(state_Folder())
      .filePath(QStringLiteral("in-place-%1-%2").arg(st.st_dev).arg(st.st_ino));
}

int copies() {
  return static_cast<int>(QDir(state_Folder()).entryList(QDir::Files | QDir::Hidden).size());
}

// A write of kNew in place of `path` in a child, the `hooks` set there.
pid_t start_Writer(const QString& path, std::initializer_list<const char*> hooks) {
  const pid_t child = fork();
  if (child == 0) {
    for (const char* hook : hooks) setenv(hook, "1", 1);
    wrt_Bytes(path, kNew);
    _exit(0);
  }
  return child;
}

// A file of kOld with a second name, whose write in place a kill stopped
// right after the cut.
void cut_By_A_Kill(const QString& path, const QString& otherName) {
  write_All(path, kOld);
  ASSERT_EQ(link(local(path).constData(), local(otherName).constData()), 0);
  int status = 0;
  waitpid(start_Writer(path, {"KELMO_TEST_KILL_AFTER_TRUNCATE"}), &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(stat_Of(path).st_size, 0);
  ASSERT_EQ(copies(), 1);
}

// This process waits for a lock that another holds.
bool waiting_On_A_Lock() {
  std::ifstream locks("/proc/locks");
  // (Built up, not added: GCC 12 takes " " + a string for an overlapping copy.)
  std::string me(1, ' ');
  me += std::to_string(getpid());
  me += ' ';
  for (std::string line; std::getline(locks, line);) {
    if (line.find("->") != std::string::npos && line.find(me) != std::string::npos) return true;
  }
  return false;
}

// The copy of the file at `from` made into one of the file at `to`, as
// the system would find it had `to` taken the numbers of `from`.
void move_Copy(const QString& from, const QString& to) {
  const QString kept = copy_For(from);
  CopyRead read = parse_Copy(read_All(kept));
  ASSERT_EQ(read.state, CopyState::Whole);
  read.copy.file.inode = stat_Of(to).st_ino;
  write_All(copy_For(to), copy_Bytes(read.copy));
  ASSERT_TRUE(QFile::remove(kept));
}

bool births_Kept(const QString& path) {
  struct statx sx {};
  return statx(AT_FDCWD, local(path).constData(), 0, STATX_BTIME, &sx) == 0 &&
         (sx.stx_mask & STATX_BTIME);
}

// What a case leaves for the next run, and what that run must make of it.
struct Scene {
  const ProgramDir& dir;
  QString read;       // the file the next run reads
  QByteArray expect;  // its content after
  QString toldFile;   // empty: nothing told
  bool newKept = false;
  Recovered::Unused unused = Recovered::Unused::No;
  std::vector<std::pair<QString, QByteArray>> others;  // other files, their content after
  // Run on another thread once the read waits for a lock.
  std::function<void()> whileReading;
  QString file(const char* name) const { return dir.file(name); }
};

struct RecoveryCase {
  const char* name;
  bool needsBirthTimes;
  std::function<void(Scene&)> make;
};

// f.kelmo cut by a kill, then given `bytes`, and read by that name next.
void cut_Then(Scene& s, const QByteArray& bytes) {
  cut_By_A_Kill(s.file("f.kelmo"), s.file("f2.kelmo"));
  write_All(s.file("f.kelmo"), bytes);
  s.read = s.file("f.kelmo");
  s.expect = bytes;
  s.toldFile = s.read;
}

// f.kelmo cut by a kill, its copy then changed so that no run can go by it.
void copy_Spoilt(Scene& s, const std::function<QByteArray(const QByteArray&)>& change) {
  const QString f = s.file("f.kelmo");
  cut_By_A_Kill(f, s.file("f2.kelmo"));
  write_All(copy_For(f), change(read_All(copy_For(f))));
  s.read = f;
  s.toldFile = f;
  s.unused = Recovered::Unused::CopyUnreadable;
}

// g.kelmo cut by a kill and gone, its copy found by a new file of
// `content` that took its numbers.
void numbers_Taken(Scene& s, const QByteArray& content) {
  cut_By_A_Kill(s.file("g.kelmo"), s.file("g2.kelmo"));
  write_All(s.file("new1.csv"), content);
  move_Copy(s.file("g.kelmo"), s.file("new1.csv"));
  QFile::remove(s.file("g.kelmo"));
  QFile::remove(s.file("g2.kelmo"));
  s.read = s.file("new1.csv");
  s.expect = content;
  s.toldFile = s.file("g.kelmo");
  s.unused = Recovered::Unused::FileChanged;
}

// f2.kelmo read next, and both names get the old content back.
void old_Back_By_The_Other_Name(Scene& s) {
  s.read = s.file("f2.kelmo");
  s.expect = kOld;
  s.toldFile = s.read;
  s.others = {{s.file("f.kelmo"), kOld}};
}

// Cases the copy is gone by: the old content goes back, or the new one was whole.
std::vector<RecoveryCase> put_Back_Cases() {
  return {
      {"the other name of the file cut", false,
       [](Scene& s) {
         cut_By_A_Kill(s.file("f.kelmo"), s.file("f2.kelmo"));
         old_Back_By_The_Other_Name(s);
       }},
      {"killed part way through the new content", false,
       [](Scene& s) {
         cut_Then(s, kNew.left(9));
         s.expect = kOld;
       }},
      {"killed once the new content was whole", false,
       [](Scene& s) {
         cut_Then(s, kNew);
         s.newKept = true;
       }},
      {"3: read while the writer holds its copy, then killed at the cut", false,
       [](Scene& s) {
         write_All(s.file("f.kelmo"), kOld);
         ASSERT_EQ(
             link(local(s.file("f.kelmo")).constData(), local(s.file("f2.kelmo")).constData()), 0);
         const pid_t writer = start_Writer(
             s.file("f.kelmo"), {"KELMO_TEST_STOP_BEFORE_CUT", "KELMO_TEST_KILL_AFTER_TRUNCATE"});
         int status = 0;
         ASSERT_EQ(waitpid(writer, &status, WUNTRACED), writer);
         ASSERT_TRUE(WIFSTOPPED(status));
         s.whileReading = [writer] {
           kill(writer, SIGCONT);
           waitpid(writer, nullptr, 0);
         };
         old_Back_By_The_Other_Name(s);
       }},
      {"4: the other name of a file since replaced", false,
       [](Scene& s) {
         const QString h = s.file("h.kelmo");
         cut_By_A_Kill(h, s.file("h2.kelmo"));
         write_All(h + ".tmp", kEdit);
         ASSERT_EQ(::rename(local(h + ".tmp").constData(), local(h).constData()), 0);
         // The new file has a copy of its own to find: none.
         EXPECT_TRUE(recover_File(h));
         EXPECT_EQ(copies(), 1);
         s.read = s.file("h2.kelmo");
         s.expect = kOld;
         s.toldFile = s.read;
         s.others = {{h, kEdit}};
       }},
  };
}

// Cases in which the copy is not gone by: the file stays as it is.
std::vector<RecoveryCase> left_Alone_Cases() {
  return {
      {"1: another file that took the numbers", false, [](Scene& s) { numbers_Taken(s, kEdit); }},
      {"1: an empty file that took the numbers", true, [](Scene& s) { numbers_Taken(s, ""); }},
      {"2: the file rewritten by the user since", false,
       [](Scene& s) {
         cut_Then(s, kEdit);
         s.unused = Recovered::Unused::FileChanged;
         s.others = {{s.file("f2.kelmo"), kEdit}};
       }},
      {"5: an older kind of copy whose length is past any number", false,
       [](Scene& s) {
         copy_Spoilt(s, [&s](const QByteArray&) {
           return "Kelmo in-place copy 1\n9223372036854775807\n" + local(s.file("f.kelmo")) + "\n" +
                  QByteArray(64, 'a') + "\n" + kOld;
         });
       }},
      {"5: an older kind of copy, well formed", false,
       [](Scene& s) {
         const QByteArray path = local(QFileInfo(s.file("f.kelmo")).absoluteFilePath());
         copy_Spoilt(s, [&path](const QByteArray&) {
           return "Kelmo in-place copy 1\n" + QByteArray::number(path.size()) + "\n" + path + "\n" +
                  QCryptographicHash::hash(kNew, QCryptographicHash::Sha256).toHex() + "\n" + kOld;
         });
       }},
      {"5: a copy whose length runs past its end", false,
       [](Scene& s) {
         copy_Spoilt(s, [](QByteArray whole) {
           return whole.replace("\nold " + QByteArray::number(kOld.size()) + " ",
                                "\nold 9223372036854775807 ");
         });
       }},
      {"a copy not marked finished", false,
       [](Scene& s) {
         cut_Then(s, kOld);
         const QString kept = copy_For(s.file("f.kelmo"));
         write_All(kept,
                   read_All(kept).replace(0, copy_Mark_Size(), QByteArray(copy_Mark_Size(), 0)));
         s.toldFile.clear();
       }},
  };
}

std::vector<RecoveryCase> recovery_Cases() {
  std::vector<RecoveryCase> all = put_Back_Cases();
  for (RecoveryCase& c : left_Alone_Cases()) all.push_back(std::move(c));
  return all;
}

}  // namespace

TEST(RecoveryCopy, GoesBackOnlyToItsFileAsTheStoppedWriteLeftIt) {
  for (const RecoveryCase& c : recovery_Cases()) {
    ProgramDir dir;
    if (c.needsBirthTimes && !births_Kept(dir.dir.path())) continue;
    std::vector<Recovered> told;
    set_Recovery_Notice([&told](const Recovered& r) { told.push_back(r); });
    Scene s{dir, {}, {}, {}, false, Recovered::Unused::No, {}, {}};
    c.make(s);
    std::thread helper;
    if (s.whileReading) {
      helper = std::thread([&s] {
        for (int i = 0; i < 2000 && !waiting_On_A_Lock(); ++i) usleep(2000);
        s.whileReading();
      });
    }
    EXPECT_TRUE(recover_File(s.read)) << c.name;
    if (helper.joinable()) helper.join();
    EXPECT_EQ(read_All(s.read), s.expect) << c.name;
    for (const auto& [other, content] : s.others) EXPECT_EQ(read_All(other), content) << c.name;
    EXPECT_EQ(copies(), 0) << c.name;
    ASSERT_EQ(told.size(), s.toldFile.isEmpty() ? 0u : 1u) << c.name;
    if (!told.empty()) {
      EXPECT_EQ(told[0].file, QFileInfo(s.toldFile).absoluteFilePath()) << c.name;
      EXPECT_EQ(told[0].newKept, s.newKept) << c.name;
      EXPECT_EQ(told[0].unused, s.unused) << c.name;
    }
    // Told once: the next run finds nothing.
    EXPECT_TRUE(recover_File(s.read)) << c.name;
    EXPECT_EQ(told.size(), s.toldFile.isEmpty() ? 0u : 1u) << c.name;
    set_Recovery_Notice(nullptr);
  }
}

// Something else at the copy's place (a pipe, a link to a file, a folder)
// is never written through nor replaced: the write in place fails and
// leaves the file, and a read passes it by.
TEST(RecoveryCopy, ACopysPlaceHoldingNoOrdinaryFileIsLeftAlone) {
  const struct {
    const char* name;
    std::function<void(const QString& at, const QString& aside)> make;
  } things[] = {
      {"named pipe",
       [](const QString& at, const QString&) { mkfifo(local(at).constData(), 0600); }},
      {"link to a file",
       [](const QString& at, const QString& aside) {
         write_All(aside, "aside");
         ASSERT_EQ(symlink(local(aside).constData(), local(at).constData()), 0);
       }},
      {"folder", [](const QString& at, const QString&) { QDir().mkpath(at); }},
  };
  for (const auto& t : things) {
    ProgramDir dir;
    const QString f = dir.file("f.kelmo"), aside = dir.file("aside");
    write_All(f, kOld);
    ASSERT_EQ(link(local(f).constData(), local(dir.file("f2.kelmo")).constData()), 0);
    QDir().mkpath(state_Folder());
    const QString at = copy_For(f);
    t.make(at, aside);
    struct stat before {};
    ASSERT_EQ(lstat(local(at).constData(), &before), 0);
    EXPECT_EQ(wrt_Bytes(f, kNew), WriteError::Io) << t.name;
    EXPECT_TRUE(recover_File(f)) << t.name;
    EXPECT_EQ(read_All(f), kOld) << t.name;
    struct stat after {};
    ASSERT_EQ(lstat(local(at).constData(), &after), 0) << t.name;
    EXPECT_EQ(after.st_ino, before.st_ino) << t.name;
    EXPECT_EQ((after.st_mode & S_IFMT), (before.st_mode & S_IFMT)) << t.name;
    if (QFile::exists(aside)) {
      EXPECT_EQ(read_All(aside), "aside") << t.name;
    }
  }
}
