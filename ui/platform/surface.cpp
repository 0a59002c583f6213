#include "ui/platform/surface.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <cmath>

#include "ui/platform/twips.h"

namespace kelmo {

namespace {
bool finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}
// QPainter works in ints underneath; keep far-away points well inside that.
double clamp_Px(double v) { return std::clamp(v, -1e6, 1e6); }
}  // namespace

Surface::Surface(QWidget* parent, const QColor& background)
    : QWidget(parent), background_(background) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(background_);
}

void Surface::cls() {
  ensure_Size();
  image_.fill(background_);
  update();
}

void Surface::circle(double x, double y, double r, const QColor& colour) {
  const double s = tw_Per_Px();
  if (!finite({x, y, r}) || r / s > 1e6) return;
  ensure_Size();
  QPainter p(&image_);
  p.setPen(QPen(colour, kDrawWidth));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(clamp_Px(x / s), clamp_Px(y / s)), r / s, r / s);
  update();
}

void Surface::line(double x1, double y1, double x2, double y2, const QColor& colour) {
  const double s = tw_Per_Px();
  if (!finite({x1, y1, x2, y2})) return;
  ensure_Size();
  QPainter p(&image_);
  p.setPen(QPen(colour, kDrawWidth));
  p.drawLine(QPointF(clamp_Px(x1 / s), clamp_Px(y1 / s)),
             QPointF(clamp_Px(x2 / s), clamp_Px(y2 / s)));
  update();
}

void Surface::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), background_);
  p.drawImage(0, 0, image_);
}

void Surface::resizeEvent(QResizeEvent*) { ensure_Size(); }

QSize Surface::max_Size() {
  // No screen shows more than the virtual desktop; beyond it the picture is
  // never seen, so a huge window keeps no huge image.
  QSize bound(kMaxSide, kMaxSide);
  if (const QScreen* s = QGuiApplication::primaryScreen()) {
    bound = bound.expandedTo(s->virtualGeometry().size());
  }
  return bound;
}

void Surface::ensure_Size() {
  // Keep what is drawn where it was; new area shows the background.
  const QSize want = size().boundedTo(max_Size()).expandedTo(QSize(1, 1));
  if (image_.size() == want) return;
  QImage grown(want, QImage::Format_RGB32);
  grown.fill(background_);
  QPainter(&grown).drawImage(0, 0, image_);
  image_ = grown;
}

}  // namespace kelmo
