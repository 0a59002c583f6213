#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "geometry/belt.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "random/random_layout.h"
#include "support/memory_table.h"
#include "support/ui_fixture.h"
#include "ui/frm_fig/frm_fig.h"

using namespace kelmo;

class RandomCommand : public UiTest {
 protected:
  // What the geometry core computes for the rows as the window shows them.
  std::string belt() {
    FrmInput& f = in();
    MemoryTable t;
    t.rev = f.startReverse();
    for (int i = 0; i < int_Cnt; ++i)
      t.rows.push_back({f.textX(i), f.textY(i), f.textR(i), f.cross(i)});
    return shw_Num(cal_Sum(t, cal_Angles(t, int_Cnt), [] {}));
  }
};

TEST_F(RandomCommand, FillsAClearLayoutAndComputesItsBelt) {
  set_Text(in().txt_Num, "2");
  in().cmd_Num_Input_Click();
  const uint64_t before = rnd_Tries;
  click(mnu().cmd_rnd);
  EXPECT_LT(rnd_Tries - before, 100u);  // about one in two tries passes
  EXPECT_TRUE(mnu().cmd_rnd->isEnabled());
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_EQ(int_Cnt, 2);
  std::string msg;
  EXPECT_TRUE(chk_Belt(in(), 2, msg, nullptr));
  for (int i = 0; i < 2; ++i) {
    for (const std::string& s : {in().textX(i), in().textY(i), in().textR(i)}) {
      EXPECT_TRUE(s[0] == ' ' || s[0] == '-') << s;
      EXPECT_EQ(shw_Num(val_Num(s)), s);
    }
  }
  EXPECT_EQ(mnu().txt_Res->text().toStdString(), belt());
}

TEST_F(RandomCommand, LeavesFlagsAndRowsBeyondTheCountAlone) {
  enter({{"0", "0", "1"}, {"0", "0", "1", 1}, {"0", "0", "1"}, {"7", "8", "9"}, {"a", "b", "c"}},
        1);
  in().chk_Crs[3]->set_Value(1);
  set_Text(in().txt_Num, "3");
  click(mnu().cmd_disp);
  click(mnu().cmd_rnd);
  EXPECT_EQ(in().txt_X[3]->text(), "7");
  EXPECT_EQ(in().txt_R[4]->text(), "c");
  EXPECT_EQ(in().chk_Crs[1]->value(), 1);
  EXPECT_EQ(in().chk_Rev->value(), 1);
  EXPECT_EQ(mnu().txt_Res->text().toStdString(), belt());
  // Drawn: labels 1 to 3 shown, 4 hidden.
  EXPECT_TRUE(frm_fig().lbl_No[2]->isVisible());
  EXPECT_FALSE(frm_fig().lbl_No[3]->isVisible());
}

// A ten-pulley run on one worker and the window's thread lasts about a
// quarter of a second, but by chance it can pass within the first tries;
// such a run is simply made again.
constexpr int kAttempts = 24;

TEST_F(RandomCommand, DuringALongRunEventsSeeTheCurrentTryAndEscapeEndsIt) {
  enter({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
  click(mnu().cmd_disp);
  bool disabledDuring = false, rowsWhole = true, busy = false;
  int seen = 0;
  QTimer probe;
  probe.setInterval(20);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    ++seen;
    disabledDuring = !mnu().cmd_rnd->isEnabled();
    busy =
        QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    for (int i = 0; i < 10; ++i) {
      const double r = val_Num(in().textR(i));
      rowsWhole = rowsWhole && r >= 10 && r <= 100;
    }
    frm_fig().resize(frm_fig().width() + 1, frm_fig().height());
    if (seen == 5) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(in().txt_X[0], &esc);
    }
  });
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    seen = 0;
    set_Text(mnu().txt_Res, "before");
    probe.start();
    click(mnu().cmd_rnd);
    probe.stop();
    if (seen >= 5) break;
  }
  EXPECT_GE(seen, 5);
  EXPECT_TRUE(disabledDuring);
  EXPECT_TRUE(busy);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(rowsWhole);
  EXPECT_TRUE(mnu().cmd_rnd->isEnabled());
  EXPECT_EQ(mnu().txt_Res->text(), "before");
  EXPECT_TRUE(rec.shown.empty());
}

TEST_F(RandomCommand, EscapeInAModalBoxClosesTheBoxAndTheRunGoesOn) {
  enter({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
  // The probe only ticks while the run lets events run, so a tick after the
  // box has closed shows that the run went on; the Escape of that tick, in
  // the window, must end it. How long a run lasts is chance: a run that ends
  // before that tick, or whose try under way at the Escape passes, is made
  // again.
  bool inBox = false, boxClosed = false, ticked = false;
  QTimer probe;
  probe.setInterval(5);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (inBox || ticked) return;
    if (!boxClosed) {
      QMessageBox box(QMessageBox::NoIcon, "Kelmo", "box", QMessageBox::Ok, &mnu());
      QTimer::singleShot(10, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
          QTest::keyClick(modal, Qt::Key_Escape);
      });
      watchdog.suspend();  // this box is expected; Escape must close it
      inBox = true;
      box.exec();
      inBox = false;
      watchdog.resume();
      boxClosed = true;
      return;
    }
    ticked = true;
    QTest::keyClick(in().txt_X[0], Qt::Key_Escape);
  });
  const auto stopped = [&] { return ticked && mnu().txt_Res->text() == "before"; };
  for (int attempt = 0; attempt < kAttempts && !stopped(); ++attempt) {
    boxClosed = ticked = false;
    set_Text(mnu().txt_Res, "before");
    probe.start();
    click(mnu().cmd_rnd);
    probe.stop();
  }
  EXPECT_TRUE(boxClosed);
  EXPECT_TRUE(ticked);                         // the Escape in the box did not end the run
  EXPECT_EQ(mnu().txt_Res->text(), "before");  // the one in the window did
}

TEST_F(RandomCommand, ACalculateClickDuringTheRunChangesTheNextTriesCount) {
  bool clicked = false;
  QTimer probe;
  probe.setInterval(20);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (clicked) return;
    clicked = true;
    set_Text(in().txt_Num, "2");
    click(mnu().cmd_Cal);  // takes the count 2 for the tries after it
  });
  for (int attempt = 0; attempt < kAttempts && !clicked; ++attempt) {
    enter({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
    probe.start();
    click(mnu().cmd_rnd);
    probe.stop();
  }
  EXPECT_TRUE(clicked);
  EXPECT_EQ(int_Cnt, 2);
  EXPECT_EQ(mnu().txt_Res->text().toStdString(), belt());
}

TEST_F(RandomCommand, ACountTheRowsCannotServeIsRefusedByTheCalculation) {
  set_Text(in().txt_Num, "6");
  click(mnu().cmd_rnd);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("プーリの数")));
  EXPECT_EQ(in().txt_X[0]->text(), "0");
  EXPECT_TRUE(mnu().cmd_rnd->isEnabled());
}

TEST_F(RandomCommand, ClosingTheMainWindowDuringARunEndsItFirst) {
  enter({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}});
  QTimer::singleShot(30, [&] { mnu().close(); });
  click(mnu().cmd_rnd);
  QTest::qWait(60);  // a run that passed early is closed by the timer afterwards
  EXPECT_FALSE(frm_Input.loaded());
  EXPECT_TRUE(QFile::exists(fil_Ini));
}
