// The main of the widget tests: one offscreen application for all of them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/mod_Main.h"
#include "random/random_search.h"
#include "support/quiet_offscreen.h"

using namespace kelmo;

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  quiet_Offscreen();
  // The user's configuration (the recent layouts) and state of the tests' own.
  const QTemporaryDir config, state;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
  // Data of the tests' own too: a Kelmo installed on the machine (its help
  // file) changes nothing.
  const QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
  qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
  QApplication app(argc, argv);
  init_Platform();
  // One worker: a long random run stays long enough for the tests to watch it.
  set_Rnd_Workers(1);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
