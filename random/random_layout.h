#pragma once
// Random layout: the program's pseudo-random generator, get_Rnd, and the
// loop of tries that fills the rows until the clearance check passes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "geometry/clearance.h"
#include "geometry/pulley_table.h"
#include "random/rnd_draw.h"

namespace kelmo {

class RndSearch;

// The generator (xoshiro256**): fractions spread evenly over [0, 1).
void rnd_Seed(uint64_t seed);
void rnd_Seed_Clock();
float rnd_Frac();
// 64 random bits of the same generator (the seeds of a run's exact streams).
uint64_t rnd_U64();

// A whole number from the smaller to the larger bound, each equally likely.
// Exchanges the bounds in the caller's variables when first < second, so that
// first holds the larger one afterwards.
double get_Rnd(int16_t& first, int16_t& second);

// Whole-number pulleys of the fast path as the clearance check takes them.
std::vector<Pulley> to_Pulleys(const std::vector<IPulley>& p);

struct RndHooks {
  std::function<int()> count;                      // int_Cnt as it stands now
  std::function<bool()> pumpDue;                   // time to let pending events run
  std::function<void()> pumpEvents;                // let them run
  std::function<bool()> checkRows;                 // the clearance check on the rows' texts
  std::function<bool()> stopRequested;             // the user asked to end the run
  std::function<void(const std::string&)> setMsg;  // msg_Chk of a try checked here
  // Workers for long runs (none: the calling thread alone), used from
  // kRndThreadsFrom pulleys on once a run outlasts kRndThreadsAfter tries
  // (handing a run over costs microseconds, short runs do not pay it), and
  // woken with the run from kRndEarlyFrom pulleys on.
  RndSearch* search = nullptr;
};

inline constexpr int kRndThreadsFrom = 6;
inline constexpr uint64_t kRndThreadsAfter = 4096;
// Runs that seldom end within those tries wake the workers at once.
inline constexpr int kRndEarlyFrom = 7;
// Events run again this soon after they last ran, so that with the writing
// of a try, a painting and a processor that the machine hands out late they
// still run within 10 ms.
inline constexpr int kRndPumpMs = 3;

enum class RndEnd { Accepted, Stopped, CountUnusable };

// Tries made by fil_Rnd since the program started (for measurements).
inline uint64_t rnd_Tries = 0;

// Tries until one passes. A try is written whole into the rows, and checked
// on the texts, whenever events are to run or it passes; other tries stay
// numeric and end at their first overlap, since nothing can observe them.
// Long runs search on the workers meanwhile; the answer is as likely as in a
// plain loop of whole tries, whatever the scheduling.
RndEnd fil_Rnd(PulleyTable& rows, const RndHooks& hooks);

}  // namespace kelmo
