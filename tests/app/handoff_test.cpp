// The hand-over socket under a hostile load: connections that say nothing,
// floods of hand-overs, something else at its path.
#include "app/handoff.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <cstring>
#include <functional>

#include "support/file_fixture.h"

using namespace kelmo;

namespace {

int unix_Socket(const QString& path) {
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  std::memcpy(addr.sun_path, name.constData(), static_cast<size_t>(name.size()));
  if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

// A hand-over as a second start sends it, in plain system calls (for a
// child process of the test): true when the answer is "ok".
bool raw_Hand_Over(const QString& socket, const QByteArray& file) {
  const int s = unix_Socket(socket);
  if (s < 0) return false;
  const QByteArray line = file + '\n';
  if (::write(s, line.constData(), static_cast<size_t>(line.size())) != line.size()) return false;
  QByteArray answer;
  pollfd p{s, POLLIN, 0};
  char c;
  while (!answer.endsWith('\n') && ::poll(&p, 1, 10000) == 1 && ::read(s, &c, 1) == 1) answer += c;
  ::close(s);
  return answer == "ok\n";
}

pid_t in_Child(const std::function<int()>& run) {
  const pid_t child = fork();
  if (child == 0) _exit(run());
  return child;
}

// Events served until the child ends; its exit status, or -1.
int serve_Until_Done(pid_t child, int ms = 20000) {
  QElapsedTimer t;
  t.start();
  int status = 0;
  while (t.elapsed() < ms) {
    if (waitpid(child, &status, WNOHANG) == child) {
      return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    QTest::qWait(5);
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return -1;
}

int open_Files() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

struct Handoff : ::testing::Test {
  ProgramDir dir;
  MessageRecorder rec;
  QStringList opened;
  QObject* listener = nullptr;
  QString socket() const { return handoff_Socket(dir.dir.path()); }
  void SetUp() override { rec.install(); }
  void listen(std::function<void(const QString&)> open = {}) {
    if (!open) open = [this](const QString& f) { opened << f; };
    listener = listen_For_Files(dir.dir.path(), open);
  }
  void TearDown() override {
    delete listener;
    QFile::remove(socket());
  }
};

}  // namespace

// Connections that send nothing, a thousand of them against a server with
// only a few dozen files to spare: the hand-over after them still works.
TEST_F(Handoff, SilentConnectionsUpToTheFileLimitThenAHandOverStillWorks) {
  listen();
  rlimit saved{};
  getrlimit(RLIMIT_NOFILE, &saved);
  const rlimit low{static_cast<rlim_t>(open_Files() + 40), saved.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t silent = in_Child([&] {
    setrlimit(RLIMIT_NOFILE, &saved);
    int made = 0;
    for (int tries = 0; made < 1000 && tries < 20000; ++tries) {
      if (unix_Socket(socket()) >= 0) {
        ++made;
      } else {
        usleep(500);
      }
    }
    (void)!::write(ready[1], "r", 1);
    pause();
    return 0;
  });
  pollfd p{ready[0], POLLIN, 0};
  QElapsedTimer t;
  t.start();
  while (::poll(&p, 1, 0) == 0 && t.elapsed() < 30000) QTest::qWait(5);
  const pid_t second =
      in_Child([&] { return raw_Hand_Over(socket(), "/there/handed.kelmo") ? 0 : 1; });
  EXPECT_EQ(serve_Until_Done(second), 0);
  QTest::qWait(20);
  kill(silent, SIGKILL);
  waitpid(silent, nullptr, 0);
  setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(opened, QStringList{"/there/handed.kelmo"});
  ::close(ready[0]);
  ::close(ready[1]);
}

// Hand-overs that come while the first one's message box is open wait; the
// last of them is opened and one message tells of the others.
TEST_F(Handoff, HandOversWhileABoxIsOpenAreJoinedIntoOneMessage) {
  pid_t flood = 0;
  listen([&](const QString& f) {
    opened << f;
    if (opened.size() == 1) {
      EXPECT_EQ(serve_Until_Done(flood), 0);  // the box, modal
    }
  });
  flood = in_Child([&] {
    for (int i = 0; i < 10; ++i) {
      if (!raw_Hand_Over(socket(), "/f" + QByteArray::number(i))) return 1;
      if (i == 0) usleep(200000);  // the first box is up
    }
    return 0;
  });
  QElapsedTimer t;
  t.start();
  while (opened.size() < 2 && t.elapsed() < 20000) QTest::qWait(5);
  EXPECT_EQ(opened, (QStringList{"/f0", "/f9"}));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("ほかに 8 個のファイル")))
      << rec.shown[0].second.toStdString();
}

// Something else at the socket's path is left alone and told; a socket of
// the user's own that a killed copy left is replaced.
TEST_F(Handoff, AForeignObjectAtTheSocketsPathIsReportedAndAStaleSocketReplaced) {
  const struct {
    const char* name;
    std::function<void(const QString&)> plant;
    bool foreign;
  } cases[] = {
      {"folder", [](const QString& p) { QDir().mkpath(p); }, true},
      {"file", [](const QString& p) { write_All(p, "mine"); }, true},
      {"stale socket",
       [](const QString& p) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un addr{};
         addr.sun_family = AF_UNIX;
         std::strncpy(addr.sun_path, QFile::encodeName(p).constData(), sizeof addr.sun_path - 1);
         EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
         ::close(s);  // the file stays, no one listens
       },
       false},
  };
  for (const auto& c : cases) {
    c.plant(socket());
    rec.shown.clear();
    opened.clear();
    listen();
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(socket()).constData(), &st), 0) << c.name;
    if (c.foreign) {
      ASSERT_EQ(rec.shown.size(), 1u) << c.name;
      EXPECT_TRUE(rec.shown[0].second.contains(socket())) << c.name;
      EXPECT_FALSE(S_ISSOCK(st.st_mode)) << c.name << ": left alone";
    } else {
      EXPECT_TRUE(rec.shown.empty()) << c.name;
      const pid_t second = in_Child([&] { return raw_Hand_Over(socket(), "/s") ? 0 : 1; });
      EXPECT_EQ(serve_Until_Done(second), 0) << c.name;
      EXPECT_EQ(opened, QStringList{"/s"}) << c.name;
    }
    delete listener;
    listener = nullptr;
    QDir().rmdir(socket());
    QFile::remove(socket());
  }
}
