#include "ui/platform/forms.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "ui/platform/window_frame.h"

namespace kelmo {

Form::Form(const char* name) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowIcon(app_Icon());
  // A layout file dropped on any window opens (the program's start-up
  // decides what a drop does).
  setAcceptDrops(true);
}

QMargins Form::frame() const {
  const QRect f = frameGeometry(), g = geometry();
  const QMargins actual(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                        f.bottom() - g.bottom());
  if (!actual.isNull()) return actual;
  // Not framed yet: the frame the window manager will put on, asked once.
  // Outer sizes hold from the first showing.
  if (!expectedKnown_) {
    expected_ = wm_Frame_Extents(this, fixedBorder_);
    expectedKnown_ = true;
  }
  return expected_;
}

// move() places the frame's corner (the window manager honours the gravity),
// so the outer position needs no frame; the outer size does.
double Form::Left() const { return to_Tw(frameGeometry().x()); }
double Form::Top() const { return to_Tw(frameGeometry().y()); }
double Form::Width() const {
  const QMargins m = frame();
  return to_Tw(width() + m.left() + m.right());
}
double Form::Height() const {
  const QMargins m = frame();
  return to_Tw(height() + m.top() + m.bottom());
}
void Form::set_Left(double t) { move(to_Px(t), frameGeometry().y()); }
void Form::set_Top(double t) { move(frameGeometry().x(), to_Px(t)); }
void Form::set_Height(double t) {
  const QMargins m = frame();
  resize(width(), to_Px(t) - m.top() - m.bottom());
  if (isVisible()) fit_On_Screen();
}

void Form::fit_On_Screen() {
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect avail = s->availableGeometry();
  const QMargins m = frame();
  const QRect outer(frameGeometry().topLeft(),
                    QSize(width() + m.left() + m.right(), height() + m.top() + m.bottom()));
  // The least move that brings it inside; a window larger than the area
  // keeps its title bar (top left) on the screen.
  int x = std::min(outer.x(), avail.x() + avail.width() - outer.width());
  int y = std::min(outer.y(), avail.y() + avail.height() - outer.height());
  x = std::max(x, avail.x());
  y = std::max(y, avail.y());
  if (x != outer.x() || y != outer.y()) move(x, y);
}

void Form::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Where a window's own place would leave part of it off the screen (a
  // small or scaled screen), the first showing moves it the least needed.
  if (!shownOnce_) {
    shownOnce_ = true;
    fit_On_Screen();
  }
}
double Form::ScaleWidth() const { return to_Tw(width()); }
double Form::ScaleHeight() const { return to_Tw(height()); }
void Form::set_Inner(double left, double top, double w, double h) {
  setGeometry(to_Px(left), to_Px(top), to_Px(w), to_Px(h));
}

Form::State Form::state() const {
  if (isMinimized()) return Minimized;
  if (isMaximized()) return Maximized;
  return Normal;
}

void Form::tab_Append(QWidget* w) { tabs_.emplace_back(w); }

void Form::tab_Remove(QWidget* w) {
  std::erase_if(tabs_, [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; });
}

int Form::tab_Index(const QWidget* w) const {
  for (size_t i = 0; i < tabs_.size(); ++i) {
    if (tabs_[i] == w) return static_cast<int>(i);
  }
  return -1;
}

std::vector<QWidget*> Form::tab_Stops() const {
  std::vector<QWidget*> out;
  for (const QPointer<QWidget>& p : tabs_) {
    if (p) out.push_back(p);
  }
  return out;
}

void Form::set_TabIndex(QWidget* w, int index) {
  tab_Remove(w);
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), tabs_.size());
  tabs_.insert(tabs_.begin() + static_cast<std::ptrdiff_t>(at), w);
}

void Form::apply_Tabs() {
  std::erase_if(tabs_, [](const QPointer<QWidget>& p) { return p.isNull(); });
  for (size_t i = 1; i < tabs_.size(); ++i) QWidget::setTabOrder(tabs_[i - 1], tabs_[i]);
}

void Form::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  outer_ = frameGeometry().size();
  form_Resize();
}

void Form::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // The frame arrives with the window manager after the window is shown: the
  // outer size changes without a resize of the inner area.
  if (frameGeometry().size() == outer_) return;
  outer_ = frameGeometry().size();
  form_Resize();
}

void Form::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) form_Resize();
}

void do_Events() { QCoreApplication::processEvents(); }

}  // namespace kelmo

// The resources of a static library are registered by hand, from the global
// namespace, where Q_INIT_RESOURCE names its function.
static void init_Resources() { Q_INIT_RESOURCE(kelmo); }

namespace kelmo {

QIcon app_Icon() {
  static const QIcon icon = [] {
    init_Resources();
    return QIcon(QStringLiteral(":/kelmo.svg"));
  }();
  return icon;
}

}  // namespace kelmo
