// The belt design window as a workspace on ordinary screens (1280 x 720,
// 1024 x 600, 1920 x 1080): the picture large, every panel reached by the keyboard
// alone, nothing of the window cut off or scrolled as a whole.
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <set>

#include "app/design_entry.h"
#include "display_fixture.h"
#include "support/view_rects.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/frm_Design/frm_Design.h"

using namespace kelmo;

namespace {
// The controls the panels make, by their names.
const QRegularExpression kControl(QStringLiteral("^(cmd|txt|cmb|opt|chk|spn|grd)_"));
}  // namespace

class Workspace : public DisplayTest {
 protected:
  FrmDesign& show_Design() {
    enter({{"0", "0", "10"}, {"100", "0", "20"}, {"60", "70", "15"}});
    open_Design();
    FrmDesign& d = frm_Design();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_TRUE(wait_For([&] { return d.frameGeometry() != d.geometry(); }, 3000));
    QTest::qWait(100);
    return d;
  }
};

TEST_F(Workspace, ThePictureTakesHalfAndTheWindowFitsWithoutScrolling) {
  FrmDesign& d = show_Design();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(d.frameGeometry()));
  // Nothing scrolls the window as a whole: the split sits in it directly.
  for (QWidget* w = d.findChild<QSplitter*>("split"); w && w != &d; w = w->parentWidget()) {
    EXPECT_EQ(qobject_cast<QScrollArea*>(w), nullptr) << w->objectName().toStdString();
  }
  const QWidget* view = d.findChild<DriveView*>("view");
  ASSERT_NE(view, nullptr);
  EXPECT_GE(2.0 * view->width() * view->height(), 1.0 * d.width() * d.height())
      << view->width() << " x " << view->height() << " of " << d.width() << " x " << d.height();
  // The last row (the exports and 閉じる) lies inside the window.
  const auto* close = d.findChild<QWidget*>("cmd_Close");
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(d.rect().contains(QRect(close->mapTo(&d, QPoint(0, 0)), close->size())));
  std::printf("screen %d x %d: design window %d x %d, picture %d x %d\n", screen.width(),
              screen.height(), d.width(), d.height(), view->width(), view->height());
}

TEST_F(Workspace, EveryPanelIsReachedByTheKeyboard) {
  FrmDesign& d = show_Design();
  auto* tabs = d.findChild<QTabWidget*>("tabs");
  ASSERT_NE(tabs, nullptr);
  QApplication::setActiveWindow(&d);
  tabs->setCurrentIndex(0);
  for (int k = 0; k < tabs->count(); ++k) {
    QTabBar* bar = tabs->tabBar();
    bar->setFocus();
    ASSERT_TRUE(wait_For([&] { return bar->hasFocus(); }, 1000));
    if (k > 0) QTest::keyClick(bar, Qt::Key_Right);
    ASSERT_EQ(tabs->currentIndex(), k);
    QWidget* page = static_cast<QScrollArea*>(tabs->widget(k))->widget();
    // Tab from the tab bar round the window: every control of the page
    // takes the focus once, and shows inside the window when it has it.
    std::set<QWidget*> reached;
    for (int i = 0; i < 120; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* f = QApplication::focusWidget();
      if (!f || f == bar) break;
      if (!page->isAncestorOf(f)) continue;
      reached.insert(f);
      EXPECT_TRUE(d.rect().contains(QRect(f->mapTo(&d, QPoint(0, 0)), QSize(1, 1))))
          << f->objectName().toStdString();
    }
    for (QWidget* w : page->findChildren<QWidget*>()) {
      if (!kControl.match(w->objectName()).hasMatch() || !w->isVisible() || !w->isEnabled() ||
          w->focusPolicy() == Qt::NoFocus || w->focusProxy() || !w->isVisibleTo(page)) {
        continue;
      }
      if (qobject_cast<QRadioButton*>(w)) continue;  // a group takes the focus once
      EXPECT_TRUE(reached.count(w)) << "tab " << k << ": " << w->objectName().toStdString();
    }
  }
}

// 印刷 shows the datasheet in the print preview first, pages laid out.
TEST_F(Workspace, PrintShowsAPreviewOfTheDatasheet) {
  FrmDesign& d = show_Design();
  auto* print = d.findChild<QPushButton*>("cmd_Print");
  ASSERT_NE(print, nullptr);
  watchdog.suspend();
  int pages = -1;
  QString title;
  QTimer probe;
  probe.setInterval(50);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!preview || !preview->isVisible()) return;
    QTest::qWait(200);
    title = preview->windowTitle();
    if (auto* widget = preview->findChild<QPrintPreviewWidget*>()) pages = widget->pageCount();
    preview->reject();
  });
  probe.start();
  print->click();
  watchdog.resume();
  EXPECT_EQ(title, QStringLiteral("データシートの印刷プレビュー"));
  EXPECT_GE(pages, 1);
  EXPECT_LE(pages, 2);
}

// Every tab reflows into the window: all tab titles in view, each tab's
// controls within its width (it scrolls only downwards), no number box
// narrower than its text, and every label's text shown whole.
TEST_F(Workspace, EveryTabFitsItsWidthAndShowsItsTexts) {
  FrmDesign& d = show_Design();
  auto* tabs = d.findChild<QTabWidget*>("tabs");
  ASSERT_NE(tabs, nullptr);
  QTabBar* bar = tabs->tabBar();
  for (int k = 0; k < tabs->count(); ++k) {
    EXPECT_TRUE(bar->rect().contains(bar->tabRect(k)))
        << "tab title " << tabs->tabText(k).toStdString() << " out of view";
  }
  for (int k = 0; k < tabs->count(); ++k) {
    tabs->setCurrentIndex(k);
    QTest::qWait(50);
    auto* area = static_cast<QScrollArea*>(tabs->widget(k));
    const QWidget* port = area->viewport();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << tabs->tabText(k).toStdString();
    for (QWidget* w : area->widget()->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(area->widget())) continue;
      const QRect at(w->mapTo(port, QPoint(0, 0)), w->size());
      const std::string name =
          tabs->tabText(k).toStdString() + ": " + w->objectName().toStdString();
      if (kControl.match(w->objectName()).hasMatch()) {
        EXPECT_LE(at.right(), port->width()) << name << " beyond the right edge";
      }
      if (auto* box = qobject_cast<QLineEdit*>(w);
          box && kControl.match(box->objectName()).hasMatch()) {
        const int need = box->fontMetrics().horizontalAdvance(
            box->text().isEmpty() ? QStringLiteral("0000") : box->text());
        EXPECT_GE(box->width(), need + 8) << name << " narrower than its text";
      }
      if (auto* label = qobject_cast<QLabel*>(w);
          label && !label->text().isEmpty() && !label->wordWrap()) {
        EXPECT_GE(label->width(), label->sizeHint().width()) << name << " cut";
        EXPECT_LE(at.right(), port->width()) << name << " beyond the right edge";
      }
    }
  }
}

// A ten-pulley drive on the screen: after 全体 the legend covers no pulley
// or span, and zoomed in it can be hidden.
TEST_F(Workspace, TheLegendLiesClearOfATenPulleyDrive) {
  enter(ten_Pulleys());
  open_Design();
  FrmDesign& d = frm_Design();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  QTest::qWait(100);
  auto* view = d.findChild<DriveView*>("view");
  ASSERT_NE(view, nullptr);
  QTest::mouseClick(view->findChild<QToolButton*>("cmd_Fit"), Qt::LeftButton);
  QTest::qWait(50);
  const auto clear = [&] {
    const QRectF legend = view->legend_Rect();
    for (const QRectF& r : drive_Rects(*view, 10)) {
      if (r.intersects(legend)) return false;
    }
    return !legend.isEmpty() && QRectF(view->rect()).contains(legend);
  };
  EXPECT_TRUE(clear()) << view->width() << " x " << view->height();
  // Zoomed in, where it cannot help covering some of the drive, it hides.
  view->zoom_At(QPointF(view->width() * 0.5, view->height() * 0.5), 3);
  QTest::mouseClick(view->findChild<QToolButton*>("cmd_Legend"), Qt::LeftButton);
  EXPECT_TRUE(view->legend_Rect().isEmpty());
}
