// Kelmo FILE on a real display: the layout named at the start is in the
// table once the main window shows, and calculates as typed rows do.
#include <QTest>

#include "display_fixture.h"
#include "files/layout_file.h"
#include "ui/frm_Design/frm_Design.h"

using namespace kelmo;

class StartWithFile : public DisplayTest {};

TEST_F(StartWithFile, TheLayoutIsOpenedAndCalculates) {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "10", 0}, {"100", "0", "20", 0}};
  const QString file = dir.file("drive.kelmo");
  ASSERT_EQ(wrt_Layout(file, l), WriteError::None);
  ASSERT_TRUE(Main(file));
  FrmMnu& m = mnu();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  ASSERT_TRUE(wait_For([] { return frm_Design.loaded() && frm_Design().isVisible(); }, 3000));
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&frm_Design()));
  click(m.cmd_Cal);
  EXPECT_EQ(m.txt_Res->text(), QStringLiteral(" 295.248615452249"));
  EXPECT_TRUE(rec.shown.empty());
}
