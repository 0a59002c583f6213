// The random command's speed at the machine's limit, per count of pulleys:
// the tries per second of the bare kernel (exact draws, tries ended at the
// first overlap) on one core and on every core this process may use, the
// command's own tries per second with the input window shown and the
// kernel's in turns between its runs (their ratio), the mean and
// 90th percentile time per accepted layout, the longest wait for events
// and the wait that 99 % of waits stay within
// during the runs, and the pass rate with its 95 % interval.
//   build/bench/kelmo_bench [seconds per measurement, default 2] [runs for 9 and 10, default 20]
//                           [fewest pulleys measured, default 2] [load]
//   taskset -c 0,1 build/bench/kelmo_bench      (the same on two cores)
//   QT_QPA_PLATFORM=xcb build/bench/kelmo_bench  (on the X server of DISPLAY)
// With "load", a busy thread per core runs beside every measurement (a
// machine busy with other work). And the kernel against the one kept as the
// reference, side by side in alternating turns, at 8 to 10 pulleys:
//   build/bench/kelmo_bench kernels [seconds per turn, default 1] [turns, default 6]
// And the 10-pulley command idle against busy (a busy thread per core), in
// alternating turns, for several ways of scheduling the search's threads:
//   build/bench/kelmo_bench busy [seconds per turn, default 2] [runs per turn, default 20]
//                                [rounds, default 3] [main]
// ("main": only the window's thread gets the short slice, not every thread
// the toolkit makes.)
#include <sched.h>
#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/mod_Main.h"
#include "app/wiring.h"
#include "random/random_layout.h"
#include "random/random_search.h"
#include "random/rnd_draw.h"
#include "reference/reference_kernel.h"
#include "support/quiet_offscreen.h"
#include "system/seams.h"
#include "system/services.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"

using namespace kelmo;

namespace {

struct Kernel {
  double triesPerSec;
  uint64_t tries, passes;
};

// The kernel in use and the one kept for comparison, the same loop for both.
struct Current {
  using Generator = kelmo::Rng;
  using Pulley = kelmo::IPulley;
  static uint64_t tries(Generator& g, int n, uint64_t limit, Pulley* p, bool& passed) {
    return run_Tries(g, n, limit, p, passed);
  }
};
struct Reference {
  using Generator = reference::Rng;
  using Pulley = reference::IPulley;
  static uint64_t tries(Generator& g, int n, uint64_t limit, Pulley* p, bool& passed) {
    return reference::run_Tries(g, n, limit, p, passed);
  }
};

// `threads` loops of the kernel side by side for `seconds`.
template <class K = Current>
Kernel kernel(int n, int threads, double seconds) {
  std::atomic<uint64_t> tries{0}, passes{0};
  std::atomic<bool> go{true};
  std::vector<std::thread> pool;
  QElapsedTimer t;
  t.start();
  for (int k = 0; k < threads; ++k) {
    pool.emplace_back([&, k] {
      auto g = K::Generator::from_Seed(rnd_U64() ^ static_cast<uint64_t>(k));
      std::vector<typename K::Pulley> p(static_cast<size_t>(n));
      uint64_t mine = 0, won = 0;
      while (go.load(std::memory_order_relaxed)) {
        // As the workers make them: runs of tries that stop at a pass.
        for (uint64_t left = 4096; left > 0;) {
          bool passed = false;
          const uint64_t made = K::tries(g, n, left, p.data(), passed);
          won += passed;
          left -= made;
        }
        mine += 4096;
      }
      tries += mine;
      passes += won;
    });
  }
  while (t.nsecsElapsed() < seconds * 1e9)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  go = false;
  for (auto& th : pool) th.join();
  const double s = t.nsecsElapsed() / 1e9;
  return {tries / s, tries.load(), passes.load()};
}

// The value that a share `q` of the values stay within.
double percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
}

struct Command {
  double triesPerSec, kernelPerSec, meanMs, semMs, p90Ms, longestGapMs, p99GapMs;
  int runs;
};

// The command, with the input window shown, until `seconds` of commands and
// `minRuns`. The machine's speed drifts by a fifth within a minute, so the
// commands alternate with the kernel on all cores in turns of a quarter
// second each, and the two rates are compared under the same conditions.
// The random command of the main window for n pulleys, the input window
// shown, timed; and a timer that fires whenever events run during it: the
// gaps between its ticks are the waits a user's events had.
class Commands {
 public:
  explicit Commands(int n) {
    FrmInput& in = frm_Input();
    set_Text(in.txt_Num, QString::number(n));
    in.cmd_Num_Input_Click();
    in.show();
    in.activateWindow();        // on a display, the keys of bench/busy_display.py come here
    frm_Mnu().cmd_rnd_Click();  // once unmeasured: the rows' first painting, the workers' start
    tick_.setInterval(1);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      gaps.push_back(sinceTick_.nsecsElapsed() / 1e6);
      sinceTick_.restart();
    });
  }
  // One command: its milliseconds.
  double one() {
    QElapsedTimer t;
    t.start();
    sinceTick_.start();
    tick_.start();
    frm_Mnu().cmd_rnd_Click();
    tick_.stop();
    return t.nsecsElapsed() / 1e6;
  }
  std::vector<double> gaps;

 private:
  QElapsedTimer sinceTick_;
  QTimer tick_;
};

Command command(int n, double seconds, int minRuns, int cores) {
  Commands commands(n);
  std::vector<double>& gaps = commands.gaps;
  constexpr double kTurn = 0.25;
  std::vector<double> ms;
  uint64_t commandTries = 0, kernelTries = 0;
  double commandSeconds = 0, kernelSeconds = 0;
  while (commandSeconds < seconds || static_cast<int>(ms.size()) < minRuns) {
    const Kernel k = kernel(n, cores, kTurn);
    kernelTries += k.tries;
    kernelSeconds += k.tries / k.triesPerSec;
    const uint64_t before = rnd_Tries;
    QElapsedTimer turn;
    turn.start();
    do {
      ms.push_back(commands.one());
    } while (turn.nsecsElapsed() < kTurn * 1e9);
    commandSeconds += turn.nsecsElapsed() / 1e9;
    commandTries += rnd_Tries - before;
  }
  double sum = 0, squares = 0;
  for (double v : ms) sum += v;
  const double mean = sum / ms.size();
  for (double v : ms) squares += (v - mean) * (v - mean);
  const double sem = ms.size() > 1 ? std::sqrt(squares / (ms.size() - 1) / ms.size()) : 0;
  return {commandTries / commandSeconds,
          kernelTries / kernelSeconds,
          mean,
          sem,
          percentile(ms, 0.9),
          gaps.empty() ? 0.0 : *std::max_element(gaps.begin(), gaps.end()),
          percentile(gaps, 0.99),
          static_cast<int>(ms.size())};
}

// Keys from the X server (bench/busy_display.py sends them): the time from
// the server's stamp to the window's thread seeing the key, in ms.
class KeyWaits : public QObject {
 public:
  std::vector<double> waits;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return QObject::eventFilter(o, e);
    // The server's stamp is its monotonic clock in ms, in 32 bits.
    const auto stamp = static_cast<uint32_t>(static_cast<QKeyEvent*>(e)->timestamp());
    if (stamp == last_) return false;  // the same key, handed on to a parent
    last_ = stamp;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto ms = static_cast<uint32_t>(now.tv_sec * 1000 + now.tv_nsec / 1000000);
    waits.push_back(static_cast<double>(ms - stamp));
    return false;
  }

 private:
  uint32_t last_ = 0;
};

// A busy thread on every core while it lives: other work on the machine.
class Load {
 public:
  explicit Load(int threads) {
    for (int k = 0; k < threads; ++k) {
      pool_.emplace_back([this] {
        // Other work: the system's slice, not the one this process's
        // threads start with.
        rnd_Schedule_Thread(SCHED_OTHER, 0, 0);
        volatile uint64_t x = 1;
        while (!stop_.load(std::memory_order_relaxed)) x = x * 6364136223846793005ull + 1;
      });
    }
  }
  ~Load() {
    stop_ = true;
    for (auto& t : pool_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> pool_;
};

struct Spread {
  double mean, sd, lo, hi;
};
Spread spread(const std::vector<double>& v) {
  double sum = 0, squares = 0;
  for (double x : v) sum += x;
  const double mean = sum / static_cast<double>(v.size());
  for (double x : v) squares += (x - mean) * (x - mean);
  return {mean, v.size() > 1 ? std::sqrt(squares / static_cast<double>(v.size() - 1)) : 0,
          *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// The kernel against the reference in alternating turns on one core and on
// every core: each turn's ratio, their mean, spread and range.
void compare_Kernels(double seconds, int turns, int cores) {
  std::printf("| pulleys | cores | kernel tries/s | reference tries/s | ratio (sd; range) |\n");
  std::printf("|---:|---:|---:|---:|---|\n");
  for (int n = 8; n <= 10; ++n) {
    for (const int threads : {1, cores}) {
      std::vector<double> now, then, ratio;
      for (int t = 0; t < turns; ++t) {
        // Which goes first alternates, so that a drifting machine favours neither.
        const bool first = t % 2 == 0;
        const double a = first ? kernel<Current>(n, threads, seconds).triesPerSec : 0;
        const double b = kernel<Reference>(n, threads, seconds).triesPerSec;
        const double c = first ? a : kernel<Current>(n, threads, seconds).triesPerSec;
        now.push_back(c);
        then.push_back(b);
        ratio.push_back(c / b);
      }
      const Spread r = spread(ratio);
      std::printf("| %d | %d | %.3g | %.3g | %.2f (%.2f; %.2f to %.2f) |\n", n, threads,
                  spread(now).mean, spread(then).mean, r.mean, r.sd, r.lo, r.hi);
      std::fflush(stdout);
    }
  }
}

// The 10-pulley command idle and beside a busy thread per core, in
// alternating turns, for each way of scheduling the search's threads: the
// median time of each, their ratio per round, and the waits for events.
void compare_Busy(double seconds, int minRuns, int rounds, int cores) {
  const struct {
    const char* name;
    RndScheduling s;
  } ways[] = {
      {"workers nice 10", {10, false, 0}},
      {"workers nice 0", {0, false, 0}},
      {"workers nice 0, batch", {0, true, 0}},
      {"workers nice 0, batch; window 1 ms slice", {0, true, 1000000}},
  };
  const RndScheduling before = rnd_Scheduling();
  Commands commands(10);
  KeyWaits keys;
  qApp->installEventFilter(&keys);
  struct Turns {
    std::vector<double> ms, gaps, medians, keys;
  };
  std::vector<Turns> idle(std::size(ways)), busy(std::size(ways));
  for (int round = 0; round < rounds; ++round) {
    for (size_t w = 0; w < std::size(ways); ++w) {
      set_Rnd_Scheduling(ways[w].s);
      for (const bool loaded : {false, true}) {
        std::unique_ptr<Load> load;
        if (loaded) load = std::make_unique<Load>(cores);
        Turns& t = loaded ? busy[w] : idle[w];
        commands.gaps.clear();
        keys.waits.clear();
        // For a harness that measures from outside (bench/busy_display.py).
        std::fprintf(stderr, "turn %zu %s\n", w, loaded ? "busy" : "idle");
        std::fflush(stderr);
        std::vector<double> ms;
        QElapsedTimer turn;
        turn.start();
        while (turn.nsecsElapsed() < seconds * 1e9 || static_cast<int>(ms.size()) < minRuns) {
          ms.push_back(commands.one());
        }
        t.medians.push_back(percentile(ms, 0.5));
        t.ms.insert(t.ms.end(), ms.begin(), ms.end());
        t.gaps.insert(t.gaps.end(), commands.gaps.begin(), commands.gaps.end());
        t.keys.insert(t.keys.end(), keys.waits.begin(), keys.waits.end());
      }
    }
  }
  std::fprintf(stderr, "end\n");
  std::fflush(stderr);
  qApp->removeEventFilter(&keys);
  set_Rnd_Scheduling(before);
  std::printf(
      "| scheduling | runs idle / busy | median s idle (rounds' range) | median s busy (rounds' "
      "range) | busy / idle median (rounds' mean; range) | 99 %% of waits within, ms, idle / busy "
      "| longest wait, ms, idle / busy |\n");
  std::printf("|---|---:|---:|---:|---|---:|---:|\n");
  for (size_t w = 0; w < std::size(ways); ++w) {
    std::vector<double> ratio;
    for (int r = 0; r < rounds; ++r) ratio.push_back(busy[w].medians[r] / idle[w].medians[r]);
    const Spread i = spread(idle[w].medians), b = spread(busy[w].medians), q = spread(ratio);
    std::printf(
        "| %s | %zu / %zu | %.3g (%.3g to %.3g) | %.3g (%.3g to %.3g) | %.2f (%.2f; %.2f to %.2f) "
        "| "
        "%.1f / "
        "%.1f | %.1f / %.1f |\n",
        ways[w].name, idle[w].ms.size(), busy[w].ms.size(), percentile(idle[w].ms, 0.5) / 1000,
        i.lo / 1000, i.hi / 1000, percentile(busy[w].ms, 0.5) / 1000, b.lo / 1000, b.hi / 1000,
        percentile(busy[w].ms, 0.5) / percentile(idle[w].ms, 0.5), q.mean, q.lo, q.hi,
        percentile(idle[w].gaps, 0.99), percentile(busy[w].gaps, 0.99),
        *std::max_element(idle[w].gaps.begin(), idle[w].gaps.end()),
        *std::max_element(busy[w].gaps.begin(), busy[w].gaps.end()));
    std::fflush(stdout);
  }
  if (std::all_of(idle.begin(), idle.end(), [](const Turns& t) { return t.keys.empty(); })) return;
  std::printf(
      "\n| scheduling | keys idle / busy | key's wait, median ms, idle / busy | 99 %% within, ms, "
      "idle / busy | longest, ms, idle / busy |\n|---|---:|---:|---:|---:|\n");
  for (size_t w = 0; w < std::size(ways); ++w) {
    const std::vector<double>&i = idle[w].keys, &b = busy[w].keys;
    const auto longest = [](const std::vector<double>& v) {
      return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    };
    std::printf("| %s | %zu / %zu | %.0f / %.0f | %.0f / %.0f | %.0f / %.0f |\n", ways[w].name,
                i.size(), b.size(), percentile(i, 0.5), percentile(b, 0.5), percentile(i, 0.99),
                percentile(b, 0.99), longest(i), longest(b));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless a platform is named (QT_QPA_PLATFORM=xcb: the input
  // window painted on a real X server).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the program starts, unless "main" ends the arguments of "busy" (the
  // short slice then for the window's thread alone, from its first search).
  const bool mainOnly =
      argc > 5 && std::string(argv[1]) == "busy" && std::string(argv[5]) == "main";
  if (!mainOnly) rnd_Schedule_Process();
  quiet_Offscreen();
  QApplication app(argc, argv);
  init_Platform();
  seams().message = [](MsgKind, const QString&, const QString&) {};
  seams().beep = [] {};
  QTemporaryDir dir;
  set_App_Path(dir.path());
  frm_Mnu();
  rnd_Seed_Clock();
  const int cores = rnd_Cores();
  if (argc > 1 && std::string(argv[1]) == "kernels") {
    std::printf("%d cores\n\n", cores);
    compare_Kernels(argc > 2 ? std::atof(argv[2]) : 1.0, argc > 3 ? std::atoi(argv[3]) : 6, cores);
    unload_All();
    return 0;
  }
  if (argc > 1 && std::string(argv[1]) == "busy") {
    std::printf("%d cores\n\n", cores);
    compare_Busy(argc > 2 ? std::atof(argv[2]) : 2.0, argc > 3 ? std::atoi(argv[3]) : 20,
                 argc > 4 ? std::atoi(argv[4]) : 3, cores);
    unload_All();
    return 0;
  }
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  const int longRuns = argc > 2 ? std::atoi(argv[2]) : 20;
  const int fewest = argc > 3 ? std::clamp(std::atoi(argv[3]), 2, 10) : 2;
  const bool loaded = argc > 4 && std::string(argv[4]) == "load";
  std::unique_ptr<Load> load;
  if (loaded) load = std::make_unique<Load>(cores);

  std::printf("%d cores\n\n", cores);
  std::printf(
      "| pulleys | kernel tries/s, 1 core | kernel tries/s, %d cores | command tries/s | kernel "
      "tries/s in the turns between | ratio | runs | mean s per layout (± standard error) | 90th "
      "pct s | longest wait for events, ms | 99 %% of waits within, ms | pass rate (95 %% "
      "interval) | 1 in | expected s (1 / (pass rate × tries/s on all cores)) | mean / expected "
      "|\n",
      cores);
  std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|---:|---:|---:|\n");
  for (int n = fewest; n <= 10; ++n) {
    const Kernel one = kernel(n, 1, seconds);
    const Kernel all = kernel(n, cores, n >= 9 ? seconds * 5 : seconds);
    const Command c = command(n, seconds, n >= 9 ? longRuns : 1, cores);
    const double p = static_cast<double>(all.passes) / all.tries;
    const double half = 1.96 * std::sqrt(std::max(p * (1 - p), 1e-300) / all.tries);
    std::printf(
        "| %d | %.3g | %.3g | %.3g | %.3g | %.2f | %d | %.3g ± %.2g | %.3g | %.1f | %.1f | %.3g "
        "(%.3g to %.3g; %llu passes) | %.3g | %.3g | %.2f |\n",
        n, one.triesPerSec, all.triesPerSec, c.triesPerSec, c.kernelPerSec,
        c.triesPerSec / c.kernelPerSec, c.runs, c.meanMs / 1000, c.semMs / 1000, c.p90Ms / 1000,
        c.longestGapMs, c.p99GapMs, p, std::max(p - half, 0.0), p + half,
        static_cast<unsigned long long>(all.passes), p > 0 ? 1 / p : 0.0,
        p > 0 ? 1 / (p * all.triesPerSec) : 0.0,
        p > 0 ? c.meanMs / 1000 * p * all.triesPerSec : 0.0);
    std::fflush(stdout);
  }
  unload_All();
  return 0;
}
