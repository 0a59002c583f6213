#include "ui/platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace kelmo {

double tw_Per_Px() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int to_Px(double twips) {
  // Far-away points (huge coordinates in the table) stay within what a
  // widget position can hold.
  const double px = twips / tw_Per_Px();
  return std::isfinite(px) ? static_cast<int>(std::lround(std::clamp(px, -1e6, 1e6))) : 0;
}
double to_Tw(int px) { return px * tw_Per_Px(); }

namespace {
double tw_Prop(const QWidget* w, const char* name, int px) {
  const QVariant v = w->property(name);
  return v.isValid() ? v.toDouble() : to_Tw(px);
}
}  // namespace

double Left(const QWidget* w) { return tw_Prop(w, "twLeft", w->x()); }
double Top(const QWidget* w) { return tw_Prop(w, "twTop", w->y()); }
double Width(const QWidget* w) { return tw_Prop(w, "twWidth", w->width()); }
double Height(const QWidget* w) { return tw_Prop(w, "twHeight", w->height()); }

void set_Left(QWidget* w, double t) {
  w->setProperty("twLeft", t);
  w->move(to_Px(t), w->y());
}
void set_Top(QWidget* w, double t) {
  w->setProperty("twTop", t);
  w->move(w->x(), to_Px(t));
}
void set_Width(QWidget* w, double t) {
  w->setProperty("twWidth", t);
  w->resize(to_Px(t), w->height());
}
void set_Height(QWidget* w, double t) {
  w->setProperty("twHeight", t);
  w->resize(w->width(), to_Px(t));
}
// Left, top, width, height: a form's Move order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void place(QWidget* w, double left, double top, double width, double height) {
  set_Left(w, left);
  set_Top(w, top);
  set_Width(w, width);
  set_Height(w, height);
}

QRect available_Area() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

double screen_Width() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? to_Tw(s->geometry().width()) : 0;
}
double screen_Height() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? to_Tw(s->geometry().height()) : 0;
}

}  // namespace kelmo
