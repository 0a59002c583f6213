#include "app/mod_Main.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <csignal>

#include "files/layout_file.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/frm_Design.h"

using namespace kelmo;

namespace {
const QByteArray kHeader(
    "\x5b\x44\x58\x46\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f\x5d");
}

// A home folder of the test's own (HOME and XDG_CONFIG_HOME), given back
// at the end.
struct UserHome {
  QTemporaryDir home;
  QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
  UserHome() {
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  }
  ~UserHome() {
    qputenv("HOME", savedHome);
    if (savedConfig.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", savedConfig);
    }
  }
  UserHome(const UserHome&) = delete;
  UserHome& operator=(const UserHome&) = delete;
};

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

// A layout file that a kill left cut at a write in place (another hard
// link to it): the start that opens it puts the old content back, says so
// and shows the layout.
TEST_F(Start, AFileAKillLeftCutIsPutBackAndToldWhenOpened) {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "10", 0}, {"120", "0", "20", 0}};
  const QString file = dir.file("drive.kelmo");
  ASSERT_EQ(wrt_Layout(file, l), WriteError::None);
  ASSERT_EQ(link(file.toLocal8Bit().constData(), dir.file("other").toLocal8Bit().constData()), 0);
  const pid_t child = fork();
  if (child == 0) {
    setenv("KELMO_TEST_KILL_AFTER_TRUNCATE", "1", 1);
    l.rows[1].x = "999";
    wrt_Layout(file, l);
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(QFileInfo(file).size(), 0);
  ASSERT_TRUE(Main(file));
  for (int i = 0; i < 100 && in().txt_X[1]->text() != "120"; ++i) QTest::qWait(10);
  EXPECT_EQ(in().txt_X[1]->text(), "120");
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("書き込む前の内容に戻しました")));
  EXPECT_TRUE(rec.shown[0].second.contains(file)) << rec.shown[0].second.toStdString();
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

// A copy installed into a prefix (bin/ beside share/kelmo/) keeps its
// settings and drawing in the user's folders even where it could write its
// own folder, as root can; a copy in a folder of its own keeps them beside it.
TEST_F(Start, AnInstalledCopyNeverWritesBesideItselfAndAFolderOfItsOwnDoes) {
  const UserHome user;
  const QString prefix = dir.dir.path();
  ASSERT_TRUE(QDir(prefix).mkpath("bin"));
  for (const bool installed : {true, false}) {
    ASSERT_TRUE(installed ? QDir(prefix).mkpath("share/kelmo")
                          : QDir(prefix + "/share").removeRecursively());
    set_App_Path(prefix + "/bin");
    ASSERT_TRUE(app_Path_Writable());
    fil_Ini.clear();
    ASSERT_TRUE(Main());
    const QString kept = installed ? user.home.path() + "/.config/Kelmo" : prefix + "/bin";
    EXPECT_EQ(fil_Ini, kept + "/Kelmo.ini") << installed;
    EXPECT_EQ(fil_Dxf, (installed ? user.home.path() : prefix + "/bin") + "/Kelmo.dxf");
    mnu().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(is_File(kept + "/Kelmo.ini"));
    EXPECT_EQ(QDir(prefix + "/bin").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              installed);
    QFile::remove(kept + "/Kelmo.ini");
    instance_Lock.reset();
  }
  set_App_Path(prefix);
}

TEST_F(Start, AReadOnlyProgramFolderKeepsTheSettingsInTheUsersFolders) {
  const UserHome user;
  const QTemporaryDir& home = user.home;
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
}

// A settings file beside a read-only program gives the path until the user
// has one of their own; it is never written.
TEST_F(Start, ASettingsFileBesideAReadOnlyProgramIsReadFirst) {
  const UserHome user;
  const QTemporaryDir& home = user.home;
  const QByteArray beside = kHeader + "\r\n/carried/along.dxf\r\n";
  write_All(dir.file("Kelmo.ini"), beside);
  chmod(dir.dir.path().toLocal8Bit().constData(), 0555);
  const QString users = home.path() + "/.config/Kelmo/Kelmo.ini";
  for (const char* round : {"first start: the file beside", "then the user's own"}) {
    fil_Ini.clear();
    ASSERT_TRUE(Main()) << round;
    EXPECT_EQ(fil_Ini, users) << round;
    EXPECT_EQ(fil_Dxf, "/carried/along.dxf") << round;
    EXPECT_TRUE(rec.shown.empty()) << round;
    if (std::string(round).starts_with("then")) fil_Dxf = "/changed.dxf";
    mnu().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    instance_Lock.reset();
  }
  EXPECT_EQ(read_All(users), kHeader + "\r\n/changed.dxf\r\n");
  EXPECT_EQ(read_All(dir.file("Kelmo.ini")), beside);
  chmod(dir.dir.path().toLocal8Bit().constData(), 0755);
}

TEST_F(Start, AWritableProgramFolderKeepsEverythingBesideTheProgram) {
  ASSERT_TRUE(Main());
  EXPECT_EQ(fil_Ini, dir.file("Kelmo.ini"));
  EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
  click(mnu().cmd_About);
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_FALSE(rec.shown[0].second.contains(QStringLiteral("設定ファイル")));
}

// A file named at the start opens once the main window shows; started again
// with a file while this copy runs, the program hands it over and ends.
TEST_F(Start, AFileAtTheStartOpensAndASecondStartHandsItsFileOver) {
  Layout first;
  first.count = "2";
  first.rows = {{"0", "0", "10", 0}, {"100", "0", "20", 0}};
  Layout second = first;
  second.rows[1].x = "150";
  ASSERT_EQ(wrt_Layout(dir.file("first.kelmo"), first), WriteError::None);
  ASSERT_EQ(wrt_Layout(dir.file("second.kelmo"), second), WriteError::None);
  ASSERT_TRUE(Main(dir.file("first.kelmo")));
  QCoreApplication::processEvents();
  EXPECT_TRUE(frm_Design.loaded() && frm_Design().isVisible());
  EXPECT_EQ(in().txt_X[1]->text(), "100");

  // The real program, started beside this copy (the same program folder).
  ASSERT_TRUE(QFile::copy(QStringLiteral(KELMO_PROGRAM), dir.file("Kelmo")));
  QProcess other;
  other.setWorkingDirectory(dir.dir.path());
  other.start(dir.file("Kelmo"), {QStringLiteral("second.kelmo")});
  ASSERT_TRUE(other.waitForStarted());
  QElapsedTimer t;
  t.start();
  while (other.state() != QProcess::NotRunning && t.elapsed() < 20000) QTest::qWait(10);
  ASSERT_EQ(other.state(), QProcess::NotRunning);
  EXPECT_EQ(other.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
  for (int i = 0; i < 100 && in().txt_X[1]->text() != "150"; ++i) QTest::qWait(10);
  EXPECT_EQ(in().txt_X[1]->text(), "150");
  EXPECT_TRUE(rec.shown.empty());
}

// --help and --version answer on the terminal, with no display at all.
TEST(CommandLine, HelpAndVersionNeedNoWindow) {
  for (const char* option : {"--help", "--version"}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELMO_PROGRAM), {QString::fromLatin1(option)});
    ASSERT_TRUE(p.waitForFinished(20000)) << option;
    EXPECT_EQ(p.exitCode(), 0) << option << p.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains(std::string(option) == "--help" ? "[FILE]" : "Kelmo 1.")) << option;
  }
}

// The toolkit's own options (-platform, -session after a logout) are the
// toolkit's: only what is left is Kelmo's to judge.
TEST(CommandLine, TheToolkitsOptionsAreTakenFirst) {
  QProcess p;
  p.start(QStringLiteral(KELMO_PROGRAM), {"-platform", "offscreen", "--bogus"});
  ASSERT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 2);
  const QString err = QString::fromLocal8Bit(p.readAllStandardError());
  EXPECT_TRUE(err.contains("'bogus'")) << err.toStdString();
  EXPECT_FALSE(err.contains("'platform'")) << err.toStdString();
}

// Without a display, or with one that cannot be reached, Kelmo says so and
// ends with status 2, not with the toolkit's abort.
TEST(CommandLine, NoDisplayIsToldWithStatusTwo) {
  const struct {
    const char* name;
    const char* display;  // nothing: none named
  } cases[] = {{"none named", nullptr}, {"none there", ":64999"}};
  for (const auto& c : cases) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    if (c.display) env.insert("DISPLAY", c.display);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELMO_PROGRAM), QStringList{});
    ASSERT_TRUE(p.waitForFinished(20000)) << c.name;
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << c.name;
    EXPECT_EQ(p.exitCode(), 2) << c.name;
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.contains("no display was found")) << c.name << err.toStdString();
    EXPECT_FALSE(err.contains("Reinstalling")) << c.name << err.toStdString();
  }
}
