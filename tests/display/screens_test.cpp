// What a user meets on real screens: a message taller than the screen, and
// small or scaled screens on which a window's place would cut it off.
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/design_entry.h"
#include "display_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_Design/frm_Design.h"

using namespace kelmo;

namespace {
QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

bool inside(const QRect& outer) { return available().contains(outer); }

// Runs `open`, which shows a modal window, and hands that window, framed, to
// `look` before closing it.
void with_Modal(Watchdog& watchdog, const std::function<void()>& open,
                const std::function<void(QWidget&)>& look) {
  watchdog.suspend();
  bool looked = false;
  QTimer probe;
  probe.setInterval(20);
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&probe, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !looked && waited.elapsed() > 20000) {
      // The window manager never framed it: fail instead of waiting for good.
      ADD_FAILURE() << "the box got no frame within 20 s";
      looked = true;
      if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
      return;
    }
    if (!modal || looked || !modal->isVisible() || modal->frameGeometry() == modal->geometry()) {
      return;
    }
    looked = true;
    QTest::qWait(100);
    look(*modal);
    if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
  });
  probe.start();
  open();
  watchdog.resume();
  EXPECT_TRUE(looked);
}
}  // namespace

class Screens : public DisplayTest {};

TEST_F(Screens, AMessageOfManyLinesStaysSmallerThanTheScreen) {
  install_Platform();  // the real boxes
  QStringList lines;
  for (int i = 0; i < 181; ++i)
    lines << QStringLiteral("円%1 と 円%2 は接触しています。").arg(i).arg(i + 1);
  with_Modal(
      watchdog, [&] { msg_Box(MsgKind::Critical, lines.join("\r\n")); },
      [&](QWidget& w) {
        auto& box = static_cast<QMessageBox&>(w);
        EXPECT_LE(box.frameGeometry().height(), available().height());
        EXPECT_TRUE(inside(box.frameGeometry()));
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_TRUE(box.text().startsWith(lines[0] + "\n" + lines[1]));
        EXPECT_EQ(box.detailedText(), lines.join("\n"));  // every line, in order
      });
  rec.install();
}

// On a screen of 1366 x 768 at scale 2 (the test command runs this group a
// second time so), every window fits whole on the screen.
TEST_F(Screens, EveryWindowFitsTheScreen) {
  ASSERT_TRUE(Main());
  FrmMnu& m = mnu();
  for (const int n : {3, 10}) {
    FrmInput& f = in();
    set_Text(f.txt_Num, QString::number(n));
    f.cmd_Num_Input_Click();
    click(m.cmd_Input);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_TRUE(wait_For([&] { return f.frameGeometry() != f.geometry(); }, 3000));
    QTest::qWait(100);
    EXPECT_TRUE(inside(f.frameGeometry())) << n << " rows";
    std::printf("input window, %d rows: outer %d x %d at (%d, %d)\n", n, f.frameGeometry().width(),
                f.frameGeometry().height(), f.frameGeometry().x(), f.frameGeometry().y());
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  click(m.mk_DXF);
  FrmDxfOut& d = frm_DXFOUT();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ASSERT_TRUE(wait_For([&] { return d.frameGeometry() != d.geometry(); }, 3000));
  QTest::qWait(100);
  EXPECT_TRUE(inside(d.frameGeometry()));
  EXPECT_TRUE(inside(m.frameGeometry()));
  const QRect a = available(), dr = d.frameGeometry();
  std::printf("screen %d x %d; output dialog outer %d x %d at (%d, %d)\n", a.width(), a.height(),
              dr.width(), dr.height(), dr.x(), dr.y());

  install_Platform();  // the real file dialog
  with_Modal(
      watchdog, [&] { click(d.cmd_DXFOUT_B); },
      [&](QWidget& w) { EXPECT_TRUE(inside(w.frameGeometry())); });
  rec.install();
  files.install();
}

// The belt design window fits the screen, even a small scaled one: it
// never scrolls as a whole, its tabs scroll inside themselves.
TEST_F(Screens, TheDesignWindowFitsTheScreen) {
  ASSERT_TRUE(Main());
  open_Design();
  FrmDesign& d = frm_Design();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ASSERT_TRUE(wait_For([&] { return d.frameGeometry() != d.geometry(); }, 3000));
  QTest::qWait(100);
  EXPECT_TRUE(inside(d.frameGeometry()));
  const QRect r = d.frameGeometry();
  std::printf("design window outer %d x %d at (%d, %d)\n", r.width(), r.height(), r.x(), r.y());
}
