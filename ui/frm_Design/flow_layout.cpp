#include "ui/frm_Design/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace kelmo {

FlowLayout::~FlowLayout() {
  for (Group& g : groups_) {
    for (QLayoutItem* item : g.items) delete item;
  }
}

void FlowLayout::add_Group(std::initializer_list<QWidget*> widgets) {
  Group g;
  for (QWidget* w : widgets) {
    addChildWidget(w);
    g.items.push_back(new QWidgetItem(w));
  }
  groups_.push_back(std::move(g));
  invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) {
  groups_.push_back(Group{{item}});
  invalidate();
}

int FlowLayout::count() const {
  size_t n = 0;
  for (const Group& g : groups_) n += g.items.size();
  return static_cast<int>(n);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
  if (index < 0) return nullptr;
  auto i = static_cast<size_t>(index);
  for (const Group& g : groups_) {
    if (i < g.items.size()) return g.items[i];
    i -= g.items.size();
  }
  return nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
  if (index < 0) return nullptr;
  auto i = static_cast<size_t>(index);
  for (auto g = groups_.begin(); g != groups_.end(); ++g) {
    if (i < g->items.size()) {
      QLayoutItem* item = g->items[i];
      g->items.erase(g->items.begin() + static_cast<std::ptrdiff_t>(i));
      if (g->items.empty()) groups_.erase(g);
      invalidate();
      return item;
    }
    i -= g->items.size();
  }
  return nullptr;
}

int FlowLayout::gap(QStyle::PixelMetric metric) const {
  if (spacing() >= 0) return spacing();
  const QWidget* w = parentWidget();
  return w ? w->style()->pixelMetric(metric, nullptr, w) : 6;
}

QSize FlowLayout::group_Size(const Group& g) const {
  int width = 0, height = 0;
  for (const QLayoutItem* item : g.items) {
    if (item->isEmpty()) continue;
    if (width > 0) width += gap(QStyle::PM_LayoutHorizontalSpacing);
    width += item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  return {width, height};
}

int FlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::minimumSize() const {
  // The widest control alone on its line: a group wider than the panel
  // breaks apart.
  QSize size;
  for (const Group& g : groups_) {
    for (const QLayoutItem* item : g.items) {
      if (!item->isEmpty()) size = size.expandedTo(item->sizeHint());
    }
  }
  const QMargins m = contentsMargins();
  return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
  // Every group on one line.
  int width = 0, height = 0;
  for (const Group& g : groups_) {
    const QSize s = group_Size(g);
    if (s.isEmpty()) continue;
    if (width > 0) width += gap(QStyle::PM_LayoutHorizontalSpacing);
    width += s.width();
    height = std::max(height, s.height());
  }
  const QMargins m = contentsMargins();
  return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

// Lays the groups out left to right, a new line where the next would pass
// the right edge; returns the height taken.
int FlowLayout::arrange(const QRect& rect, bool place) const {
  const QRect area = rect.marginsRemoved(contentsMargins());
  const int across = gap(QStyle::PM_LayoutHorizontalSpacing);
  const int down = gap(QStyle::PM_LayoutVerticalSpacing);
  int x = area.x(), y = area.y(), line = 0;
  // A group too wide for a line of its own goes in control by control.
  std::vector<Group> fitted;
  for (const Group& g : groups_) {
    if (g.items.size() > 1 && group_Size(g).width() > area.width()) {
      for (QLayoutItem* item : g.items) fitted.push_back(Group{{item}});
    } else {
      fitted.push_back(g);
    }
  }
  for (const Group& g : fitted) {
    const QSize s = group_Size(g);
    if (s.isEmpty()) continue;
    if (x > area.x() && x + s.width() > area.x() + area.width()) {
      x = area.x();
      y += line + down;
      line = 0;
    }
    if (place) {
      int at = x;
      for (QLayoutItem* item : g.items) {
        if (item->isEmpty()) continue;
        const QSize hint = item->sizeHint();
        item->setGeometry(QRect(QPoint(at, y + (s.height() - hint.height()) / 2), hint));
        at += hint.width() + across;
      }
    }
    x += s.width() + across;
    line = std::max(line, s.height());
  }
  return y + line - rect.y() + contentsMargins().bottom();
}

}  // namespace kelmo
