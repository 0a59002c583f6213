// The design window's picture and its panels together, driven as a user
// drives them: the legend clear of the drive, the row chosen framed, and
// every warning marked in its grade's colour in the picture and the tables.
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/design_entry.h"
#include "geometry/angles.h"
#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "support/design_controls.h"
#include "support/ui_fixture.h"
#include "support/view_rects.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/frm_Design/severity.h"
#include "ui/shared/input_rows.h"

using namespace kelmo;

class DesignPicture : public UiTest {
 protected:
  void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  DriveView* view() { return design_Control<DriveView>("view"); }
  void enter_Ten() { enter(ten_Pulleys()); }
  std::vector<QRectF> drawn(int count) { return drive_Rects(*view(), count); }
  // Whether the picture has `colour` within 3 pixels of `at`.
  bool drawn_Near(QPointF at, const QColor& colour) {
    const QImage img = view()->grab().toImage();
    for (int dx = -3; dx <= 3; ++dx) {
      for (int dy = -3; dy <= 3; ++dy) {
        const QPoint p = at.toPoint() + QPoint(dx, dy);
        if (img.valid(p) && QColor(img.pixel(p)) == colour) return true;
      }
    }
    return false;
  }
  // A row chosen as the user chooses it: a click on its first cell.
  void click_Row(QTableWidget* g, int row) {
    const QRect cell = g->visualItemRect(g->item(row, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    settle();
  }
  // Whether a text is written, in part at least, in `colour`: its label
  // rendered as the user sees it, its tab in front.
  bool written_In(const char* label, const QColor& colour) {
    auto* tabs = frm_Design().findChild<QTabWidget*>("tabs");
    for (QWidget* p = design_Control<QWidget>(label); p; p = p->parentWidget()) {
      if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    }
    settle();
    const QImage img = design_Control<QWidget>(label)->grab().toImage();
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QColor c(img.pixel(x, y));
        if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                std::abs(c.blue() - colour.blue()) <
            40) {
          return true;
        }
      }
    }
    return false;
  }
  QColor background(QTableWidget* g, int row, int column) {
    return g->item(row, column)->background().color();
  }
  Drive drive(int count) { return read_Drive(InputRows(), count); }
};

TEST_F(DesignPicture, TheLegendCoversNoPartOfATenPulleyDriveAfterFit) {
  enter_Ten();
  open_Design();
  settle();
  // Wide, as on a large screen, and narrow, as beside the panels on a small one.
  for (const QSize size : {QSize(1800, 1000), QSize(1240, 680), QSize(980, 560), QSize(700, 640)}) {
    frm_Design().resize(size);
    settle();
    // Zoomed and panned first, then fitted again by its button.
    view()->zoom_At(QPointF(50, 50), 3);
    QTest::mouseClick(view()->findChild<QToolButton*>("cmd_Fit"), Qt::LeftButton);
    settle();
    const QRectF legend = view()->legend_Rect();
    ASSERT_FALSE(legend.isEmpty());
    EXPECT_TRUE(view()->rect().contains(legend.toAlignedRect())) << size.width();
    for (const QRectF& r : drawn(10)) {
      EXPECT_FALSE(r.intersects(legend)) << size.width() << "x" << size.height() << ": " << r.x()
                                         << "," << r.y() << " " << r.width() << "x" << r.height();
    }
  }
  // Hidden by its button and by L, shown again.
  QTest::mouseClick(view()->findChild<QToolButton*>("cmd_Legend"), Qt::LeftButton);
  EXPECT_TRUE(view()->legend_Rect().isEmpty());
  view()->setFocus();
  QTest::keyClick(view(), Qt::Key_L);
  EXPECT_FALSE(view()->legend_Rect().isEmpty());
}

TEST_F(DesignPicture, PannedOverTheLegendItMovesToACornerClearOfTheDrive) {
  enter_Ten();
  open_Design();
  settle();
  frm_Design().resize(1240, 680);
  settle();
  // The drive dragged up and left over the legend's first place.
  const QRectF first = view()->legend_Rect();
  const QPointF from(view()->width() / 2.0, view()->height() / 2.0);
  const QPointF to = from - QPointF(first.width() + 16, first.height() + 16);
  QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
  for (const QPointF& p : {from - QPointF(10, 10), to}) {
    QMouseEvent move(QEvent::MouseMove, p, view()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(view(), &move);
  }
  QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, to.toPoint());
  const std::vector<QRectF> rects = drawn(10);
  ASSERT_TRUE(std::any_of(rects.begin(), rects.end(),
                          [&](const QRectF& r) { return r.intersects(first); }));
  const QRectF legend = view()->legend_Rect();
  EXPECT_NE(legend.topLeft(), first.topLeft());
  for (const QRectF& r : rects) EXPECT_FALSE(r.intersects(legend));
}

TEST_F(DesignPicture, TheRowChosenInATableIsFramedInThePicture) {
  enter_Ten();
  open_Design();
  settle();
  const Drive d = drive(10);
  click_Row(design_Control<QTableWidget>("grd_Pul"), 4);
  ASSERT_TRUE(view()->selected().has_value());
  EXPECT_EQ(view()->selected()->kind, ViewPick::Pulley);
  EXPECT_EQ(view()->selected()->index, 4);
  PictureMap m = view()->map();
  const double ring = m.s * d[4].r + 10;
  EXPECT_TRUE(drawn_Near(m.at(d.centre(4)) + QPointF(ring, 0), kViewSelect));
  EXPECT_FALSE(drawn_Near(m.at(d.centre(3)) + QPointF(m.s * d[3].r + 10, 0), kViewSelect));

  // A span from the span table: framed by lines beside it.
  click_Row(design_Control<QTableWidget>("grd_Seg"), 2);
  ASSERT_TRUE(view()->selected().has_value());
  EXPECT_EQ(view()->selected()->kind, ViewPick::Span);
  const SpanPath s = belt_Path(d).spans[2];
  m = view()->map();
  const QPointF a = m.at(s.onStart), b = m.at(s.onEnd), mid = (a + b) / 2;
  const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
  const QPointF side = QPointF(a.y() - b.y(), b.x() - a.x()) * (10 / len);
  EXPECT_TRUE(drawn_Near(mid + side, kViewSelect));
  EXPECT_TRUE(drawn_Near(mid - side, kViewSelect));
  EXPECT_FALSE(drawn_Near(m.at(d.centre(4)) + QPointF(ring, 0), kViewSelect));

  // The drive panel's table chooses too.
  click_Row(design_Control<QTableWidget>("grd_Load"), 7);
  ASSERT_TRUE(view()->selected().has_value());
  EXPECT_EQ(view()->selected()->kind, ViewPick::Pulley);
  EXPECT_EQ(view()->selected()->index, 7);
}

TEST_F(DesignPicture, ACautionAndAFaultTakeTheirColoursInTablesTextsAndPicture) {
  // A wrap below 120° on the small pulley: a caution.
  enter({{"0", "0", "10"}, {"100", "0", "70"}});
  open_Design();
  settle();
  auto* pulleys = design_Control<QTableWidget>("grd_Pul");
  EXPECT_EQ(background(pulleys, 0, 1), severity_Colour(Severity::Caution));
  EXPECT_TRUE(written_In("lbl_Check", severity_Text_Colour(Severity::Caution)));
  EXPECT_FALSE(written_In("lbl_Check", severity_Text_Colour(Severity::Fault)));
  const Drive d = drive(2);
  PictureMap m = view()->map();
  EXPECT_TRUE(
      drawn_Near(m.at(d.centre(0)) + QPointF(m.s * 10 + 4, 0), severity_Colour(Severity::Caution)));
  // Too little tension: the small pulley slips, a fault, in red, drawn over
  // its caution in the picture.
  design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1000");
  set_Text(design_Control<QLineEdit>("txt_Power"), "0.5");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "10");
  settle();
  auto* loads = design_Control<QTableWidget>("grd_Load");
  EXPECT_EQ(background(loads, 0, 0), severity_Colour(Severity::Fault));
  EXPECT_TRUE(written_In("lbl_Drive_Warn", severity_Text_Colour(Severity::Fault)));
  m = view()->map();
  EXPECT_TRUE(
      drawn_Near(m.at(d.centre(0)) + QPointF(m.s * 10 + 4, 0), severity_Colour(Severity::Fault)));
  // Fewer than 6 teeth in mesh is a caution, in the table as in the picture.
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);  // GT2
  set_Text(in().txt_R[0], "3");
  set_Text(in().txt_R[1], "20");
  settle();
  EXPECT_EQ(background(pulleys, 0, 4), severity_Colour(Severity::Caution));
  m = view()->map();
  EXPECT_TRUE(
      drawn_Near(m.at(d.centre(0)) + QPointF(m.s * 3 + 4, 0), severity_Colour(Severity::Caution)));
}

TEST_F(DesignPicture, EachWarningLineTakesItsOwnColour) {
  // In a row: the span 3→1 runs through pulley 2 (a fault), whose wrap is
  // below 120° (a caution). The text keeps its plain lines.
  enter({{"0", "0", "10"}, {"100", "0", "10"}, {"200", "0", "10"}});
  open_Design();
  settle();
  auto* check = design_Control<QLabel>("lbl_Check");
  EXPECT_TRUE(check->text().contains(QStringLiteral("巻き付け角が 120° 未満です")));
  EXPECT_TRUE(check->text().contains(QStringLiteral("の直線がプーリ2を通る")));
  EXPECT_FALSE(check->text().contains(QLatin1Char('<')));
  EXPECT_TRUE(written_In("lbl_Check", severity_Text_Colour(Severity::Caution)));
  EXPECT_TRUE(written_In("lbl_Check", severity_Text_Colour(Severity::Fault)));
  // Every line shown whole: the label as tall as its lines.
  EXPECT_GE(check->height(), check->heightForWidth(check->width()));
}

TEST_F(DesignPicture, APlainNoteIsNotShownAsAWarning) {
  // GT2 on radii 10 and 20: tooth counts that are not whole, nothing else.
  enter({{"0", "0", "10"}, {"100", "0", "20"}});
  open_Design();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(7);
  settle();
  auto* check = design_Control<QLabel>("lbl_Check");
  ASSERT_FALSE(check->text().isEmpty());
  EXPECT_TRUE(written_In("lbl_Check", check->palette().color(QPalette::WindowText)));
  EXPECT_FALSE(written_In("lbl_Check", severity_Text_Colour(Severity::Fault)))
      << check->text().toStdString();
  EXPECT_FALSE(written_In("lbl_Check", severity_Text_Colour(Severity::Caution)));
  EXPECT_TRUE(view()->marks().pulleys.empty());
}

TEST_F(DesignPicture, ASizingWarningMarksItsPulley) {
  // A 60 mm sheave, below SPZ's least 63 mm.
  enter({{"0", "0", "30"}, {"600", "0", "125"}});
  open_Design();
  design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1450");
  set_Text(design_Control<QLineEdit>("txt_Power"), "1");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "300");
  auto* profile = design_Control<QComboBox>("cmb_Profile");
  profile->setCurrentIndex(profile->findData(QStringLiteral("SPZ")));
  settle();
  ASSERT_TRUE(design_Control<QLabel>("lbl_Sizing_Warn")->text().contains(QStringLiteral("63.0 mm")))
      << design_Control<QLabel>("lbl_Sizing_Warn")->text().toStdString();
  const ViewMarks& marks = view()->marks();
  bool caution = false;
  for (size_t k = 0; k < marks.pulleys.size(); ++k) {
    caution = caution || (marks.pulleys[k] == 0 && marks.pulleyLevels[k] == Severity::Caution);
  }
  EXPECT_TRUE(caution);
  const PictureMap m = view()->map();
  EXPECT_TRUE(
      drawn_Near(m.at({0, 0}) + QPointF(0, -(m.s * 30 + 4)), severity_Colour(Severity::Caution)));
  EXPECT_EQ(background(design_Control<QTableWidget>("grd_Sized"), 0, 0),
            severity_Colour(Severity::Caution));
  EXPECT_EQ(design_Control<QTableWidget>("grd_Sized")->item(1, 0)->background().style(),
            Qt::NoBrush);
  // Its tip under the pointer names the warning.
  const QPoint at = m.at({0, 0}).toPoint();
  QHelpEvent help(QEvent::ToolTip, at, view()->mapToGlobal(at));
  QCoreApplication::sendEvent(view(), &help);
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("63.0 mm")))
      << QToolTip::text().toStdString();
}
