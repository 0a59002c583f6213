#pragma once
// Reading an open file descriptor to its end, the one loop for every kind
// of input: a read that a signal broke is taken up again, a descriptor that
// would block is waited on, and no more than a bound is kept.
#include <QByteArray>
#include <QByteArrayView>
#include <limits>
#include <optional>
#include <vector>

namespace kelmo {

// What a read of nothing means.
enum class ReadEnd {
  AtNothing,  // the end: a file, a terminal, a pipe that had its writer when opened
  // A named pipe opened without waiting: nothing read before a writer came
  // is not the end; the end is when the writers have hung up.
  AtHangUp,
};

// The bytes of `fd` piece by piece, from where it stands. The descriptor
// stays open: it is the caller's.
class FdReader {
 public:
  static constexpr qsizetype kPiece = 65536;
  explicit FdReader(int fd, ReadEnd end = ReadEnd::AtNothing);
  // The next bytes, at most `most` of them (from 1); empty at the end,
  // nothing when a read failed (error() has its errno). The view lasts
  // until the next call.
  std::optional<QByteArrayView> next(qsizetype most = kPiece);
  int error() const { return error_; }

 private:
  // Until `fd_` has bytes or its writers hang up; false when the wait failed.
  bool wait(bool& hungUp);
  int fd_;
  ReadEnd end_;
  int error_ = 0;
  std::vector<char> buffer_;
};

struct FdRead {
  QByteArray bytes;       // at most the bound; none when a read failed
  bool tooLarge = false;  // there was more than the bound
  int error = 0;          // the errno of a read that failed, 0 when none did
};

// All of `fd` from where it stands, at most `maxBytes` of it: one byte more
// is read to tell a file of exactly `maxBytes` from one too large.
FdRead read_Fd(int fd, qint64 maxBytes = std::numeric_limits<qint64>::max(),
               ReadEnd end = ReadEnd::AtNothing);

}  // namespace kelmo
