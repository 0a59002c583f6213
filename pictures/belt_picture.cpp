#include "pictures/belt_picture.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>

#include "geometry/angles.h"
#include "geometry/number_text.h"
#include "geometry/pulley_table.h"
#include "geometry/span_crossing.h"

namespace kelmo {

namespace {

// The colours of the drawing window; on white, its white shows black and its
// yellow darker, so that the belt stays visible.
struct Colours {
  QColor background, pulley, open, crossed;
};
Colours colours(Background b) {
  if (b == Background::White) return {Qt::white, Qt::black, QColor(190, 150, 0), QColor(220, 0, 0)};
  return {Qt::black, Qt::white, QColor(255, 255, 0), QColor(255, 0, 0)};
}

// The window's label face, then named stand-ins: a face left to the system's
// fallback follows the locale, and the picture (and its SVG bytes) with it.
QFont label_Font() {
  QFont font;
  font.setFamilies(
      {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"), QStringLiteral("DejaVu Serif")});
  return font;
}

// A number's outline at 100 pixels (drawn large and scaled down: a font has
// no size below a pixel), for the caller's thread alone. Each is laid out
// once, under the lock of text, and copied element by element: the copy
// shares nothing with another thread's.
QPainterPath number_Outline(int number) {
  static std::map<int, QPainterPath> made;
  const std::scoped_lock lock(text_Lock());
  QPainterPath& outline = made[number];
  if (outline.isEmpty()) {
    QFont font = label_Font();
    font.setPixelSize(100);
    outline.addText(0, 0, font, QString::number(number));
  }
  QPainterPath own;
  own.setFillRule(outline.fillRule());
  own.addPath(outline);
  return own;
}

}  // namespace

std::mutex& text_Lock() {
  static std::mutex m;
  return m;
}

namespace {

// Where the model lands in the painter's coordinates: at(point), the scale
// (painter units per model unit), the pen's width and the numbers' size.
struct Frame {
  std::function<QPointF(Point2)> at;
  double s = 1, pen = 1, label = 12;
  bool textAsPaths = false;  // the numbers as outlines (a picture in model units)
};

void paint_In(QPainter& p, const Frame& f, const Drive& d, const BeltPath& path, const Colours& c) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(c.pulley, f.pen));
  for (int i = 0; i < d.count(); ++i) {
    const double r = f.s * std::abs(d[i].r);
    p.drawEllipse(f.at(d.centre(i)), r, r);
  }
  // A closed belt has a piece and an arc a pulley; an open one a piece more,
  // to its end B. A crossed piece that crosses nothing (beside a backside
  // pulley) is drawn as belt.
  const int spans = static_cast<int>(path.spans.size());
  const int arcs = std::min(d.count(), static_cast<int>(path.arcs.size()));
  const int n = spans == d.count() + 1 ? spans : std::min(d.count(), spans);
  const std::vector<bool> crossing = spans_Crossing(path);
  for (int i = 0; i < n; ++i) {
    const SpanPath* span = i < spans ? &path.spans[i] : nullptr;
    if (span && span->fits) {
      const bool crossed =
          span->crossed && (static_cast<size_t>(i) >= crossing.size() || crossing[i]);
      p.setPen(QPen(crossed ? c.crossed : c.open, f.pen * 1.5));
      p.drawLine(f.at(span->onStart), f.at(span->onEnd));
    }
    if (i >= arcs) continue;
    const ArcPath& arc = path.arcs[i];
    if (!arc.fits || arc.wrap == 0 || d[i].r == 0) continue;
    // The arc as a path of short chords: the same on screen, in SVG and PNG.
    const int steps = std::max(2, static_cast<int>(std::ceil(arc.wrap / (dbl_PI / 90))));
    QPainterPath curve;
    for (int k = 0; k <= steps; ++k) {
      const double a = arc.start + (arc.end - arc.start) * k / steps;
      const QPointF q = f.at(on_Circle(d.circle(i), a));
      if (k == 0) {
        curve.moveTo(q);
      } else {
        curve.lineTo(q);
      }
    }
    p.setPen(QPen(c.open, f.pen * 1.5));
    p.drawPath(curve);
  }
  if (!f.textAsPaths) {
    QFont font = label_Font();
    font.setPixelSize(std::max(1, static_cast<int>(f.label)));
    p.setFont(font);
    p.setPen(c.pulley);
  }
  for (int i = 0; i < d.count(); ++i) {
    const QPointF centre = f.at(d.centre(i));
    if (!f.textAsPaths) {
      p.drawText(QRectF(centre - QPointF(50, 50), QSizeF(100, 100)), Qt::AlignCenter,
                 QString::number(i + 1));
      continue;
    }
    const QPainterPath text = number_Outline(i + 1);
    const QRectF box = text.boundingRect();
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(f.label / 100, f.label / 100);
    t.translate(-box.center().x(), -box.center().y());
    p.fillPath(t.map(text), c.pulley);
  }
}

}  // namespace

void paint_Drive(QPainter& p, QSize size, const Drive& d, const BeltPath& path, Background bg) {
  paint_Drive(p, size, picture_Map(size, d), d, path, bg);
}

void paint_Drive(QPainter& p, QSize size, const PictureMap& m, const Drive& d, const BeltPath& path,
                 Background bg) {
  const Colours c = colours(bg);
  p.fillRect(QRect(QPoint(0, 0), size), c.background);
  if (!m.usable) return;
  Frame f;
  f.s = m.s;
  f.at = [m](Point2 q) { return m.at(q); };
  f.pen = std::max(1.5, size.width() / 400.0);
  f.label = std::max(12, size.width() / 40);
  paint_In(p, f, d, path, c);
}

namespace {

SvgExtent extent_Of(const DriveBox& b) {
  if (!box_Usable(b)) return {0, 0, 1, 1};
  // Room for the belt's line and the numbers at the edges.
  const double m = 0.02 * std::max(b.width(), b.height());
  return {b.minX - m, b.minY - m, b.width() + 2 * m, b.height() + 2 * m};
}

// The pulleys' box grown to hold the pieces that end off the pulleys (an
// open belt's ends); a closed belt's pieces end on them and leave it as it is.
DriveBox belt_Box(const Drive& drive, const BeltPath& path) {
  DriveBox b = drive_Box(drive);
  if (!box_Usable(b)) return b;
  const double slack = 1e-9 * std::max(b.width(), b.height());
  for (const SpanPath& s : path.spans) {
    if (!s.fits) continue;
    for (const Point2 q : {s.onStart, s.onEnd}) {
      if (q.x < b.minX - slack) b.minX = q.x;
      if (q.x > b.maxX + slack) b.maxX = q.x;
      if (q.y < b.minY - slack) b.minY = q.y;
      if (q.y > b.maxY + slack) b.maxY = q.y;
    }
  }
  return b;
}

}  // namespace

SvgExtent svg_Extent(const Drive& drive) { return extent_Of(drive_Box(drive)); }

QByteArray svg_Bytes(const Drive& drive, const BeltPath& path, Background background) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const DriveBox box = belt_Box(drive, path);
  const SvgExtent e = extent_Of(box);
  // Model units, Y up as in the drawing: the picture's y is -Y.
  const QRectF view(e.x, -(e.y + e.height), e.width, e.height);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(std::max(1, static_cast<int>(std::ceil(e.width))),
                    std::max(1, static_cast<int>(std::ceil(e.height)))));
  svg.setViewBox(view);
  svg.setTitle(QStringLiteral("Kelmo ベルト"));
  svg.setDescription(QStringLiteral("プーリとベルト（%1個）、単位 mm").arg(drive.count()));
  {
    QPainter p(&svg);
    const Colours c = colours(background);
    p.fillRect(view, c.background);
    if (box_Usable(box)) {
      Frame f;
      f.at = [](Point2 q) { return QPointF(q.x, -q.y); };
      const double extent = std::max(e.width, e.height);
      f.pen = extent / 400;
      f.label = extent / 40;
      f.textAsPaths = true;
      paint_In(p, f, drive, path, c);
    }
  }
  // One model unit a millimetre on paper: the size in mm, exactly.
  QByteArray bytes = buffer.data();
  const auto exact = [](double v) {
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
  };
  static const QRegularExpression head(
      QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"\\s*viewBox=\"[^\"]*\""));
  const QString text = QString::fromUtf8(bytes).replace(
      head, QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\"\n viewBox=\"%3 %4 %1 %2\"")
                .arg(exact(e.width), exact(e.height), exact(view.x()), exact(view.y())));
  return text.toUtf8();
}

void warm_Pictures() {
  for (int n = 1; n <= kMaxPulleys; ++n) number_Outline(n);
  svg_Bytes(Drive(), BeltPath(), Background::Black);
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

}  // namespace kelmo
