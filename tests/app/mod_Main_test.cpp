#include "app/mod_Main.h"

#include <sys/stat.h>

#include <QElapsedTimer>
#include <QScreen>
#include <QTemporaryDir>
#include <csignal>

#include "support/ui_fixture.h"

namespace {
const QByteArray kHeader(
    "\x5b\x44\x58\x46\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f\x5d");
}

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

TEST_F(Start, AFileSizeLimitCannotEndTheProgram) {
  ASSERT_TRUE(Main());
  struct sigaction now = {};
  sigaction(SIGXFSZ, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
}

namespace {
// Lets events run until the main window is gone, or a second has passed.
bool wait_Unloaded() {
  QElapsedTimer t;
  t.start();
  while (frm_Mnu.loaded() && t.elapsed() < 1000) QTest::qWait(10);
  return !frm_Mnu.loaded();
}
}  // namespace

TEST_F(Start, TerminateHangupAndInterruptCloseAsTheCloseBoxDoes) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    ASSERT_TRUE(Main());
    watch_Outside_Quit();
    in().show();  // the input window loaded as well
    fil_Dxf = dir.file(QStringLiteral("chosen %1.dxf").arg(sig));
    raise(sig);
    ASSERT_TRUE(wait_Unloaded()) << sig;
    EXPECT_FALSE(frm_Input.loaded());
    EXPECT_EQ(read_All(fil_Ini), kHeader + "\r\n" + fil_Dxf.toUtf8() + "\r\n") << sig;
    instance_Lock.reset();
  }
}

TEST_F(Start, AnOpenMessageBoxIsClosedBeforeTheWindows) {
  ASSERT_TRUE(Main());
  watch_Outside_Quit();
  install_Platform();  // a real modal box this time
  bool returned = false, leftOpen = false;
  watchdog.suspend();  // this box is expected: the signal must close it
  QTimer::singleShot(0, [] { raise(SIGTERM); });
  QTimer::singleShot(5000, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      leftOpen = true;
      modal->close();
    }
  });
  msg_Box(MsgKind::Plain, QStringLiteral("開いたままの箱"));
  returned = true;
  watchdog.resume();
  rec.install();
  EXPECT_TRUE(returned);
  EXPECT_FALSE(leftOpen);
  ASSERT_TRUE(wait_Unloaded());
  EXPECT_TRUE(read_All(fil_Ini).startsWith(kHeader));
}

TEST_F(Start, AReadOnlyProgramFolderKeepsTheSettingsInTheUsersFolders) {
  QTemporaryDir home;
  const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  chmod(dir.dir.path().toLocal8Bit().constData(), 0555);
  for (const bool documents : {false, true}) {
    if (documents) QDir(home.path()).mkdir("Documents");
    QFile::remove(home.path() + "/.config/Kelmo/Kelmo.ini");  // a first start each time
    fil_Ini.clear();
    ASSERT_TRUE(Main());
    EXPECT_EQ(fil_Ini, home.path() + "/.config/Kelmo/Kelmo.ini");
    EXPECT_EQ(fil_Dxf, home.path() + (documents ? "/Documents/Kelmo.dxf" : "/Kelmo.dxf"));
    click(mnu().cmd_About);
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_TRUE(rec.shown[0].second.contains(fil_Ini));  // the folder actually used
    rec.shown.clear();
    mnu().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rec.shown.empty());
    EXPECT_EQ(read_All(fil_Ini), kHeader + "\r\n" + fil_Dxf.toUtf8() + "\r\n");
    EXPECT_TRUE(
        QDir(dir.dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    instance_Lock.reset();
  }
  chmod(dir.dir.path().toLocal8Bit().constData(), 0755);
  qputenv("HOME", savedHome);
  if (savedConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", savedConfig);
  }
}

// A settings file beside a read-only program gives the path until the user
// has one of their own; it is never written.
TEST_F(Start, ASettingsFileBesideAReadOnlyProgramIsReadFirst) {
  QTemporaryDir home;
  const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  const QByteArray beside = kHeader + "\r\n/carried/along.dxf\r\n";
  write_All(dir.file("Kelmo.ini"), beside);
  chmod(dir.dir.path().toLocal8Bit().constData(), 0555);
  const QString user = home.path() + "/.config/Kelmo/Kelmo.ini";
  for (const char* round : {"first start: the file beside", "then the user's own"}) {
    fil_Ini.clear();
    ASSERT_TRUE(Main()) << round;
    EXPECT_EQ(fil_Ini, user) << round;
    EXPECT_EQ(fil_Dxf, "/carried/along.dxf") << round;
    EXPECT_TRUE(rec.shown.empty()) << round;
    if (std::string(round).starts_with("then")) fil_Dxf = "/changed.dxf";
    mnu().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instance_Lock.reset();
  }
  EXPECT_EQ(read_All(user), kHeader + "\r\n/changed.dxf\r\n");
  EXPECT_EQ(read_All(dir.file("Kelmo.ini")), beside);
  chmod(dir.dir.path().toLocal8Bit().constData(), 0755);
  qputenv("HOME", savedHome);
  if (savedConfig.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", savedConfig);
  }
}

TEST_F(Start, AWritableProgramFolderKeepsEverythingBesideTheProgram) {
  ASSERT_TRUE(Main());
  EXPECT_EQ(fil_Ini, dir.file("Kelmo.ini"));
  EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
  click(mnu().cmd_About);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_FALSE(rec.shown[0].second.contains(QStringLiteral("設定ファイル")));
}
