// The design window's sizing panel driven as a user drives it.
#include <QFile>

#include "app/design_entry.h"
#include "design/belt_kind.h"
#include "files/profile_file.h"
#include "files/sizing_settings.h"
#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/shared/input_rows.h"

using namespace kelmo;

class SizingPanelTest : public UiTest {
 protected:
  template <class W>
  W* find(const char* name) {
    W* w = frm_Design().findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Two sheaves of 125 and 250 mm, 600 mm apart, driven at 1450 rpm.
  void open_Drive() {
    enter({{"0", "0", "62.5"}, {"600", "0", "125"}});
    open_Design();
    design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
    type(design_Control<QLineEdit>("txt_Rpm"), "1450");
    type(design_Control<QLineEdit>("txt_Power"), "4");
    type(design_Control<QLineEdit>("txt_Tension"), "300");
    settle();
  }
  void choose(const char* profile) {
    auto* c = find<QComboBox>("cmb_Profile");
    c->setCurrentIndex(c->findData(QString::fromLatin1(profile)));
    settle();
  }
};

TEST_F(SizingPanelTest, EveryControlIsNamedForScreenReaders) {
  open_Drive();
  for (const char* name :
       {"cmb_Profile", "txt_Ks", "cmb_Duty", "txt_Hours", "txt_Size_Width", "txt_Size_Belts",
        "cmb_Span", "grd_Sized", "grd_Install", "txt_Pair_Ratio", "txt_Pair_Center", "cmd_Pair",
        "cmd_Pair_Apply", "grd_Pair"}) {
    QWidget* w = find<QWidget>(name);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->accessibleName().isEmpty()) << name;
  }
  EXPECT_TRUE(find<Label>("lbl_Sizing_Note")->text().contains(QStringLiteral("代表値")));
}

TEST_F(SizingPanelTest, ChoosingASectionSizesTheDriveAndTheLayoutKeepsIt) {
  open_Drive();
  choose("SPZ");
  const QString head = find<Label>("lbl_Sizing")->text();
  EXPECT_TRUE(head.contains(QStringLiteral("必要本数"))) << head.toStdString();
  EXPECT_TRUE(head.contains(QStringLiteral("・表から")));  // no factor typed: the table's
  auto* sized = find<QTableWidget>("grd_Sized");
  ASSERT_EQ(sized->rowCount(), 2);
  // Datum 125 plus twice SPZ's 2 mm.
  EXPECT_EQ(sized->item(0, 2)->text(), QStringLiteral("129.00"));
  // A factor typed shows as typed; a span chosen for the deflection.
  type(find<QLineEdit>("txt_Ks"), "1.5");
  find<QComboBox>("cmb_Span")->setCurrentIndex(2);
  settle();
  EXPECT_TRUE(find<Label>("lbl_Sizing")->text().contains(QStringLiteral("使用係数 1.50）")));
  EXPECT_TRUE(find<Label>("lbl_Sizing")->text().contains(QStringLiteral("区間 2→1")));
  files.answer = dir.file("sized.kelmo");
  frm_Design().cmd_Save_Click();
  // Another profile, then the file opened again: the sizing comes back.
  choose("A");
  files.answer = dir.file("sized.kelmo");
  frm_Design().cmd_Open_Click();
  settle();
  EXPECT_EQ(find<QComboBox>("cmb_Profile")->currentData().toString(), QStringLiteral("SPZ"));
  EXPECT_EQ(find<QLineEdit>("txt_Ks")->text(), QStringLiteral("1.5"));
  EXPECT_EQ(find<QComboBox>("cmb_Span")->currentIndex(), 2);
}

TEST_F(SizingPanelTest, APairChosenBecomesTheLayout) {
  open_Drive();
  choose("HTD 5M");
  type(find<QLineEdit>("txt_Pair_Ratio"), "3");
  type(find<QLineEdit>("txt_Pair_Center"), "180");
  click(find<QPushButton>("cmd_Pair"));
  auto* list = find<QTableWidget>("grd_Pair");
  ASSERT_GT(list->rowCount(), 0);
  EXPECT_FALSE(find<QPushButton>("cmd_Pair_Apply")->isEnabled());
  list->selectRow(0);
  ASSERT_TRUE(find<QPushButton>("cmd_Pair_Apply")->isEnabled());
  const int driver = list->item(0, 0)->text().toInt(), driven = list->item(0, 1)->text().toInt();
  click(find<QPushButton>("cmd_Pair_Apply"));
  settle();
  InputRows rows;
  EXPECT_EQ(rows.countText(), "2");
  EXPECT_NEAR(std::stod(rows.textR(0)), driver * 5 / (2 * dbl_PI), 1e-9);
  EXPECT_NEAR(std::stod(rows.textR(1)), driven * 5 / (2 * dbl_PI), 1e-9);
  EXPECT_NEAR(std::stod(rows.textX(1)), 180, 0.25 * 180);
  EXPECT_TRUE(
      design_Control<QComboBox>("cmb_Type")->currentText().startsWith(QStringLiteral("HTD 5M")));
}

TEST_F(SizingPanelTest, AProfilesFileAddsAndNamesItsBadLines) {
  QFile f(profiles_File());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << profiles_File().toStdString();
  f.write("flat,canvas,6,0.005,0.3,5,20,50 100 150\nflat,broken\n");
  f.close();
  open_Drive();
  EXPECT_GE(find<QComboBox>("cmb_Profile")->findData(QStringLiteral("canvas")), 0);
  EXPECT_TRUE(find<Label>("lbl_Sizing_Note")->text().contains(QStringLiteral("2 行目")));
  choose("canvas");
  EXPECT_TRUE(find<Label>("lbl_Sizing")->text().contains(QStringLiteral("幅 ")));
}

// With the drive's speed and power the pairs are sized and ranked as
// kelmo-belt pair ranks them: the fewest belts first, then the margin.
TEST_F(SizingPanelTest, PairsAreSizedForTheDrive) {
  open_Drive();
  choose("SPZ");
  type(find<QLineEdit>("txt_Pair_Ratio"), "2");
  type(find<QLineEdit>("txt_Pair_Center"), "400");
  click(find<QPushButton>("cmd_Pair"));
  auto* list = find<QTableWidget>("grd_Pair");
  ASSERT_GT(list->rowCount(), 2);
  EXPECT_TRUE(find<Label>("lbl_Pair")->text().contains(QStringLiteral("本数・幅の少ない順")));
  int before = 0;
  double margin = 1e300;
  for (int i = 0; i < list->rowCount(); ++i) {
    const QString belts = list->item(i, 6)->text();
    ASSERT_TRUE(belts.endsWith(QStringLiteral(" 本"))) << belts.toStdString();
    const int n = belts.chopped(2).toInt();
    const double m = list->item(i, 7)->text().toDouble();
    EXPECT_GE(n, before) << i;
    if (n == before) {
      EXPECT_LE(m, margin) << i;
    }
    before = n;
    margin = m;
  }
}

// No tension typed: the drive panel's tensions and loads are the sizing's,
// and it says which tension they stand on.
TEST_F(SizingPanelTest, TheDrivePanelTakesTheSizingsTension) {
  open_Drive();
  set_Text(design_Control<QLineEdit>("txt_Tension"), QString());
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive")
                  ->text()
                  .startsWith(QStringLiteral("回転数、動力、初張力を入れると")));
  choose("SPZ");
  const QString drive = design_Control<QLabel>("lbl_Drive")->text();
  EXPECT_TRUE(drive.contains(QStringLiteral("ベルトの選定の初張力"))) << drive.toStdString();
  EXPECT_FALSE(design_Control<QTableWidget>("grd_Load")->item(0, 5)->text().isEmpty());
  type(design_Control<QLineEdit>("txt_Tension"), "300");
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive")
                  ->text()
                  .contains(QStringLiteral("入力した初張力 300.0 N")));
  EXPECT_TRUE(find<Label>("lbl_Sizing")->text().contains(QStringLiteral("入力した初張力 300 N")));
}

// Each duty and each belt kind the combos list is saved by a name of its own
// that a layout file reads, and comes back as the same item.
TEST_F(SizingPanelTest, EachDutyAndKindIsSavedByItsNameAndComesBack) {
  open_Drive();
  choose("SPZ");
  struct Combo {
    const char* name;
    QString (*saved)(const Layout&);
    bool (*known)(const QString&);
  } combos[] = {
      {"cmb_Duty", [](const Layout& l) { return l.design.sizing.duty; },
       [](const QString& t) {
         Duty d = Duty::Medium;
         bool high = false;
         return read_Duty(t, d, high) && duty_Text(d, high) == t;
       }},
      {"cmb_Kind", [](const Layout& l) { return l.design.drive.kind; },
       [](const QString& t) { return kind_From(t.toStdString()).has_value(); }},
  };
  for (const Combo& c : combos) {
    auto* combo = design_Control<QComboBox>(c.name);
    QStringList names;
    for (int i = 0; i < combo->count(); ++i) {
      combo->setCurrentIndex(i);
      settle();
      const QString file = dir.file(QStringLiteral("%1-%2.kelmo").arg(c.name).arg(i));
      files.answer = file;
      frm_Design().cmd_Save_Click();
      const LayoutRead read = red_Layout(file);
      ASSERT_TRUE(read.layout) << c.name << i;
      const QString saved = c.saved(*read.layout);
      // The first item is the default: no name at all.
      EXPECT_EQ(saved.isEmpty(), i == 0) << c.name << i;
      if (i > 0) {
        EXPECT_TRUE(c.known(saved)) << c.name << i << saved.toStdString();
      }
      EXPECT_FALSE(names.contains(saved)) << c.name << i;
      names << saved;
      combo->setCurrentIndex(i == 0 ? 1 : 0);
      files.answer = file;
      frm_Design().cmd_Open_Click();
      settle();
      EXPECT_EQ(combo->currentIndex(), i) << c.name;
    }
  }
}
