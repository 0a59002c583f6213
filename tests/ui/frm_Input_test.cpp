#include <QClipboard>

#include "support/ui_fixture.h"

using namespace kelmo;

class InputWindow : public UiTest {
 protected:
  FrmInput& shown() {
    FrmInput& f = in();
    f.show();
    QApplication::setActiveWindow(&f);
    return f;
  }
  void apply(const QString& count) {
    set_Text(in().txt_Num, count);
    click(in().cmd_Num_Input);
  }
  QStringList focusOrder(int steps) {
    QStringList order;
    for (int i = 0; i < steps; ++i) {
      order << QApplication::focusWidget()->objectName();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return order;
  }
  const QString kNotNumber = QStringLiteral("数値を入力してください。");
  const QString kRange =
      QStringLiteral("入力範囲を超えています。\r\n 2以上 10以下で入力してください");
};

TEST_F(InputWindow, AfterLoadThreeDefaultRowsAndTheLayout) {
  FrmInput& f = in();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("座標、径の入力"));
  EXPECT_EQ(f.rowsPresent(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.lbl_Input[i]->text(), QStringLiteral("プーリ%1").arg(i + 1));
    EXPECT_EQ(f.txt_X[i]->text(), "0");
    EXPECT_EQ(f.txt_R[i]->text(), "0");
    EXPECT_EQ(f.chk_Crs[i]->value(), 0);
    EXPECT_DOUBLE_EQ(Top(f.txt_X[i]), 1320 + 370 * i);
    EXPECT_DOUBLE_EQ(Left(f.lbl_Input[i]) + Width(f.lbl_Input[i]), 960 - 200);
  }
  EXPECT_DOUBLE_EQ(Left(f.txt_Y[0]), 1915);
  EXPECT_DOUBLE_EQ(Left(f.txt_R[0]), 2870);
  EXPECT_DOUBLE_EQ(Left(f.lbl_R), 2870);
  EXPECT_DOUBLE_EQ(Width(f.lbl_Y), 855);
  EXPECT_DOUBLE_EQ(Left(f.chk_Crs[0]), 3825);
  EXPECT_DOUBLE_EQ(Top(f.chk_Crs[0]), 1327.5);
  EXPECT_NEAR(f.Height(), 2800, tw_Per_Px());
  EXPECT_EQ(f.chk_Rev->value(), 0);
  EXPECT_EQ(f.txt_X[2]->accessibleName(), QStringLiteral("プーリ3 X"));
  EXPECT_EQ(f.txt_R[2]->accessibleName(), QStringLiteral("プーリ3 半径"));
  EXPECT_EQ(f.chk_Crs[2]->accessibleName(), QStringLiteral("プーリ3 クロス"));
  EXPECT_TRUE(f.txt_X[2]->isVisibleTo(&f));
}

TEST_F(InputWindow, TheCountBoxComesFirstAndSelectsItsTextOnFocus) {
  FrmInput& f = shown();
  f.txt_Num->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(f.txt_Num->selectedText(), "3");
  EXPECT_EQ(focusOrder(16),
            QStringList({"txt_Num", "cmd_Num_Input", "chk_Rev", "txt_X(0)", "txt_Y(0)", "txt_R(0)",
                         "chk_Crs(0)", "txt_X(1)", "txt_Y(1)", "txt_R(1)", "chk_Crs(1)", "txt_X(2)",
                         "txt_Y(2)", "txt_R(2)", "chk_Crs(2)", "cmd_OK"}));
  set_Text(f.txt_Y[1], "-12.5");
  f.txt_Y[1]->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(f.txt_Y[1]->selectedText(), "-12.5");
}

TEST_F(InputWindow, ApplyingTenThenTwoCreatesAndDestroysRows) {
  FrmInput& f = shown();
  set_Text(f.txt_X[2], "77");
  apply("10");
  EXPECT_TRUE(rec.shown.empty());
  ASSERT_EQ(f.rowsPresent(), 10);
  EXPECT_EQ(f.txt_X[2]->text(), "77");
  for (int i = 3; i < 10; ++i) {
    EXPECT_EQ(f.lbl_Input[i]->text(), QStringLiteral("プーリ%1").arg(i + 1));
    EXPECT_EQ(f.txt_Y[i]->text(), "0");
    EXPECT_EQ(f.chk_Crs[i]->value(), 0);
    EXPECT_DOUBLE_EQ(Top(f.txt_R[i]), 1320 + 370 * i);
    EXPECT_DOUBLE_EQ(Left(f.chk_Crs[i]), 3825);
    EXPECT_TRUE(f.txt_X[i]->isVisible());
    EXPECT_TRUE(f.lbl_Input[i]->isVisible());
  }
  EXPECT_NEAR(f.Height(), 5390, tw_Per_Px());
  f.txt_X[9]->setFocus();
  EXPECT_EQ(focusOrder(7), QStringList({"txt_X(9)", "txt_Y(9)", "txt_R(9)", "chk_Crs(9)", "cmd_OK",
                                        "cmd_Can", "txt_Num"}));
  set_Text(f.txt_X[5], "55");
  apply("2");
  EXPECT_EQ(f.rowsPresent(), 2);
  EXPECT_FALSE(f.findChild<QLineEdit*>("txt_X(2)"));
  EXPECT_NEAR(f.Height(), 2430, tw_Per_Px());
  apply("6");
  EXPECT_EQ(f.txt_X[2]->text(), "0");
  EXPECT_EQ(f.txt_X[5]->text(), "0");
}

TEST_F(InputWindow, CountTexts) {
  const struct {
    const char* text;
    int rows;  // 0: refused
    bool range;
  } cases[] = {
      {"2.5", 2, false},  {"3.5", 4, false},  {"10.4", 10, false}, {"1e1", 10, false},
      {" 4 ", 4, false},  {"５", 5, false},   {"1", 0, true},      {"11", 0, true},
      {"0", 0, true},     {"-3", 0, true},    {"", 0, false},      {"abc", 0, false},
      {"3abc", 0, false}, {"1e999", 0, true},
  };
  for (const auto& c : cases) {
    apply("3");
    rec.events.clear();
    rec.shown.clear();
    apply(c.text);
    if (c.rows > 0) {
      EXPECT_EQ(in().rowsPresent(), c.rows) << c.text;
      EXPECT_TRUE(rec.shown.empty()) << c.text;
      continue;
    }
    EXPECT_EQ(in().rowsPresent(), 3) << c.text;
    EXPECT_EQ(in().txt_Num->text(), c.text);
    ASSERT_EQ(rec.events.size(), 2u) << c.text;
    EXPECT_EQ(rec.events[0], "beep");
    EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
    EXPECT_EQ(rec.shown[0].second, c.range ? kRange : kNotNumber) << c.text;
  }
}

TEST_F(InputWindow, EnterAppliesTheTypedCountAndTypingAloneDoesNot) {
  FrmInput& f = shown();
  type(f.txt_Num, "5");
  EXPECT_EQ(f.rowsPresent(), 3);
  QTest::keyClick(f.txt_Num, Qt::Key_Return);
  EXPECT_EQ(f.rowsPresent(), 5);
  EXPECT_EQ(f.txt_Num->text(), "5");
}

TEST_F(InputWindow, DeleteInTheCountBox) {
  FrmInput& f = shown();
  f.txt_Num->setFocus();
  for (int caret : {0, 1, 2}) {
    set_Text(f.txt_Num, "10");
    f.txt_Num->setCursorPosition(caret);
    QTest::keyClick(f.txt_Num, Qt::Key_Delete);
    EXPECT_EQ(f.txt_Num->text(), "1") << caret;
    EXPECT_EQ(f.txt_Num->cursorPosition(), std::min(caret, 1)) << caret;
  }
  set_Text(f.txt_Num, "123");
  f.txt_Num->setSelection(1, 1);
  QTest::keyClick(f.txt_Num, Qt::Key_Delete);
  EXPECT_EQ(f.txt_Num->text(), "13");
  EXPECT_EQ(f.txt_Num->cursorPosition(), 0);
  f.txt_Num->selectAll();
  QTest::keyClick(f.txt_Num, Qt::Key_Delete);
  EXPECT_EQ(f.txt_Num->text(), "");
  QTest::keyClick(f.txt_Num, Qt::Key_Delete);
  EXPECT_EQ(f.txt_Num->text(), "");
  EXPECT_EQ(f.rowsPresent(), 3);
}

TEST_F(InputWindow, CancelRestoresTheLastOkAndOkSavesTheEdits) {
  FrmInput& f = shown();
  apply("5");
  set_Text(f.txt_X[3], "33");
  set_Text(f.txt_R[4], "44");
  f.chk_Crs[4]->set_Value(1);
  click(f.cmd_OK);
  EXPECT_FALSE(f.isVisible());
  f.show();
  apply("3");
  f.chk_Rev->set_Value(1);
  set_Text(f.txt_Y[0], "9");
  click(f.cmd_Can);
  EXPECT_FALSE(f.isVisible());
  ASSERT_EQ(f.rowsPresent(), 5);
  EXPECT_EQ(f.txt_X[3]->text(), "33");
  EXPECT_EQ(f.txt_R[4]->text(), "44");
  EXPECT_EQ(f.chk_Crs[4]->value(), 1);
  EXPECT_EQ(f.txt_Y[0]->text(), "0");
  EXPECT_EQ(f.chk_Rev->value(), 0);
  EXPECT_EQ(f.txt_Num->text(), "5");
  EXPECT_TRUE(rec.shown.empty());
}

TEST_F(InputWindow, OkAfterARejectedCountThenCancel) {
  FrmInput& f = shown();
  set_Text(f.txt_X[0], "1");
  set_Text(f.txt_Num, "x");
  click(f.cmd_OK);
  EXPECT_EQ(messages(), std::vector<QString>{kNotNumber});
  EXPECT_FALSE(f.isVisible());
  set_Text(f.txt_X[0], "2");
  click(f.cmd_Can);
  EXPECT_EQ(messages(), std::vector<QString>(2, kNotNumber));
  EXPECT_EQ(f.rowsPresent(), 3);
  EXPECT_EQ(f.txt_X[0]->text(), "2");
}

TEST_F(InputWindow, BackupNeverAddressesRowsThatAreNotThere) {
  FrmInput& f = shown();
  // 2.5 makes 2 rows, but one less rounds to 2: row 2 does not exist.
  apply("2.5");
  ASSERT_EQ(f.rowsPresent(), 2);
  set_Text(f.txt_X[1], "8");
  f.put_Bak();
  f.get_Bak();
  EXPECT_EQ(f.txt_X[1]->text(), "8");
  set_Text(f.txt_Num, "40");
  f.put_Bak();
  f.get_Bak();
  EXPECT_EQ(f.rowsPresent(), 2);
}

TEST_F(InputWindow, CloseBoxUnloadsAndTheNextReferenceHasTheDefaultTable) {
  FrmInput& f = shown();
  apply("6");
  f.close();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frm_Input.loaded());
  EXPECT_EQ(in().rowsPresent(), 3);
  EXPECT_EQ(in().txt_Num->text(), "3");
}

TEST_F(InputWindow, ACalculationReadsWhatIsInTheBoxesApplied) {
  FrmInput& f = shown();
  apply("4");
  const char* sq[4][2] = {{"0", "0"}, {"100", "0"}, {"100", "100"}, {"0", "100"}};
  for (int i = 0; i < 4; ++i) {
    type(f.txt_X[i], sq[i][0]);
    type(f.txt_Y[i], sq[i][1]);
    type(f.txt_R[i], "20");
  }
  click(f.chk_Crs[1]);
  click(f.chk_Crs[3]);
  EXPECT_EQ(f.chk_Crs[3]->value(), 1);
  click(mnu().cmd_Cal);
  EXPECT_EQ(mnu().txt_Res->text(), " 667.551787770816");
  // An edit counts at once, without OK.
  click(f.chk_Crs[1]);
  click(f.chk_Crs[3]);
  click(mnu().cmd_Cal);
  EXPECT_EQ(mnu().txt_Res->text(), " 525.663706143592");
  // A count typed but not applied is used as it stands.
  type(f.txt_Num, "3");
  set_Text(f.txt_X[2], "0");
  set_Text(f.txt_Y[2], "100");
  set_Text(f.txt_R[2], "10");
  set_Text(f.txt_R[0], "10");
  set_Text(f.txt_R[1], "10");
  click(mnu().cmd_Cal);
  EXPECT_EQ(mnu().txt_Res->text(), " 404.253209309105");
  EXPECT_EQ(f.rowsPresent(), 4);
}

TEST_F(InputWindow, AGreyFlagClickedBecomesClear) {
  FrmInput& f = shown();
  f.chk_Crs[0]->set_Value(2);
  EXPECT_EQ(f.chk_Crs[0]->checkState(), Qt::PartiallyChecked);
  click(f.chk_Crs[0]);
  EXPECT_EQ(f.chk_Crs[0]->value(), 0);
  click(f.chk_Crs[0]);
  EXPECT_EQ(f.chk_Crs[0]->value(), 1);
  click(f.chk_Crs[0]);
  EXPECT_EQ(f.chk_Crs[0]->value(), 0);
}

TEST_F(InputWindow, ALongPasteIsTakenWhole) {
  const QString text = QString(100000, '7');
  QApplication::clipboard()->setText(text);
  for (QLineEdit* box : {in().txt_Num, in().txt_X[0], in().txt_Y[2], in().txt_R[1]}) {
    box->setFocus();
    box->selectAll();
    box->paste();
    EXPECT_EQ(box->text().size(), text.size()) << box->objectName().toStdString();
  }
}
