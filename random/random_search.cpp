#include "random/random_search.h"

#include <linux/futex.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <system_error>

namespace kelmo {

AdaptiveMutex::AdaptiveMutex() {
  pthread_mutexattr_t a;
  pthread_mutexattr_init(&a);
#ifdef PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP
  pthread_mutexattr_settype(&a, PTHREAD_MUTEX_ADAPTIVE_NP);
#endif
  pthread_mutex_init(&m_, &a);
  pthread_mutexattr_destroy(&a);
}
AdaptiveMutex::~AdaptiveMutex() { pthread_mutex_destroy(&m_); }
void AdaptiveMutex::lock() { pthread_mutex_lock(&m_); }
void AdaptiveMutex::unlock() { pthread_mutex_unlock(&m_); }
bool AdaptiveMutex::try_lock() { return pthread_mutex_trylock(&m_) == 0; }

namespace {

struct SchedulingSetting {
  std::atomic<int> workerNice{RndScheduling{}.workerNice};
  std::atomic<bool> workerBatch{RndScheduling{}.workerBatch};
  std::atomic<uint64_t> callerSliceNs{RndScheduling{}.callerSliceNs};
  std::atomic<uint32_t> version{1};
};
SchedulingSetting& scheduling() {
  static SchedulingSetting s;
  return s;
}

// struct sched_attr as far as its first version goes (glibc has no wrapper).
struct SchedAttr {
  uint32_t size = sizeof(SchedAttr), policy = 0;
  uint64_t flags = 0;
  int32_t nice = 0;
  uint32_t priority = 0;
  uint64_t runtime = 0, deadline = 0, period = 0;
};
static_assert(sizeof(SchedAttr) == 48);

pid_t this_Thread() { return static_cast<pid_t>(syscall(SYS_gettid)); }

}  // namespace

// Errors leave the thread as it was: a system that refuses (an older kernel
// knows no slice) is no fault.
// Policy, then nice, as the system takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void rnd_Schedule_Thread(int policy, int nice, uint64_t sliceNs) {
  SchedAttr a;
  a.policy = static_cast<uint32_t>(policy);
  a.nice = nice;
  a.runtime = sliceNs;
  if (syscall(SYS_sched_setattr, 0, &a, 0) != 0) {
    const sched_param none{};
    sched_setscheduler(0, policy, &none);
    setpriority(PRIO_PROCESS, static_cast<id_t>(this_Thread()), nice);
  }
}

namespace {

// A worker's scheduling, when the setting changed since it last looked.
void schedule_Worker(uint32_t& applied) {
  const SchedulingSetting& s = scheduling();
  const uint32_t version = s.version.load(std::memory_order_acquire);
  if (version == applied) return;
  applied = version;
  rnd_Schedule_Thread(s.workerBatch.load(std::memory_order_relaxed) ? SCHED_BATCH : SCHED_OTHER,
                      s.workerNice.load(std::memory_order_relaxed), 0);
}

// The waiting thread's slice, kept at its policy and nice value.
void schedule_Caller() {
  static thread_local uint32_t applied = 0;
  const SchedulingSetting& s = scheduling();
  const uint32_t version = s.version.load(std::memory_order_acquire);
  if (version == applied) return;
  applied = version;
  const int policy = sched_getscheduler(0);
  if (policy != SCHED_OTHER && policy != SCHED_BATCH) return;
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(this_Thread()));
  if (errno != 0) return;
  rnd_Schedule_Thread(policy, nice, s.callerSliceNs.load(std::memory_order_relaxed));
}

}  // namespace

void rnd_Schedule_Process() { schedule_Caller(); }

RndScheduling rnd_Scheduling() {
  const SchedulingSetting& s = scheduling();
  return {s.workerNice.load(std::memory_order_relaxed),
          s.workerBatch.load(std::memory_order_relaxed),
          s.callerSliceNs.load(std::memory_order_relaxed)};
}

void set_Rnd_Scheduling(const RndScheduling& r) {
  SchedulingSetting& s = scheduling();
  s.workerNice.store(r.workerNice, std::memory_order_relaxed);
  s.workerBatch.store(r.workerBatch, std::memory_order_relaxed);
  s.callerSliceNs.store(r.callerSliceNs, std::memory_order_relaxed);
  s.version.fetch_add(1, std::memory_order_release);
}

RndSearch::RndSearch(int threads) {
  workers_.reserve(static_cast<size_t>(std::max(threads, 0)));
  for (int i = 0; i < threads; ++i) {
    try {
      workers_.emplace_back([this](std::stop_token stop) { work(stop); });
    } catch (const std::system_error&) {
      break;  // no room for another thread: the ones made do the work
    }
  }
}

RndSearch::~RndSearch() {
  for (auto& w : workers_) w.request_stop();
  {
    // Under the lock: a worker that saw no stop request has its count of
    // starts from before this one, and wakes.
    const std::scoped_lock lock(m_);
    starts_.fetch_add(1, std::memory_order_relaxed);
  }
  starts_.notify_all();
  workers_.clear();  // joins
}

Rng RndSearch::block_Rng(uint64_t runSeed, uint64_t block) {
  return Rng::from_Seed(runSeed ^ (block * 0xD1B54A32D192ED03ull));
}

void RndSearch::start(int n, uint64_t runSeed) {
  schedule_Caller();
  {
    const std::scoped_lock lock(m_);
    ++generation_;
    callerCpu_.store(sched_getcpu(), std::memory_order_relaxed);
    starts_.fetch_add(1, std::memory_order_relaxed);
    liveGeneration_.store(generation_, std::memory_order_relaxed);
    n_ = n;
    seed_ = runSeed;
    nextBlock_ = 0;
    best_ = UINT64_MAX;
    abandonBelow_.store(UINT64_MAX, std::memory_order_relaxed);
    done_.clear();
    frontier_ = 0;
    answer_ = {};
    recent_.reset();
    tries_.store(0, std::memory_order_relaxed);
    ready_.store(0, std::memory_order_relaxed);
    seen_.reset();
    seenAt_.reset();
  }
  starts_.notify_all();
}

void RndSearch::stop() {
  {
    const std::scoped_lock lock(m_);
    ++generation_;
    liveGeneration_.store(0, std::memory_order_relaxed);
    n_ = 0;
    ready_.store(0, std::memory_order_relaxed);
  }
  // Nobody waits for a stop: idle workers wait for a start, busy ones see the
  // generation change. Waking them would cost this thread milliseconds on a
  // machine whose idle processors are slow to wake.
}

bool RndSearch::ready_Locked() const { return best_ != UINT64_MAX && frontier_ >= best_; }

bool RndSearch::work_Left_Locked() const { return n_ > 0 && nextBlock_ < best_; }

RndSearch::Job RndSearch::take_Locked() { return Job{generation_, n_, seed_, nextBlock_++}; }

bool RndSearch::wait(std::chrono::nanoseconds timeout) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + timeout;
  callerCpu_.store(sched_getcpu(), std::memory_order_relaxed);
  if (workers_.empty()) return wait_Working(until);
  // Asleep on the flag itself, with no lock to take on waking: a worker
  // that holds the search's lock may have lost its processor to other work
  // on the machine, and would keep the window's thread waiting for it. And
  // a thread that sleeps is run first when it wakes, before busy ones.
  for (;;) {
    if (ready_.load(std::memory_order_acquire) != 0) return true;
    const auto left = until - Clock::now();
    if (left <= std::chrono::nanoseconds(0)) return false;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&ready_), FUTEX_WAIT_PRIVATE, 0u, &ts, nullptr,
            0);
  }
}

bool RndSearch::wait_Working(std::chrono::steady_clock::time_point until) {
  // The blocks in their order, a whole one at a time: the first that holds
  // a passing try is the answer, as when workers make them.
  for (;;) {
    std::unique_lock lock(m_);
    if (ready_Locked()) return true;
    if (!work_Left_Locked() || std::chrono::steady_clock::now() >= until) return false;
    const Job job = take_Locked();
    lock.unlock();
    run_Block(job);
  }
}

RndSearch::Answer RndSearch::answer() {
  const std::scoped_lock lock(m_);
  return answer_;
}

std::optional<Rng> RndSearch::recent_Failed() {
  // Not worth a wait for a worker that holds the lock: the one seen last
  // is shown again.
  std::optional<TryAt> at = seenAt_;
  if (m_.try_lock()) {
    at = recent_;
    m_.unlock();
  }
  if (at != seenAt_) {
    seenAt_ = at;
    seen_ = at ? std::optional<Rng>(start_Of(*at)) : std::nullopt;
  }
  return seen_;
}

void RndSearch::work(std::stop_token stop) {
  // At the priority of other work, so that a busy machine leaves the search
  // its share, but as a batch: a worker that wakes never takes the processor
  // from a thread running there, and the window's thread, with its short
  // slice, takes it from a worker at once when it wakes to let events run.
  uint32_t scheduled = 0;
  std::unique_lock lock(m_);
  for (;;) {
    if (stop.stop_requested()) return;
    if (!work_Left_Locked()) {
      // Idle until the next start. A futex on the count of starts: the woken
      // workers have no mutex of a condition variable to take in turn, each
      // waking the next, milliseconds apart on a virtual machine.
      const uint32_t seen = starts_.load(std::memory_order_relaxed);
      lock.unlock();
      starts_.wait(seen, std::memory_order_relaxed);
      lock.lock();
      continue;
    }
    const Job job = take_Locked();
    lock.unlock();
    schedule_Worker(scheduled);
    leave_Callers_Cpu();
    run_Block(job);
    lock.lock();
  }
}

void RndSearch::leave_Callers_Cpu() const {
  // A worker woken by the caller is often placed on the caller's processor,
  // which never idles during a search. It would wait there for the caller's
  // time slice and then take a whole one of its own, 4 ms with events
  // waiting. So it moves to another processor at once; the mask is given
  // back right after, which moves nothing.
  // With two cores or fewer that would leave one idle while the caller
  // sleeps, and put both workers on the other.
  static const bool spare = rnd_Cores() > 2;
  if (!spare) return;
  const int here = sched_getcpu();
  if (here < 0 || here != callerCpu_.load(std::memory_order_relaxed)) return;
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
  cpu_set_t elsewhere = allowed;
  CPU_CLR(here, &elsewhere);
  if (CPU_COUNT(&elsewhere) == 0) return;
  if (sched_setaffinity(0, sizeof elsewhere, &elsewhere) == 0) {
    sched_setaffinity(0, sizeof allowed, &allowed);
  }
}

Rng RndSearch::start_Of(const TryAt& at) {
  // The block's tries up to it made again: none of them passes, so each
  // call makes all it is asked for but the last.
  Rng g = block_Rng(at.runSeed, at.block);
  std::vector<IPulley> q(static_cast<size_t>(at.n));
  bool passed = false;
  for (uint64_t made = 0; made < at.t && !passed;) {
    made += run_Tries(g, at.n, at.t - made, q.data(), passed);
  }
  return g;
}

void RndSearch::run_Block(const Job& job) {
  const auto [generation, n, runSeed, block] = job;
  Rng g = block_Rng(runSeed, block);
  std::vector<IPulley> p(static_cast<size_t>(n));
  // Tries in runs of 256; the number of the first try of the last run that
  // held a failed one is kept, to show that try: it is made again from the
  // block's start when it is shown, which costs less than keeping the
  // generator's state (1.8 kB) at the start of each run.
  constexpr uint64_t kRun = 256;
  std::optional<uint64_t> failedTry;
  uint64_t t = 0;
  bool passed = false;
  while (t < kBlockTries) {
    // A block above one that already holds a layout, or of a search that
    // ended, is not needed.
    if (liveGeneration_.load(std::memory_order_relaxed) != generation ||
        block > abandonBelow_.load(std::memory_order_relaxed)) {
      tries_.fetch_add(t, std::memory_order_relaxed);
      return;
    }
    const uint64_t made = run_Tries(g, n, kRun, p.data(), passed);
    if (!passed || made > 1) failedTry = t;
    t += made;
    if (passed) {
      --t;  // the number of the passing try
      break;
    }
  }
  tries_.fetch_add(passed ? t + 1 : t, std::memory_order_relaxed);
  // The try before a passing one, for the message of the last failed try.
  std::optional<Rng> before;
  if (passed && t > 0) before = start_Of({runSeed, block, t - 1, n});
  if (passed && t == 0 && block > 0) before = start_Of({runSeed, block - 1, kBlockTries - 1, n});
  bool ready = false;
  {
    const std::scoped_lock lock(m_);
    if (generation_ != generation) return;
    if (failedTry) recent_ = TryAt{runSeed, block, *failedTry, n};
    if (passed) {
      if (block < best_) {
        best_ = block;
        abandonBelow_.store(block, std::memory_order_relaxed);
        answer_.layout = p;
        answer_.lastFailed = before;
      }
    } else {
      if (done_.size() <= block) done_.resize(block + 1, false);
      done_[block] = true;
      while (frontier_ < done_.size() && done_[frontier_]) ++frontier_;
    }
    ready = ready_Locked();
    if (ready) ready_.store(1, std::memory_order_release);
  }
  // Only the answer wakes the waiting thread, and nobody else: idle workers
  // would find nothing to do. A block that ends without one wakes nobody.
  if (ready) {
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(&ready_), FUTEX_WAKE_PRIVATE, INT32_MAX, nullptr,
            nullptr, 0);
  }
}

int rnd_Cores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

namespace {
int& workers_Setting() {
  static int n = 0;
  return n;
}
}  // namespace

int rnd_Workers() {
  if (workers_Setting() > 0) return workers_Setting();
  // A worker a core: the window's thread sleeps while they search, and a
  // thread that sleeps is run before them when it wakes.
  return rnd_Cores();
}
void set_Rnd_Workers(int n) { workers_Setting() = n; }

}  // namespace kelmo
