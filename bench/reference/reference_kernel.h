#pragma once
// The random kernel as it was before the batch checked four pulleys in
// 16-bit halves: kept only as the benchmark's reference, in a namespace of
// its own. It draws from the program's own generator, so that the two
// kernels differ only in how they make their tries.
#include <cstdint>

#include "random/rnd_draw.h"

namespace reference {

// Tries are made kTryBatch at a time: the first kTryAhead pulleys of each are
// drawn ahead in one pass without branches, which also marks the tries whose
// first pulleys already meet. Those end there without a branch of their own,
// and they are most tries.
inline constexpr int kTryBatch = 32, kTryAhead = 3;

using kelmo::IPulley;
using kelmo::kRndRejectBelow;
using kelmo::kRndRMin;
using kelmo::kRndSpanR;
using kelmo::kRndSpanXY;
using kelmo::kRndXY;
using kelmo::overlaps;

// The program's generator, with this kernel's batch beside it.
struct Rng {
  kelmo::Rng stream;
  struct Ahead {
    // The first word of each of the first pulleys of the batch's tries.
    uint32_t word[kTryAhead][kTryBatch] = {};
    // Bit i for try i: its first two, or three, pulleys are clear of each
    // other; a word of its first pulleys is one Lemire's method rejects.
    uint32_t clear2 = 0, clear3 = 0, redraw = 0;
    int next = kTryBatch;  // the batch's next try; kTryBatch: none left
    // Four xoshiro256** streams side by side for the words, state word k of
    // stream l in lane[k][l]; seeded from the stream above before the first
    // batch.
    uint64_t lane[4][4] = {};
    bool laned = false;
  } ahead{};
  uint32_t next32() { return stream.next32(); }
  uint64_t next() { return stream.next(); }
  static Rng from_Seed(uint64_t seed) {
    Rng g{};
    g.stream = kelmo::Rng::from_Seed(seed);
    return g;
  }
};

// One pulley from one word, taken apart by the chain of fractions:
// floor(h · 201 / 2^32) is X, the fraction left times 201 gives Y, and that
// fraction times 91 gives R; the last fraction is the low word that
// Lemire's method compares with 2^32 mod range. False when it rejects the
// word.
inline bool split_Pulley(uint32_t h, IPulley& p) {
  const uint64_t mx = uint64_t{h} * kRndSpanXY;
  const uint64_t my = (mx & 0xFFFFFFFFull) * kRndSpanXY;
  const uint64_t mr = (my & 0xFFFFFFFFull) * kRndSpanR;
  p = {static_cast<int>(mx >> 32) - kRndXY, static_cast<int>(my >> 32) - kRndXY,
       static_cast<int>(mr >> 32) + kRndRMin};
  return static_cast<uint32_t>(mr) >= kRndRejectBelow;
}
// The pulley whose first word is h; a rejected word is drawn again.
inline IPulley pulley_From(uint32_t h, Rng& g) {
  IPulley p;
  while (!reference::split_Pulley(h, p)) h = g.next32();
  return p;
}

// Draws the next batch of tries ahead (the code for the processor in use).
void fill_Ahead(Rng& g);
enum class AheadCode { Portable, Avx2 };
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
  return (n >= 3 ? a.clear3 : n == 2 ? a.clear2 : ~0u) | a.redraw;
}

// Try i of the batch, one that ahead_Open marks, from its first pulleys on,
// ended at the first pulley that meets an earlier one. Each further pulley is
// tested against all earlier ones at once, which costs less than a branch.
inline bool finish_Try(Rng& g, int i, int n, IPulley* out) {
  const bool checked = ((g.ahead.redraw >> i) & 1) == 0;  // its first pulleys are clear
  for (int k = 0; k < n; ++k) {
    out[k] = batch_Pulley(g, i, k);
    if (checked && k < kTryAhead) continue;
    bool meets = false;
    for (int j = 0; j < k; ++j) meets |= overlaps(out[k], out[j]);
    if (meets) return false;
  }
  return true;
}

// Up to `limit` tries, each ended at the first pulley that meets an earlier
// one, the tries that end early skipped by the batch's marks: the tries
// made, the passing one included; `passed` tells whether the last one passed.
uint64_t run_Tries(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed);

}  // namespace reference
