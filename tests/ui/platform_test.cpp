#include <QMessageBox>

#include "support/ui_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_fig/frm_fig.h"

using namespace kelmo;

TEST(Platform, TwipsFollowTheLogicalDpi) {
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  EXPECT_DOUBLE_EQ(tw_Per_Px(), 1440 / dpi);
  QWidget w;
  auto* c = new QWidget(&w);
  place(c, 1915, 1327.5, 855, 270);
  EXPECT_DOUBLE_EQ(Left(c), 1915);
  EXPECT_DOUBLE_EQ(Top(c), 1327.5);
  EXPECT_EQ(c->x(), to_Px(1915));
  EXPECT_EQ(c->width(), to_Px(855));
}

TEST(Platform, ControlArrayElementsTakeElementZerosSettingsHidden) {
  QWidget parent;
  ControlArray<QLineEdit> boxes("txt_T", [](QWidget* p) { return new QLineEdit(p); });
  QLineEdit* e0 = boxes.element0(&parent);
  e0->setAlignment(Qt::AlignRight);
  place(e0, 100, 200, 300, 400);
  parent.show();
  QLineEdit* e2 = boxes.load(2);
  EXPECT_EQ(boxes.ubound(), 2);
  EXPECT_EQ(e2->objectName(), "txt_T(2)");
  EXPECT_FALSE(e2->isVisible());
  EXPECT_EQ(e2->alignment() & Qt::AlignRight, Qt::AlignRight);
  EXPECT_DOUBLE_EQ(Width(e2), 300);
  boxes.unload(2);
  EXPECT_EQ(boxes.ubound(), 0);
}

TEST(Platform, CheckBoxValues) {
  QWidget parent;
  CheckBox box(&parent);
  for (int v : {0, 1, 2, 0}) {
    box.set_Value(v);
    EXPECT_EQ(box.value(), v);
  }
}

class FileDialogRules : public UiTest {};

TEST_F(FileDialogRules, ANewNameAsksToCreateAnExistingOneIsTakenAtOnce) {
  FileDialogRequest r;
  r.title = QStringLiteral("DXFの名前を指定");
  r.createPrompt = true;
  const QString fresh = dir.file("new.dxf");
  rec.answerYes = true;
  EXPECT_TRUE(accept_File_Name(fresh, r));
  rec.answerYes = false;
  EXPECT_FALSE(accept_File_Name(fresh, r));
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0], QStringLiteral("ask:new.dxf はありません。\r\n作成しますか？"));
  rec.events.clear();
  write_All(fresh, "x");
  EXPECT_TRUE(accept_File_Name(fresh, r));
  EXPECT_TRUE(rec.events.empty());
  EXPECT_FALSE(accept_File_Name(dir.file("no/such.dxf"), r));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.startsWith(QStringLiteral("フォルダが見つかりません。")));
}

class Accessibility : public UiTest {};

TEST_F(Accessibility, EveryControlThatTakesTheFocusHasAName) {
  const QList<QWidget*> windows = {&mnu(), &in(), &frm_fig(), &frm_DXFOUT()};
  for (QWidget* w : windows) {
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (c->focusPolicy() == Qt::NoFocus) continue;
      QString name = c->accessibleName();
      if (auto* b = qobject_cast<QAbstractButton*>(c); b && name.isEmpty()) name = b->text();
      EXPECT_FALSE(name.remove('&').isEmpty()) << c->objectName().toStdString();
    }
  }
}

TEST(WatchdogSelf, AnUnexpectedModalIsClosedAndReported) {
  Watchdog dog;
  QMessageBox box(QMessageBox::Critical, "stray", "nobody answers this");
  box.exec();  // returns once the watchdog closes it
  EXPECT_EQ(dog.unexpected(), QStringList{"stray"});
}
