// Outer sizes (window plus frame) hold from a window's first showing on a
// real display with a window manager.
#include <QScreen>
#include <QTest>

#include "app/wiring.h"
#include "display_fixture.h"
#include "ui/frm_fig/frm_fig.h"

using namespace kelmo;

namespace {
// Waits until the window manager's frame is on and has been reported.
bool framed(const QWidget& w) {
  return wait_For([&] { return w.frameGeometry() != w.geometry(); }, 3000);
}
}  // namespace

class Frames : public DisplayTest {};

TEST_F(Frames, TheInputWindowHasItsOuterHeightAtItsFirstShowing) {
  for (const int n : {2, 3, 10}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(Main());
    FrmInput& f = in();  // loaded hidden, as any reference loads it
    set_Text(f.txt_Num, QString::number(n));
    f.cmd_Num_Input_Click();
    click(mnu().cmd_Input);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(framed(f));
    QTest::qWait(100);  // no second adjustment follows
    EXPECT_NEAR(f.frameGeometry().height(), to_Px(1320 + 370 * (n + 1)), 1);
    std::printf("input window, %d rows: outer %d x %d at (%d, %d)\n", n, f.frameGeometry().width(),
                f.frameGeometry().height(), f.frameGeometry().x(), f.frameGeometry().y());
    unload_All();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instance_Lock.reset();
  }
}

TEST_F(Frames, TheMainWindowIsCentredOnItsOuterSize) {
  ASSERT_TRUE(Main());
  FrmMnu& m = mnu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  ASSERT_TRUE(framed(m));
  QTest::qWait(100);
  const QRect screen = QGuiApplication::primaryScreen()->geometry(), outer = m.frameGeometry();
  std::printf("main window: outer %d x %d at (%d, %d)\n", outer.width(), outer.height(), outer.x(),
              outer.y());
  EXPECT_NEAR(outer.x(), (screen.width() - outer.width()) / 2.0, 1);
  EXPECT_NEAR(outer.y(), (screen.height() - outer.height()) / 2.0, 1);
}

TEST_F(Frames, TheDrawingWindowStaysOnTheScreenAtTheFirstPress) {
  ASSERT_TRUE(Main());
  FrmMnu& m = mnu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  ASSERT_TRUE(framed(m));
  m.move(m.frameGeometry().x(), 630);  // near the bottom of the screen
  ASSERT_TRUE(wait_For([&] { return m.frameGeometry().y() == 630; }, 3000));
  click(m.cmd_disp);
  FrmFig& fig = frm_fig();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fig));
  ASSERT_TRUE(framed(fig));
  QTest::qWait(100);
  const QRect outer = fig.frameGeometry();
  std::printf("drawing window: outer %d x %d at (%d, %d)\n", outer.width(), outer.height(),
              outer.x(), outer.y());
  const int below = 630 + to_Px(Top(m.cmd_disp) + Height(m.cmd_disp));
  EXPECT_NEAR(outer.y(), below - outer.height(), 1);  // moved up by its own outer height
  EXPECT_LE(outer.y() + outer.height(), QGuiApplication::primaryScreen()->geometry().height());
}
