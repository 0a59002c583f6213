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
#include <QApplication>
#include <QElapsedTimer>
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
#include "files/seams.h"
#include "files/services.h"
#include "random/random_layout.h"
#include "random/random_search.h"
#include "random/rnd_draw.h"
#include "reference/reference_kernel.h"
#include "support/quiet_offscreen.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"

namespace {

struct Kernel {
  double triesPerSec;
  uint64_t tries, passes;
};

// The kernel in use and the one kept for comparison, the same loop for both.
struct Current {
  using Generator = ::Rng;
  using Pulley = ::IPulley;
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
Command command(int n, double seconds, int minRuns, int cores) {
  FrmInput& in = frm_Input();
  set_Text(in.txt_Num, QString::number(n));
  in.cmd_Num_Input_Click();
  in.show();
  frm_Mnu().cmd_rnd_Click();  // once unmeasured: the rows' first painting, the workers' start
  // A timer that fires whenever events run: the longest gap is the longest
  // the program kept a user waiting.
  QElapsedTimer sinceTick;
  std::vector<double> gaps;
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    gaps.push_back(sinceTick.nsecsElapsed() / 1e6);
    sinceTick.restart();
  });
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
      QElapsedTimer one;
      one.start();
      sinceTick.start();
      tick.start();
      frm_Mnu().cmd_rnd_Click();
      tick.stop();
      ms.push_back(one.nsecsElapsed() / 1e6);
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

// A busy thread on every core while it lives: other work on the machine.
class Load {
 public:
  explicit Load(int threads) {
    for (int k = 0; k < threads; ++k) {
      pool_.emplace_back([this] {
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

}  // namespace

int main(int argc, char** argv) {
  // Offscreen unless a platform is named (QT_QPA_PLATFORM=xcb: the input
  // window painted on a real X server).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
