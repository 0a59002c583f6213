#include "ui/frm_Design/frm_Design.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QSettings>
#include <QSplitter>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolTip>
#include <QUrl>
#include <cmath>
#include <cstring>

#include "app/design_entry.h"
#include "files/dxf.h"
#include "files/settings.h"
#include "geometry/angles.h"
#include "geometry/number_text.h"
#include "messages/datasheet.h"
#include "support/design_controls.h"
#include "support/two_pulleys.h"
#include "support/ui_fixture.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/frm_Design/workspace.h"
#include "ui/frm_fig/frm_fig.h"
#include "ui/frm_fig/screen_fit.h"

using namespace kelmo;

namespace {

double two_Pulley_Length(double D) {
  const double g = std::asin(10 / D);
  return 2 * std::sqrt(D * D - 100) + 10 * (dbl_PI - 2 * g) + 20 * (dbl_PI + 2 * g);
}

}  // namespace

class DesignWindow : public UiTest {
 protected:
  FrmDesign& des() { return frm_Design(); }
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // A control on a tab is clicked as the user clicks it: its tab brought forward first.
  void click(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget()) {
      if (auto* tabs = qobject_cast<QTabWidget*>(
              p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
        tabs->setCurrentWidget(p);
        break;
      }
    }
    settle();
    UiTest::click(w);
  }
  // Two pulleys (0, 0, 10) and (100, 0, 20), the design window open.
  void open_Two() {
    enter({{"0", "0", "10"}, {"100", "0", "20"}});
    press_Ctrl_B(&mnu());
    settle();
    ASSERT_TRUE(frm_Design.loaded() && des().isVisible());
  }
  // Ctrl+B as the user presses it in the active window.
  void press_Ctrl_B(QWidget* w) {
    QApplication::setActiveWindow(w->window());
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    settle();
  }
  QString cell(QTableWidget* g, int row, int column) {
    const QTableWidgetItem* item = g->item(row, column);
    return item ? item->text() : QString();
  }
  bool warned(QTableWidget* g, int row, int column) {
    const QTableWidgetItem* item = g->item(row, column);
    return item && item->background().style() != Qt::NoBrush;
  }
  QMenu* open_Menu(QWidget* on) {
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), on->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(on, &e);
    settle();
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  void choose_Design(QMenu* menu) {
    ASSERT_NE(menu, nullptr);
    auto* item = menu->findChild<QAction*>("mnu_Design");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->text().startsWith(QStringLiteral("ベルト設計(&B)...")));
    item->trigger();
    menu->close();
    settle();
  }
};

TEST_F(DesignWindow, CtrlBOpensItFromEveryWindowAndLeavesTextBoxesAlone) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  click(mnu().cmd_Input);
  in().txt_X[1]->setFocus();
  const QString before = in().txt_X[1]->text();
  press_Ctrl_B(in().txt_X[1]);
  ASSERT_TRUE(frm_Design.loaded());
  EXPECT_TRUE(des().isVisible());
  EXPECT_EQ(in().txt_X[1]->text(), before);
  EXPECT_EQ(des().windowTitle(), QStringLiteral("ベルト設計"));
  design_Control<QPushButton>("cmd_Close")->click();
  EXPECT_FALSE(des().isVisible());
  click(mnu().cmd_disp);
  press_Ctrl_B(&frm_fig());
  EXPECT_TRUE(des().isVisible());
  // The main window and its controls are as they were.
  EXPECT_EQ(mnu().findChildren<QPushButton*>().size(), 7);
}

TEST_F(DesignWindow, TheContextMenusOfTheResultBoxAndTheDrawingOpenIt) {
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  QMenu* menu = open_Menu(mnu().txt_Res);
  ASSERT_NE(menu, nullptr);
  // The text box's own items stay.
  EXPECT_GT(menu->actions().size(), 3);
  choose_Design(menu);
  ASSERT_TRUE(frm_Design.loaded());
  EXPECT_TRUE(des().isVisible());
  des().hide();
  click(mnu().cmd_disp);
  choose_Design(open_Menu(frm_fig().surface));
  EXPECT_TRUE(des().isVisible());
}

TEST_F(DesignWindow, ShowsWrapsSpansAndTheSameLengthAsTheCalculateCommand) {
  open_Two();
  click(mnu().cmd_Cal);
  EXPECT_EQ(design_Control<QLabel>("lbl_Total")->text(),
            QStringLiteral("ベルトの長さ: ") + mnu().txt_Res->text().trimmed());
  EXPECT_EQ(mnu().txt_Res->text(), " 295.248615452249");
  ASSERT_EQ(design_Control<QTableWidget>("grd_Pul")->rowCount(), 2);
  const double g = std::asin(0.1) * 180 / dbl_PI;
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Pul"), 0, 1),
            QString::number(180 - 2 * g, 'f', 2));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Pul"), 1, 1),
            QString::number(180 + 2 * g, 'f', 2));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Pul"), 0, 3), QStringLiteral("－"));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Seg"), 0, 0), QStringLiteral("1→2"));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Seg"), 1, 1), QStringLiteral("オープン"));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Seg"), 1, 2), QStringLiteral("99.499"));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")->text().isEmpty());
  // An edit in the input window shows at once, without 更新.
  set_Text(in().txt_R[1], "70");
  in().chk_Crs[0]->set_Value(1);
  in().chk_Crs[1]->set_Value(1);
  settle();
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Seg"), 0, 1), QStringLiteral("クロス"));
  // The design window never touches the check's message.
  EXPECT_TRUE(msg_Chk.empty());
}

TEST_F(DesignWindow, TheLimitingPulleyIsMarked) {
  // Without a pitch: a wrap below 120 degrees on the small pulley.
  enter({{"0", "0", "10"}, {"100", "0", "70"}});
  open_Design();
  settle();
  EXPECT_TRUE(warned(design_Control<QTableWidget>("grd_Pul"), 0, 1));
  EXPECT_FALSE(warned(design_Control<QTableWidget>("grd_Pul"), 1, 1));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")
                  ->text()
                  .contains(QStringLiteral("巻き付け角が 120° 未満です（プーリ1")));
  // GT2 (pitch 2): radius 3 gives 9.42 teeth, fewer than 6 in mesh.
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Note")->text().contains(QStringLiteral("ピッチ円")));
  set_Text(in().txt_R[0], "3");
  settle();
  EXPECT_TRUE(warned(design_Control<QTableWidget>("grd_Pul"), 0, 4));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")
                  ->text()
                  .contains(QStringLiteral("かみ合い歯数が 6 未満です（プーリ1")));
  EXPECT_TRUE(cell(design_Control<QTableWidget>("grd_Pul"), 0, 3).endsWith(QStringLiteral("※")));
  EXPECT_TRUE(
      design_Control<QLabel>("lbl_Total")->text().contains(QStringLiteral("整数ではありません")));
  // A typed pitch that is no number is named.
  design_Control<QComboBox>("cmb_Type")
      ->setCurrentIndex(design_Control<QComboBox>("cmb_Type")->count() - 1);
  set_Text(design_Control<QLineEdit>("txt_Pitch"), "abc");
  settle();
  EXPECT_TRUE(
      design_Control<QLabel>("lbl_Check")->text().contains(QStringLiteral("ピッチには正の数")));
}

TEST_F(DesignWindow, SolveAndApplyMoveThePulleyAndTheMainWindowAgrees) {
  open_Two();
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  design_Control<QPushButton>("cmd_DirX")->click();
  const double target = two_Pulley_Length(150);
  design_Control<QLineEdit>("txt_Target")->setFocus();
  QTest::keyClicks(design_Control<QLineEdit>("txt_Target"),
                   QString::fromStdString(typed_Num(target)));
  click(design_Control<QPushButton>("cmd_Solve"));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Fit")->text().startsWith(
      QStringLiteral("移動量 t = 50.000 → プーリ2")))
      << design_Control<QLabel>("lbl_Fit")->text().toStdString();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Fit")->text().contains(
      QStringLiteral("調整範囲: t = -70.000 ～ 制限なし")));
  ASSERT_TRUE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_NEAR(val_Num(in().txt_X[1]->text().toStdString()), 150, 1e-9);
  EXPECT_EQ(in().txt_Y[1]->text(), "0");
  EXPECT_NEAR(val_Num(mnu().txt_Res->text().toStdString()), target, 1e-9 * target);
  EXPECT_EQ(design_Control<QLabel>("lbl_Total")->text(),
            QStringLiteral("ベルトの長さ: ") + mnu().txt_Res->text().trimmed());
  EXPECT_TRUE(design_Control<QLabel>("lbl_Fit")->text().startsWith(QStringLiteral("適用しました")));
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
}

TEST_F(DesignWindow, AWholeToothCountIsOfferedAndFitted) {
  open_Two();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  settle();
  // 295.25 mm is 147.62 teeth.
  EXPECT_EQ(design_Control<QPushButton>("cmd_Below")->text(), QStringLiteral("147歯"));
  EXPECT_EQ(design_Control<QPushButton>("cmd_Above")->text(), QStringLiteral("148歯"));
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  click(design_Control<QPushButton>("cmd_Above"));
  EXPECT_TRUE(design_Control<QRadioButton>("opt_Teeth")->isChecked());
  EXPECT_EQ(design_Control<QSpinBox>("spn_Teeth")->value(), 148);
  click(design_Control<QPushButton>("cmd_Solve"));
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  EXPECT_NEAR(val_Num(mnu().txt_Res->text().toStdString()), 296, 296e-9);
  EXPECT_TRUE(
      design_Control<QLabel>("lbl_Total")->text().contains(QStringLiteral("歯数: 148.000")));
  EXPECT_FALSE(
      design_Control<QLabel>("lbl_Total")->text().contains(QStringLiteral("整数ではありません")));
}

TEST_F(DesignWindow, RefusalsAreShownInTheWindow) {
  open_Two();
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  set_Text(design_Control<QLineEdit>("txt_Target"), "100");
  click(design_Control<QPushButton>("cmd_Solve"));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Fit")->text().startsWith(
      QStringLiteral("目標の長さ 100 はこの方向では届きません。届く長さは 157.613 以上です。")))
      << design_Control<QLabel>("lbl_Fit")->text().toStdString();
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
  set_Text(design_Control<QLineEdit>("txt_Target"), "");
  click(design_Control<QPushButton>("cmd_Solve"));
  EXPECT_EQ(design_Control<QLabel>("lbl_Fit")->text(),
            QStringLiteral("目標の長さに正の数を入力してください。"));
  // Touching pulleys: the check's lines, nothing to solve or write.
  set_Text(in().txt_X[1], "30");
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")
                  ->text()
                  .contains(QStringLiteral("円２ と 円１ は接触しています。")));
  EXPECT_EQ(design_Control<QTableWidget>("grd_Pul")->rowCount(), 0);
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Solve")->isEnabled());
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Dxf")->isEnabled());
  // A count that the rows do not have.
  set_Text(in().txt_X[1], "100");
  set_Text(in().txt_Num, "5");
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")
                  ->text()
                  .contains(QStringLiteral("プーリの数が座標入力の行の数を超えています")));
  // A grey flag: the segments it breaks are named, no fit.
  set_Text(in().txt_Num, "2");
  in().chk_Crs[1]->set_Value(2);
  settle();
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Seg"), 0, 1), QStringLiteral("該当なし"));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")->text().contains(QStringLiteral("灰色の区間")));
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Solve")->isEnabled());
  EXPECT_TRUE(rec.shown.empty());
}

TEST_F(DesignWindow, ApplyRefusesWhenTheRowsChangedSinceSolve) {
  open_Two();
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  set_Text(design_Control<QLineEdit>("txt_Target"),
           QString::fromStdString(typed_Num(two_Pulley_Length(150))));
  click(design_Control<QPushButton>("cmd_Solve"));
  ASSERT_TRUE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
  set_Text(in().txt_R[0], "11");
  settle();
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
  des().cmd_Apply_Click();  // as a click that raced the change would
  EXPECT_EQ(in().txt_X[1]->text(), "100");
}

TEST_F(DesignWindow, ExportsGoThroughTheFileDialogAndReadBack) {
  open_Two();
  files.answer = dir.file("belt.dxf");
  click(design_Control<QPushButton>("cmd_Dxf"));
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_TRUE(files.requests[0].save);
  EXPECT_EQ(files.requests[0].defaultSuffix, "dxf");
  QFile dxf(files.answer);
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  const QByteArray bytes = dxf.readAll();
  EXPECT_TRUE(bytes.contains("BELT\r\n"));
  EXPECT_EQ(bytes.count("\r\nARC\r\n"), 2);
  EXPECT_EQ(bytes.count("\r\nLINE\r\n"), 2);

  files.answer = dir.file("belt.svg");
  click(design_Control<QPushButton>("cmd_Svg"));
  QSvgRenderer svg(files.answer);
  EXPECT_TRUE(svg.isValid());

  files.answer = dir.file("belt.png");
  design_Control<QCheckBox>("chk_White")->setChecked(true);
  click(design_Control<QPushButton>("cmd_Png"));
  QImage png(files.answer);
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(QColor(png.pixel(2, 2)), QColor(Qt::white));

  // Cancelled: nothing written. A folder that is not there: one message.
  files.answer.clear();
  click(design_Control<QPushButton>("cmd_Png"));
  files.answer = dir.file("no/such/belt.png");
  click(design_Control<QPushButton>("cmd_Png"));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.startsWith(QStringLiteral("ファイルを書き込めませんでした。")));
}

TEST_F(DesignWindow, ThePathsPiecesAreTheLinesTheDrawingWindowDraws) {
  enter({{"0", "0", "10"}, {"100", "50", "20", 1}, {"300", "0", "5"}, {"120", "-60", "15", 1}});
  click(mnu().cmd_disp);
  click(mnu().cmd_Cal);
  ASSERT_TRUE(rec.shown.empty());
  open_Design();
  settle();
  FrmFig& f = frm_fig();
  std::vector<WorldPulley> w;
  for (int i = 0; i < 4; ++i) {
    w.push_back({val_Num(in().textX(i)), -val_Num(in().textY(i)), val_Num(in().textR(i))});
  }
  const ScreenFit fit = *fit_Pulleys(w, f.ScaleWidth(), f.ScaleHeight(), f.Height());
  const BeltPath path = belt_Path(read_Drive(InputRows(), 4));
  const QImage& img = f.surface->image();
  for (int i = 0; i < 4; ++i) {
    const SpanPath& s = path.spans[i];
    // World to the drawing's twips, through pulley 1's centre.
    const double mx = (s.onStart.x + s.onEnd.x) / 2, my = (s.onStart.y + s.onEnd.y) / 2;
    const double xt = fit.pulleys[0].X + fit.s * (mx - w[0].x);
    const double yt = fit.pulleys[0].Y + fit.s * (-my - w[0].w);
    const QColor want = s.crossed ? QColor(255, 0, 0) : QColor(255, 255, 0);
    bool seen = false;
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const int px = static_cast<int>(std::lround(xt / tw_Per_Px())) + dx;
        const int py = static_cast<int>(std::lround(yt / tw_Per_Px())) + dy;
        seen = seen || (img.valid(px, py) && QColor(img.pixel(px, py)) == want);
      }
    }
    EXPECT_TRUE(seen) << "span " << i;
  }
}

TEST_F(DesignWindow, EveryControlHasAJapaneseName) {
  open_Two();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);
  settle();
  auto* tabs = des().findChild<QTabWidget*>("tabs");
  ASSERT_NE(tabs, nullptr);
  // The controls the panels made (not the parts Qt builds them of), on every tab.
  const QRegularExpression made(QStringLiteral("^(cmd|txt|cmb|opt|chk|spn|grd)_"));
  for (int k = 0; k < tabs->count(); ++k) {
    tabs->setCurrentIndex(k);
    settle();
    for (QWidget* w : des().findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                           qobject_cast<QTableWidget*>(w);
      if (!control || !made.match(w->objectName()).hasMatch() || !w->isVisible()) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(a, nullptr);
      const QString name = a->text(QAccessible::Name);
      EXPECT_FALSE(name.isEmpty()) << w->objectName().toStdString();
      EXPECT_TRUE(
          std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() > 0x2000; }))
          << w->objectName().toStdString() << " " << name.toStdString();
    }
  }
}

TEST_F(DesignWindow, TheSaveDialogAsksBeforeReplacingAFile) {
  FileDialogRequest r;
  r.title = QStringLiteral("図をPNGで保存");
  r.save = true;
  const QString fresh = dir.file("new.png");
  EXPECT_TRUE(accept_File_Name(fresh, r));  // a new name needs no question
  EXPECT_TRUE(rec.events.empty());
  QFile old(dir.file("old.png"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.close();
  rec.answerYes = false;
  EXPECT_FALSE(accept_File_Name(old.fileName(), r));
  rec.answerYes = true;
  EXPECT_TRUE(accept_File_Name(old.fileName(), r));
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0], QStringLiteral("ask:old.png は既にあります。\r\n置き換えますか？"));
  // A folder is no file to replace.
  EXPECT_FALSE(accept_File_Name(dir.dir.path(), r));
  ASSERT_EQ(rec.shown.size(), 1u);
}

TEST_F(DesignWindow, ALayoutSavedAndOpenedGivesTheSameTableAndSettings) {
  enter({{" 12.50", "0", "１０"}, {"100", "-0", "20mm", 1}, {"40", "90", "15", 1}}, 1);
  set_Text(in().txt_Num, "7");  // typed, not applied: kept as it stands
  open_Design();
  settle();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(9);  // HTD 3M
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(2);
  set_Text(design_Control<QLineEdit>("txt_Dir"), "45");
  set_Text(design_Control<QLineEdit>("txt_Target"), "400");
  files.answer = dir.file("drive.kelmo");
  click(design_Control<QPushButton>("cmd_Save"));
  ASSERT_TRUE(rec.shown.empty());
  ASSERT_EQ(files.requests.back().defaultSuffix, "kelmo");

  // Another table and other settings, then the file again.
  enter({{"0", "0", "1"}, {"50", "50", "2"}});
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Dir"), "0");
  files.answer = dir.file("drive.kelmo");
  QApplication::setActiveWindow(&des());
  QTest::keyClick(&des(), Qt::Key_O, Qt::ControlModifier);  // 開く by its key
  settle();
  ASSERT_TRUE(rec.shown.empty());
  FrmInput& f = in();
  EXPECT_EQ(f.rowsPresent(), 3);
  EXPECT_EQ(f.txt_Num->text(), "7");
  EXPECT_EQ(f.txt_X[0]->text(), " 12.50");
  EXPECT_EQ(f.txt_R[0]->text(), QStringLiteral("１０"));
  EXPECT_EQ(f.txt_Y[1]->text(), "-0");
  EXPECT_EQ(f.txt_R[1]->text(), "20mm");
  EXPECT_EQ(f.chk_Crs[1]->value(), 1);
  EXPECT_EQ(f.chk_Crs[2]->value(), 1);
  EXPECT_EQ(f.chk_Crs[0]->value(), 0);
  EXPECT_EQ(f.chk_Rev->value(), 1);
  EXPECT_EQ(design_Control<QComboBox>("cmb_Type")->currentIndex(), 9);
  EXPECT_EQ(design_Control<QComboBox>("cmb_Move")->currentIndex(), 2);
  EXPECT_EQ(design_Control<QLineEdit>("txt_Dir")->text(), "45");
  EXPECT_EQ(design_Control<QLineEdit>("txt_Target")->text(), "400");
}

TEST_F(DesignWindow, AFileThatIsNoLayoutChangesNothing) {
  open_Two();
  QFile bad(dir.file("bad.kelmo"));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(R"({"format": "Kelmo layout", "version": 3})");
  bad.close();
  files.answer = bad.fileName();
  click(design_Control<QPushButton>("cmd_Open"));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.startsWith(QStringLiteral("配置ファイルを読めません。\r\n") +
                                             bad.fileName() +
                                             QStringLiteral("\r\n版 3 の配置ファイルです。")));
  EXPECT_EQ(rec.beeps, 1);
  EXPECT_EQ(in().rowsPresent(), 2);
  EXPECT_EQ(in().txt_X[1]->text(), "100");
  // A CSV table from a spreadsheet goes in as rows.
  QFile csv(dir.file("table.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write("X;Y;R\n0;0;10\n120,5;0;20\n60;80;15;0\n");
  csv.close();
  files.answer = csv.fileName();
  click(design_Control<QPushButton>("cmd_Open"));
  EXPECT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(in().rowsPresent(), 3);
  EXPECT_EQ(in().txt_X[1]->text(), "120.5");
  EXPECT_EQ(in().txt_Num->text(), "3");
}

// 開く never waits on what is no ordinary file: a named pipe with no writer
// and a folder are refused at once, and the rows stay.
TEST_F(DesignWindow, OpenRefusesAPipeOrAFolderWithoutWaiting) {
  open_Two();
  const QString pipe = dir.file("pipe.kelmo");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  for (const QString& file : {pipe, dir.dir.path()}) {
    rec.shown.clear();
    files.answer = file;
    click(design_Control<QPushButton>("cmd_Open"));
    ASSERT_EQ(rec.shown.size(), 1u) << file.toStdString();
    EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("通常のファイルではありません")));
    EXPECT_EQ(in().rowsPresent(), 2);
    EXPECT_EQ(in().txt_X[1]->text(), "100");
  }
}

// What 保存 writes, 開く takes again: a text the reader would refuse is
// refused at the save with the reader's reason, and no file is written.
TEST_F(DesignWindow, SaveRefusesWhatOpenWouldRefuse) {
  open_Two();
  design_Control<QComboBox>("cmb_Type")
      ->setCurrentIndex(design_Control<QComboBox>("cmb_Type")->count() - 1);
  const struct {
    const char* name;
    QString pitch;
    const char* reason;
  } cases[] = {
      {"too long", QString(40000, '5'), "長すぎます"},
      {"a control character", QStringLiteral("5\t1"), "制御文字"},
  };
  for (const auto& c : cases) {
    rec.shown.clear();
    set_Text(design_Control<QLineEdit>("txt_Pitch"), c.pitch);
    files.answer = dir.file("refused.kelmo");
    click(design_Control<QPushButton>("cmd_Save"));
    ASSERT_EQ(rec.shown.size(), 1u) << c.name;
    EXPECT_TRUE(rec.shown[0].second.startsWith(QStringLiteral("配置ファイルに保存できません。")))
        << c.name;
    EXPECT_TRUE(rec.shown[0].second.contains(QString::fromUtf8(c.reason))) << c.name;
    EXPECT_FALSE(QFile::exists(files.answer)) << c.name;
  }
  set_Text(design_Control<QLineEdit>("txt_Pitch"), QStringLiteral("5"));
  rec.shown.clear();
  click(design_Control<QPushButton>("cmd_Save"));
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_TRUE(red_Layout(files.answer).layout.has_value());
}

// The exports refuse a pipe, a device and a read-only place with a message,
// and never wait on them.
TEST_F(DesignWindow, ExportsRefuseAPipeADeviceAndAReadOnlyPlace) {
  open_Two();
  const QString pipe = dir.file("pipe.dxf");
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  QDir(dir.dir.path()).mkdir("ro");
  chmod(dir.file("ro").toLocal8Bit().constData(), 0555);
  for (const QString& file : {pipe, QStringLiteral("/dev/null"), dir.file("ro/new.dxf")}) {
    for (QPushButton* b :
         {design_Control<QPushButton>("cmd_Dxf"), design_Control<QPushButton>("cmd_Svg"),
          design_Control<QPushButton>("cmd_Png")}) {
      rec.shown.clear();
      files.answer = file;
      click(b);
      ASSERT_EQ(rec.shown.size(), 1u) << file.toStdString();
      EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
      EXPECT_TRUE(rec.shown[0].second.contains(file)) << file.toStdString();
    }
  }
  chmod(dir.file("ro").toLocal8Bit().constData(), 0755);
  EXPECT_FALSE(QFile::exists(dir.file("ro/new.dxf")));
}

// A layout opened is remembered: the recent menu offers it, the exports
// suggest its name beside it, and choosing it from the menu opens it again.
TEST_F(DesignWindow, ALayoutOpenedIsRememberedAndNamesTheExports) {
  open_Two();
  files.answer = dir.file("drive one.kelmo");
  click(design_Control<QPushButton>("cmd_Save"));
  ASSERT_TRUE(rec.shown.empty());
  ASSERT_FALSE(design_Control<QToolButton>("cmd_Recent")->menu()->actions().isEmpty());
  EXPECT_TRUE(design_Control<QToolButton>("cmd_Recent")
                  ->menu()
                  ->actions()[0]
                  ->text()
                  .endsWith(files.answer));
  files.requests.clear();
  files.answer.clear();  // cancelled: only the request is looked at
  for (const auto& [button, name] :
       {std::pair{design_Control<QPushButton>("cmd_Dxf"), "drive one.dxf"},
        std::pair{design_Control<QPushButton>("cmd_Svg"), "drive one.svg"},
        std::pair{design_Control<QPushButton>("cmd_Png"), "drive one.png"}}) {
    click(button);
    ASSERT_FALSE(files.requests.empty());
    EXPECT_EQ(files.requests.back().name, QString::fromUtf8(name));
    EXPECT_EQ(QDir(files.requests.back().folder), QDir(dir.dir.path()));
  }
  // The rows change; the recent item brings the saved layout back.
  type(in().txt_X[1], "150");
  design_Control<QToolButton>("cmd_Recent")->menu()->actions()[0]->trigger();
  settle();
  EXPECT_EQ(in().txt_X[1]->text(), "100");
}

// A file dropped on a window opens as 開く opens it; a text box under the
// drop does not take the file's name as text.
TEST_F(DesignWindow, AFileDroppedOnAWindowOpens) {
  open_Two();
  Layout l;
  l.count = "3";
  l.rows = {{"0", "0", "10", 0}, {"100", "0", "20", 0}, {"50", "80", "5", 0}};
  const QString file = dir.file("dropped.kelmo");
  ASSERT_EQ(wrt_Layout(file, l), WriteError::None);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(file)});
  data.setText(file);
  QLineEdit* box = mnu().txt_Res;
  const QString before = box->text();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(box, &drop);
  settle();
  EXPECT_EQ(box->text(), before);
  EXPECT_EQ(in().rowsPresent(), 3);
  EXPECT_EQ(in().txt_X[2]->text(), "50");
  EXPECT_TRUE(rec.shown.empty());
}

TEST_F(DesignWindow, TheDrivePanelShowsSpeedsTensionsAndLoadsAndKeepsItsInputs) {
  open_Two();
  FrmDesign& d = des();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive")
                  ->text()
                  .startsWith(QStringLiteral("回転数、動力、初張力を入れると")));
  design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1000");
  set_Text(design_Control<QLineEdit>("txt_Power"), "0.5");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "100");
  settle();
  // The driven pulley has twice the radius: half the speed.
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Load"), 1, 2), "500.0");
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Load"), 0, 3), QStringLiteral("反時計回り"));
  EXPECT_TRUE(
      design_Control<QLabel>("lbl_Drive")->text().contains(QStringLiteral("滑らない最小初張力")));
  // Too little tension: the slipping pulley's number in red (its figures are
  // right, so they stay plain), the reason in words.
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive_Warn")
                  ->text()
                  .contains(QStringLiteral("プーリ1 が滑ります。")))
      << design_Control<QLabel>("lbl_Drive_Warn")->text().toStdString();
  QTableWidget* load = design_Control<QTableWidget>("grd_Load");
  // Both slip at 100 N.
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(warned(load, k, 0)) << k;
    for (int c = 1; c < load->columnCount(); ++c) EXPECT_FALSE(warned(load, k, c)) << k << c;
  }
  set_Text(design_Control<QLineEdit>("txt_Tension"), "2000");
  settle();
  EXPECT_FALSE(warned(load, 0, 0));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive_Warn")->text().isEmpty())
      << design_Control<QLabel>("lbl_Drive_Warn")->text().toStdString();
  EXPECT_FALSE(warned(design_Control<QTableWidget>("grd_Load"), 0, 2));
  // The picture shows each shaft's load, the two pulling towards each other.
  ASSERT_EQ(design_Control<DriveView>("view")->marks().loads.size(), 2u);
  EXPECT_GT(design_Control<DriveView>("view")->marks().loads[0].second.x, 0);
  EXPECT_LT(design_Control<DriveView>("view")->marks().loads[1].second.x, 100);
  // The share typed into its cell, as a user edits a table.
  QApplication::setActiveWindow(&d);
  design_Control<QTableWidget>("grd_Load")->setFocus();
  design_Control<QTableWidget>("grd_Load")->setCurrentCell(1, 1);
  QTest::keyClick(design_Control<QTableWidget>("grd_Load"),
                  Qt::Key_9);  // the first key opens the cell's editor
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  settle();
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Load"), 1, 1), "90");
  EXPECT_TRUE(
      design_Control<QLabel>("lbl_Drive_Warn")->text().contains(QStringLiteral("合計が 90 %")))
      << design_Control<QLabel>("lbl_Drive_Warn")->text().toStdString();
  design_Control<QTableWidget>("grd_Load")->item(1, 1)->setText("100");
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive_Warn")->text().isEmpty());

  // The loads go into the belt DXF; the inputs into the layout file and back.
  files.answer = dir.file("loads.dxf");
  click(design_Control<QPushButton>("cmd_Dxf"));
  QFile dxf(files.answer);
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(dxf.readAll().contains("LOADS\r\n"));
  files.answer = dir.file("drive.kelmo");
  click(design_Control<QPushButton>("cmd_Save"));
  ASSERT_TRUE(rec.shown.empty());
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "");
  design_Control<QTableWidget>("grd_Load")->item(1, 1)->setText("");
  d.open_File(dir.file("drive.kelmo"));
  settle();
  EXPECT_EQ(design_Control<QLineEdit>("txt_Rpm")->text(), "1000");
  EXPECT_EQ(design_Control<QLineEdit>("txt_Tension")->text(), "2000");
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Load"), 1, 1), "100");
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Load"), 1, 2), "500.0");
}

TEST_F(DesignWindow, AToothCountFitReadsExactlyAndTheAxisTextStays) {
  enter({{"0", "0", "6.36619772367581"},
         {"100", " 0.0", "12.7323954473516"},
         {"50", "60", "4.77464829275686"}});
  click(mnu().cmd_Cal);
  open_Design();
  settle();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  set_Text(design_Control<QLineEdit>("txt_Dir"), "180");
  design_Control<QSpinBox>("spn_Teeth")->setValue(150);
  design_Control<QRadioButton>("opt_Teeth")->setChecked(true);
  click(design_Control<QPushButton>("cmd_Solve"));
  ASSERT_TRUE(design_Control<QPushButton>("cmd_Apply")->isEnabled())
      << design_Control<QLabel>("lbl_Fit")->text().toStdString();
  // The picture shows the way the pulley goes and where it lands.
  EXPECT_GT(design_Control<DriveView>("view")->marks().way.size(), 1u);
  EXPECT_TRUE(design_Control<DriveView>("view")->marks().target.has_value());
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  EXPECT_EQ(mnu().txt_Res->text(), " 300");
  EXPECT_EQ(in().txt_Y[1]->text(), " 0.0") << "a move along X leaves Y as typed";
  // The present length as the target: nothing moves.
  const QString x = in().txt_X[1]->text();
  set_Text(design_Control<QLineEdit>("txt_Dir"), "37");
  click(design_Control<QPushButton>("cmd_Solve"));
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  EXPECT_EQ(in().txt_X[1]->text(), x);
}

TEST_F(DesignWindow, PulleysByTeethStockBeltsAndASwungArm) {
  open_Two();
  FrmDesign& d = des();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  settle();
  ASSERT_TRUE(design_Control<QPushButton>("cmd_Teeth")->isEnabled());
  design_Control<QComboBox>("cmb_Teeth_Of")->setCurrentIndex(0);
  design_Control<QSpinBox>("spn_Pulley_Teeth")->setValue(20);
  click(design_Control<QPushButton>("cmd_Teeth"));
  settle();
  EXPECT_EQ(in().txt_X[0]->text(), "0");
  EXPECT_EQ(val_Num(in().txt_R[0]->text().toStdString()), 20 * 2 / (2 * dbl_PI));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Pul"), 0, 3), "20.000");
  // The stock belts nearest, and one of them taken as the target.
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  set_Text(design_Control<QLineEdit>("txt_Dir"), "0");
  click(design_Control<QPushButton>("cmd_Stock"));
  ASSERT_EQ(design_Control<QTableWidget>("grd_Stock")->rowCount(), 4);
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Stock"), 0, 0), QStringLiteral("短い"));
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Stock"), 3, 4), QStringLiteral("はい"));
  const int teeth = cell(design_Control<QTableWidget>("grd_Stock"), 2, 2).toInt();
  emit design_Control<QTableWidget>("grd_Stock")->cellDoubleClicked(2, 0);
  EXPECT_TRUE(design_Control<QRadioButton>("opt_Teeth")->isChecked());
  EXPECT_EQ(design_Control<QSpinBox>("spn_Teeth")->value(), teeth);
  // Swung about a pivot instead of moved along X.
  QTest::keyClicks(design_Control<QLineEdit>("txt_PivotX"), "100");
  QTest::keyClicks(design_Control<QLineEdit>("txt_PivotY"), "40");
  EXPECT_TRUE(design_Control<QRadioButton>("opt_Pivot")->isChecked());
  click(design_Control<QPushButton>("cmd_Solve"));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Fit")->text().startsWith(QStringLiteral("回転角 θ = ")))
      << design_Control<QLabel>("lbl_Fit")->text().toStdString();
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  EXPECT_EQ(val_Num(mnu().txt_Res->text().toStdString()), teeth * 2.0);
  EXPECT_NEAR(std::hypot(val_Num(in().txt_X[1]->text().toStdString()) - 100,
                         val_Num(in().txt_Y[1]->text().toStdString()) - 40),
              40, 1e-9);
  // An export names the file it wrote.
  files.answer = dir.file("arm.svg");
  click(design_Control<QPushButton>("cmd_Svg"));
  EXPECT_TRUE(d.findChild<QLabel*>("lbl_Written")->text().endsWith("arm.svg"));
}

TEST_F(DesignWindow, ThePictureMarksWhatTheWarningsName) {
  enter({{"0", "0", "10"}, {"100", "0", "10"}, {"200", "0", "10"}});
  open_Design();
  settle();
  const ViewMarks& m = design_Control<DriveView>("view")->marks();
  EXPECT_NE(std::find(m.pulleys.begin(), m.pulleys.end(), 1), m.pulleys.end());
  EXPECT_NE(std::find(m.segments.begin(), m.segments.end(), 2), m.segments.end());
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")
                  ->text()
                  .contains(QStringLiteral("区間 3→1 の直線がプーリ2を通る")))
      << design_Control<QLabel>("lbl_Check")->text().toStdString();
}

// The workspace comes back as it was left: its size, the split and the tab.
TEST_F(DesignWindow, TheSizeTheSplitAndTheTabAreRemembered) {
  open_Two();
  auto* tabs = des().findChild<QTabWidget*>("tabs");
  auto* split = des().findChild<QSplitter*>("split");
  ASSERT_TRUE(tabs && split);
  tabs->setCurrentIndex(3);
  des().resize(700, 500);
  split->setSizes({380, 300});
  settle();
  const QList<int> sizes = split->sizes();
  des().hide();
  frm_Design.unload();
  open_Design();
  settle();
  tabs = des().findChild<QTabWidget*>("tabs");
  split = des().findChild<QSplitter*>("split");
  EXPECT_EQ(tabs->currentIndex(), 3);
  EXPECT_EQ(des().size(), QSize(700, 500));
  EXPECT_EQ(split->sizes(), sizes);
  tabs->setCurrentIndex(0);  // as the other tests expect to find it
  des().hide();
}

// Each change the window makes to the layout is a step: Ctrl+Z takes them
// back one by one to the layout's very bytes, the input window following,
// and Ctrl+Y or Ctrl+Shift+Z makes them again.
TEST_F(DesignWindow, UndoAndRedoStepThroughTheWindowsChanges) {
  open_Two();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  settle();
  int saves = 0;
  const auto saved = [&] {
    files.answer = dir.file(QStringLiteral("step%1.kelmo").arg(saves++));
    des().cmd_Save_Click();
    QFile f(files.answer);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  };
  std::vector<QByteArray> steps;
  // A fit to 148 teeth, a pulley by its teeth, the centre distance, a layout
  // opened; the questions asked once, before, as they go into the bytes too.
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  click(design_Control<QPushButton>("cmd_Above"));
  click(design_Control<QPushButton>("cmd_Solve"));
  steps.push_back(saved());
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  steps.push_back(saved());
  design_Control<QSpinBox>("spn_Pulley_Teeth")->setValue(24);
  click(design_Control<QPushButton>("cmd_Teeth"));
  settle();
  steps.push_back(saved());
  // The same 148 teeth, now by the centre distance.
  click(design_Control<QPushButton>("cmd_Center"));
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  const QString centred = in().txt_X[1]->text();
  steps.push_back(saved());
  Layout three;
  three.count = "3";
  three.rows = {{"0", "0", "10", 0}, {"120", "0", "20", 0}, {"60", "90", "5", 1}};
  ASSERT_EQ(wrt_Layout(dir.file("three.kelmo"), three), WriteError::None);
  des().open_File(dir.file("three.kelmo"));
  settle();
  EXPECT_EQ(in().rowsPresent(), 3);
  steps.push_back(saved());
  for (size_t i = 1; i < steps.size(); ++i) ASSERT_NE(steps[i], steps[i - 1]) << i;

  QApplication::setActiveWindow(&des());
  QWidget* view = design_Control<DriveView>("view");
  view->setFocus();
  for (size_t i = steps.size() - 1; i-- > 0;) {
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    settle();
    EXPECT_EQ(QString::fromUtf8(saved()).toStdString(), QString::fromUtf8(steps[i]).toStdString())
        << "after undoing step " << i + 1;
  }
  EXPECT_EQ(in().rowsPresent(), 2);
  EXPECT_EQ(in().txt_X[1]->text(), "100");
  EXPECT_EQ(mnu().txt_Res->text(), " 295.248615452249");
  QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
  QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  settle();
  EXPECT_EQ(saved(), steps[3]);
  EXPECT_EQ(in().txt_X[1]->text(), centred);
  QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
  settle();
  EXPECT_EQ(saved(), steps[4]);
  EXPECT_EQ(in().rowsPresent(), 3);
}

// Undo takes back only what the step changed: an edit made since in the
// input window stays.
TEST_F(DesignWindow, UndoKeepsAnEditMadeSince) {
  open_Two();
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  set_Text(design_Control<QLineEdit>("txt_Target"),
           QString::fromStdString(typed_Num(two_Pulley_Length(150))));
  click(design_Control<QPushButton>("cmd_Solve"));
  click(design_Control<QPushButton>("cmd_Apply"));
  settle();
  ASSERT_NE(in().txt_X[1]->text(), "100");
  set_Text(in().txt_R[0], "12");
  settle();
  auto* undo = design_Control<QToolButton>("cmd_Undo");
  ASSERT_TRUE(undo->isEnabled());
  EXPECT_TRUE(undo->accessibleName().contains(QStringLiteral("プーリ2 の移動")))
      << undo->accessibleName().toStdString();
  click(undo);
  settle();
  EXPECT_EQ(in().txt_X[1]->text(), "100");
  EXPECT_EQ(in().txt_R[0]->text(), "12");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(design_Control<QToolButton>("cmd_Redo")->isEnabled());
}

// The picture as a CAD user expects: the wheel zooms about the pointer, a
// drag pans with the model under the pointer, F and the button fit it, the
// figures show under the pointer and a click chooses the row in the tables.
TEST_F(DesignWindow, ThePictureZoomsAboutThePointerPansAndFits) {
  open_Two();
  auto* view = design_Control<DriveView>("view");
  ASSERT_GT(view->width(), 100);
  const PictureMap fitted = view->map();
  const auto near = [](QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
  };
  const auto same = [](const PictureMap& a, const PictureMap& b) {
    return a.s == b.s && a.offX == b.offX && a.offY == b.offY;
  };
  // A model point between the pulleys, and the pointer over it.
  const Point2 under{30, 5};
  const QPointF at = fitted.at(under);
  QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 240), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view, &wheel);
  EXPECT_NEAR(view->map().s / fitted.s, 1.5625, 1e-12);
  EXPECT_TRUE(near(view->map().at(under), at));
  // A drag: the model point where it started ends under the pointer.
  const QPointF to = at + QPointF(37, -21);
  QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at.toPoint());
  for (const QPointF& p : {at + QPointF(10, -5), to}) {
    QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
  }
  QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to.toPoint());
  EXPECT_TRUE(near(view->map().at(under), to));
  EXPECT_FALSE(same(view->map(), fitted));
  QApplication::setActiveWindow(&des());
  view->setFocus();
  QTest::keyClick(view, Qt::Key_F);
  EXPECT_TRUE(same(view->map(), fitted));
  QTest::keyClick(view, Qt::Key_Plus);
  click(view->findChild<QToolButton*>("cmd_Fit"));
  EXPECT_TRUE(same(view->map(), fitted));

  // Pulley 2 under the pointer: its figures, and a click chooses its row.
  const QPoint second = view->map().at({100, 0}).toPoint();
  QHelpEvent help(QEvent::ToolTip, second, view->mapToGlobal(second));
  QCoreApplication::sendEvent(view, &help);
  EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("プーリ2\n巻き付け角 ")))
      << QToolTip::text().toStdString();
  auto* tabs = des().findChild<QTabWidget*>("tabs");
  tabs->setCurrentIndex(1);
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, second);
  EXPECT_EQ(tabs->currentWidget()->objectName(), "tab_Lengths");
  auto* pulleys = design_Control<QTableWidget>("grd_Pul");
  EXPECT_TRUE(pulleys->selectionModel()->isRowSelected(1, QModelIndex()));
  // A span: its length.
  const QPoint span = view->map().at({50, 14.9}).toPoint();  // on the upper span, near x = 50
  QHelpEvent spanHelp(QEvent::ToolTip, span, view->mapToGlobal(span));
  QCoreApplication::sendEvent(view, &spanHelp);
  EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("区間 ")))
      << QToolTip::text().toStdString();
}

// The datasheet goes through the file dialog, as PDF or HTML by the name
// chosen, and holds the figures the window shows.
TEST_F(DesignWindow, TheDatasheetIsWrittenAsPdfOrHtml) {
  open_Two();
  files.answer = dir.file("drive.html");
  click(design_Control<QPushButton>("cmd_Sheet"));
  ASSERT_EQ(files.requests.size(), 1u);
  EXPECT_EQ(files.requests[0].defaultSuffix, "pdf");
  QFile html(files.answer);
  ASSERT_TRUE(html.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(html.readAll());
  EXPECT_TRUE(page.startsWith("<!DOCTYPE html>"));
  EXPECT_TRUE(page.contains(QStringLiteral("縮尺 1:1")));
  EXPECT_TRUE(page.contains(design_Control<QLabel>("lbl_Total")->text()));
  EXPECT_TRUE(page.contains(cell(design_Control<QTableWidget>("grd_Pul"), 0, 1)));
  files.answer = dir.file("drive.pdf");
  click(design_Control<QPushButton>("cmd_Sheet"));
  QFile pdf(files.answer);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
  EXPECT_TRUE(rec.shown.empty());
}

// The datasheet's picture is to a round scale, as large as fits the page.
TEST(SheetScale, TheLargestRoundScaleThatFits) {
  for (const double size : {0.1, 1.0, 3.0, 10.0, 47.0, 1000.0}) {
    Drive d = drive_Of({0, 100 * size}, {0, 0}, {10 * size, 20 * size}, {0, 0});
    const kelmo::SheetScale s = kelmo::sheet_Scale(d, 170);
    const double mantissa = s.modelPerPage / std::pow(10, std::floor(std::log10(s.modelPerPage)));
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << size << ": " << s.modelPerPage;
    EXPECT_LE(s.widthMm, 170 * (1 + 1e-12)) << size;
    EXPECT_GT(s.widthMm * 2.5, 170) << size;  // the next round scale up would not fit
  }
}

// A belts.csv of nothing but bad lines (a catalogue with ; between its
// fields) is told in one short note naming the first few, the rest counted.
TEST_F(DesignWindow, ABeltsFileOfManyBadLinesIsToldInOneShortNote) {
  QByteArray csv = "name;size\n";
  for (int i = 0; i < 20000; ++i) csv += "GT2;" + QByteArray::number(100 + i) + "\n";
  write_All(dir.file("belts.csv"), csv);
  open_Two();
  auto* note = des().findChild<QLabel*>("lbl_Stock_Note");
  ASSERT_NE(note, nullptr);
  const QString text = note->text();
  EXPECT_TRUE(text.contains(QStringLiteral(" 2、3、4、5、6 行目と、ほかの 19995 行を読めません")))
      << text.toStdString();
  EXPECT_EQ(text.count('\n'), 0) << text.toStdString();
  EXPECT_LT(text.size(), 2 * dir.file("belts.csv").size() + 100);
}

// Where the recent layouts and the stock belts are kept, a named pipe (no
// writer will come) is passed over without waiting: the window opens, says
// what the belts file is, and remembers nothing in the pipe's place.
TEST_F(DesignWindow, ANamedPipeWhereAUserFileIsKeptIsPassedOver) {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Kelmo";
  QDir().mkpath(config);
  const QString recent = config + "/recent-layouts.txt", belts = dir.file("belts.csv");
  for (const QString& fifo : {recent, belts}) ASSERT_EQ(mkfifo(fifo.toLocal8Bit(), 0600), 0);
  open_Two();
  const QString text = des().findChild<QLabel*>("lbl_Stock_Note")->text();
  EXPECT_TRUE(text.contains(QStringLiteral("通常のファイルではないため読みません")))
      << text.toStdString();
  const QString saved = dir.file("two.kelmo");
  files.answer = saved;
  click(design_Control<QPushButton>("cmd_Save"));
  settle();
  EXPECT_TRUE(QFileInfo(saved).isFile());
  struct stat st {};
  ASSERT_EQ(stat(recent.toLocal8Bit(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  QFile::remove(recent);
  QFile::remove(belts);
}

TEST_F(DesignWindow, AFitBeyondTheRangeIsRefusedWithTheLengthsAtItsEnds) {
  // A backside idler swung about a pivot: pushed far enough it would meet
  // the other span, swung back the belt leaves it at 840 exactly.
  enter({{"0", "0", "6.366197723675814", 1},
         {"200", "-10", "8", 1},
         {"400", "0", "6.366197723675814", 0}});
  open_Design();
  settle();
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  QTest::keyClicks(design_Control<QLineEdit>("txt_PivotX"), "230");
  QTest::keyClicks(design_Control<QLineEdit>("txt_PivotY"), "-25");
  set_Text(design_Control<QLineEdit>("txt_Target"), "842");
  click(design_Control<QPushButton>("cmd_Solve"));
  const QString text = design_Control<QLabel>("lbl_Fit")->text();
  EXPECT_TRUE(text.contains(QStringLiteral("調整範囲の端（ベルトの区間がプーリ2に触れる）より先")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("～ 840.000）"))) << text.toStdString();
  EXPECT_FALSE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
  set_Text(design_Control<QLineEdit>("txt_Target"), "840.5");
  click(design_Control<QPushButton>("cmd_Solve"));
  EXPECT_TRUE(design_Control<QLabel>("lbl_Fit")->text().startsWith(QStringLiteral("回転角 θ = ")))
      << design_Control<QLabel>("lbl_Fit")->text().toStdString();
  EXPECT_TRUE(design_Control<QPushButton>("cmd_Apply")->isEnabled());
}

TEST_F(DesignWindow, ADriveBeyondTheNumbersNamesTheInput) {
  open_Two();
  design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1e308");
  set_Text(design_Control<QLineEdit>("txt_Power"), "5");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "800");
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive_Warn")
                  ->text()
                  .contains(QStringLiteral("回転数 1E+308 rpm では結果が数値の範囲を超える")))
      << design_Control<QLabel>("lbl_Drive_Warn")->text().toStdString();
  EXPECT_FALSE(design_Control<QLabel>("lbl_Drive")->text().contains(QStringLiteral("有効張力")))
      << design_Control<QLabel>("lbl_Drive")->text().toStdString();
  // Fast but within the numbers: the results, and the warning.
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1e6");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "1e6");
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Drive_Warn")
                  ->text()
                  .contains(QStringLiteral("どのベルトの速さの限度")))
      << design_Control<QLabel>("lbl_Drive_Warn")->text().toStdString();
}

TEST_F(DesignWindow, ASmoothPulleyMarkedInTheTableLeavesTheToothCountsAndIsSaved) {
  enter({{"0", "0", "3.183098861837907", 1},
         {"100", "25", "5", 1},
         {"200", "0", "19.098593171027442", 0}});
  open_Design();
  settle();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  settle();
  EXPECT_TRUE(design_Control<QLabel>("lbl_Check")
                  ->text()
                  .contains(QStringLiteral("歯数が整数でないプーリ")))
      << design_Control<QLabel>("lbl_Check")->text().toStdString();
  // The user ticks pulley 2's 歯なし cell.
  QTableWidgetItem* mark = design_Control<QTableWidget>("grd_Pul")->item(1, 5);
  ASSERT_NE(mark, nullptr);
  ASSERT_TRUE(mark->flags() & Qt::ItemIsUserCheckable);
  mark->setCheckState(Qt::Checked);
  settle();
  EXPECT_EQ(cell(design_Control<QTableWidget>("grd_Pul"), 1, 3), QStringLiteral("歯なし"));
  EXPECT_EQ(design_Control<QTableWidget>("grd_Pul")->item(1, 5)->checkState(), Qt::Checked);
  EXPECT_FALSE(design_Control<QLabel>("lbl_Check")
                   ->text()
                   .contains(QStringLiteral("歯数が整数でないプーリ")))
      << design_Control<QLabel>("lbl_Check")->text().toStdString();
  files.answer = dir.file("smooth.kelmo");
  click(design_Control<QPushButton>("cmd_Save"));
  ASSERT_TRUE(rec.shown.empty());
  QFile saved(files.answer);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const LayoutRead back = read_Layout(saved.readAll());
  ASSERT_TRUE(back.layout);
  EXPECT_EQ(back.layout->design.smooth, std::vector<int>{2});
}

TEST_F(DesignWindow, TheStockListGoesWhenTheDriveChanges) {
  open_Two();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(1);
  set_Text(design_Control<QLineEdit>("txt_Dir"), "0");
  click(design_Control<QPushButton>("cmd_Stock"));
  ASSERT_EQ(design_Control<QTableWidget>("grd_Stock")->rowCount(), 4);
  // Another layout: the old list would stand beside another belt.
  enter({{"0", "0", "10"}, {"300", "0", "20"}});
  settle();
  EXPECT_EQ(design_Control<QTableWidget>("grd_Stock")->rowCount(), 0);
}

namespace {

// What a path is, by lstat: a link stays a link, a pipe the same pipe.
struct Identity {
  mode_t mode = 0;
  ino_t inode = 0;
  dev_t device = 0;
  bool operator==(const Identity&) const = default;
};

Identity identity(const QString& path) {
  struct stat st {};
  if (lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
  return {st.st_mode, st.st_ino, st.st_rdev};
}

// The things that are no ordinary file, made at `path`, or a link there to
// one made beside it; false where this test may not make it (a device node
// needs an administrator).
bool make_Kind(const QString& kind, const QString& path, const QString& beside) {
  const QByteArray p = QFile::encodeName(kind.startsWith("link") ? beside : path);
  if (p.size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path))) return false;
  const QString what = kind.startsWith("link to ") ? kind.mid(8) : kind;
  bool made = false;
  if (what == "pipe") made = mkfifo(p.constData(), 0600) == 0;
  if (what == "folder") made = QDir().mkdir(QFile::decodeName(p));
  if (what == "device")
    made = geteuid() == 0 && mknod(p.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (what == "file") {
    write_All(QFile::decodeName(p), "old");
    made = true;
  }
  if (what == "socket") {
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, p.constData(), sizeof addr.sun_path - 1);
    made = bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(s);
  }
  return made && (!kind.startsWith("link") || QFile::link(beside, path));
}

}  // namespace

// Every writer of the program keeps one rule: a target that is no ordinary
// file (a named pipe, a socket, a folder, a device node, or a link to one of
// them) is refused with a message naming it and stays as it was; a link to
// an ordinary file is written through and stays a link. The files the
// window keeps for itself (its workspace, the recent layouts) are told
// once a run, not at every save.
TEST_F(DesignWindow, EveryWriterRefusesWhatIsNoFileAndWritesThroughALink) {
  open_Two();
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Kelmo";
  QDir().mkpath(config);
  const auto button = [this](const char* name) {
    return [this, name](const QString& file) {
      files.answer = file;
      click(design_Control<QPushButton>(name));
    };
  };
  const struct {
    const char* name;
    QString fixed;   // the writer's own path, or empty: the one the user names
    QString suffix;  // of the one the user names
    std::function<void(const QString&)> write;
    bool toldOnce;
  } writers[] = {
      {"layout", {}, "kelmo", button("cmd_Save"), false},
      {"belt DXF", {}, "dxf", button("cmd_Dxf"), false},
      {"SVG", {}, "svg", button("cmd_Svg"), false},
      {"PNG", {}, "png", button("cmd_Png"), false},
      {"datasheet PDF", {}, "pdf", button("cmd_Sheet"), false},
      {"datasheet HTML", {}, "html", button("cmd_Sheet"), false},
      {"drawing file",
       {},
       "dxf",
       [this](const QString& file) {
         fil_Dxf = file;
         int_Cnt = 2;
         out_Dxf(in());
       },
       false},
      {"settings file", dir.file("Kelmo.ini"), {}, [](const QString&) { wrt_Ini(); }, false},
      {"workspace",
       config + "/design-window.ini",
       {},
       [this](const QString&) {
         des().hide();
         des().show();
       },
       true},
      {"recent layouts",
       config + "/recent-layouts.txt",
       {},
       [this](const QString&) {
         files.answer = dir.file("saved.kelmo");
         click(design_Control<QPushButton>("cmd_Save"));
       },
       true},
  };
  const QStringList kinds = {"pipe",         "socket",         "folder",         "device",
                             "link to pipe", "link to socket", "link to folder", "link to device"};
  int n = 0;
  for (const auto& w : writers) {
    bool told = false;
    if (!w.fixed.isEmpty()) QFile::remove(w.fixed);  // as the writers before left it
    for (const QString& kind : kinds) {
      const QString at =
          w.fixed.isEmpty() ? dir.file(QStringLiteral("t%1.%2").arg(++n).arg(w.suffix)) : w.fixed;
      const QString beside = dir.file(QStringLiteral("beside%1").arg(++n));
      if (!make_Kind(kind, at, beside)) {
        // No device node without an administrator; everything else is made.
        EXPECT_TRUE(kind.endsWith("device") && geteuid() != 0)
            << w.name << ", " << kind.toStdString();
        continue;
      }
      const Identity before = identity(at), target = identity(beside);
      rec.shown.clear();
      w.write(at);
      settle();
      const std::string what = std::string(w.name) + ", " + kind.toStdString();
      EXPECT_EQ(identity(at), before) << what;
      EXPECT_EQ(identity(beside), target) << what;
      const bool named = !rec.shown.empty() && rec.shown.back().first == MsgKind::Critical &&
                         rec.shown.back().second.contains(at);
      EXPECT_TRUE(named || (w.toldOnce && told)) << what;
      told = told || named;
      if (unlink(QFile::encodeName(at).constData()) != 0) rmdir(QFile::encodeName(at).constData());
    }
    // A link to an ordinary file: written through, the link kept.
    const QString at =
        w.fixed.isEmpty() ? dir.file(QStringLiteral("l%1.%2").arg(++n).arg(w.suffix)) : w.fixed;
    const QString beside = dir.file(QStringLiteral("beside%1").arg(++n));
    ASSERT_TRUE(make_Kind("link to file", at, beside)) << w.name;
    rec.shown.clear();
    w.write(at);
    settle();
    EXPECT_TRUE(QFileInfo(at).isSymLink()) << w.name;
    EXPECT_NE(read_All(beside), "old") << w.name;
    EXPECT_TRUE(rec.shown.empty() || rec.shown.back().first != MsgKind::Critical) << w.name;
    QFile::remove(at);
  }
}

// The workspace file is read as the user's other files are: a named pipe
// or a device is not waited on, a file of hundreds of megabytes is read
// only as far as a workspace goes, a bad line is named; what the toolkit's
// settings wrote before is read as it was meant.
TEST_F(DesignWindow, TheWorkspaceFileIsReadAsTheUsersOtherFiles) {
  const QString file = workspace_File();
  QDir().mkpath(QFileInfo(file).absolutePath());
  {
    QSettings s(file, QSettings::IniFormat);  // as the window saved it before
    s.setValue("workspace/size", QSize(900, 700));
    s.setValue("workspace/split", QByteArray("\0\0\0\xff\x01"
                                             "2",
                                             6));
    s.setValue("workspace/tab", 2);
  }
  const WorkspaceRead old = red_Workspace();
  EXPECT_TRUE(old.problems.isEmpty()) << old.problems.join('\n').toStdString();
  ASSERT_TRUE(old.state);
  EXPECT_EQ(old.state->size, QSize(900, 700));
  EXPECT_EQ(old.state->split, QByteArray("\0\0\0\xff\x01"
                                         "2",
                                         6));
  EXPECT_EQ(old.state->tab, 2);
  QFile::remove(file);

  const QByteArray good = "[workspace]\nsize=@Size(800 600)\ntab=1\n";
  const struct {
    const char* name;
    std::function<void()> make;
    bool state;
    const char* told;
  } cases[] = {
      {"a named pipe", [&] { mkfifo(QFile::encodeName(file).constData(), 0600); }, false,
       "通常のファイルではない"},
      {"a link to a device", [&] { QFile::link("/dev/zero", file); }, false,
       "通常のファイルではない"},
      {"hundreds of megabytes",
       [&] {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write(good);
         ASSERT_TRUE(f.resize(300ll * 1024 * 1024));  // a hole: no disk taken
       },
       true, "バイトを超える"},
      {"a bad line", [&] { write_All(file, good + "size=@Size(a b)\nsplit=\"open\n"); }, true,
       "の 4、5 行目を読めません"},
      {"another program's section", [&] { write_All(file, good + "[other]\nx=1,2\n"); }, true, ""},
  };
  for (const auto& c : cases) {
    QFile::remove(file);
    c.make();
    const WorkspaceRead r = red_Workspace();
    EXPECT_EQ(r.state.has_value(), c.state) << c.name;
    EXPECT_EQ(r.state.value_or(WorkspaceState{}).size, c.state ? QSize(800, 600) : QSize())
        << c.name;
    const QString told = r.problems.join('\n');
    EXPECT_EQ(told.isEmpty(), !*c.told) << c.name << " " << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(c.told)) && (!*c.told || told.contains(file)))
        << c.name << " " << told.toStdString();
  }
  // The window opens, saying so, and keeps the file as it was.
  QFile::remove(file);
  write_All(file, good + "tab=x\n");
  open_Two();
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(file));
  EXPECT_EQ(des().size(), QSize(800, 600).boundedTo(des().size()));
  QFile::remove(file);
}
