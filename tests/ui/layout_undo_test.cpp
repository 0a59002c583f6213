// Undo and redo of each kind of field on its own, in a layout of the same
// row count: the step puts back just that field and keeps an edit made since.
#include "ui/frm_Design/layout_undo.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/frm_Input/frm_Input.h"

using namespace kelmo;

namespace {

Layout two_Rows() {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "10", 0}, {"100", "0", "20", 0}};
  return l;
}

struct FieldCase {
  const char* name;
  std::function<void(Layout&)> change;
  std::function<QString(const Layout&)> read;
};

QString num(int v) { return QString::number(v); }

const FieldCase kFields[] = {
    {"x", [](Layout& l) { l.rows[1].x = "150"; }, [](const Layout& l) { return l.rows[1].x; }},
    {"y", [](Layout& l) { l.rows[1].y = "-40"; }, [](const Layout& l) { return l.rows[1].y; }},
    {"r", [](Layout& l) { l.rows[1].r = "25"; }, [](const Layout& l) { return l.rows[1].r; }},
    {"crossed flag", [](Layout& l) { l.rows[1].cross = 1; },
     [](const Layout& l) { return num(l.rows[1].cross); }},
    {"count", [](Layout& l) { l.count = "02"; }, [](const Layout& l) { return l.count; }},
    {"start reverse", [](Layout& l) { l.startReverse = 1; },
     [](const Layout& l) { return num(l.startReverse); }},
    {"design settings", [](Layout& l) { l.design.beltType = "GT2"; },
     [](const Layout& l) { return l.design.beltType; }},
    {"sizing settings", [](Layout& l) { l.design.smooth = {2}; },
     [](const Layout& l) { return num(static_cast<int>(l.design.smooth.size())); }},
};

}  // namespace

TEST(LayoutUndo, EachFieldGoesBackAndForthAloneKeepingAnEditSince) {
  for (const FieldCase& c : kFields) {
    SCOPED_TRACE(c.name);
    const Layout before = two_Rows();
    Layout after = before;
    c.change(after);
    ASSERT_NE(c.read(after), c.read(before));

    // An edit in the input window since the step: pulley 1's radius.
    Layout now = after;
    now.rows[0].r = "12";
    const Layout undone = merged_Layout(now, after, before);
    EXPECT_EQ(c.read(undone), c.read(before));
    EXPECT_EQ(undone.rows[0].r, "12");

    const Layout redone = merged_Layout(undone, before, after);
    EXPECT_EQ(c.read(redone), c.read(after));
    EXPECT_EQ(redone.rows[0].r, "12");
    EXPECT_EQ(layout_Json(redone), [&] {
      Layout want = after;
      want.rows[0].r = "12";
      return layout_Json(want);
    }());
  }
}

// Rows no longer the same in number: the step's layout comes back whole.
TEST(LayoutUndo, ADifferentRowCountPutsTheWholeLayoutBack) {
  const Layout before = two_Rows();
  Layout after = before;
  after.count = "3";
  after.rows.push_back({"60", "90", "5", 1});
  Layout now = after;
  now.rows[0].r = "12";
  EXPECT_EQ(layout_Json(merged_Layout(now, after, before)), layout_Json(before));
}

// In the window: layouts of the same row count opened one after another, each
// differing from the last in one field; Ctrl+Z takes each back in the input
// window, Ctrl+Y makes it again.
class LayoutUndoWindow : public UiTest {};

TEST_F(LayoutUndoWindow, OpeningLayoutsOfTheSameRowCountUndoesFieldByField) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  frm_Design().show();
  QCoreApplication::processEvents();
  const auto cross = [&] { return in().chk_Crs[1]->value(); };
  const auto rev = [&] { return in().chk_Rev->value(); };
  const auto x = [&] { return in().txt_X[1]->text(); };
  Layout l = two_Rows();
  const std::vector<std::function<void(Layout&)>> edits = {[](Layout& m) { m.rows[1].cross = 1; },
                                                           [](Layout& m) { m.startReverse = 1; },
                                                           [](Layout& m) { m.rows[1].x = "150"; }};
  std::vector<std::tuple<int, int, QString>> seen{{cross(), rev(), x()}};
  for (size_t i = 0; i < edits.size(); ++i) {
    edits[i](l);
    const QString file = dir.file(QStringLiteral("step%1.kelmo").arg(i));
    ASSERT_EQ(wrt_Layout(file, l), WriteError::None);
    frm_Design().open_File(file);
    QCoreApplication::processEvents();
    seen.emplace_back(cross(), rev(), x());
    ASSERT_NE(seen.back(), seen[seen.size() - 2]) << "step " << i + 1;
  }
  QWidget* view = design_Control<DriveView>("view");
  QApplication::setActiveWindow(&frm_Design());
  view->setFocus();
  for (size_t i = seen.size() - 1; i-- > 0;) {
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::make_tuple(cross(), rev(), x()), seen[i]) << "after undoing step " << i + 1;
  }
  for (size_t i = 1; i < seen.size(); ++i) {
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::make_tuple(cross(), rev(), x()), seen[i]) << "after redoing step " << i;
  }
  frm_Design().hide();
}
