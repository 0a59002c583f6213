#include "files/fd_read.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace kelmo {

FdReader::FdReader(int fd, ReadEnd end) : fd_(fd), end_(end), buffer_(kPiece) {}

bool FdReader::wait(bool& hungUp) {
  pollfd wake{fd_, POLLIN, 0};
  int n = 0;
  while ((n = ::poll(&wake, 1, -1)) < 0 && errno == EINTR) {
  }
  if (n < 0) {
    error_ = errno;
    return false;
  }
  // Anything but bytes or a hang-up (an error on the descriptor) would
  // wake every wait at once and never be read.
  if (!(wake.revents & (POLLIN | POLLHUP))) {
    error_ = EIO;
    return false;
  }
  hungUp = (wake.revents & POLLHUP) && !(wake.revents & POLLIN);
  return true;
}

std::optional<QByteArrayView> FdReader::next(qsizetype most) {
  const auto ask = static_cast<size_t>(std::clamp<qsizetype>(most, 1, kPiece));
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), ask);
    if (n > 0) return QByteArrayView(buffer_.data(), n);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 && end_ == ReadEnd::AtNothing) return QByteArrayView();
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      error_ = errno;
      return std::nullopt;
    }
    // Nothing yet: a descriptor that would block, or a named pipe whose
    // writer has not come or not written yet.
    bool hungUp = false;
    if (!wait(hungUp)) return std::nullopt;
    if (n == 0 && hungUp) return QByteArrayView();
  }
}

FdRead read_Fd(int fd, qint64 maxBytes, ReadEnd end) {
  FdRead r;
  maxBytes = std::max<qint64>(maxBytes, 0);
  const qint64 want = maxBytes < std::numeric_limits<qint64>::max() ? maxBytes + 1 : maxBytes;
  FdReader reader(fd, end);
  while (r.bytes.size() < want) {
    const auto piece = reader.next(std::min<qint64>(FdReader::kPiece, want - r.bytes.size()));
    if (!piece) {
      r.bytes.clear();
      r.error = reader.error();
      return r;
    }
    if (piece->empty()) break;
    r.bytes.append(*piece);
  }
  if (r.bytes.size() > maxBytes) {
    r.tooLarge = true;
    r.bytes.truncate(maxBytes);
  }
  return r;
}

}  // namespace kelmo
