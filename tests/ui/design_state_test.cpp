// What the design window keeps of a layout: opened and saved with no edit,
// a file keeps its bytes, whatever was open before it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "files/layout_file.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"

using namespace kelmo;

namespace {

class DesignState : public UiTest {
 protected:
  QByteArray bytes(const QString& file) {
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    return f.readAll();
  }
  QByteArray save_As(const QString& name) {
    files.answer = dir.file(name);
    frm_Design().cmd_Save_Click();
    QCoreApplication::processEvents();
    return bytes(files.answer);
  }
};

Layout timing_Fit() {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "30", 0}, {"200", "0", "30", 0}};
  l.design.beltType = "HTD 8M";
  l.design.byTeeth = true;
  l.design.teeth = 210;
  l.design.pulley = 2;
  l.design.drive.driver = 1;
  l.design.drive.rpm = "1450";
  l.design.drive.power = "3";
  l.design.drive.kind = "timing";
  l.design.drive.shares = {"", "100"};
  l.design.sizing.profile = "HTD 8M";
  l.design.smooth = {2};
  return l;
}

}  // namespace

TEST_F(DesignState, OpenedAndSavedWithoutAnEditAFileKeepsItsBytes) {
  Layout plain;
  plain.count = "2";
  plain.rows = {{"0", "0", "10", 0}, {"100", "0", "20", 1}};
  Layout three;
  three.count = "3";
  three.startReverse = 1;
  three.rows = {{"0", "0", "10", 0}, {"120", "0", "20", 0}, {"60", "90", "5", 1}};
  three.design.direction = "45";
  three.design.length = "420";
  const struct {
    const char* name;
    Layout layout;
  } layouts[] = {{"plain", plain}, {"timing fit", timing_Fit()}, {"three", three}};
  frm_Design().show();
  QCoreApplication::processEvents();
  // Each after each: nothing of the one before goes into the next.
  for (const auto& first : layouts) {
    for (const auto& then : layouts) {
      SCOPED_TRACE(std::string(first.name) + " then " + then.name);
      const QString a = dir.file("a.kelmo"), b = dir.file("b.kelmo");
      ASSERT_EQ(wrt_Layout(a, first.layout), WriteError::None);
      ASSERT_EQ(wrt_Layout(b, then.layout), WriteError::None);
      frm_Design().open_File(a);
      QCoreApplication::processEvents();
      frm_Design().open_File(b);
      QCoreApplication::processEvents();
      EXPECT_EQ(save_As("saved.kelmo").toStdString(), bytes(b).toStdString());
    }
  }
  // The example the program ships, after each of them.
  for (const auto& first : layouts) {
    SCOPED_TRACE(std::string(first.name) + " then the example");
    ASSERT_EQ(wrt_Layout(dir.file("a.kelmo"), first.layout), WriteError::None);
    frm_Design().open_File(dir.file("a.kelmo"));
    QCoreApplication::processEvents();
    frm_Design().open_File(QStringLiteral(KELMO_EXAMPLES "/drive.kelmo"));
    QCoreApplication::processEvents();
    EXPECT_EQ(save_As("saved.kelmo").toStdString(),
              bytes(QStringLiteral(KELMO_EXAMPLES "/drive.kelmo")).toStdString());
  }
  frm_Design().hide();
}

// After each step that changes the layout, the main window's result is the
// layout's own: what 計算 would show there now.
TEST_F(DesignState, EveryStepLeavesTheMainWindowsResultTrue) {
  Layout small;
  small.count = "2";
  small.rows = {{"0", "0", "10", 0}, {"100", "0", "20", 0}};
  Layout large = small;
  large.rows[1].x = "250";
  Layout crossed = large;
  crossed.rows[0].cross = 1;
  crossed.rows[1].cross = 1;
  ASSERT_EQ(wrt_Layout(dir.file("small.kelmo"), small), WriteError::None);
  ASSERT_EQ(wrt_Layout(dir.file("large.kelmo"), large), WriteError::None);
  ASSERT_EQ(wrt_Layout(dir.file("crossed.kelmo"), crossed), WriteError::None);
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  frm_Design().show();
  mnu().cmd_Cal_Click();
  QCoreApplication::processEvents();
  const auto undo = [] { frm_Design().findChild<QToolButton*>("cmd_Undo")->click(); };
  const auto redo = [] { frm_Design().findChild<QToolButton*>("cmd_Redo")->click(); };
  const struct {
    const char* name;
    std::function<void()> step;
  } steps[] = {
      {"open", [&] { frm_Design().open_File(dir.file("large.kelmo")); }},
      {"open crossed", [&] { frm_Design().open_File(dir.file("crossed.kelmo")); }},
      {"undo", undo},
      {"undo again", undo},
      {"redo", redo},
      {"open another", [&] { frm_Design().open_File(dir.file("small.kelmo")); }},
  };
  QStringList shown{mnu().txt_Res->text()};
  for (const auto& s : steps) {
    s.step();
    QCoreApplication::processEvents();
    const QString after = mnu().txt_Res->text();
    mnu().cmd_Cal_Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(after, mnu().txt_Res->text()) << s.name;
    shown << after;
  }
  // Each step changed the figure.
  for (int i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << i;
  frm_Design().hide();
}

// A belt of a whole tooth count: the quick buttons offer its neighbours.
TEST_F(DesignState, AWholeCountIsOfferedItsNeighbours) {
  Layout l;
  l.count = "2";
  // Two equal pulleys 150 apart, radius 50 / π: 2 × 150 + 100 = 400 mm, 200 GT2 teeth.
  l.rows = {{"0", "0", "15.915494309189533", 0}, {"150", "0", "15.915494309189533", 0}};
  l.design.beltType = "GT2";
  ASSERT_EQ(wrt_Layout(dir.file("whole.kelmo"), l), WriteError::None);
  frm_Design().show();
  frm_Design().open_File(dir.file("whole.kelmo"));
  QCoreApplication::processEvents();
  EXPECT_EQ(frm_Design().findChild<QPushButton*>("cmd_Below")->text(), QStringLiteral("199歯"));
  EXPECT_EQ(frm_Design().findChild<QPushButton*>("cmd_Above")->text(), QStringLiteral("201歯"));
  frm_Design().hide();
}

// The title names the layout file and marks changes not saved.
TEST_F(DesignState, TheTitleNamesTheFileAndMarksChanges) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  frm_Design().show();
  QCoreApplication::processEvents();
  EXPECT_EQ(frm_Design().windowTitle(), QStringLiteral("ベルト設計"));
  ASSERT_EQ(wrt_Layout(dir.file("drive.kelmo"), timing_Fit()), WriteError::None);
  frm_Design().open_File(dir.file("drive.kelmo"));
  QCoreApplication::processEvents();
  EXPECT_EQ(frm_Design().windowTitle(), QStringLiteral("drive.kelmo - ベルト設計"));
  set_Text(in().txt_X[1], "210");
  frm_Design().ref_Design();
  EXPECT_EQ(frm_Design().windowTitle(), QStringLiteral("*drive.kelmo - ベルト設計"));
  save_As("other.kelmo");
  EXPECT_EQ(frm_Design().windowTitle(), QStringLiteral("other.kelmo - ベルト設計"));
  set_Text(in().txt_X[1], "200");
  frm_Design().ref_Design();
  EXPECT_EQ(frm_Design().windowTitle(), QStringLiteral("*other.kelmo - ベルト設計"));
  frm_Design().hide();
}
