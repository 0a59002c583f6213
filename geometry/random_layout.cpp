#include "geometry/random_layout.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "geometry/number_text.h"

namespace {

uint64_t rnd_State[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                         0x2545F4914F6CDD1Dull};

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t rnd_Next() {
  uint64_t* s = rnd_State;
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

}  // namespace

void rnd_Seed(uint64_t seed) {
  // splitmix64 spreads any seed over the whole state.
  for (uint64_t& word : rnd_State) {
    uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    word = z ^ (z >> 31);
  }
}

void rnd_Seed_Clock() {
  rnd_Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

float rnd_Frac() {
  // 24 random bits: every value k / 2^24 is exact in single precision, below 1.
  return static_cast<float>(rnd_Next() >> 40) * (1.0f / 16777216.0f);
}

double get_Rnd(int16_t& first, int16_t& second) {
  if (first < second) std::swap(first, second);
  const float hi = first, lo = second;
  const float r = std::floor((hi - lo + 1.0f) * rnd_Frac() + lo);
  return std::clamp(r, lo, hi);
}

void drw_Try(std::vector<Pulley>& out, int n) {
  out.resize(static_cast<size_t>(std::max(n, 0)));
  for (Pulley& p : out) {
    int16_t a = 100, b = -100;
    p.X = get_Rnd(a, b);
    a = 100, b = -100;
    p.Y = get_Rnd(a, b);
    a = 10, b = 100;
    p.R = get_Rnd(a, b);
  }
}

bool try_Clear(const std::vector<Pulley>& p) {
  // Whole numbers: the squared comparison is exact and agrees with the check's
  // d <= Ri + Rj on the rounded root; containment implies contact here.
  for (size_t i = 0; i < p.size(); ++i) {
    for (size_t j = i + 1; j < p.size(); ++j) {
      const double dx = p[i].X - p[j].X, dy = p[i].Y - p[j].Y, s = p[i].R + p[j].R;
      if (dx * dx + dy * dy <= s * s) return false;
    }
  }
  return true;
}

RndEnd fil_Rnd(PulleyTable& rows, const RndHooks& hooks) {
  std::vector<Pulley> cur, lastFailed;
  bool failPending = false;
  // The count, the rows present and a request to stop change only while events
  // run, so they are read again only after a try that let them run.
  bool eventsRan = true;
  int n = 0;
  for (;;) {
    if (eventsRan) {
      if (hooks.stopRequested && hooks.stopRequested()) return RndEnd::Stopped;
      n = hooks.count();
      if (n > rows.rowsPresent()) return RndEnd::CountUnusable;
      eventsRan = false;
    }
    drw_Try(cur, n);
    ++rnd_Tries;
    const bool observed = hooks.pumpDue && hooks.pumpDue();
    if (!observed && !try_Clear(cur)) {
      std::swap(cur, lastFailed);
      failPending = true;
      continue;
    }
    // msg_Chk must hold the last failed try's text before anything can read it.
    if (failPending) {
      hooks.setMsg(chk_Lines(lastFailed));
      failPending = false;
    }
    for (size_t i = 0; i < cur.size(); ++i) {
      const int r = static_cast<int>(i);
      rows.setTextX(r, shw_Num(cur[i].X));
      rows.setTextY(r, shw_Num(cur[i].Y));
      rows.setTextR(r, shw_Num(cur[i].R));
    }
    if (observed && hooks.pumpEvents) hooks.pumpEvents();
    if (hooks.checkRows()) return RndEnd::Accepted;
    eventsRan = true;  // the check lets them run too
  }
}
