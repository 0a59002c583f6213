#pragma once
// Exact random draws for the random layout's fast path: a xoshiro256**
// stream, whole numbers by Lemire's multiply-and-reject (every value of a
// range exactly equally likely), and tries that stop at the first overlap.
#include <cstddef>
#include <cstdint>
#include <vector>

struct Rng {
  uint64_t s[4];
  uint32_t spare = 0;  // the low half of the last word, not yet used
  bool hasSpare = false;
  // 32 random bits: both halves of each word are used.
  uint32_t next32() {
    if (hasSpare) {
      hasSpare = false;
      return spare;
    }
    const uint64_t w = next();
    spare = static_cast<uint32_t>(w);
    hasSpare = true;
    return static_cast<uint32_t>(w >> 32);
  }
  uint64_t next() {
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
  // splitmix64 spreads any seed over the whole state.
  static Rng from_Seed(uint64_t seed) {
    Rng g{};
    for (uint64_t& word : g.s) {
      uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
    return g;
  }
  bool operator==(const Rng&) const = default;

 private:
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
};

// Lemire's method on words of W bits (W + W bits fit in uint64_t): a value
// in [0, range) from words drawn by `word`, each value exactly as likely.
template <unsigned W, class Word>
uint32_t lemire(uint32_t range, Word&& word) {
  const uint64_t mask = (W >= 32) ? 0xFFFFFFFFull : ((1ull << W) - 1);
  uint64_t m = (word() & mask) * range;
  uint64_t low = m & mask;
  if (low < range) {
    const uint64_t threshold = ((mask + 1) - range) % range;  // 2^W mod range
    while (low < threshold) {
      m = (word() & mask) * range;
      low = m & mask;
    }
  }
  return static_cast<uint32_t>(m >> W);
}

inline int draw_Int(Rng& g, int lo, int hi) {
  return lo + static_cast<int>(
                  lemire<32>(static_cast<uint32_t>(hi - lo + 1), [&g] { return g.next32(); }));
}

struct IPulley {
  int x, y, r;
};

// The ranges of the random layout.
inline constexpr int kRndXY = 100, kRndRMin = 10, kRndRMax = 100;

// One pulley from one draw: a whole number below 201 · 201 · 91 taken apart
// into X, Y and R is every (X, Y, R) exactly as likely, as three draws would
// be, for a third of the work.
inline constexpr uint32_t kRndSpanXY = 2 * kRndXY + 1, kRndSpanR = kRndRMax - kRndRMin + 1;
inline IPulley draw_Pulley(Rng& g) {
  uint32_t v = lemire<32>(kRndSpanXY * kRndSpanXY * kRndSpanR, [&g] { return g.next32(); });
  const int r = static_cast<int>(v % kRndSpanR) + kRndRMin;
  v /= kRndSpanR;
  const int y = static_cast<int>(v % kRndSpanXY) - kRndXY;
  return {static_cast<int>(v / kRndSpanXY) - kRndXY, y, r};
}

// The clearance check in whole numbers: touching or nesting is d <= Ri + Rj.
inline bool overlaps(const IPulley& a, const IPulley& b) {
  const int dx = a.x - b.x, dy = a.y - b.y, s = a.r + b.r;
  return dx * dx + dy * dy <= s * s;
}

// One try, pulley by pulley, ended at the first pulley that meets an earlier
// one: the same layouts pass, with the same chances, as when every pulley is
// drawn first. `out` holds n pulleys; true when the try passes.
inline bool early_Try(Rng& g, int n, IPulley* out) {
  for (int i = 0; i < n; ++i) {
    out[i] = draw_Pulley(g);
    for (int j = 0; j < i; ++j) {
      if (overlaps(out[i], out[j])) return false;
    }
  }
  return true;
}

// The try that starts at `start`, drawn whole: for showing a try that the
// fast path ended early (the same pulleys up to the overlap).
inline std::vector<IPulley> whole_Try(Rng start, int n) {
  std::vector<IPulley> p(static_cast<size_t>(n > 0 ? n : 0));
  for (IPulley& q : p) q = draw_Pulley(start);
  return p;
}
