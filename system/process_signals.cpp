#include "system/process_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>

namespace kelmo {

namespace {
int quit_Pipe[2] = {-1, -1};

void on_Signal(int) {
  // Only what is safe in a handler: one byte down the pipe.
  const char c = 'q';
  (void)!write(quit_Pipe[1], &c, 1);
}
}  // namespace

void ignore_File_Size_Signal() { std::signal(SIGXFSZ, SIG_IGN); }

void watch_Quit_Signals(std::function<void()> quit) {
  static std::function<void()> on_Quit;
  static QPointer<QSocketNotifier> notifier;
  on_Quit = std::move(quit);
  if (quit_Pipe[0] < 0 && pipe2(quit_Pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  if (!notifier) {
    notifier = new QSocketNotifier(quit_Pipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
      char buffer[64];
      while (read(quit_Pipe[0], buffer, sizeof buffer) > 0) {
      }
      if (on_Quit) on_Quit();
    });
  }
  struct sigaction action = {};
  action.sa_handler = on_Signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

}  // namespace kelmo
