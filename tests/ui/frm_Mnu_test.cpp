#include <QCloseEvent>
#include <QScreen>
#include <QTemporaryDir>

#include "app/mod_Main.h"
#include "files/settings.h"
#include "support/ui_fixture.h"
#include "ui/frm_fig/frm_fig.h"

using namespace kelmo;

namespace {
const QByteArray kHeader(
    "\x5b\x44\x58\x46\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f\x5d");
}

class MainWindow : public UiTest {};

TEST_F(MainWindow, TabOrderStartsInTheResultBox) {
  FrmMnu& m = mnu();
  QApplication::setActiveWindow(&m);
  m.txt_Res->setFocus();
  QStringList order;
  for (int i = 0; i < 9; ++i) {
    order << QApplication::focusWidget()->objectName();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(order, QStringList({"txt_Res", "cmd_Input", "cmd_disp", "cmd_Cal", "mk_DXF", "cmd_rnd",
                                "cmd_About", "cmd_HLP", "txt_Res"}));
}

TEST_F(MainWindow, CalculateRightAfterStartListsEveryPairAfterABeep) {
  FrmMnu& m = mnu();
  click(m.cmd_Cal);
  ASSERT_TRUE(frm_Input.loaded());
  EXPECT_FALSE(in().isVisible());
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0], "beep");
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_EQ(rec.shown[0].second.count("\r\n"), 12);
  EXPECT_TRUE(
      rec.shown[0].second.startsWith(QStringLiteral("円２ は 円１ に含まれています。\r\n")));
  EXPECT_EQ(m.txt_Res->text(), "");
}

TEST_F(MainWindow, ACalculationWritesTheTotalAndAFailedOneLeavesIt) {
  FrmMnu& m = mnu();
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  click(m.cmd_Cal);
  EXPECT_EQ(m.txt_Res->text(), " 295.248615452249");
  EXPECT_TRUE(rec.shown.empty());
  set_Text(in().txt_X[1], "15");
  click(m.cmd_Cal);
  EXPECT_EQ(m.txt_Res->text(), " 295.248615452249");
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(
      rec.shown[0].second,
      QStringLiteral("円２ と 円１ は接触しています。\r\n円１ と 円２ は接触しています。\r\n"));
}

TEST_F(MainWindow, GreyFlagsAreReportedPerSegmentAndTheRestIsSummed) {
  FrmMnu& m = mnu();
  enter({{"0", "0", "10", 0}, {"100", "0", "10", 2}, {"0", "100", "10", 0}});
  click(m.cmd_Cal);
  EXPECT_EQ(messages(), std::vector<QString>(2, QStringLiteral("ベルト計算の条件に該当しません｡")));
  EXPECT_EQ(rec.beeps, 2);
  EXPECT_EQ(m.txt_Res->text(), " 115.707963267949");
}

TEST_F(MainWindow, CountsTheRowsCannotServeAreRefusedInJapanese) {
  FrmMnu& m = mnu();
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  click(m.cmd_Cal);
  for (const char* count : {"5", "0", "-3", "40000", "abc"}) {
    rec.shown.clear();
    set_Text(in().txt_Num, count);
    click(m.cmd_Cal);
    ASSERT_EQ(rec.shown.size(), 1u) << count;
    EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
    EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("プーリの数"))) << count;
    EXPECT_EQ(m.txt_Res->text(), " 295.248615452249") << count;
  }
  // A count of 1 that was never applied computes the lone pulley.
  set_Text(in().txt_Num, "1");
  in().chk_Crs[0]->set_Value(1);
  click(m.cmd_Cal);
  EXPECT_EQ(m.txt_Res->text(), " 51.4159265358979");
}

TEST_F(MainWindow, HugeValuesAreRefusedNotShownAsNonsense) {
  FrmMnu& m = mnu();
  enter({{"1e300", "0", "10"}, {"-1e300", "0", "10"}});
  click(m.cmd_Cal);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("範囲")));
  EXPECT_EQ(m.txt_Res->text(), "");
}

TEST_F(MainWindow, AboutShowsVersionFolderAndVersionInformation) {
  click(mnu().cmd_About);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Plain);
  EXPECT_EQ(rec.captions[0], "About Kelmo");
  const QStringList lines = rec.shown[0].second.split("\r\n");
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], QStringLiteral("ui_tests Version " KELMO_VERSION));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], QStringLiteral("フォルダ"));
  EXPECT_EQ(lines[3], "\"" + app_Path() + "\"");
  EXPECT_EQ(lines[5], app_CompanyName());
  EXPECT_EQ(lines[6], app_LegalCopyright());
  EXPECT_EQ(rec.beeps, 0);
}

TEST_F(MainWindow, HelpOpensTheDocumentOrSaysItIsMissing) {
  // A copy of Kelmo installed on the machine has its document in a data
  // folder of the system: none is searched here but an empty one.
  const QTemporaryDir data;
  struct Restore {
    QByteArray dirs = qgetenv("XDG_DATA_DIRS"), home = qgetenv("XDG_DATA_HOME");
    ~Restore() {
      dirs.isNull() ? qunsetenv("XDG_DATA_DIRS") : qputenv("XDG_DATA_DIRS", dirs);
      home.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", home);
    }
  } restore;
  qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  click(mnu().cmd_HLP);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_EQ(rec.shown[0].second, QStringLiteral("ヘルプファイル(H_index.htm)が見つかりません"));
  EXPECT_EQ(rec.beeps, 0);
  EXPECT_TRUE(rec.opened.empty());

  write_All(dir.file("H_index.htm"), "<html></html>");
  rec.shown.clear();
  click(mnu().cmd_HLP);
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_EQ(rec.opened, std::vector<QString>{dir.file("H_index.htm")});
}

TEST_F(MainWindow, HelpThatNoProgramCanShowSaysWhereTheDocumentIs) {
  write_All(dir.file("H_index.htm"), "<html></html>");
  rec.openSucceeds = false;  // no program for HTML
  click(mnu().cmd_HLP);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.contains(dir.file("H_index.htm")));
}

TEST_F(MainWindow, HelpOfAnInstallationIsFoundInItsShareFolder) {
  // bin/Kelmo and share/kelmo/H_index.htm of one prefix.
  ProgramDir prefix;
  QDir(prefix.dir.path()).mkpath("bin");
  QDir(prefix.dir.path()).mkpath("share/kelmo");
  write_All(prefix.file("share/kelmo/H_index.htm"), "<html></html>");
  set_App_Path(prefix.file("bin"));
  click(mnu().cmd_HLP);
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_EQ(rec.opened, std::vector<QString>{prefix.file("share/kelmo/H_index.htm")});
}

TEST_F(MainWindow, CloseWritesTheSettingsAndUnloadsTheOtherWindows) {
  FrmMnu& m = mnu();
  click(m.cmd_Input);
  click(m.cmd_disp);
  ASSERT_TRUE(in().isVisible());
  ASSERT_TRUE(frm_fig().isVisible());
  fil_Dxf = "/tmp/x y.dxf";
  m.close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(frm_Input.loaded());
  EXPECT_FALSE(frm_fig.loaded());
  EXPECT_EQ(read_All(fil_Ini), kHeader + "\r\n/tmp/x y.dxf\r\n");
}
