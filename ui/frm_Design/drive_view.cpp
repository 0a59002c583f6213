#include "ui/frm_Design/drive_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "geometry/angles.h"

namespace kelmo {

namespace {

constexpr double kMinZoom = 0.2, kMaxZoom = 500;
constexpr double kPickPx = 6;  // how near the pointer a span is taken

double distance_To_Segment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
  const QPointF q = a + t * ab - p;
  return std::hypot(q.x(), q.y());
}

void draw_Arrow(QPainter& p, QPointF a, QPointF b) {
  p.drawLine(a, b);
  const double angle = std::atan2(b.y() - a.y(), b.x() - a.x());
  for (const double side : {0.45, -0.45}) {
    p.drawLine(b, b - 8 * QPointF(std::cos(angle + side), std::sin(angle + side)));
  }
}

}  // namespace

DriveView::DriveView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  cmd_Fit = new QToolButton(this);
  cmd_Fit->setObjectName("cmd_Fit");
  cmd_Fit->setText(QStringLiteral("全体"));
  cmd_Fit->setAccessibleName(QStringLiteral("図を全体表示にする"));
  cmd_Fit->setToolTip(QStringLiteral("全体表示 (F)"));
  cmd_Fit->setFocusPolicy(Qt::TabFocus);
  connect(cmd_Fit, &QToolButton::clicked, this, &DriveView::fit);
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

PictureMap DriveView::map() const {
  if (!drive_) return {};
  PictureMap m = picture_Map(size(), *drive_);
  m.s *= zoom_;
  m.offX = zoom_ * m.offX + pan_.x();
  m.offY = zoom_ * m.offY + pan_.y();
  return m;
}

Point2 DriveView::model_At(QPointF at) const {
  const PictureMap m = map();
  return {m.minX + (at.x() - m.offX) / m.s, m.maxY - (at.y() - m.offY) / m.s};
}

void DriveView::zoom_At(QPointF at, double factor) {
  const double z = std::clamp(zoom_ * factor, kMinZoom, kMaxZoom);
  // at = zoom * f + pan for the point f of the fitted picture: f stays under `at`.
  const QPointF f = (at - pan_) / zoom_;
  pan_ = at - z * f;
  zoom_ = z;
  update();
}

void DriveView::fit() {
  zoom_ = 1;
  pan_ = QPointF();
  update();
}

void DriveView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  cmd_Fit->adjustSize();
  cmd_Fit->move(width() - cmd_Fit->width() - 4, 4);
}

std::optional<ViewPick> DriveView::pick_At(QPointF at) const {
  if (!drive_) return std::nullopt;
  const Drive& d = *drive_;
  const PictureMap m = map();
  if (!m.usable) return std::nullopt;
  // The nearest span line within reach, else the pulley whose disc holds the point.
  std::optional<ViewPick> best;
  double nearest = kPickPx;
  for (int i = 0; i < std::min(d.count(), static_cast<int>(path_.spans.size())); ++i) {
    const SpanPath& s = path_.spans[i];
    if (!s.fits) continue;
    const double dist = distance_To_Segment(at, m.at(s.onStart), m.at(s.onEnd));
    if (dist <= nearest) {
      nearest = dist;
      best = ViewPick{ViewPick::Span, i};
    }
  }
  if (best) return best;
  for (int i = 0; i < d.count(); ++i) {
    const QPointF c = m.at(d.centre(i)) - at;
    if (std::hypot(c.x(), c.y()) <= std::max(m.s * std::abs(d.R[i]), kPickPx) + 2) {
      return ViewPick{ViewPick::Pulley, i};
    }
  }
  return std::nullopt;
}

void DriveView::wheelEvent(QWheelEvent* e) {
  const double steps = e->angleDelta().y() / 120.0;
  if (steps != 0) zoom_At(e->position(), std::pow(1.25, steps));
  e->accept();
}

void DriveView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  pressed_ = last_ = e->position();
  dragged_ = false;
  setFocus(Qt::MouseFocusReason);
}

void DriveView::mouseMoveEvent(QMouseEvent* e) {
  if (!pressed_ || !(e->buttons() & Qt::LeftButton)) return;
  const QPointF moved = e->position() - *pressed_;
  if (!dragged_ && std::hypot(moved.x(), moved.y()) < 3) return;
  dragged_ = true;
  setCursor(Qt::ClosedHandCursor);
  pan_ += e->position() - *last_;
  last_ = e->position();
  update();
}

void DriveView::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !pressed_) return QWidget::mouseReleaseEvent(e);
  if (dragged_) {
    pan_ += e->position() - *last_;
    update();
  } else if (const std::optional<ViewPick> hit = pick_At(e->position()); hit && picked_) {
    picked_(*hit);
  }
  pressed_.reset();
  last_.reset();
  unsetCursor();
}

void DriveView::keyPressEvent(QKeyEvent* e) {
  const QPointF centre(width() / 2.0, height() / 2.0);
  switch (e->key()) {
    case Qt::Key_F:
    case Qt::Key_Home:
      fit();
      break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      zoom_At(centre, 1.25);
      break;
    case Qt::Key_Minus:
      zoom_At(centre, 1 / 1.25);
      break;
    default:
      QWidget::keyPressEvent(e);
  }
}

bool DriveView::event(QEvent* e) {
  if (e->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(e);
    const std::optional<ViewPick> hit = pick_At(help->pos());
    const std::vector<QString>& tips =
        hit && hit->kind == ViewPick::Span ? marks_.spanTips : marks_.pulleyTips;
    if (hit && hit->index < static_cast<int>(tips.size())) {
      QToolTip::showText(help->globalPos(), tips[static_cast<size_t>(hit->index)], this);
    } else {
      QToolTip::hideText();
      e->ignore();
    }
    return true;
  }
  return QWidget::event(e);
}

void DriveView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!drive_) {
    p.fillRect(rect(), palette().window());
    p.drawText(rect(), Qt::AlignCenter, QStringLiteral("図はありません"));
    return;
  }
  const Drive& d = *drive_;
  const PictureMap m = map();
  paint_Drive(p, size(), m, d, path_, Background::Black);
  if (!m.usable) return;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kViewWarn, 3));
  for (int k : marks_.pulleys) {
    if (k < 0 || k >= d.count()) continue;
    const double r = m.s * std::abs(d.R[k]) + 4;
    p.drawEllipse(m.at(d.centre(k)), r, r);
  }
  for (int i : marks_.segments) {
    if (i < 0 || i >= static_cast<int>(path_.spans.size())) continue;
    const SpanPath& s = path_.spans[i];
    // A piece left out has no ends of its own: the line of centres stands in.
    const int j = (i + 1) % d.count();
    const Point2 a = s.fits ? s.onStart : d.centre(i);
    const Point2 b = s.fits ? s.onEnd : d.centre(j);
    p.setPen(QPen(kViewWarn, 3, s.fits ? Qt::SolidLine : Qt::DashLine));
    p.drawLine(m.at(a), m.at(b));
  }
  if (marks_.way.size() > 1) {
    QPainterPath way;
    way.moveTo(m.at(marks_.way.front()));
    for (size_t k = 1; k < marks_.way.size(); ++k) way.lineTo(m.at(marks_.way[k]));
    p.setPen(QPen(kViewWay, 1.5, Qt::DashLine));
    p.drawPath(way);
    // The ends of the range.
    for (const Point2& end : {marks_.way.front(), marks_.way.back()}) {
      p.drawLine(m.at(end) - QPointF(5, 5), m.at(end) + QPointF(5, 5));
      p.drawLine(m.at(end) - QPointF(5, -5), m.at(end) + QPointF(5, -5));
    }
  }
  if (marks_.target) {
    p.setPen(QPen(kViewWay, 2));
    p.drawEllipse(m.at(*marks_.target), 4, 4);
  }
  p.setPen(QPen(kViewWay, 1.5, Qt::DotLine));
  for (const auto& [from, to] : marks_.travel) p.drawLine(m.at(from), m.at(to));
  if (marks_.carriage) {
    p.setPen(QPen(kViewWay, 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(m.at(marks_.carriage->first), m.at(marks_.carriage->second));
  }
  // The loads start clear of the pulley's number at its centre.
  const double clear = std::max(12, width() / 40) * 0.9;
  p.setPen(QPen(kViewLoad, 2));
  for (const auto& [from, to] : marks_.loads) {
    const QPointF a = m.at(from), b = m.at(to);
    const QPointF ab = b - a;
    const double len = std::hypot(ab.x(), ab.y());
    if (len > clear) draw_Arrow(p, a + ab * (clear / len), b);
  }
  paint_Scale(p, m);
  paint_Legend(p);
}

void DriveView::paint_Scale(QPainter& p, const PictureMap& m) {
  // A round length (1, 2 or 5 times a power of ten mm) near 120 pixels.
  const double want = 120 / m.s;
  const double decade = std::pow(10, std::floor(std::log10(want)));
  double mm = decade;
  for (const double k : {2.0, 5.0, 10.0}) {
    if (k * decade <= want) mm = k * decade;
  }
  const double px = mm * m.s;
  const QPointF a(12, height() - 14), b(12 + px, height() - 14);
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(a, b);
  for (const QPointF& end : {a, b}) p.drawLine(end - QPointF(0, 5), end + QPointF(0, 5));
  QFont f = font();
  p.setFont(f);
  p.drawText(QRectF(a.x(), a.y() - 24, std::max(px, 80.0), 18), Qt::AlignLeft | Qt::AlignBottom,
             QStringLiteral("%1 mm").arg(QString::number(mm, 'g', 6)));
}

void DriveView::paint_Legend(QPainter& p) {
  struct Entry {
    QColor colour;
    Qt::PenStyle style;
    QString text;
    bool arrow = false;
  };
  std::vector<Entry> entries = {
      {Qt::white, Qt::SolidLine, QStringLiteral("プーリ（中心に番号）")},
      {QColor(255, 255, 0), Qt::SolidLine, QStringLiteral("ベルト（オープンの区間と巻き付け）")},
  };
  bool crossed = false;
  for (const SpanPath& s : path_.spans) crossed = crossed || (s.fits && s.crossed);
  if (crossed)
    entries.push_back({QColor(255, 0, 0), Qt::SolidLine, QStringLiteral("クロスの区間")});
  if (!marks_.pulleys.empty() || !marks_.segments.empty()) {
    entries.push_back({kViewWarn, Qt::SolidLine, QStringLiteral("注意のあるプーリ・区間")});
  }
  if (marks_.way.size() > 1) {
    entries.push_back(
        {kViewWay, Qt::DashLine, QStringLiteral("動かすプーリの中心の道筋（× 調整範囲の端）")});
  }
  if (marks_.target) {
    entries.push_back({kViewWay, Qt::SolidLine, QStringLiteral("○ 求めた中心の位置")});
  }
  if (marks_.carriage) {
    entries.push_back({kViewWay, Qt::SolidLine, QStringLiteral("キャリッジ（つかみ A から B）")});
  }
  if (!marks_.travel.empty()) {
    entries.push_back({kViewWay, Qt::DotLine, QStringLiteral("つかみの移動")});
  }
  if (!marks_.loads.empty()) {
    entries.push_back({kViewLoad, Qt::SolidLine, QStringLiteral("軸荷重の向きと大きさ"), true});
  }
  const QFontMetrics fm(font());
  const int line = fm.height() + 2;
  int wide = 0;
  for (const Entry& e : entries) wide = std::max(wide, fm.horizontalAdvance(e.text));
  const QRectF box(8, 8, wide + 44, line * static_cast<int>(entries.size()) + 8);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 170));
  p.drawRect(box);
  p.setFont(font());
  for (size_t k = 0; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    const double y = box.top() + 4 + line * (k + 0.5);
    p.setPen(QPen(e.colour, 2, e.style));
    if (e.arrow) {
      draw_Arrow(p, QPointF(box.left() + 6, y), QPointF(box.left() + 30, y));
    } else {
      p.drawLine(QPointF(box.left() + 6, y), QPointF(box.left() + 30, y));
    }
    p.setPen(Qt::white);
    p.drawText(QRectF(box.left() + 36, y - line / 2.0, wide + 4, line), Qt::AlignVCenter, e.text);
  }
}

}  // namespace kelmo
