// The main window's close box ends the program the first time, after a
// drawing file was written and with the input window active.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "app/wiring.h"
#include "display_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"

using namespace kelmo;

class CloseBox : public DisplayTest {};

TEST_F(CloseBox, TheFirstCloseAfterADrawingOutputEndsTheProgram) {
  constexpr int kRounds = 50;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    QFile::remove(fil_Ini);
    ASSERT_TRUE(Main());
    FrmMnu& m = mnu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    click(m.cmd_Input);
    FrmInput& f = in();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const char* rows[3][3] = {{"57", "-23", "40"}, {"12.50", "0", "10"}, {"150", "150", "25"}};
    for (int i = 0; i < 3; ++i) {
      type(f.txt_X[i], rows[i][0]);
      type(f.txt_Y[i], rows[i][1]);
      type(f.txt_R[i], rows[i][2]);
    }
    click(m.cmd_Cal);
    ASSERT_FALSE(m.txt_Res->text().isEmpty());
    click(m.mk_DXF);
    FrmDxfOut& d = frm_DXFOUT();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QString path = dir.file(QStringLiteral("round%1.dxf").arg(round));
    type(d.txt_DXFOUT, path);
    click(d.cmd_DXFOUT_Y);
    ASSERT_TRUE(QFile::exists(path));
    f.activateWindow();
    (void)QTest::qWaitForWindowActive(&f, 1000);
    QTest::qWait(50 + 10 * (round % 10));
    send_Close_Box(m);
    EXPECT_TRUE(wait_For([] { return !frm_Mnu.loaded(); }, 3000)) << "the close was ignored";
    EXPECT_TRUE(read_All(fil_Ini).endsWith(path.toUtf8() + "\r\n"));
    if (frm_Mnu.loaded()) unload_All();
    EXPECT_TRUE(rec.shown.empty());
    instance_Lock.reset();
  }
}

namespace {

void spin() {
  static volatile unsigned long n = 0;
  n = n + 1;
}

// Every core kept busy by another process while it lives.
class Load {
 public:
  Load() {
    const long cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
    for (long i = 0; i < cores; ++i) {
      const pid_t child = fork();
      if (child == 0) {
        for (;;) spin();
      }
      if (child > 0) children_.push_back(child);
    }
  }
  ~Load() {
    for (pid_t c : children_) kill(c, SIGKILL);
    for (pid_t c : children_) waitpid(c, nullptr, 0);
  }
  Load(const Load&) = delete;
  Load& operator=(const Load&) = delete;

 private:
  std::vector<pid_t> children_;
};

// Eats the first close that reaches the main window's native window, so
// that the widget never hears of it: a close that Qt does not deliver.
class EatFirstClose : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && !eaten_ && frm_Mnu.loaded() &&
        watched == frm_Mnu().windowHandle()) {
      eaten_ = true;
      return true;
    }
    return false;
  }
  bool eaten() const { return eaten_; }

 private:
  bool eaten_ = false;
};

}  // namespace

// On a loaded machine, after a real message box was opened and closed, a
// close sent to the main window ends the program the first time; and one
// that Qt does not turn into a close event is delivered all the same.
TEST_F(CloseBox, EveryCloseCountsOnALoadedMachine) {
  const Load load;
  install_Platform();  // the real boxes
  watchdog.suspend();
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    QFile::remove(fil_Ini);
    ASSERT_TRUE(Main());
    FrmMnu& m = mnu();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    if (round % 2 == 0) {
      QTimer::singleShot(300, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
      });
      click(m.cmd_About);
      QTest::qWait(20 * (round % 5));
    }
    EatFirstClose eat;
    if (round % 3 == 2) qApp->installEventFilter(&eat);
    send_Close_Box(m);
    EXPECT_TRUE(wait_For([] { return !frm_Mnu.loaded(); }, 5000)) << "the close was ignored";
    EXPECT_EQ(eat.eaten(), round % 3 == 2);
    qApp->removeEventFilter(&eat);
    EXPECT_TRUE(read_All(fil_Ini).endsWith("Kelmo.dxf\r\n")) << "the settings were not written";
    if (frm_Mnu.loaded()) unload_All();
    instance_Lock.reset();
  }
  watchdog.resume();
  rec.install();
  files.install();
}
