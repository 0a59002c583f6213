#pragma once
// Exact random draws for the random layout's fast path: a xoshiro256**
// stream, whole numbers by Lemire's multiply-and-reject (every value of a
// range exactly equally likely), and tries that stop at the first overlap.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kelmo {

// Tries are made kTryBatch at a time: the first kTryAhead pulleys of each are
// drawn ahead in one pass without branches, which also marks the tries whose
// first pulleys already meet. Those end there without a branch of their own,
// and they are most tries.
inline constexpr int kTryBatch = 32, kTryAhead = 4;
// The streams side by side that draw the words of a batch.
inline constexpr int kStreamLanes = 8;

// splitmix64's step and mix: spreads any 64-bit value over the whole word.
inline constexpr uint64_t kSplitmixStep = 0x9E3779B97F4A7C15ull;
inline uint64_t splitmix64(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

struct Rng {
  uint64_t s[4];
  uint32_t spare = 0;  // the low half of the last word, not yet used
  bool hasSpare = false;
  struct Ahead {
    // The first word of each of the first pulleys of the batch's tries. The
    // arrays the vector code reads and writes whole start on a cache line:
    // a 64-byte access that straddles two costs more.
    alignas(64) uint32_t word[kTryAhead][kTryBatch] = {};
    // Bit i for try i: its first two, three, or four pulleys are clear of
    // each other; a word of its first pulleys is one Lemire's method rejects.
    uint32_t clear2 = 0, clear3 = 0, clear4 = 0, redraw = 0;
    // The first pulleys taken apart: X + 100 and Y + 100 as the low and
    // high halves of a word, and R (for words that are not rejected).
    alignas(64) uint32_t xy[kTryAhead][kTryBatch] = {};
    alignas(64) int32_t r[kTryAhead][kTryBatch] = {};
    int next = kTryBatch;  // the batch's next try; kTryBatch: none left
    // Four xoshiro256** streams side by side for the words, state word k of
    // stream l in lane[k][l]; seeded from the stream above before the first
    // batch.
    alignas(64) uint64_t lane[4][kStreamLanes] = {};
    bool laned = false;
    bool operator==(const Ahead&) const = default;
  } ahead{};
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
    for (uint64_t& word : g.s) word = splitmix64(seed += kSplitmixStep);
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

// One pulley from one draw: Lemire's method on a whole number below
// 201 · 201 · 91, taken apart into X, Y and R, gives every (X, Y, R) exactly
// as likely, as three draws would, for a third of the work. It is taken apart
// by multiplying instead of dividing: floor(h · 201 / 2^32) is X, the
// fraction left times 201 gives Y, and that fraction times 91 gives R, which
// are the quotients the division would give; the last fraction is the low
// word that Lemire's method compares with 2^32 mod range. False when it
// rejects the word. The same by three products of h that do not wait for
// each other: with A, B and C the whole parts of h · 201, h · 201² and
// h · 201² · 91 over 2^32, X = A, Y = B - 201 A and R = C - 91 B, and the
// last fraction is h · 201² · 91 mod 2^32.
inline constexpr uint32_t kRndSpanXY = 2 * kRndXY + 1, kRndSpanR = kRndRMax - kRndRMin + 1;
inline constexpr uint32_t kRndSpan = kRndSpanXY * kRndSpanXY * kRndSpanR;
inline constexpr uint32_t kRndRejectBelow = static_cast<uint32_t>((1ull << 32) % kRndSpan);
inline bool split_Pulley(uint32_t h, IPulley& p) {
  const uint64_t a = (uint64_t{h} * kRndSpanXY) >> 32;
  const uint64_t b = (uint64_t{h} * (kRndSpanXY * kRndSpanXY)) >> 32;
  const uint64_t c = uint64_t{h} * kRndSpan;
  p = {static_cast<int>(a) - kRndXY, static_cast<int>(b - kRndSpanXY * a) - kRndXY,
       static_cast<int>((c >> 32) - kRndSpanR * b) + kRndRMin};
  return static_cast<uint32_t>(c) >= kRndRejectBelow;
}
// The pulley whose first word is h; a rejected word is drawn again.
inline IPulley pulley_From(uint32_t h, Rng& g) {
  IPulley p;
  while (!split_Pulley(h, p)) h = g.next32();
  return p;
}
inline IPulley draw_Pulley(Rng& g) { return pulley_From(g.next32(), g); }

// The clearance check in whole numbers: touching or nesting is d <= Ri + Rj.
inline bool overlaps(const IPulley& a, const IPulley& b) {
  const int dx = a.x - b.x, dy = a.y - b.y, s = a.r + b.r;
  return dx * dx + dy * dy <= s * s;
}

// Draws the next batch of tries ahead (the code for the processor in use).
void fill_Ahead(Rng& g);
enum class AheadCode { Portable, Avx2, Avx512 };
AheadCode best_Code();                 // the fastest this processor runs, chosen once
bool ahead_Code_Runs(AheadCode code);  // whether this processor can run it
void fill_Ahead(Rng& g, AheadCode code);

// A fresh batch once the last one is used up.
inline void ready_Batch(Rng& g) {
  if (g.ahead.next == kTryBatch) fill_Ahead(g);
}

// Pulley k of try i of the batch: the first ones from the words drawn ahead,
// the rest from the stream.
inline IPulley batch_Pulley(Rng& g, int i, int k) {
  return pulley_From(k < kTryAhead ? g.ahead.word[k][i] : g.next32(), g);
}

// The tries of the batch that go on past their first pulleys.
inline uint32_t ahead_Open(const Rng::Ahead& a, int n) {
  return (n >= 4 ? a.clear4 : n == 3 ? a.clear3 : n == 2 ? a.clear2 : ~0u) | a.redraw;
}

// Try i of the batch, one that ahead_Open marks, from its first pulleys on,
// ended at the first pulley that meets an earlier one. Each further pulley is
// tested against all earlier ones at once, which costs less than a branch.
// The try, then the pulleys of a try.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
inline bool finish_Try(Rng& g, int i, int n, IPulley* out) {
  const bool checked = ((g.ahead.redraw >> i) & 1) == 0;  // its first pulleys are clear
  int k = 0;
  if (checked) {
    // Taken apart and checked with the batch.
    for (; k < kTryAhead && k < n; ++k) {
      const uint32_t xy = g.ahead.xy[k][i];
      out[k] = {static_cast<int>(xy & 0xFFFF) - kRndXY, static_cast<int>(xy >> 16) - kRndXY,
                g.ahead.r[k][i]};
    }
  }
  for (; k < n; ++k) {
    out[k] = batch_Pulley(g, i, k);
    bool meets = false;
    for (int j = 0; j < k; ++j) meets |= overlaps(out[k], out[j]);
    if (meets) return false;
  }
  return true;
}

// One try, pulley by pulley, ended at the first pulley that meets an earlier
// one: the same layouts pass, with the same chances, as when every pulley is
// drawn first. `out` holds n pulleys; true when the try passes.
inline bool early_Try(Rng& g, int n, IPulley* out) {
  ready_Batch(g);
  const int i = g.ahead.next++;
  if (((ahead_Open(g.ahead, n) >> i) & 1) == 0) return false;
  return finish_Try(g, i, n, out);
}

// Up to `limit` tries, exactly as that many calls of early_Try make them, the
// tries that end early skipped by the batch's marks: the tries made, the
// passing one included; `passed` tells whether the last one passed.
uint64_t run_Tries(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed);

// The try that starts at `start`, drawn whole: for showing a try that the
// fast path ended early (the same pulleys up to the overlap).
inline std::vector<IPulley> whole_Try(const Rng& start, int n) {
  Rng g = start;
  ready_Batch(g);
  const int i = g.ahead.next;
  std::vector<IPulley> p(static_cast<size_t>(n > 0 ? n : 0));
  for (int k = 0; k < n; ++k) p[static_cast<size_t>(k)] = batch_Pulley(g, i, k);
  return p;
}

}  // namespace kelmo
