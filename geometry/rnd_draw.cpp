#include "geometry/rnd_draw.h"

#include <bit>

namespace {

// The pulleys drawn ahead, taken apart (for the tries that go on past them).
struct AheadPulleys {
  int x[kTryAhead][kTryBatch], y[kTryAhead][kTryBatch], r[kTryAhead][kTryBatch];
};

// The batch drawn ahead, in loops without branches that the compiler turns
// into vector code: words, pulleys, then the marks of each try.
[[gnu::always_inline]] inline void fill_Body(Rng& g, AheadPulleys& taken) {
  Rng::Ahead& a = g.ahead;
  auto &x = taken.x, &y = taken.y, &r = taken.r;
  uint32_t* flat = &a.word[0][0];
  for (int w = 0; w < kTryAhead * kTryBatch; w += 2) {
    const uint64_t word = g.next();  // high half first, as next32 takes them
    flat[w] = static_cast<uint32_t>(word >> 32);
    flat[w + 1] = static_cast<uint32_t>(word);
  }
  uint8_t redraw[kTryBatch] = {}, clear2[kTryBatch], clear3[kTryBatch];
  for (int k = 0; k < kTryAhead; ++k) {
    for (int i = 0; i < kTryBatch; ++i) {
      IPulley p;
      redraw[i] |= static_cast<uint8_t>(!split_Pulley(a.word[k][i], p));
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

void fill_Portable(Rng& g, AheadPulleys& taken) { fill_Body(g, taken); }

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::target("avx2")]] void fill_Avx2(Rng& g, AheadPulleys& taken) { fill_Body(g, taken); }
bool has_Avx2() {
  static const bool yes = __builtin_cpu_supports("avx2");
  return yes;
}
#else
void fill_Avx2(Rng& g, AheadPulleys& taken) { fill_Body(g, taken); }
bool has_Avx2() { return false; }
#endif

void fill_With(Rng& g, AheadCode code, AheadPulleys& taken) {
  if (code == AheadCode::Avx2 && has_Avx2()) {
    fill_Avx2(g, taken);
  } else {
    fill_Portable(g, taken);
  }
}

// finish_Try for a batch just drawn: the first pulleys as taken apart, and
// one test for each further pulley against all earlier ones.
bool finish_Drawn(Rng& g, const AheadPulleys& taken, int i, int n, IPulley* out) {
  if ((g.ahead.redraw >> i) & 1) return finish_Try(g, i, n, out);
  for (int k = 0; k < n && k < kTryAhead; ++k)
    out[k] = {taken.x[k][i], taken.y[k][i], taken.r[k][i]};
  for (int k = kTryAhead; k < n; ++k) {
    out[k] = draw_Pulley(g);
    bool meets = false;
    for (int j = 0; j < k; ++j) meets |= overlaps(out[k], out[j]);
    if (meets) return false;
  }
  return true;
}

}  // namespace

bool ahead_Code_Runs(AheadCode code) { return code == AheadCode::Portable || has_Avx2(); }

void fill_Ahead(Rng& g, AheadCode code) {
  AheadPulleys taken;
  fill_With(g, code, taken);
}

void fill_Ahead(Rng& g) { fill_Ahead(g, has_Avx2() ? AheadCode::Avx2 : AheadCode::Portable); }

uint64_t run_Tries(Rng& g, int n, uint64_t limit, IPulley* out, bool& passed) {
  passed = false;
  uint64_t made = 0;
  const AheadCode code = has_Avx2() ? AheadCode::Avx2 : AheadCode::Portable;
  AheadPulleys taken;
  while (made < limit) {
    // A batch begun before this call has no pulleys taken apart here.
    const bool drawnHere = g.ahead.next == kTryBatch;
    if (drawnHere) fill_With(g, code, taken);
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
      if (drawnHere ? finish_Drawn(g, taken, i, n, out) : finish_Try(g, i, n, out)) {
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
