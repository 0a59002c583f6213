#include "ui/frm_Design/side_tabs.h"

#include <QProxyStyle>
#include <QStyleOptionTab>
#include <QTabBar>

namespace kelmo {

namespace {

// Tabs on the west side measured and labelled as tabs on top are, so that
// their titles read across instead of up the side.
class SideTabStyle : public QProxyStyle {
 public:
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) s.transpose();
    return s;
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_TabBarTabLabel) {
      if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
        QStyleOptionTab across(*tab);
        across.shape = QTabBar::RoundedNorth;
        QProxyStyle::drawControl(element, &across, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

void side_Tabs(QTabWidget* tabs) {
  tabs->setTabPosition(QTabWidget::West);
  QTabBar* bar = tabs->tabBar();
  auto* style = new SideTabStyle;
  style->setParent(bar);  // the bar's, and gone with it
  bar->setStyle(style);
}

}  // namespace kelmo
