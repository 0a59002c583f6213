#include "reference/reference_kernel.h"

#include <bit>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace reference {

namespace {

constexpr int kLanes = 4, kRounds = kTryAhead * kTryBatch / (2 * kLanes);

// The words of a batch: round after round, one word of each lane, its low
// half first. The same steps as Rng::next, four streams at once.
[[gnu::always_inline]] inline void lane_Words(Rng::Ahead& a) {
  uint64_t(&q)[4][kLanes] = a.lane;
  uint32_t* flat = &a.word[0][0];
  for (int round = 0; round < kRounds; ++round) {
    for (int l = 0; l < kLanes; ++l) {
      const uint64_t m = std::rotl(q[1][l] * 5, 7) * 9, t = q[1][l] << 17;
      q[2][l] ^= q[0][l];
      q[3][l] ^= q[1][l];
      q[1][l] ^= q[2][l];
      q[0][l] ^= q[3][l];
      q[2][l] ^= t;
      q[3][l] = std::rotl(q[3][l], 45);
      flat[2 * (round * kLanes + l)] = static_cast<uint32_t>(m);
      flat[2 * (round * kLanes + l) + 1] = static_cast<uint32_t>(m >> 32);
    }
  }
}

// The batch drawn ahead, in loops without branches that the compiler turns
// into vector code: pulleys, then the marks of each try.
[[gnu::always_inline]] inline void mark_Batch(Rng::Ahead& a) {
  int x[kTryAhead][kTryBatch], y[kTryAhead][kTryBatch], r[kTryAhead][kTryBatch];
  uint8_t redraw[kTryBatch] = {}, clear2[kTryBatch], clear3[kTryBatch];
  for (int k = 0; k < kTryAhead; ++k) {
    for (int i = 0; i < kTryBatch; ++i) {
      IPulley p;
      redraw[i] |= static_cast<uint8_t>(!reference::split_Pulley(a.word[k][i], p));
      x[k][i] = p.x;
      y[k][i] = p.y;
      r[k][i] = p.r;
    }
  }
  for (int i = 0; i < kTryBatch; ++i) {
    const auto clear = [&](int k, int j) {
      const int dx = x[k][i] - x[j][i], dy = y[k][i] - y[j][i], s = r[k][i] + r[j][i];
      return static_cast<uint8_t>(dx * dx + dy * dy > s * s);
    };
    clear2[i] = clear(1, 0);
    clear3[i] = clear2[i] & clear(2, 0) & clear(2, 1);
  }
  a.clear2 = a.clear3 = a.redraw = 0;
  for (int i = 0; i < kTryBatch; ++i) {
    a.clear2 |= uint32_t{clear2[i]} << i;
    a.clear3 |= uint32_t{clear3[i]} << i;
    a.redraw |= uint32_t{redraw[i]} << i;
  }
  a.next = 0;
}

void fill_Portable(Rng& g) {
  lane_Words(g.ahead);
  mark_Batch(g.ahead);
}

#if defined(__x86_64__) && defined(__GNUC__)
// lane_Words in AVX2 registers, which the compiler does not find by itself.
[[gnu::target("avx2")]] inline __m256i rotl_4(__m256i v, int k) {
  return _mm256_or_si256(_mm256_slli_epi64(v, k), _mm256_srli_epi64(v, 64 - k));
}
[[gnu::target("avx2")]] void lane_Words_Avx2(Rng::Ahead& a) {
  __m256i q[4];
  for (int k = 0; k < 4; ++k)
    q[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a.lane[k]));
  uint32_t* flat = &a.word[0][0];
  for (int round = 0; round < kRounds; ++round) {
    __m256i m = _mm256_add_epi64(q[1], _mm256_slli_epi64(q[1], 2));  // times 5
    m = rotl_4(m, 7);
    m = _mm256_add_epi64(m, _mm256_slli_epi64(m, 3));  // times 9
    const __m256i t = _mm256_slli_epi64(q[1], 17);
    q[2] = _mm256_xor_si256(q[2], q[0]);
    q[3] = _mm256_xor_si256(q[3], q[1]);
    q[1] = _mm256_xor_si256(q[1], q[2]);
    q[0] = _mm256_xor_si256(q[0], q[3]);
    q[2] = _mm256_xor_si256(q[2], t);
    q[3] = rotl_4(q[3], 45);
    // Little-endian: each word's low half lands first, as lane_Words writes it.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(flat + 2 * kLanes * round), m);
  }
  for (int k = 0; k < 4; ++k) _mm256_storeu_si256(reinterpret_cast<__m256i*>(a.lane[k]), q[k]);
}
[[gnu::target("avx2")]] void fill_Avx2(Rng& g) {
  lane_Words_Avx2(g.ahead);
  mark_Batch(g.ahead);
}
bool has_Avx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}
#else
void fill_Avx2(Rng& g) { fill_Portable(g); }
bool has_Avx2() { return false; }
#endif

// The lanes' first states, spread from words of the stream.
void seed_Lanes(Rng& g) {
  for (auto& row : g.ahead.lane) {
    for (uint64_t& v : row) v = kelmo::splitmix64(g.next() + kelmo::kSplitmixStep);
  }
  g.ahead.laned = true;
}

}  // namespace

void fill_Ahead(Rng& g, AheadCode code) {
  if (!g.ahead.laned) seed_Lanes(g);
  if (code == AheadCode::Avx2 && has_Avx2()) {
    fill_Avx2(g);
  } else {
    fill_Portable(g);
  }
}

void fill_Ahead(Rng& g) { fill_Ahead(g, has_Avx2() ? AheadCode::Avx2 : AheadCode::Portable); }

uint64_t run_Tries(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed) {
  passed = false;
  uint64_t made = 0;
  while (made < limit) {
    ready_Batch(g);
    const int from = g.ahead.next;
    const uint64_t room = limit - made;
    const int to =
        room < static_cast<uint64_t>(kTryBatch - from) ? from + static_cast<int>(room) : kTryBatch;
    // The tries from `from` to `to` that go on past their first pulleys.
    uint32_t open = ahead_Open(g.ahead, n) >> from << from;
    if (to < kTryBatch) open &= (1u << to) - 1;
    while (open != 0) {
      const int i = std::countr_zero(open);
      open &= open - 1;
      if (finish_Try(g, i, n, out)) {
        made += static_cast<uint64_t>(i + 1 - from);
        g.ahead.next = i + 1;
        passed = true;
        return made;
      }
    }
    made += static_cast<uint64_t>(to - from);
    g.ahead.next = to;
  }
  return made;
}

}  // namespace reference
