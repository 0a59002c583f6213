#include "random/rnd_draw.h"

#include <bit>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace kelmo {

namespace {

constexpr int kLanes = kStreamLanes, kRounds = kTryAhead * kTryBatch / (2 * kLanes);

// A pulley as the batch keeps it: X + 100 and Y + 100 as 16-bit halves.
uint32_t packed_XY(const IPulley& p) {
  return static_cast<uint32_t>(p.x + kRndXY) | static_cast<uint32_t>(p.y + kRndXY) << 16;
}

void seed_Lanes(Rng& g);

// run_Tries with `fill` for the next batch and `finish` for the tries that
// go on past the batch's marks.
template <class Fill, class Finish>
[[gnu::always_inline]] inline uint64_t tries_Loop(Rng& g, int n, uint64_t limit, IPulley* out,
                                                  bool& passed, Fill fill, Finish finish) {
  passed = false;
  uint64_t made = 0;
  while (made < limit) {
    if (g.ahead.next == kTryBatch) fill(g);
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
      if (finish(g, i, n, out)) {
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

uint64_t plain_Tries(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed) {
  return tries_Loop(
      g, n, limit, out, passed, [](Rng& r) { fill_Ahead(r); },
      [](Rng& r, int i, int m, IPulley* o) { return finish_Try(r, i, m, o); });
}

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
      redraw[i] |= static_cast<uint8_t>(!split_Pulley(a.word[k][i], p));
      x[k][i] = p.x;
      y[k][i] = p.y;
      r[k][i] = p.r;
      a.xy[k][i] = packed_XY(p);
      a.r[k][i] = p.r;
    }
  }
  uint8_t clear4[kTryBatch];
  for (int i = 0; i < kTryBatch; ++i) {
    const auto clear = [&](int k, int j) {
      const int dx = x[k][i] - x[j][i], dy = y[k][i] - y[j][i], s = r[k][i] + r[j][i];
      return static_cast<uint8_t>(dx * dx + dy * dy > s * s);
    };
    clear2[i] = clear(1, 0);
    clear3[i] = clear2[i] & clear(2, 0) & clear(2, 1);
    clear4[i] = clear3[i] & clear(3, 0) & clear(3, 1) & clear(3, 2);
  }
  a.clear2 = a.clear3 = a.clear4 = a.redraw = 0;
  for (int i = 0; i < kTryBatch; ++i) {
    a.clear2 |= uint32_t{clear2[i]} << i;
    a.clear3 |= uint32_t{clear3[i]} << i;
    a.clear4 |= uint32_t{clear4[i]} << i;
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
// One step of four of the streams, in registers: the word it gives.
[[gnu::target("avx2")]] inline __m256i step_4(__m256i (&q)[4]) {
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
  return m;
}
[[gnu::target("avx2")]] void lane_Words_Avx2(Rng::Ahead& a) {
  // Two sets of four streams: their steps do not wait for each other.
  __m256i q[2][4];
  for (int h = 0; h < 2; ++h) {
    for (int k = 0; k < 4; ++k) {
      q[h][k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&a.lane[k][4 * h]));
    }
  }
  uint32_t* flat = &a.word[0][0];
  for (int round = 0; round < kRounds; ++round) {
    const __m256i m0 = step_4(q[0]), m1 = step_4(q[1]);
    // Little-endian: each word's low half lands first, as lane_Words writes it.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(flat + 2 * kLanes * round), m0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(flat + 2 * kLanes * round + 8), m1);
  }
  for (int h = 0; h < 2; ++h) {
    for (int k = 0; k < 4; ++k) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(&a.lane[k][4 * h]), q[h][k]);
    }
  }
}
// One pulley of 8 tries from their words, as split_Pulley takes it apart:
// X and Y (offset by 100, which differences cancel) packed as 16-bit halves
// of each lane, R + 10, and the lanes whose word Lemire's method rejects.
struct Pulleys8 {
  __m256i xy, r, rejected;
};
// The factors, then the results.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
[[gnu::target("avx2")]] inline void times_Span(__m256i w, __m256i span, __m256i& whole,
                                               __m256i& fraction) {
  // The products of the even lanes, then of the odd ones; each lane's high
  // half is the whole part, its low half the fraction.
  const __m256i even = _mm256_mul_epu32(w, span);
  const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(w, 32), span);
  whole = _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA);
  fraction = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
}
[[gnu::target("avx2")]] inline Pulleys8 split_8(const uint32_t* words) {
  const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words));
  __m256i x, y, r, f;
  times_Span(w, _mm256_set1_epi32(kRndSpanXY), x, f);
  times_Span(f, _mm256_set1_epi32(kRndSpanXY), y, f);
  times_Span(f, _mm256_set1_epi32(kRndSpanR), r, f);
  // Unsigned f < 2^32 mod span, by the signed compare with the sign bits flipped.
  const __m256i sign = _mm256_set1_epi32(INT32_MIN);
  const __m256i below = _mm256_set1_epi32(static_cast<int>(kRndRejectBelow ^ 0x80000000u));
  return {_mm256_or_si256(x, _mm256_slli_epi32(y, 16)),
          _mm256_add_epi32(r, _mm256_set1_epi32(kRndRMin)),
          _mm256_cmpgt_epi32(below, _mm256_xor_si256(f, sign))};
}
// Lanes where two pulleys are clear: dx² + dy² > (Ra + Rb)², each square a
// sum of 16-bit products in 32 bits.
[[gnu::target("avx2")]] inline __m256i clear_8(const Pulleys8& a, const Pulleys8& b) {
  const __m256i d = _mm256_sub_epi16(a.xy, b.xy);
  const __m256i s = _mm256_add_epi32(a.r, b.r);
  return _mm256_cmpgt_epi32(_mm256_madd_epi16(d, d), _mm256_madd_epi16(s, s));
}
[[gnu::target("avx2")]] inline uint32_t bits_8(__m256i lanes) {
  return static_cast<uint32_t>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes)));
}
[[gnu::target("avx2")]] void mark_Batch_Avx2(Rng::Ahead& a) {
  static_assert(kTryAhead == 4 && kTryBatch % 8 == 0);
  // The marks kept apart from the batch's words until the end: stores of
  // those might be stores of these, and would be read back each time.
  uint32_t clear2 = 0, clear3 = 0, clear4 = 0, redrawn = 0;
  for (int g = 0; g < kTryBatch / 8; ++g) {
    Pulleys8 p[kTryAhead];
    for (int k = 0; k < kTryAhead; ++k) {
      p[k] = split_8(&a.word[k][8 * g]);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(&a.xy[k][8 * g]), p[k].xy);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(&a.r[k][8 * g]), p[k].r);
    }
    const __m256i c2 = clear_8(p[1], p[0]);
    const __m256i c3 =
        _mm256_and_si256(c2, _mm256_and_si256(clear_8(p[2], p[0]), clear_8(p[2], p[1])));
    const __m256i c4 = _mm256_and_si256(
        c3, _mm256_and_si256(clear_8(p[3], p[0]),
                             _mm256_and_si256(clear_8(p[3], p[1]), clear_8(p[3], p[2]))));
    const __m256i redraw = _mm256_or_si256(_mm256_or_si256(p[0].rejected, p[1].rejected),
                                           _mm256_or_si256(p[2].rejected, p[3].rejected));
    clear2 |= bits_8(c2) << (8 * g);
    clear3 |= bits_8(c3) << (8 * g);
    clear4 |= bits_8(c4) << (8 * g);
    redrawn |= bits_8(redraw) << (8 * g);
  }
  a.clear2 = clear2;
  a.clear3 = clear3;
  a.clear4 = clear4;
  a.redraw = redrawn;
  a.next = 0;
}
[[gnu::target("avx2")]] void fill_Avx2(Rng& g) {
  lane_Words_Avx2(g.ahead);
  mark_Batch_Avx2(g.ahead);
}
bool has_Avx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}

// The same with 512-bit registers: the eight streams in one, rotations and
// three-way logic in one instruction each, sixteen tries a pass.
#define KELMO_AVX512 gnu::target("avx512f,avx512bw,avx512vl,avx512dq")
// GCC 12's own intrinsics pass an undefined register where the value is
// never read, and then warn of it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
[[KELMO_AVX512]] void lane_Words_Avx512(Rng::Ahead& a) {
  static_assert(kStreamLanes == 8);
  __m512i q[4];
  for (int k = 0; k < 4; ++k) q[k] = _mm512_loadu_si512(a.lane[k]);
  uint32_t* flat = &a.word[0][0];
  for (int round = 0; round < kRounds; ++round) {
    __m512i m = _mm512_add_epi64(q[1], _mm512_slli_epi64(q[1], 2));  // times 5
    m = _mm512_rol_epi64(m, 7);
    m = _mm512_add_epi64(m, _mm512_slli_epi64(m, 3));  // times 9
    const __m512i t = _mm512_slli_epi64(q[1], 17);
    q[2] = _mm512_xor_si512(q[2], q[0]);
    q[3] = _mm512_xor_si512(q[3], q[1]);
    q[1] = _mm512_xor_si512(q[1], q[2]);
    q[0] = _mm512_xor_si512(q[0], q[3]);
    q[2] = _mm512_xor_si512(q[2], t);
    q[3] = _mm512_rol_epi64(q[3], 45);
    _mm512_storeu_si512(flat + 2 * kLanes * round, m);
  }
  for (int k = 0; k < 4; ++k) _mm512_storeu_si512(a.lane[k], q[k]);
}
struct Pulleys16 {
  __m512i xy, r;
  __m512i low;  // Lemire's low word of each lane
};
// The products of w · k in the even lanes and in the odd ones, as 64 bits
// each; `odd` holds the odd lanes' values in the low halves of its 64 bits
// (w shifted down by 32, or the odd products of an earlier step).
struct Products16 {
  __m512i even, odd;
};
[[KELMO_AVX512]] inline Products16 times_16(__m512i w, __m512i odd, uint32_t k) {
  const __m512i span = _mm512_set1_epi32(static_cast<int>(k));
  return {_mm512_mul_epu32(w, span), _mm512_mul_epu32(odd, span)};
}
// Their high words, lane by lane: the odd products' high halves are in place,
// the even ones' move down within their 64 bits (a shuffle inside each 128
// bits, which costs less than a permute across two registers).
[[KELMO_AVX512]] inline __m512i high_16(const Products16& p) {
  return _mm512_mask_shuffle_epi32(p.odd, 0x5555, p.even, _MM_PERM_DDBB);
}
// Their low words, lane by lane, the same way.
[[KELMO_AVX512]] inline __m512i low_16(const Products16& p) {
  return _mm512_mask_shuffle_epi32(p.even, 0xAAAA, p.odd, _MM_PERM_CCAA);
}
// As split_Pulley takes a word apart. B = h · 201² / 2^32 by one product;
// A is also B / 201 (a floor of a floor), and B < 2^16, so a 16-bit product's
// high half and a shift give it. R and Lemire's low word are the whole and
// the fraction of B's fraction times 91: each 64-bit product keeps that
// fraction in its low half, where the next product reads it.
constexpr uint32_t kByXYMul = 41735, kByXYShift = 7;
constexpr bool by_XY_Exact() {
  for (uint32_t b = 0; b < kRndSpanXY * kRndSpanXY; ++b) {
    if ((b * kByXYMul) >> (16 + kByXYShift) != b / kRndSpanXY) return false;
  }
  return true;
}
static_assert(kRndSpanXY * kRndSpanXY < (1u << 16) && by_XY_Exact());
[[KELMO_AVX512]] inline Pulleys16 split_16(__m512i w) {
  const Products16 byXY = times_16(w, _mm512_srli_epi64(w, 32), kRndSpanXY * kRndSpanXY);
  const __m512i b = high_16(byXY);
  const __m512i a = _mm512_srli_epi16(
      _mm512_mulhi_epu16(b, _mm512_set1_epi32(static_cast<int>(kByXYMul))), kByXYShift);
  const Products16 byR = times_16(byXY.even, byXY.odd, kRndSpanR);
  // X | Y << 16 = A + (B - 201 A) · 2^16, modulo 2^32.
  const int mixXY = static_cast<int>(1u - (kRndSpanXY << 16));
  const __m512i xy =
      _mm512_add_epi32(_mm512_slli_epi32(b, 16), _mm512_mullo_epi32(a, _mm512_set1_epi32(mixXY)));
  const __m512i r = _mm512_add_epi32(high_16(byR), _mm512_set1_epi32(kRndRMin));
  return {xy, r, low_16(byR)};  // Lemire's low words
}
[[KELMO_AVX512]] inline __mmask16 clear_16(const Pulleys16& a, const Pulleys16& b) {
  const __m512i d = _mm512_sub_epi16(a.xy, b.xy);
  const __m512i s = _mm512_add_epi32(a.r, b.r);
  return _mm512_cmpgt_epi32_mask(_mm512_madd_epi16(d, d), _mm512_madd_epi16(s, s));
}
[[KELMO_AVX512]] void mark_Batch_Avx512(Rng::Ahead& a) {
  static_assert(kTryAhead == 4 && kTryBatch % 16 == 0);
  uint32_t clear2 = 0, clear3 = 0, clear4 = 0, redrawn = 0;
  for (int g = 0; g < kTryBatch / 16; ++g) {
    Pulleys16 p[kTryAhead];
    for (int k = 0; k < kTryAhead; ++k) {
      p[k] = split_16(_mm512_loadu_si512(&a.word[k][16 * g]));
      _mm512_storeu_si512(&a.xy[k][16 * g], p[k].xy);
      _mm512_storeu_si512(&a.r[k][16 * g], p[k].r);
    }
    const __mmask16 c2 = clear_16(p[1], p[0]);
    const __mmask16 c3 = c2 & clear_16(p[2], p[0]) & clear_16(p[2], p[1]);
    const __mmask16 c4 = c3 & clear_16(p[3], p[0]) & clear_16(p[3], p[1]) & clear_16(p[3], p[2]);
    clear2 |= uint32_t{c2} << (16 * g);
    clear3 |= uint32_t{c3} << (16 * g);
    clear4 |= uint32_t{c4} << (16 * g);
    // A try is redrawn when the least of its low words is below the bound.
    const __m512i least = _mm512_min_epu32(_mm512_min_epu32(p[0].low, p[1].low),
                                           _mm512_min_epu32(p[2].low, p[3].low));
    const __mmask16 rejected =
        _mm512_cmplt_epu32_mask(least, _mm512_set1_epi32(static_cast<int>(kRndRejectBelow)));
    redrawn |= uint32_t{rejected} << (16 * g);
  }
  a.clear2 = clear2;
  a.clear3 = clear3;
  a.clear4 = clear4;
  a.redraw = redrawn;
  a.next = 0;
}
[[KELMO_AVX512]] void fill_Avx512(Rng& g) {
  lane_Words_Avx512(g.ahead);
  mark_Batch_Avx512(g.ahead);
}
// finish_Try with the earlier pulleys of the try in one register: each
// further pulley is checked against all of them in a few instructions.
// Tries with a rejected word among their first pulleys, and counts the
// register does not hold, take the plain way.
[[KELMO_AVX512]] inline bool finish_Try_Avx512(Rng& g, int i, int n, IPulley* out) {
  const Rng::Ahead& a = g.ahead;
  if (n <= kTryAhead || n > 16 || ((a.redraw >> i) & 1) != 0) return finish_Try(g, i, n, out);
  __m512i xy = _mm512_zextsi128_si512(
      _mm_setr_epi32(static_cast<int>(a.xy[0][i]), static_cast<int>(a.xy[1][i]),
                     static_cast<int>(a.xy[2][i]), static_cast<int>(a.xy[3][i])));
  __m512i r = _mm512_zextsi128_si512(_mm_setr_epi32(a.r[0][i], a.r[1][i], a.r[2][i], a.r[3][i]));
  for (int k = kTryAhead; k < n; ++k) {
    const IPulley p = draw_Pulley(g);
    const __m512i pxy = _mm512_set1_epi32(static_cast<int>(packed_XY(p)));
    const __m512i pr = _mm512_set1_epi32(p.r);
    const __m512i d = _mm512_sub_epi16(xy, pxy), s = _mm512_add_epi32(r, pr);
    const __mmask16 earlier = static_cast<__mmask16>((1u << k) - 1);
    if (_mm512_mask_cmple_epi32_mask(earlier, _mm512_madd_epi16(d, d), _mm512_madd_epi16(s, s))) {
      return false;
    }
    const __mmask16 at = static_cast<__mmask16>(1u << k);
    xy = _mm512_mask_mov_epi32(xy, at, pxy);
    r = _mm512_mask_mov_epi32(r, at, pr);
  }
  alignas(64) uint32_t xys[16];
  alignas(64) int32_t rs[16];
  _mm512_store_si512(xys, xy);
  _mm512_store_si512(rs, r);
  for (int k = 0; k < n; ++k) {
    out[k] = {static_cast<int>(xys[k] & 0xFFFF) - kRndXY, static_cast<int>(xys[k] >> 16) - kRndXY,
              rs[k]};
  }
  return true;
}
// fill_Ahead for this code, in the loop itself.
struct FillAvx512 {
  [[KELMO_AVX512]] void operator()(Rng& g) const {
    if (!g.ahead.laned) seed_Lanes(g);
    fill_Avx512(g);
  }
};
struct FinishAvx512 {
  [[KELMO_AVX512]] bool operator()(Rng& g, int i, int n, IPulley* out) const {
    return finish_Try_Avx512(g, i, n, out);
  }
};
[[KELMO_AVX512]] uint64_t run_Tries_Avx512(Rng& g, int n, uint64_t limit, IPulley* out,
                                           bool& passed) {
  return tries_Loop(g, n, limit, out, passed, FillAvx512{}, FinishAvx512{});
}
#pragma GCC diagnostic pop
bool has_Avx512() {
  static const bool yes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq");
  return yes;
}
#else
void fill_Avx2(Rng& g) { fill_Portable(g); }
void fill_Avx512(Rng& g) { fill_Portable(g); }
uint64_t run_Tries_Avx512(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed) {
  return plain_Tries(g, n, limit, out, passed);
}
bool has_Avx2() { return false; }
bool has_Avx512() { return false; }
#endif

// The lanes' first states, spread from words of the stream.
void seed_Lanes(Rng& g) {
  for (auto& row : g.ahead.lane) {
    for (uint64_t& v : row) v = splitmix64(g.next() + kSplitmixStep);
  }
  g.ahead.laned = true;
}

}  // namespace

AheadCode best_Code() {
  static const AheadCode best = has_Avx512() ? AheadCode::Avx512
                                : has_Avx2() ? AheadCode::Avx2
                                             : AheadCode::Portable;
  return best;
}

bool ahead_Code_Runs(AheadCode code) {
  return code == AheadCode::Portable || (code == AheadCode::Avx2 ? has_Avx2() : has_Avx512());
}

void fill_Ahead(Rng& g, AheadCode code) {
  if (!g.ahead.laned) seed_Lanes(g);
  switch (ahead_Code_Runs(code) ? code : AheadCode::Portable) {
    case AheadCode::Avx512:
      fill_Avx512(g);
      break;
    case AheadCode::Avx2:
      fill_Avx2(g);
      break;
    case AheadCode::Portable:
      fill_Portable(g);
      break;
  }
}

void fill_Ahead(Rng& g) { fill_Ahead(g, best_Code()); }

uint64_t run_Tries(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed) {
  if (best_Code() == AheadCode::Avx512) return run_Tries_Avx512(g, n, limit, out, passed);
  return plain_Tries(g, n, limit, out, passed);
}

}  // namespace kelmo
