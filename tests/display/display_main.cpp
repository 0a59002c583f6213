// The tests on a real X server with a window manager: what the offscreen
// platform cannot show (frames, real screens, the window manager's close).
// The test command starts the display and names it in KELMO_DISPLAY.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include "app/mod_Main.h"

using namespace kelmo;

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // no display needed to list
  // KELMO_USE_DISPLAY names another of the test command's displays.
  const QByteArray other = qgetenv("KELMO_USE_DISPLAY");
  const QByteArray display =
      qgetenv(!other.isEmpty()                                       ? other.constData()
              : qEnvironmentVariableIsSet("KELMO_USE_SMALL_DISPLAY") ? "KELMO_SMALL_DISPLAY"
                                                                     : "KELMO_DISPLAY");
  if (display.isEmpty()) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // every test skips itself
  } else {
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
  // The user's configuration (the recent layouts) and state of the tests' own.
  const QTemporaryDir config, state;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  QApplication app(argc, argv);
  init_Platform();
  // KELMO_TEST_LANGUAGE=en: the windows under the English translation, as a
  // user who chose English sees them.
  QTranslator english;
  if (qgetenv("KELMO_TEST_LANGUAGE") == "en") {
    if (!english.load(QStringLiteral(KELMO_EN_QM))) return 1;
    QCoreApplication::installTranslator(&english);
  }
  return RUN_ALL_TESTS();
}
