// The design window from the keyboard alone.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTest>

#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/drive_view.h"

using namespace kelmo;

namespace {

class DesignKeys : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    enter({{"0", "0", "10"}, {"100", "0", "20"}});
    frm_Design().show();
    QApplication::setActiveWindow(&frm_Design());
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    frm_Design().hide();
    UiTest::TearDown();
  }
  static void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to ? to : &frm_Design(), static_cast<Qt::Key>(key), mods);
    QCoreApplication::processEvents();
  }
  // The control that has the focus, by its name or its nearest named parent's.
  static QString focused() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
      if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
        return w->objectName();
      }
      if (w->objectName() == QLatin1String("qt_tabwidget_tabbar")) return w->objectName();
    }
    return {};
  }
};

}  // namespace

// Tab goes once round: the top row, the picture, the tab bar, the tab shown,
// the last row, and back to the top row; Shift+Tab the other way.
TEST_F(DesignKeys, OneTabCycleThroughTheTopRowThePictureAndTheTabShown) {
  design_Control<QTabWidget>("tabs")->setCurrentIndex(0);
  design_Control<QWidget>("cmb_Type")->setFocus();
  QCoreApplication::processEvents();
  QStringList seen{focused()};
  for (int i = 0; i < 40 && (seen.size() == 1 || seen.back() != seen.front()); ++i) {
    press(Qt::Key_Tab);
    seen << focused();
  }
  ASSERT_EQ(seen.back(), "cmb_Type") << seen.join(' ').toStdString();
  // (The pitch box shows for a typed pitch only; 最近, undo and redo wait
  // disabled for something to offer.)
  for (const char* name : {"cmd_Open", "cmd_Save", "view", "cmd_Fit", "qt_tabwidget_tabbar",
                           "grd_Pul", "grd_Seg", "cmd_Close"}) {
    EXPECT_TRUE(seen.contains(QLatin1String(name))) << name << ": " << seen.join(' ').toStdString();
  }
  EXPECT_LT(seen.indexOf("cmd_Save"), seen.indexOf("view"));
  EXPECT_LT(seen.indexOf("view"), seen.indexOf("grd_Pul"));
  // The controls of the tabs not shown are passed over.
  EXPECT_FALSE(seen.contains("cmb_Move"));
  QStringList back{focused()};
  for (int i = 0; i + 1 < seen.size(); ++i) {
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    back << focused();
  }
  std::reverse(back.begin(), back.end());
  EXPECT_EQ(back, seen);
}

// Once the picture has the focus by Tab, its keys work: + zooms in, F fits.
TEST_F(DesignKeys, ThePictureTakesItsKeysOnceTabbedTo) {
  auto* view = design_Control<DriveView>("view");
  design_Control<QWidget>("cmd_Save")->setFocus();
  for (int i = 0; i < 5 && QApplication::focusWidget() != view; ++i) press(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), view);
  const PictureMap fitted = view->map();
  press(Qt::Key_Plus);
  EXPECT_NE(view->map().s, fitted.s);
  press(Qt::Key_F);
  EXPECT_DOUBLE_EQ(view->map().s, fitted.s);
  EXPECT_DOUBLE_EQ(view->map().offX, fitted.offX);
}

// Ctrl+Tab and Ctrl+PgDn go to the next tab, Ctrl+Shift+Tab and Ctrl+PgUp
// to the one before, round at the ends, wherever the focus is; Ctrl+W closes.
TEST_F(DesignKeys, TheTabsChangeAndTheWindowClosesFromTheKeyboard) {
  auto* tabs = design_Control<QTabWidget>("tabs");
  const int n = tabs->count();
  tabs->setCurrentIndex(0);
  design_Control<QWidget>("grd_Pul")->setFocus();
  press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 1);
  press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 2);
  press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(tabs->currentIndex(), 1);
  press(Qt::Key_PageUp, Qt::ControlModifier);
  press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), n - 1);
  design_Control<QWidget>("view")->setFocus();
  press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(tabs->currentIndex(), 0);
  press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_FALSE(frm_Design().isVisible());
}
