#pragma once
// A real display: windows mapped by the window manager, waited for by event.
#include <QGuiApplication>
#include <QWidget>

#include "app/mod_Main.h"
#include "support/ui_fixture.h"

namespace kelmo {

class DisplayTest : public UiTest {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
      GTEST_SKIP() << "no X display (KELMO_DISPLAY)";
    }
    UiTest::SetUp();
  }
  void TearDown() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    UiTest::TearDown();
    instance_Lock.reset();
  }
};

// Sends the window manager's close request (WM_DELETE_WINDOW) to a window
// through the X server, as a click on its close box does.
void send_Close_Box(const QWidget& window);

// Lets events run until `done` holds or `ms` have passed; whether it held.
bool wait_For(const std::function<bool()>& done, int ms);

}  // namespace kelmo
