// The one reader of every input: bounded, told too large apart from just
// large enough, taking up a read that a signal broke, waiting on a pipe
// with nothing in it yet, and ending where the input ends.
#include "files/fd_read.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

using namespace kelmo;

namespace {

// The system call that thread `tid` of this process is in, -1 while it runs.
long call_Of(pid_t tid) {
  QFile f(QStringLiteral("/proc/self/task/%1/syscall").arg(tid));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  bool ok = false;
  const long call = f.readAll().split(' ').value(0).toLong(&ok);
  return ok ? call : -1;
}

bool waiting_Call(long call) {
#ifdef SYS_poll
  if (call == SYS_poll) return true;
#endif
  return call == SYS_read || call == SYS_ppoll;
}

// Until thread `tid` waits on the pipe `readEnd` with nothing left in it
// (the reader has taken all that came and asks for more); false once the
// reader is `done` without that.
bool wait_For_Reader(pid_t tid, int readEnd, const std::atomic<bool>& done) {
  while (!done.load()) {
    int queued = 0;
    if (ioctl(readEnd, FIONREAD, &queued) == 0 && queued == 0 && waiting_Call(call_Of(tid))) {
      return true;
    }
    std::this_thread::yield();
  }
  return false;
}

void write_Whole(int fd, const QByteArray& bytes) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t n =
        ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
    ASSERT_GT(n, 0);
    done += n;
  }
}

enum class Source {
  File,             // an ordinary file
  Folder,           // its read fails
  Pipe,             // a pipe, its writer there from the start
  NonBlockingPipe,  // the same, read without waiting
  NamedPipe,        // opened without waiting; its writer comes once the reader waits
  NamedPipeGone,    // opened without waiting; its writer wrote and went before the read
};

// An input of `source`: its read end, and for a pipe its write end (for a
// named pipe whose writer comes later, none yet: `fifo` names it).
struct Input {
  int read = -1;
  int write = -1;
  QString fifo;
  ReadEnd end = ReadEnd::AtNothing;
};

Input open_Input(Source source, const QTemporaryDir& dir, const QByteArray& whole) {
  Input in;
  const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("input")));
  switch (source) {
    case Source::File: {
      const int w = ::open(file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      write_Whole(w, whole);
      ::close(w);
      in.read = ::open(file.constData(), O_RDONLY | O_CLOEXEC);
      break;
    }
    case Source::Folder:
      in.read = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_CLOEXEC);
      break;
    case Source::Pipe:
    case Source::NonBlockingPipe: {
      int ends[2] = {-1, -1};
      EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
      if (source == Source::NonBlockingPipe) fcntl(ends[0], F_SETFL, O_NONBLOCK);
      in.read = ends[0];
      in.write = ends[1];
      break;
    }
    case Source::NamedPipe:
    case Source::NamedPipeGone:
      EXPECT_EQ(mkfifo(file.constData(), 0600), 0);
      in.read = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      in.fifo = dir.filePath(QStringLiteral("input"));
      in.end = ReadEnd::AtHangUp;
      if (source == Source::NamedPipeGone) {
        const int w = ::open(file.constData(), O_WRONLY | O_CLOEXEC);
        write_Whole(w, whole);
        ::close(w);
      }
      break;
  }
  EXPECT_GE(in.read, 0);
  return in;
}

// The writer of a pipe: each piece once the reader has taken the one before
// and waits again, then it hangs up.
std::thread pipe_Writer(Input& in, pid_t reader, std::vector<QByteArray> pieces,
                        const std::atomic<bool>& done) {
  return std::thread([&in, &done, reader, pieces = std::move(pieces)] {
    if (in.write < 0) {
      if (!wait_For_Reader(reader, in.read, done)) return;
      in.write = ::open(QFile::encodeName(in.fifo).constData(), O_WRONLY | O_CLOEXEC);
    }
    for (const QByteArray& piece : pieces) {
      if (!wait_For_Reader(reader, in.read, done)) break;
      write_Whole(in.write, piece);
    }
    ::close(in.write);
  });
}

std::atomic<int> signals_Caught{0};
void on_Signal(int) { signals_Caught.fetch_add(1); }

}  // namespace

TEST(FdRead, EachInputIsReadToItsEndAndNoFurtherThanItsBound) {
  constexpr qint64 kNoBound = std::numeric_limits<qint64>::max();
  const QByteArray big(3 * FdReader::kPiece + 7, 'x');
  const qint64 mid = FdReader::kPiece + 1;
  const std::vector<QByteArray> pieces{"ab", "cd", "e"};
  const struct {
    const char* name;
    Source source;
    std::vector<QByteArray> pieces;
    qint64 bound;
    QByteArray bytes;
    bool tooLarge;
    int error;
  } cases[] = {
      {"empty", Source::File, {}, 4, "", false, 0},
      {"exactly the bound", Source::File, {"abcd"}, 4, "abcd", false, 0},
      {"the bound + 1", Source::File, {"abcde"}, 4, "abcd", true, 0},
      {"a bound of nothing", Source::File, {"a"}, 0, "", true, 0},
      {"no bound, many reads long", Source::File, {big}, kNoBound, big, false, 0},
      {"a bound inside a read", Source::File, {big}, mid, big.first(mid), true, 0},
      {"a read that fails", Source::Folder, {}, 4, "", false, EISDIR},
      {"a pipe written in pieces", Source::Pipe, pieces, 10, "abcde", false, 0},
      {"a pipe beyond the bound", Source::Pipe, pieces, 4, "abcd", true, 0},
      {"a pipe that would block", Source::NonBlockingPipe, pieces, 10, "abcde", false, 0},
      {"a fifo, its writer after the reader", Source::NamedPipe, pieces, 10, "abcde", false, 0},
      {"a fifo, its writer gone without a word", Source::NamedPipe, {}, 10, "", false, 0},
      {"a fifo, its writer gone before the read", Source::NamedPipeGone, pieces, 10, "abcde", false,
       0},
  };
  const pid_t self = gettid();
  for (const auto& c : cases) {
    QTemporaryDir dir;
    QByteArray whole;
    for (const QByteArray& piece : c.pieces) whole += piece;
    Input in = open_Input(c.source, dir, whole);
    const bool written = c.source == Source::File || c.source == Source::NamedPipeGone;
    std::atomic<bool> done{false};
    std::thread writer;
    if (!written && c.source != Source::Folder) writer = pipe_Writer(in, self, c.pieces, done);
    const FdRead r = read_Fd(in.read, c.bound, in.end);
    done = true;
    if (writer.joinable()) writer.join();
    ::close(in.read);
    EXPECT_EQ(r.bytes, c.bytes) << c.name;
    EXPECT_EQ(r.tooLarge, c.tooLarge) << c.name;
    EXPECT_EQ(r.error, c.error) << c.name;
  }
}

// A signal with a handler that does not restart the call breaks the read
// (or the wait of a named pipe) with EINTR; the read goes on.
TEST(FdRead, AReadThatASignalBrokeIsTakenUpAgain) {
  struct sigaction quiet = {};
  struct sigaction old = {};
  quiet.sa_handler = on_Signal;
  sigemptyset(&quiet.sa_mask);
  quiet.sa_flags = 0;
  ASSERT_EQ(sigaction(SIGUSR1, &quiet, &old), 0);
  const pthread_t self = pthread_self();
  const pid_t tid = gettid();
  for (const Source source : {Source::Pipe, Source::NamedPipe}) {
    QTemporaryDir dir;
    Input in = open_Input(source, dir, {});
    if (in.write < 0) in.write = ::open(QFile::encodeName(in.fifo).constData(), O_WRONLY);
    std::atomic<bool> done{false};
    std::thread writer([&] {
      if (wait_For_Reader(tid, in.read, done)) {
        const int before = signals_Caught.load();
        pthread_kill(self, SIGUSR1);
        while (signals_Caught.load() == before) std::this_thread::yield();
        if (wait_For_Reader(tid, in.read, done)) write_Whole(in.write, "abc");
      }
      ::close(in.write);
    });
    const FdRead r = read_Fd(in.read, 10, in.end);
    done = true;
    writer.join();
    ::close(in.read);
    EXPECT_EQ(r.bytes, "abc") << static_cast<int>(source);
    EXPECT_EQ(r.error, 0) << static_cast<int>(source);
  }
  sigaction(SIGUSR1, &old, nullptr);
}
