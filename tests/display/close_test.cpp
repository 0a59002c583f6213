// The main window's close box ends the program the first time, after a
// drawing file was written and with the input window active.
#include <QTest>

#include "app/wiring.h"
#include "display_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"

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
