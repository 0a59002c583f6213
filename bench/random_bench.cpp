// The random command's speed: tries per second through the real command
// (offscreen, the input window hidden and shown) against a bare numeric loop
// of the same draws and check, and the pass rate per count.
//   build/bench/kelmo_bench [seconds per measurement, default 2]
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/mod_Main.h"
#include "files/seams.h"
#include "files/services.h"
#include "geometry/random_layout.h"
#include "support/quiet_offscreen.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"

namespace {

struct Bare {
  double triesPerSec, passRate;
  uint64_t passes;
};

Bare bare_Loop(int n, double seconds) {
  rnd_Seed_Clock();
  std::vector<Pulley> p;
  uint64_t tries = 0, passes = 0;
  QElapsedTimer t;
  t.start();
  while (t.nsecsElapsed() < seconds * 1e9) {
    for (int k = 0; k < 4096; ++k) {
      drw_Try(p, n);
      passes += try_Clear(p);
    }
    tries += 4096;
  }
  const double s = t.nsecsElapsed() / 1e9;
  return {tries / s, static_cast<double>(passes) / tries, passes};
}

struct Real {
  double triesPerSec, msPerRun;
};

// Runs the command until `seconds` have passed (at least once).
Real real_Command(int n, bool shown, double seconds) {
  FrmInput& in = frm_Input();
  set_Text(in.txt_Num, QString::number(n));
  in.cmd_Num_Input_Click();
  in.setVisible(shown);
  const uint64_t before = rnd_Tries;
  int runs = 0;
  QElapsedTimer t;
  t.start();
  do {
    frm_Mnu().cmd_rnd_Click();
    ++runs;
  } while (t.nsecsElapsed() < seconds * 1e9);
  const double s = t.nsecsElapsed() / 1e9;
  return {(rnd_Tries - before) / s, s * 1000 / runs};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  quiet_Offscreen();
  QApplication app(argc, argv);
  init_Platform();
  seams().message = [](MsgKind, const QString&, const QString&) {};
  seams().beep = [] {};
  QTemporaryDir dir;
  set_App_Path(dir.path());
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  frm_Mnu();

  std::printf(
      "| pulleys | bare tries/s | command tries/s, input hidden | command tries/s, input shown | "
      "ratio, shown | ms per command, shown | pass rate | 1 in |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (int n = 2; n <= 10; ++n) {
    const Bare bare = bare_Loop(n, n >= 9 ? seconds * 4 : seconds);
    const Real hidden = real_Command(n, false, seconds);
    const Real shown = real_Command(n, true, seconds);
    std::printf("| %d | %.3g | %.3g | %.3g | %.2f | %.3g | %.3g (%llu passes) | %.3g |\n", n,
                bare.triesPerSec, hidden.triesPerSec, shown.triesPerSec,
                shown.triesPerSec / bare.triesPerSec, shown.msPerRun, bare.passRate,
                static_cast<unsigned long long>(bare.passes),
                bare.passRate > 0 ? 1 / bare.passRate : 0.0);
    std::fflush(stdout);
  }
  unload_All();
  return 0;
}
