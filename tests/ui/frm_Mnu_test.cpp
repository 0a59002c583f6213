#include <sys/stat.h>

#include <QCloseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <optional>

#include "app/mod_Main.h"
#include "files/settings.h"
#include "support/ui_fixture.h"
#include "ui/frm_fig/frm_fig.h"
#include "ui/platform/opener.h"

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

// The box words the check's findings through the message table: in Japanese
// they are msg_Chk byte for byte, the tenth pulley's two digits included.
TEST_F(MainWindow, TheClashBoxIsTheChecksTextByteForByte) {
  std::vector<MemRow> rows;
  for (int k = 0; k < 9; ++k) rows.push_back({std::to_string(100 * k), "0", "10"});
  rows.push_back({"0", "0", "5"});
  enter(rows);
  click(mnu().cmd_Cal);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].second.toStdString(), msg_Chk);
  EXPECT_EQ(msg_Chk,
            "円１０ は 円１ に含まれています。\r\n円１０ と 円１ は接触しています。\r\n"
            "円１ と 円１０ は接触しています。\r\n");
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

namespace {

// A stand-in for the desktop's opener on PATH: it ends with `status`.
struct FakeOpener {
  QTemporaryDir bin;
  QByteArray path = qgetenv("PATH");
  explicit FakeOpener(std::optional<int> status) {
    if (status) {
      const QString script = bin.filePath("xdg-open");
      write_All(script, "#!/bin/sh\nexit " + QByteArray::number(*status) + "\n");
      QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin.path()));
  }
  ~FakeOpener() { qputenv("PATH", path); }
};

void wait_For_Openers() {
  for (int i = 0; i < 2000 && !qApp->findChildren<QProcess*>().isEmpty(); ++i) QTest::qWait(10);
}

}  // namespace

// The help is handed to the desktop's opener without waiting for it; when
// it ends without showing the document (no browser: xdg-open exits 3), or
// there is none, the box for a help that no program shows says so.
TEST_F(MainWindow, HelpThatTheOpenerCannotShowIsTold) {
  write_All(dir.file("H_index.htm"), "<html></html>");
  seams().openDocument = open_With_Desktop;
  const struct {
    const char* name;
    std::optional<int> status;
    bool told;
  } cases[] = {{"no method available", 3, true}, {"shown", 0, false}, {"no opener", {}, true}};
  for (const auto& c : cases) {
    FakeOpener opener(c.status);
    rec.shown.clear();
    click(mnu().cmd_HLP);
    wait_For_Openers();
    ASSERT_TRUE(qApp->findChildren<QProcess*>().isEmpty()) << c.name;
    ASSERT_EQ(rec.shown.size(), c.told ? 1u : 0u) << c.name;
    if (!c.told) continue;
    EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
    EXPECT_TRUE(rec.shown[0].second.startsWith(QStringLiteral("ヘルプを開けませんでした。")));
    EXPECT_TRUE(rec.shown[0].second.contains(dir.file("H_index.htm")));
  }
}

// F1 asks for the help in the main window and in the others, as ヘルプ does.
TEST_F(MainWindow, F1OpensTheHelp) {
  write_All(dir.file("H_index.htm"), "<html></html>");
  click(mnu().cmd_Input);
  for (QWidget* w : {static_cast<QWidget*>(&mnu()), static_cast<QWidget*>(&in())}) {
    rec.opened.clear();
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_F1);
    EXPECT_EQ(rec.opened, std::vector<QString>{dir.file("H_index.htm")})
        << w->objectName().toStdString();
  }
  EXPECT_TRUE(rec.shown.empty());
}

// A settings file that cannot be written (a named pipe): an ordinary close
// says so in a box; the end asked from outside (a signal, a logout) never
// waits for a click and says it on standard error.
TEST_F(MainWindow, AnEndFromOutsideNeverWaitsForAClick) {
  for (const bool outside : {false, true}) {
    const QString fifo = dir.file(outside ? "outside.ini" : "ordinary.ini");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    fil_Ini = fifo;
    mnu();
    rec.shown.clear();
    testing::internal::CaptureStderr();
    if (outside) {
      close_From_Outside();
    } else {
      mnu().close();
    }
    QCoreApplication::processEvents();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(frm_Mnu.loaded()) << outside;
    EXPECT_EQ(rec.shown.size(), outside ? 0u : 1u);
    EXPECT_EQ(err.find(fifo.toStdString()) != std::string::npos, outside) << err;
    unload_All();
  }
  set_Unattended(false);
}
