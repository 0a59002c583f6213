// The design window's open-belt panel driven as a user drives it.
#include <QCheckBox>
#include <QFile>
#include <QTableWidget>

#include "app/design_entry.h"
#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/frm_Design/frm_Design.h"

using namespace kelmo;

class OpenPanelTest : public UiTest {
 protected:
  // A motor pulley and an idler of radius 10, 500 apart.
  void open_Axis() {
    enter({{"0", "0", "10"}, {"500", "0", "10"}});
    open_Design();
    design_Control<QCheckBox>("chk_Open")->setChecked(true);
    type(design_Control<QLineEdit>("txt_Ends"), "100,10,120,10");
    QCoreApplication::processEvents();
  }
};

TEST_F(OpenPanelTest, EveryControlIsNamedForScreenReaders) {
  open_Axis();
  for (const char* name :
       {"chk_Open", "txt_Ends", "txt_Allowance", "txt_Travel", "txt_From", "txt_To", "txt_Step",
        "cmb_Open_Driver", "cmb_Open_Profile", "txt_Open_Width", "txt_Open_Mass",
        "txt_Open_Tension", "grd_Open_Pulleys", "grd_Open_Sweep", "plt_Open"}) {
    QWidget* w = design_Control<QWidget>(name);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
  }
}

// The belt drawn from A to B, the carriage and its travel marked, the sweep
// in the table; the layout file keeps the axis.
TEST_F(OpenPanelTest, TheAxisAlongItsTravelAndTheFileKeepsIt) {
  open_Axis();
  const QString text = design_Control<Label>("lbl_Open")->text();
  EXPECT_TRUE(text.contains(QStringLiteral("長さ（端から端） 1042.832"))) << text.toStdString();
  const ViewMarks& marks = design_Control<DriveView>("view")->marks();
  ASSERT_TRUE(marks.carriage.has_value());
  EXPECT_EQ(marks.carriage->first, (Point2{100, 10}));
  type(design_Control<QLineEdit>("txt_Travel"), "1,0");
  type(design_Control<QLineEdit>("txt_To"), "200");
  type(design_Control<QLineEdit>("txt_Step"), "100");
  auto* profile = design_Control<QComboBox>("cmb_Open_Profile");
  profile->setCurrentIndex(profile->findData(QStringLiteral("GT2")));
  type(design_Control<QLineEdit>("txt_Open_Width"), "6");
  type(design_Control<QLineEdit>("txt_Open_Mass"), "0.5");
  QCoreApplication::processEvents();
  auto* sweep = design_Control<QTableWidget>("grd_Open_Sweep");
  ASSERT_EQ(sweep->rowCount(), 3);
  // 9000 / 100 + 9000 / (880 + 10 pi) at position 0.
  EXPECT_EQ(sweep->item(0, 1)->text(), QStringLiteral("99.875"));
  EXPECT_EQ(design_Control<DriveView>("view")->marks().clampTravel.size(), 2u);
  EXPECT_TRUE(design_Control<Label>("lbl_Open_Warn")->text().contains(QStringLiteral("代表値")));
  // The exports draw the open belt: three pieces from the clamps.
  files.answer = dir.file("axis.dxf");
  frm_Design().cmd_Dxf_Click();
  QFile dxf(dir.file("axis.dxf"));
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromLatin1(dxf.readAll()).count("\r\nLINE\r\n  8\r\nBELT"), 3);
  files.answer = dir.file("axis.kelmo");
  frm_Design().cmd_Save_Click();
  type(design_Control<QLineEdit>("txt_Ends"), "");
  files.answer = dir.file("axis.kelmo");
  frm_Design().cmd_Open_Click();
  QCoreApplication::processEvents();
  EXPECT_EQ(design_Control<QLineEdit>("txt_Ends")->text(), QStringLiteral("100,10,120,10"));
  EXPECT_EQ(design_Control<QComboBox>("cmb_Open_Profile")->currentData().toString(),
            QStringLiteral("GT2"));
  EXPECT_EQ(design_Control<QTableWidget>("grd_Open_Sweep")->rowCount(), 3);
}

// What the panel refuses it names, and the picture goes back to the closed belt.
TEST_F(OpenPanelTest, AnEndOnAPulleyIsNamed) {
  open_Axis();
  type(design_Control<QLineEdit>("txt_Ends"), "3,4,120,10");
  QCoreApplication::processEvents();
  EXPECT_TRUE(
      design_Control<Label>("lbl_Open")->text().contains(QStringLiteral("端 A がプーリ1の上か中")))
      << design_Control<Label>("lbl_Open")->text().toStdString();
  EXPECT_FALSE(design_Control<DriveView>("view")->marks().carriage.has_value());
  type(design_Control<QLineEdit>("txt_Ends"), "100,10,120,10");
  type(design_Control<QLineEdit>("txt_Travel"), "1,0");
  type(design_Control<QLineEdit>("txt_To"), "300");
  type(design_Control<QLineEdit>("txt_Step"), "0.01");
  QCoreApplication::processEvents();
  // More rows than the window shows at once: asked for a larger step.
  EXPECT_TRUE(design_Control<Label>("lbl_Open")->text().contains(QStringLiteral("刻みを大きく")));
  EXPECT_EQ(design_Control<QTableWidget>("grd_Open_Sweep")->rowCount(), 0);
  type(design_Control<QLineEdit>("txt_Ends"), "100,10");
  QCoreApplication::processEvents();
  EXPECT_TRUE(design_Control<Label>("lbl_Open")->text().contains(QStringLiteral("AX,AY,BX,BY")));
}
