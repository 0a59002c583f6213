#include "ui/frm_Design/drive_view.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "geometry/angles.h"
#include "pictures/belt_picture.h"
#include "ui/frm_Design/grid.h"

DriveView::DriveView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DriveView::show_Drive(const std::optional<Drive>& drive, const BeltPath& path,
                           ViewMarks marks) {
  drive_ = drive;
  path_ = path;
  marks_ = std::move(marks);
  update();
}

void mark_Warnings(const std::vector<kelmo::Warning>& warnings, ViewMarks& marks) {
  for (const kelmo::Warning& w : warnings) {
    if (w.pulley >= 0) marks.pulleys.push_back(w.pulley);
    marks.segments.insert(marks.segments.end(), w.segments.begin(), w.segments.end());
  }
}

void DriveView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!drive_) {
    p.fillRect(rect(), palette().window());
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("図はありません"));
    return;
  }
  const Drive& d = *drive_;
  paint_Drive(p, size(), d, path_, Background::Black);
  const PictureMap m = picture_Map(size(), d);
  if (!m.usable) return;
  const auto at = [&m](Point2 q) { return m.at(q.x, q.y); };
  QPen warn(kDesignWarn, 3);
  p.setBrush(Qt::NoBrush);
  p.setPen(warn);
  for (int k : marks_.pulleys) {
    if (k < 0 || k >= d.count()) continue;
    const double r = m.s * std::abs(d.R[k]) + 4;
    p.drawEllipse(m.at(d.X[k], d.Y[k]), r, r);
  }
  for (int i : marks_.segments) {
    if (i < 0 || i >= static_cast<int>(path_.spans.size())) continue;
    const SpanPath& s = path_.spans[i];
    // A piece left out has no ends of its own: the line of centres stands in.
    const int j = (i + 1) % d.count();
    const Point2 a = s.fits ? s.onStart : Point2{d.X[i], d.Y[i]};
    const Point2 b = s.fits ? s.onEnd : Point2{d.X[j], d.Y[j]};
    p.setPen(QPen(kDesignWarn, 3, s.fits ? Qt::SolidLine : Qt::DashLine));
    p.drawLine(at(a), at(b));
  }
  if (marks_.way.size() > 1) {
    QPainterPath way;
    way.moveTo(at(marks_.way.front()));
    for (size_t k = 1; k < marks_.way.size(); ++k) way.lineTo(at(marks_.way[k]));
    p.setPen(QPen(QColor(0, 200, 255), 1.5, Qt::DashLine));
    p.drawPath(way);
    // The ends of the range.
    for (const Point2& end : {marks_.way.front(), marks_.way.back()}) {
      p.drawLine(at(end) - QPointF(5, 5), at(end) + QPointF(5, 5));
      p.drawLine(at(end) - QPointF(5, -5), at(end) + QPointF(5, -5));
    }
  }
  if (marks_.target) {
    p.setPen(QPen(QColor(0, 200, 255), 2));
    p.drawEllipse(at(*marks_.target), 4, 4);
  }
  p.setPen(QPen(QColor(0, 255, 160), 2));
  for (const auto& [from, to] : marks_.loads) {
    const QPointF a = at(from), b = at(to);
    p.drawLine(a, b);
    const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
    for (const double side : {0.45, -0.45}) {
      p.drawLine(b, b - 8 * QPointF(std::cos(angle + side), std::sin(angle + side)));
    }
  }
}
