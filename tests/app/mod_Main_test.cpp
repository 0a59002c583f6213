#include "app/mod_Main.h"

#include <QScreen>

#include "support/ui_fixture.h"

class Start : public UiTest {
 protected:
  void TearDown() override {
    UiTest::TearDown();
    instance_Lock.reset();
  }
};

TEST_F(Start, StartShowsTheCentredWindowWithItsControls) {
  ASSERT_TRUE(Main());
  FrmMnu& m = mnu();
  EXPECT_TRUE(m.isVisible());
  EXPECT_EQ(m.windowTitle(), QStringLiteral("周長計算（2-9個）"));
  EXPECT_FALSE(frm_Input.loaded());
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_NEAR(m.frameGeometry().center().x(), screen.center().x(), 1);
  EXPECT_NEAR(m.frameGeometry().center().y(), screen.center().y(), 1);
  EXPECT_DOUBLE_EQ(Top(m.lbl_Res), 120 + (375 - Height(m.lbl_Res)) / 2);
  EXPECT_EQ(m.cmd_Cal->text(), QStringLiteral("計算(&C)"));
  EXPECT_EQ(m.mk_DXF->text(), QStringLiteral("&DXF出力"));
  EXPECT_DOUBLE_EQ(Left(m.cmd_HLP), 3480);
  EXPECT_FALSE(m.cmd_Cal->autoDefault());
  EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
  EXPECT_EQ(int_Cnt, 3);
}

TEST_F(Start, ASecondInstanceIsRefusedWithoutTouchingTheSettings) {
  write_All(fil_Ini, "bad line\r\n");
  auto other = take_Instance(dir.dir.path());
  ASSERT_TRUE(other);
  fil_Ini.clear();
  fil_Dxf.clear();
  EXPECT_FALSE(Main());
  EXPECT_EQ(rec.events,
            (std::vector<QString>{"beep", QStringLiteral("msg:すでに起動されています。")}));
  EXPECT_EQ(rec.shown[0].first, MsgKind::Plain);
  EXPECT_FALSE(frm_Mnu.loaded());
  EXPECT_TRUE(fil_Dxf.isEmpty());
  EXPECT_EQ(read_All(dir.file("Kelmo.ini")), "bad line\r\n");
}
