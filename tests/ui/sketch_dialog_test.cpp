// The design window's 開く on a DXF sketch: the dialog that shows the layer,
// the circles and the belt's order, and the rows it types as one step.
#include "ui/sketch_dialog/sketch_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include "app/design_entry.h"
#include "support/design_controls.h"
#include "support/ui_fixture.h"

using namespace kelmo;

namespace {

QString sketch(const char* name) { return QStringLiteral(KELMO_TESTS_DIR "/files/dxf/") + name; }

class SketchOpen : public UiTest {
 protected:
  FrmDesign& des() { return frm_Design(); }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  void open_Two() {
    enter({{"0", "0", "10"}, {"100", "0", "20"}});
    open_Design();
    settle();
    // The dialog is modal to the design window: the test answers it itself.
    watchdog.suspend();
  }
  SketchDialog* dialog() { return des().findChild<SketchDialog*>("dlg_Sketch"); }
  template <class W>
  W* control(const char* name) {
    SketchDialog* d = dialog();
    W* w = d ? d->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    if (!w) ADD_FAILURE() << "no control " << name << " in the sketch dialog";
    return w;
  }
  QString cell(int row, int column) {
    const QTableWidgetItem* item = control<QTableWidget>("grd_Sketch_Order")->item(row, column);
    return item ? item->text() : QString();
  }
  std::vector<QString> row(int i) {
    return {in().txt_X[i]->text(), in().txt_Y[i]->text(), in().txt_R[i]->text()};
  }
};

}  // namespace

TEST_F(SketchOpen, OpenTakesADxfTheOrderChangedAndACrossingMarkedAsOneStep) {
  open_Two();
  files.answer = sketch("ezdxf_r12.dxf");
  des().cmd_Open_Click();
  settle();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(dialog()->isVisible());
  EXPECT_TRUE(files.requests.back().filters.join(' ').contains("DXF ファイル (*.[Dd][Xx][Ff])"));
  auto* layers = control<QComboBox>("cmb_Sketch_Layer");
  ASSERT_EQ(layers->count(), 3);
  EXPECT_EQ(layers->itemText(1), "PULLEYS");
  EXPECT_EQ(layers->currentIndex(), 0);
  auto* grid = control<QTableWidget>("grd_Sketch_Order");
  EXPECT_EQ(grid->rowCount(), 4);
  layers->setCurrentIndex(1);
  dialog()->choose_Layer(1);
  settle();
  ASSERT_EQ(grid->rowCount(), 3);
  // Around the hull: 1, 3, 2 of the file.
  EXPECT_EQ(cell(1, 0), "200");
  EXPECT_TRUE(control<QLabel>("lbl_Sketch_Found")->text().contains("LINE 2"));
  // The user moves the last pulley up and marks the first segment crossed.
  grid->setCurrentCell(2, 0);
  control<QPushButton>("cmd_Sketch_Up")->click();
  grid->item(0, 3)->setCheckState(Qt::Checked);
  settle();
  EXPECT_EQ(cell(1, 0), "0");
  EXPECT_EQ(cell(1, 1), "150");
  control<QPushButton>("cmd_Sketch_Apply")->click();
  settle();
  EXPECT_EQ(dialog(), nullptr);
  ASSERT_EQ(in().rowsPresent(), 3);
  EXPECT_EQ(row(0), (std::vector<QString>{"0", "0", "30"}));
  EXPECT_EQ(row(1), (std::vector<QString>{"0", "150", "25"}));
  EXPECT_EQ(row(2), (std::vector<QString>{"200", "20", "40"}));
  EXPECT_EQ(in().chk_Crs[0]->value(), 1);
  EXPECT_EQ(in().chk_Crs[1]->value(), 0);
  EXPECT_EQ(in().chk_Rev->value(), 0);
  EXPECT_TRUE(rec.shown.empty());

  // One step back gives the two pulleys again.
  QApplication::setActiveWindow(&des());
  design_Control<QWidget>("view")->setFocus();
  QTest::keyClick(design_Control<QWidget>("view"), Qt::Key_Z, Qt::ControlModifier);
  settle();
  EXPECT_EQ(in().rowsPresent(), 2);
  EXPECT_EQ(in().txt_X[1]->text(), "100");
}

TEST_F(SketchOpen, ARefusalIsShownAndNothingApplies) {
  open_Two();
  des().open_File(sketch("librecad_2007.dxf"));
  settle();
  ASSERT_NE(dialog(), nullptr);
  // Every layer together draws one circle twice: the dialog starts on the layer that works.
  auto* layers = control<QComboBox>("cmb_Sketch_Layer");
  EXPECT_EQ(layers->currentText(), QStringLiteral("プーリ"));
  EXPECT_TRUE(control<QPushButton>("cmd_Sketch_Apply")->isEnabled());
  layers->setCurrentIndex(0);
  dialog()->choose_Layer(0);
  EXPECT_TRUE(control<QLabel>("lbl_Sketch_Problem")->text().contains("同じ円"));
  EXPECT_FALSE(control<QPushButton>("cmd_Sketch_Apply")->isEnabled());
  control<QPushButton>("cmd_Sketch_Cancel")->click();
  settle();
  EXPECT_EQ(in().rowsPresent(), 2);

  // A file that cannot be read is told as 開く tells it, with no dialog.
  const QString binary = dir.file("binary.dxf");
  write_All(binary, QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22));
  des().open_File(binary);
  settle();
  EXPECT_EQ(dialog(), nullptr);
  ASSERT_EQ(rec.shown.size(), 1U);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.contains("バイナリ形式"));
  EXPECT_EQ(rec.beeps, 1);
}

// A DXF dropped on a window and Kelmo FILE.dxf open the same dialog.
TEST_F(SketchOpen, ADroppedSketchAndTheCommandLineOpenTheDialog) {
  open_Two();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(sketch("ezdxf_r2010_inches.dxf"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mnu().txt_Res, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mnu().txt_Res, &drop);
  settle();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(cell(0, 2), "25.4");
  control<QPushButton>("cmd_Sketch_Apply")->click();
  settle();
  EXPECT_EQ(in().txt_X[1]->text(), "127");
  open_Layout_File(sketch("ezdxf_blocks_metres.dxf"));
  settle();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(control<QComboBox>("cmb_Sketch_Layer")->count(), 3);
  control<QPushButton>("cmd_Sketch_Cancel")->click();
  settle();
}

TEST_F(SketchOpen, EveryControlHasAJapaneseName) {
  open_Two();
  des().open_File(sketch("ezdxf_r12.dxf"));
  settle();
  ASSERT_NE(dialog(), nullptr);
  for (const char* name :
       {"cmb_Sketch_Layer", "grd_Sketch_Order", "pic_Sketch_Order", "lbl_Sketch_Found",
        "cmd_Sketch_Up", "cmd_Sketch_Down", "cmd_Sketch_Hull", "cmd_Sketch_File",
        "cmd_Sketch_Apply", "cmd_Sketch_Cancel"}) {
    QWidget* w = control<QWidget>(name);
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    const QString text = a->text(QAccessible::Name);
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x2000; }))
        << name << " " << text.toStdString();
  }
  control<QPushButton>("cmd_Sketch_Cancel")->click();
  settle();
}
