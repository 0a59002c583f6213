#include "files/in_place_copy.h"

#include <QCryptographicHash>
#include <array>
#include <charconv>

namespace kelmo {

namespace {

// The first line of the kind written now; then the file's path, its
// identity, the old and the new content's lengths and hashes, and the two
// contents. "Kelmo in-place copy 1" held neither the identity nor the new
// content: a copy of that kind is not gone by.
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
// every later step gives nothing: a record that stops early is Cut, one
// that says something else is Foreign.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : rest_(bytes) {}
  CopyState fault() const { return fault_; }
  bool at_End() const { return rest_.isEmpty(); }

  // The next `n` bytes.
  QByteArrayView bytes(std::uint64_t n) {
    if (fault_ != CopyState::Whole) return {};
    if (n > static_cast<std::uint64_t>(rest_.size())) return fail(CopyState::Cut);
    const QByteArrayView out = rest_.first(static_cast<qsizetype>(n));
    rest_ = rest_.sliced(out.size());
    return out;
  }

  void line_End() {
    if (bytes(1) != QByteArrayView("\n") && fault_ == CopyState::Whole) fail(CopyState::Foreign);
  }

  // A line "KEY WORD..." of exactly N words after the key.
  template <std::size_t N>
  std::array<QByteArrayView, N> fields(QByteArrayView key) {
    std::array<QByteArrayView, N> out{};
    if (fault_ != CopyState::Whole) return out;
    const qsizetype nl = rest_.indexOf('\n');
    if (nl < 0) {
      fail(CopyState::Cut);
      return out;
    }
    QByteArrayView line = rest_.first(nl);
    rest_ = rest_.sliced(nl + 1);
    if (!line.startsWith(key) || !line.sliced(key.size()).startsWith(' ')) {
      fail(CopyState::Foreign);
      return out;
    }
    line = line.sliced(key.size() + 1);
    for (std::size_t i = 0; i < N; ++i) {
      const qsizetype space = line.indexOf(' ');
      if ((space < 0) != (i + 1 == N)) {
        fail(CopyState::Foreign);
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
    if (fault_ == CopyState::Whole && !number_In(text, value)) fail(CopyState::Foreign);
    return value;
  }

 private:
  QByteArrayView fail(CopyState why) {
    fault_ = why;
    rest_ = {};
    return {};
  }

  QByteArrayView rest_;
  CopyState fault_ = CopyState::Whole;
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

CopyRead parse_Copy(QByteArrayView bytes) {
  if (!bytes.startsWith(kMagic)) {
    // An empty copy, or one cut within its first line, was never finished.
    return {kMagic.startsWith(bytes) ? CopyState::Cut : CopyState::Foreign, {}};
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
  if (r.fault() != CopyState::Whole) return {r.fault(), {}};
  if (!r.at_End() || hash_Of(c.old) != oldHash || hash_Of(c.made) != madeHash) {
    return {CopyState::Foreign, {}};
  }
  return {CopyState::Whole, std::move(c)};
}

}  // namespace kelmo
