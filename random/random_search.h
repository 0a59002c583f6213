#pragma once
// The random layout's search on all cores. Tries are numbered in blocks of
// kBlockTries, block b drawn from its own stream seeded by (run seed, b); the
// answer is the first passing try of the lowest-numbered block that holds
// one. So it is the same whatever the scheduling: a worker that is slow or
// first to find a layout cannot change it, and every clear layout is as
// likely as in a plain loop of whole tries. Workers touch nothing but their
// own state and this object's.
#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "random/rnd_draw.h"

namespace kelmo {

// A mutex that spins briefly before it sleeps. The search's lock is held
// for a microsecond at a time, and a thread that sleeps on it instead can
// take milliseconds to wake on a virtual machine, with events waiting.
class AdaptiveMutex {
 public:
  AdaptiveMutex();
  ~AdaptiveMutex();
  AdaptiveMutex(const AdaptiveMutex&) = delete;
  AdaptiveMutex& operator=(const AdaptiveMutex&) = delete;
  void lock();
  void unlock();
  bool try_lock();

 private:
  pthread_mutex_t m_;
};

class RndSearch {
 public:
  static constexpr uint64_t kBlockTries = 16384;

  // A pool of up to `threads` workers, idle until a search starts, as many
  // as the system lets start. With none (none asked for, or no memory for a
  // thread's stack) the waiting thread makes the blocks itself, in order,
  // and the answer is the same.
  explicit RndSearch(int threads);
  ~RndSearch();
  RndSearch(const RndSearch&) = delete;
  RndSearch& operator=(const RndSearch&) = delete;

  // Starts a search for n pulleys; a search still running is abandoned.
  void start(int n, uint64_t runSeed);
  // Waits up to `timeout` for the answer, asleep; whether it is there. The
  // caller makes no blocks itself: the workers have every core, and a
  // thread that has slept is run first when it wakes.
  bool wait(std::chrono::nanoseconds timeout);
  // Abandons the search (the workers go idle).
  void stop();

  struct Answer {
    std::vector<IPulley> layout;
    // The start of the try just before it in the numbering (none when it is
    // the very first), to re-create that failed try whole.
    std::optional<Rng> lastFailed;
  };
  // The answer, once wait() said it is there.
  Answer answer();

  // The start of a recent failed try of the running search, for showing it
  // (the one seen last, while a worker holds the lock).
  std::optional<Rng> recent_Failed();
  // Tries made by the workers in this search (blocks abandoned included).
  uint64_t tries() const { return tries_.load(std::memory_order_relaxed); }
  int threads() const { return static_cast<int>(workers_.size()); }

  // The stream of block b.
  static Rng block_Rng(uint64_t runSeed, uint64_t block);

 private:
  struct Job {
    uint64_t generation;
    int n;
    uint64_t runSeed, block;
  };
  void work(std::stop_token stop);
  // Whether a block is worth making, and the next one.
  bool work_Left_Locked() const;
  Job take_Locked();
  void run_Block(const Job& job);
  // Try t of a block of the search with this seed and count of pulleys.
  struct TryAt {
    uint64_t runSeed, block, t;
    int n;
    bool operator==(const TryAt&) const = default;
  };
  // Its start, drawn again from the block's stream.
  static Rng start_Of(const TryAt& at);
  // Off the processor the caller last ran on, if this worker is there.
  void leave_Callers_Cpu() const;
  bool ready_Locked() const;
  // wait() without workers: the blocks made on the calling thread.
  bool wait_Working(std::chrono::steady_clock::time_point until);

  mutable AdaptiveMutex m_;
  std::atomic<uint32_t> starts_{0};  // searches started (and the pool's end)
  uint64_t generation_ = 0;          // of the current search; 0: none
  int n_ = 0;
  uint64_t seed_ = 0;
  uint64_t nextBlock_ = 0;
  uint64_t best_ = UINT64_MAX;  // lowest block known to hold a passing try
  std::vector<bool> done_;      // blocks finished without one
  uint64_t frontier_ = 0;       // every block below it is finished
  Answer answer_;
  std::optional<TryAt> recent_;
  // On cache lines apart from recent_ and the rest above, written under the
  // lock at every block: the count every worker adds to, and the two that
  // every worker polls at every run of tries (seldom written).
  alignas(64) std::atomic<uint64_t> tries_{0};
  alignas(64) std::atomic<uint64_t> abandonBelow_{
      UINT64_MAX};  // blocks from here on are not needed
  std::atomic<uint64_t> liveGeneration_{0};
  alignas(64) std::atomic<uint32_t> ready_{
      0};                           // ready_Locked(), for the futex the caller sleeps on
  std::atomic<int> callerCpu_{-1};  // the processor of the thread that waits
  // The caller's: the failed try it saw last, and its start.
  std::optional<TryAt> seenAt_;
  std::optional<Rng> seen_;
  std::vector<std::jthread> workers_;
};

// How the search's threads are scheduled beside other work on the machine.
struct RndScheduling {
  // The workers' nice value and whether they run as SCHED_BATCH (a full
  // share of a busy machine, but never preempting a thread that wakes).
  int workerNice = 0;
  bool workerBatch = true;
  // The slice the waiting thread asks for, in nanoseconds (0: the
  // system's): a short one puts its deadline first when it wakes.
  uint64_t callerSliceNs = 1000000;
};
RndScheduling rnd_Scheduling();
// For measurements: taken by each worker before its next block and by the
// waiting thread at its next start.
void set_Rnd_Scheduling(const RndScheduling& s);
// The waiting thread's slice for the calling thread and so for every thread
// it makes afterwards (a thread starts with its maker's): called before the
// toolkit starts its own threads (the X connection's reader, the
// accessibility bus), whose answers the window waits for. The workers set
// their own scheduling.
void rnd_Schedule_Process();
// The calling thread's policy, nice value and slice (0: the system's), as
// far as the system allows.
void rnd_Schedule_Thread(int policy, int nice, uint64_t sliceNs);

// Workers for the machine: as many as this process may run on at once.
int rnd_Cores();
// How many workers the random command uses: rnd_Cores() unless set to more
// than 0 (the widget tests use one, so that
// long runs stay long enough to watch).
int rnd_Workers();
void set_Rnd_Workers(int n);

}  // namespace kelmo
