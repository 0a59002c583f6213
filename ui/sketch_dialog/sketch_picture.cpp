#include "ui/sketch_dialog/sketch_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kelmo {

SketchPicture::SketchPicture(QWidget* parent) : QWidget(parent) {
  setMinimumSize(160, 120);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SketchPicture::show_Order(const std::vector<SketchCircle>& circles,
                               const std::vector<int>& order, const std::vector<int>& cross) {
  circles_ = circles;
  order_ = order;
  cross_ = cross;
  update();
}

void SketchPicture::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().base());
  if (circles_.empty()) return;
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  for (const SketchCircle& c : circles_) {
    x0 = std::min(x0, c.x - c.r);
    x1 = std::max(x1, c.x + c.r);
    y0 = std::min(y0, c.y - c.r);
    y1 = std::max(y1, c.y + c.r);
  }
  const double margin = 8, span = std::max(x1 - x0, y1 - y0);
  if (!std::isfinite(span) || span <= 0) return;
  const double scale = std::min((width() - 2 * margin) / std::max(x1 - x0, span * 1e-9),
                                (height() - 2 * margin) / std::max(y1 - y0, span * 1e-9));
  // Y up, as the sketch is drawn; the picture centred.
  const double ox = (width() - (x1 - x0) * scale) / 2, oy = (height() - (y1 - y0) * scale) / 2;
  const auto at = [&](double x, double y) {
    return QPointF(ox + (x - x0) * scale, height() - oy - (y - y0) * scale);
  };
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(palette().text().color(), 1));
  for (const SketchCircle& c : circles_) p.drawEllipse(at(c.x, c.y), c.r * scale, c.r * scale);
  const int n = static_cast<int>(order_.size());
  for (int k = 0; k < n; ++k) {
    const SketchCircle& a = circles_[static_cast<size_t>(order_[static_cast<size_t>(k)])];
    const SketchCircle& b = circles_[static_cast<size_t>(order_[static_cast<size_t>((k + 1) % n)])];
    const bool crossed = k < static_cast<int>(cross_.size()) && cross_[static_cast<size_t>(k)] == 1;
    p.setPen(QPen(palette().highlight().color(), 1.5, crossed ? Qt::DashLine : Qt::SolidLine));
    p.drawLine(at(a.x, a.y), at(b.x, b.y));
  }
  p.setPen(palette().text().color());
  for (int k = 0; k < n; ++k) {
    const SketchCircle& c = circles_[static_cast<size_t>(order_[static_cast<size_t>(k)])];
    const QPointF centre = at(c.x, c.y);
    p.drawText(QRectF(centre.x() - 12, centre.y() - 9, 24, 18), Qt::AlignCenter,
               QString::number(k + 1));
  }
}

}  // namespace kelmo
