#include "files/in_place_copy.h"

#include <QCryptographicHash>
#include <algorithm>
#include <array>
#include <charconv>

namespace kelmo {

namespace {

// "Kelmo in-place copy 1" held neither the identity nor the new content:
// a copy of that kind is not gone by.
constexpr QByteArrayView kMagic = "Kelmo in-place copy 2\n";

QByteArray hash_Of(QByteArrayView bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

template <typename T>
bool number_In(QByteArrayView text, T& out) {
  const char* end = text.data() + text.size();
  const auto [at, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && at == end;
}

// Reads the record from its front. The first fault found is kept and
// every later step gives nothing.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : rest_(bytes) {}
  bool whole() const { return ok_ && rest_.isEmpty(); }

  // The next `n` bytes.
  QByteArrayView bytes(std::uint64_t n) {
    if (!ok_ || n > static_cast<std::uint64_t>(rest_.size())) return fail();
    const QByteArrayView out = rest_.first(static_cast<qsizetype>(n));
    rest_ = rest_.sliced(out.size());
    return out;
  }

  void line_End() {
    if (ok_ && bytes(1) != QByteArrayView("\n")) fail();
  }

  // A line "KEY WORD..." of exactly N words after the key.
  template <std::size_t N>
  std::array<QByteArrayView, N> fields(QByteArrayView key) {
    std::array<QByteArrayView, N> out{};
    const qsizetype nl = ok_ ? rest_.indexOf('\n') : -1;
    if (nl < 0) {
      fail();
      return out;
    }
    QByteArrayView line = rest_.first(nl);
    rest_ = rest_.sliced(nl + 1);
    if (!line.startsWith(key) || !line.sliced(key.size()).startsWith(' ')) {
      fail();
      return out;
    }
    line = line.sliced(key.size() + 1);
    for (std::size_t i = 0; i < N; ++i) {
      const qsizetype space = line.indexOf(' ');
      if ((space < 0) != (i + 1 == N)) {
        fail();
        return out;
      }
      out[i] = space < 0 ? line : line.first(space);
      line = space < 0 ? QByteArrayView() : line.sliced(space + 1);
    }
    return out;
  }

  template <typename T>
  T number(QByteArrayView text) {
    T value{};
    if (ok_ && !number_In(text, value)) fail();
    return value;
  }

 private:
  QByteArrayView fail() {
    ok_ = false;
    rest_ = {};
    return {};
  }

  QByteArrayView rest_;
  bool ok_ = true;
};

}  // namespace

bool same_File(const FileIdentity& a, const FileIdentity& b) {
  const bool aBorn = a.bornSec != 0 || a.bornNsec != 0;
  const bool bBorn = b.bornSec != 0 || b.bornNsec != 0;
  return a.device == b.device && a.inode == b.inode &&
         (!aBorn || !bBorn || (a.bornSec == b.bornSec && a.bornNsec == b.bornNsec));
}

QByteArray copy_Bytes(const InPlaceCopy& c) {
  QByteArray out = kMagic.toByteArray();
  out += "path " + QByteArray::number(c.path.size()) + '\n' + c.path + '\n';
  out += "file " + QByteArray::number(c.file.device) + ' ' + QByteArray::number(c.file.inode) +
         ' ' + QByteArray::number(c.file.bornSec) + ' ' + QByteArray::number(c.file.bornNsec) +
         '\n';
  out += "old " + QByteArray::number(c.old.size()) + ' ' + hash_Of(c.old) + '\n';
  out += "new " + QByteArray::number(c.made.size()) + ' ' + hash_Of(c.made) + '\n';
  out += c.old;
  out += c.made;
  return out;
}

qsizetype copy_Mark_Size() { return kMagic.size(); }

CopyRead parse_Copy(QByteArrayView bytes) {
  if (!bytes.startsWith(kMagic)) {
    // The first line is written last: before it, the copy is not finished.
    const QByteArrayView start = bytes.first(std::min(bytes.size(), kMagic.size()));
    const bool unmarked = std::all_of(start.begin(), start.end(), [](char c) { return c == 0; });
    return {unmarked ? CopyState::Cut : CopyState::Foreign, {}};
  }
  Reader r(bytes.sliced(kMagic.size()));
  InPlaceCopy c;
  const auto [pathSize] = r.fields<1>("path");
  c.path = r.bytes(r.number<std::uint64_t>(pathSize)).toByteArray();
  r.line_End();
  const auto [device, inode, bornSec, bornNsec] = r.fields<4>("file");
  c.file = {r.number<std::uint64_t>(device), r.number<std::uint64_t>(inode),
            r.number<std::int64_t>(bornSec), r.number<std::uint32_t>(bornNsec)};
  const auto [oldSize, oldHash] = r.fields<2>("old");
  const auto [madeSize, madeHash] = r.fields<2>("new");
  c.old = r.bytes(r.number<std::uint64_t>(oldSize)).toByteArray();
  c.made = r.bytes(r.number<std::uint64_t>(madeSize)).toByteArray();
  if (!r.whole() || hash_Of(c.old) != oldHash || hash_Of(c.made) != madeHash) {
    return {CopyState::Foreign, {}};
  }
  return {CopyState::Whole, std::move(c)};
}

}  // namespace kelmo
