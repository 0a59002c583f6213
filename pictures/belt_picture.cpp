#include "pictures/belt_picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/number_text.h"

namespace {

struct Box {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};

Box world_Box(const Drive& d) {
  Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (int i = 0; i < d.count(); ++i) {
    const double r = std::abs(d.R[i]);
    b.minX = std::min(b.minX, d.X[i] - r);
    b.maxX = std::max(b.maxX, d.X[i] + r);
    b.minY = std::min(b.minY, d.Y[i] - r);
    b.maxY = std::max(b.maxY, d.Y[i] + r);
  }
  return b;
}

bool usable(const Box& b) {
  return std::isfinite(b.width()) && std::isfinite(b.height()) && b.width() > 0 && b.height() > 0;
}

// The colours of the drawing window; on white, its white shows black and its
// yellow darker, so that the belt stays visible.
struct Colours {
  QColor background, pulley, open, crossed;
};
Colours colours(Background b) {
  if (b == Background::White) return {Qt::white, Qt::black, QColor(190, 150, 0), QColor(220, 0, 0)};
  return {Qt::black, Qt::white, QColor(255, 255, 0), QColor(255, 0, 0)};
}

}  // namespace

QSize picture_Size(const Drive& drive) {
  const Box b = world_Box(drive);
  const double aspect = usable(b) ? b.height() / b.width() : 0.75;
  return {1000, static_cast<int>(std::clamp(1000 * aspect, 300.0, 1500.0))};
}

void paint_Drive(QPainter& p, QSize size, const Drive& d, const BeltPath& path, Background bg) {
  const Colours c = colours(bg);
  p.fillRect(QRect(QPoint(0, 0), size), c.background);
  const Box b = world_Box(d);
  if (!usable(b)) return;
  const double margin = 0.05 * std::min(size.width(), size.height());
  const double s =
      std::min((size.width() - 2 * margin) / b.width(), (size.height() - 2 * margin) / b.height());
  const double offX = (size.width() - s * b.width()) / 2,
               offY = (size.height() - s * b.height()) / 2;
  const auto at = [&](double x, double y) {
    return QPointF(offX + s * (x - b.minX), offY + s * (b.maxY - y));
  };
  p.setRenderHint(QPainter::Antialiasing);
  const double penWidth = std::max(1.5, size.width() / 400.0);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c.pulley, penWidth));
  for (int i = 0; i < d.count(); ++i) {
    const double r = s * std::abs(d.R[i]);
    p.drawEllipse(at(d.X[i], d.Y[i]), r, r);
  }
  const int n = std::min(d.count(), static_cast<int>(path.spans.size()));
  for (int i = 0; i < n; ++i) {
    const SpanPath& span = path.spans[i];
    if (span.fits) {
      p.setPen(QPen(span.crossed ? c.crossed : c.open, penWidth * 1.5));
      p.drawLine(at(span.onStart.x, span.onStart.y), at(span.onEnd.x, span.onEnd.y));
    }
    const ArcPath& arc = path.arcs[i];
    if (!arc.fits || arc.wrap == 0 || d.R[i] == 0) continue;
    // The arc as a path of short chords: the same on screen, in SVG and PNG.
    const int steps = std::max(2, static_cast<int>(std::ceil(arc.wrap / (dbl_PI / 90))));
    QPainterPath curve;
    for (int k = 0; k <= steps; ++k) {
      const double a = arc.start + (arc.end - arc.start) * k / steps;
      const Point2 q = on_Circle(d.X[i], d.Y[i], std::abs(d.R[i]), a);
      if (k == 0) {
        curve.moveTo(at(q.x, q.y));
      } else {
        curve.lineTo(at(q.x, q.y));
      }
    }
    p.setPen(QPen(c.open, penWidth * 1.5));
    p.drawPath(curve);
  }
  QFont font(QStringLiteral("ＭＳ 明朝"));
  font.setPixelSize(std::max(12, size.width() / 40));
  p.setFont(font);
  p.setPen(c.pulley);
  for (int i = 0; i < d.count(); ++i) {
    const QPointF centre = at(d.X[i], d.Y[i]);
    p.drawText(QRectF(centre - QPointF(50, 50), QSizeF(100, 100)), Qt::AlignCenter,
               QString::number(i + 1));
  }
}

QByteArray svg_Bytes(const Drive& drive, const BeltPath& path, Background background) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const QSize size = picture_Size(drive);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QStringLiteral("Kelmo ベルト"));
  svg.setDescription(QStringLiteral("プーリとベルト（%1個）").arg(drive.count()));
  {
    QPainter p(&svg);
    paint_Drive(p, size, drive, path, background);
  }
  return buffer.data();
}

QByteArray png_Bytes(const Drive& drive, const BeltPath& path, Background background) {
  QImage image(picture_Size(drive), QImage::Format_RGB32);
  {
    QPainter p(&image);
    paint_Drive(p, image.size(), drive, path, background);
  }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return buffer.data();
}

WriteError wrt_Svg(const QString& file, const Drive& drive, const BeltPath& path,
                   Background background) {
  return wrt_Bytes(file, svg_Bytes(drive, path, background));
}

WriteError wrt_Png(const QString& file, const Drive& drive, const BeltPath& path,
                   Background background) {
  const QByteArray bytes = png_Bytes(drive, path, background);
  return bytes.isEmpty() ? WriteError::Io : wrt_Bytes(file, bytes);
}
