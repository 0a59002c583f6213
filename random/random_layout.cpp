#include "random/random_layout.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "geometry/number_text.h"
#include "random/random_search.h"
#include "random/rnd_draw.h"

namespace kelmo {

namespace {

// The program's generator: the same xoshiro256** as the exact streams.
Rng rnd_State = {
    {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull}};

uint64_t rnd_Next() { return rnd_State.next(); }

}  // namespace

void rnd_Seed(uint64_t seed) { rnd_State = Rng::from_Seed(seed); }

void rnd_Seed_Clock() {
  rnd_Seed(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

uint64_t rnd_U64() { return rnd_Next(); }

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

std::vector<Pulley> to_Pulleys(const std::vector<IPulley>& p) {
  std::vector<Pulley> out;
  out.reserve(p.size());
  for (const IPulley& q : p) out.push_back({double(q.x), double(q.y), double(q.r)});
  return out;
}

namespace {

// msg_Chk of the try that starts at `start`, drawn whole.
std::string failed_Lines(const Rng& start, int n) {
  return chk_Lines(to_Pulleys(whole_Try(start, n)));
}

void write_Rows(PulleyTable& rows, const std::vector<IPulley>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const int r = static_cast<int>(i);
    rows.setTextX(r, shw_Num(p[i].x));
    rows.setTextY(r, shw_Num(p[i].y));
    rows.setTextR(r, shw_Num(p[i].r));
  }
}

enum class Phase { Accepted, Stopped, CountUnusable, CountChanged };

using Clock = std::chrono::steady_clock;

// The search on the workers, already started for n, while this thread lets
// events run every kRndPumpMs with a failed try of the search written whole.
// `lastPump`: when events last ran.
Phase threaded_Run(PulleyTable& rows, const RndHooks& hooks, int n, Rng& own,
                   Clock::time_point& lastPump) {
  RndSearch& search = *hooks.search;
  for (;;) {
    const auto due = lastPump + std::chrono::milliseconds(kRndPumpMs);
    if (search.wait(due - Clock::now())) {
      const RndSearch::Answer a = search.answer();
      if (a.lastFailed) hooks.setMsg(failed_Lines(*a.lastFailed, n));
      write_Rows(rows, a.layout);
      if (hooks.checkRows()) return Phase::Accepted;
      return Phase::CountChanged;  // the check's events changed the rows: go on
    }
    // A failed try of the search, or, before it has one, of this thread.
    std::optional<Rng> shown = search.recent_Failed();
    if (!shown) {
      std::vector<IPulley> p(static_cast<size_t>(n));
      for (Rng start = own;; start = own) {
        ++rnd_Tries;
        if (!early_Try(own, n, p.data())) {
          shown = start;
          break;
        }
      }
    }
    write_Rows(rows, whole_Try(*shown, n));
    if (hooks.pumpEvents) hooks.pumpEvents();
    hooks.checkRows();  // fails, and lets events run once more
    lastPump = Clock::now();
    if (hooks.stopRequested && hooks.stopRequested()) return Phase::Stopped;
    const int now = hooks.count();
    if (now > rows.rowsPresent()) return Phase::CountUnusable;
    if (now != n) return Phase::CountChanged;
  }
}

}  // namespace

RndEnd fil_Rnd(PulleyTable& rows, const RndHooks& hooks) {
  Rng g = Rng::from_Seed(rnd_U64());
  std::vector<IPulley> p;
  std::optional<Rng> lastFailed;  // the start of the last failed try not yet in msg_Chk
  bool eventsRan = true;
  // Events ran just before the command began.
  Clock::time_point lastPump = Clock::now();
  uint64_t ownTries = 0;
  int n = 0;
  // The count the workers search for (0: none). From kRndEarlyFrom pulleys
  // on they start with the run: waking them takes longer than the tries this
  // thread makes first, which come first in the numbering, so the answer is
  // the same.
  int searching = 0;
  const auto end_Search = [&] {
    if (searching == 0) return;
    rnd_Tries += hooks.search->tries();
    hooks.search->stop();
    searching = 0;
  };
  const auto start_Search = [&] {
    hooks.search->start(n, rnd_U64());
    searching = n;
  };
  const auto ended = [&](RndEnd end) {
    end_Search();
    return end;
  };
  for (;;) {
    // The count, the rows present and a request to stop change only while
    // events run, so they are read again only after a try that let them run.
    if (eventsRan) {
      if (hooks.stopRequested && hooks.stopRequested()) return ended(RndEnd::Stopped);
      n = hooks.count();
      if (n > rows.rowsPresent()) return ended(RndEnd::CountUnusable);
      eventsRan = false;
      if (searching != n) {
        end_Search();
        if (hooks.search && n >= kRndEarlyFrom) start_Search();
      }
    }
    if (hooks.search && n >= kRndThreadsFrom && ownTries >= kRndThreadsAfter) {
      if (searching != n) start_Search();
      lastFailed.reset();  // the search's own last failed try counts from here
      const Phase phase = threaded_Run(rows, hooks, n, g, lastPump);
      end_Search();
      switch (phase) {
        case Phase::Accepted:
          return RndEnd::Accepted;
        case Phase::Stopped:
          return RndEnd::Stopped;
        case Phase::CountUnusable:
          return RndEnd::CountUnusable;
        case Phase::CountChanged:
          eventsRan = true;
          continue;
      }
    }
    p.resize(static_cast<size_t>(std::max(n, 0)));
    const Rng start = g;
    const bool pass = early_Try(g, n, p.data());
    ++rnd_Tries;
    ++ownTries;
    const bool observed = hooks.pumpDue && hooks.pumpDue();
    if (!observed && !pass) {
      lastFailed = start;
      continue;
    }
    // msg_Chk must hold the last failed try's text before anything can read it.
    if (lastFailed) {
      hooks.setMsg(failed_Lines(*lastFailed, n));
      lastFailed.reset();
    }
    write_Rows(rows, pass ? p : whole_Try(start, n));
    if (observed && hooks.pumpEvents) hooks.pumpEvents();
    if (hooks.checkRows()) return ended(RndEnd::Accepted);
    lastPump = Clock::now();
    eventsRan = true;  // the check lets them run too
  }
}

}  // namespace kelmo
