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
#include "geometry/span_crossing.h"
#include "system/translate.h"

namespace kelmo {

namespace {

constexpr double kMinZoom = 0.2, kMaxZoom = 500;
constexpr double kPickPx = 6;  // how near the pointer a span is taken
constexpr double kEdge = 8;    // the legend's and the scale's distance from the edge
// The scale bar's box: at most 120 pixels of bar and its label, above the bottom edge.
constexpr double kScaleWidth = 140, kScaleBand = 46;
constexpr double kMarkPx = 4, kSelectPx = 10;  // how far outside a pulley its rings lie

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

// Two lines beside a to b, `apart` on either side: a span framed, its own
// line (red where crossed) left as the drawing window draws it.
void draw_Beside(QPainter& p, QPointF a, QPointF b, double apart) {
  const QPointF ab = b - a;
  const double len = std::hypot(ab.x(), ab.y());
  if (len <= 0) return;
  const QPointF side = QPointF(-ab.y(), ab.x()) * (apart / len);
  p.drawLine(a + side, b + side);
  p.drawLine(a - side, b - side);
}

}  // namespace

DriveView::DriveView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(240, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  // 凡例 left of 全体, in the order Tab takes them.
  cmd_Legend = new QToolButton(this);
  cmd_Legend->setObjectName("cmd_Legend");
  cmd_Legend->setText(kelmo::tr("凡例"));
  cmd_Legend->setAccessibleName(kelmo::tr("凡例を表示する"));
  cmd_Legend->setToolTip(kelmo::tr("凡例の表示・非表示 (L)"));
  cmd_Legend->setCheckable(true);
  cmd_Legend->setChecked(true);
  cmd_Legend->setFocusPolicy(Qt::TabFocus);
  connect(cmd_Legend, &QToolButton::toggled, this, [this] { update(); });
  cmd_Fit = new QToolButton(this);
  cmd_Fit->setObjectName("cmd_Fit");
  cmd_Fit->setText(kelmo::tr("全体"));
  cmd_Fit->setAccessibleName(kelmo::tr("図を全体表示にする"));
  cmd_Fit->setToolTip(kelmo::tr("全体表示 (F)"));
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

namespace {

template <class W>
void mark_All(const std::vector<W>& warnings, ViewMarks& marks) {
  for (const W& w : warnings) {
    if (w.pulley) {
      marks.pulleys.push_back(*w.pulley);
      marks.pulleyLevels.push_back(severity(w));
    }
    if constexpr (requires { w.segments; }) {
      for (int i : w.segments) {
        marks.segments.push_back(i);
        marks.segmentLevels.push_back(severity(w));
      }
    }
  }
}

}  // namespace

void mark_Warnings(const std::vector<Warning>& warnings, ViewMarks& marks) {
  mark_All(warnings, marks);
}

void mark_Warnings(const std::vector<SizingWarning>& warnings, ViewMarks& marks) {
  mark_All(warnings, marks);
}

void DriveView::select(std::optional<ViewPick> chosen) {
  selected_ = chosen;
  update();
}

bool DriveView::legend_Shown() const { return drive_ && cmd_Legend->isChecked(); }

PictureMap DriveView::fitted_Map() const {
  // The drive fitted into the room the legend, the buttons and the scale
  // leave: beside them on the left, or below the legend and above the scale,
  // whichever draws it larger.
  const QSizeF legend = legend_Size();
  const double top = cmd_Fit->height() + kEdge;
  const double column = std::max(legend.width(), kScaleWidth) + 2 * kEdge;
  const double band = std::max(top, legend.height() + 2 * kEdge);
  const QRectF areas[] = {{column, top, width() - column, height() - top},
                          {0, band, double(width()), height() - band - kScaleBand}};
  PictureMap best;
  for (const QRectF& a : areas) {
    if (a.width() < 1 || a.height() < 1) continue;
    PictureMap m = picture_Map(a.size().toSize(), *drive_);
    if (!m.usable || (best.usable && m.s <= best.s)) continue;
    m.offX += a.x();
    m.offY += a.y();
    best = m;
  }
  // No room beside them: the whole view, the legend where it covers least.
  return best.usable ? best : picture_Map(size(), *drive_);
}

PictureMap DriveView::map() const {
  if (!drive_) return {};
  PictureMap m = fitted_Map();
  m.s *= zoom_;
  m.offX = zoom_ * m.offX + pan_.x();
  m.offY = zoom_ * m.offY + pan_.y();
  return m;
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
  cmd_Legend->adjustSize();
  cmd_Legend->resize(cmd_Legend->width(), cmd_Fit->height());
  cmd_Legend->move(cmd_Fit->x() - cmd_Legend->width() - 4, 4);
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
    if (std::hypot(c.x(), c.y()) <= std::max(m.s * std::abs(d[i].r), kPickPx) + 2) {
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
    case Qt::Key_L:
      cmd_Legend->toggle();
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
    p.drawText(rect(), Qt::AlignCenter, kelmo::tr("図はありません"));
    return;
  }
  const Drive& d = *drive_;
  const PictureMap m = map();
  paint_Drive(p, size(), m, d, path_, Background::Black);
  if (!m.usable) return;
  paint_Marks(p, m);
  paint_Selected(p, m);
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
  if (marks_.travel.size() > 1) {
    QPainterPath travel;
    travel.moveTo(m.at(marks_.travel.front()));
    for (size_t k = 1; k < marks_.travel.size(); ++k) travel.lineTo(m.at(marks_.travel[k]));
    p.setPen(QPen(kViewTravel, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(travel);
  }
  if (marks_.target) {
    p.setPen(QPen(kViewWay, 2));
    p.drawEllipse(m.at(*marks_.target), 4, 4);
  }
  p.setPen(QPen(kViewWay, 1.5, Qt::DotLine));
  for (const auto& [from, to] : marks_.clampTravel) p.drawLine(m.at(from), m.at(to));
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
  const QString label = QStringLiteral("%1 mm").arg(QString::number(mm, 'g', 6));
  // On a box of its own, so that a zoomed drawing under it does not cross the text.
  const double wide = std::max(px, 1.0 * QFontMetrics(font()).horizontalAdvance(label));
  p.fillRect(QRectF(a.x() - 6, a.y() - 28, wide + 12, 38), QColor(0, 0, 0, 170));
  p.setPen(QPen(Qt::white, 2));
  p.drawLine(a, b);
  for (const QPointF& end : {a, b}) p.drawLine(end - QPointF(0, 5), end + QPointF(0, 5));
  QFont f = font();
  p.setFont(f);
  p.drawText(QRectF(a.x(), a.y() - 24, wide, 18), Qt::AlignLeft | Qt::AlignBottom, label);
}

std::vector<QRectF> DriveView::drawn_Rects(const PictureMap& m) const {
  std::vector<QRectF> out;
  const Drive& d = *drive_;
  for (int i = 0; i < d.count(); ++i) {
    const double r = m.s * std::abs(d[i].r) + kSelectPx + 2;
    out.emplace_back(m.at(d.centre(i)) - QPointF(r, r), QSizeF(2 * r, 2 * r));
  }
  const auto line = [&](Point2 a, Point2 b) {
    out.push_back(QRectF(m.at(a), m.at(b)).normalized().adjusted(-4, -4, 4, 4));
  };
  for (const SpanPath& s : path_.spans) {
    if (s.fits) line(s.onStart, s.onEnd);
  }
  // What the window adds may reach beyond the pulleys.
  for (const auto& [from, to] : marks_.loads) line(from, to);
  for (size_t k = 1; k < marks_.way.size(); ++k) line(marks_.way[k - 1], marks_.way[k]);
  return out;
}

void DriveView::paint_Marks(QPainter& p, const PictureMap& m) {
  const Drive& d = *drive_;
  p.setBrush(Qt::NoBrush);
  // The cautions first: where a fault names the same pulley or span, its red shows.
  for (const Severity level : {Severity::Caution, Severity::Fault}) {
    const QColor colour = severity_Colour(level);
    for (size_t k = 0; k < marks_.pulleys.size() && k < marks_.pulleyLevels.size(); ++k) {
      const size_t i = marks_.pulleys[k];
      if (marks_.pulleyLevels[k] != level || i >= d.size()) continue;
      const double r = m.s * std::abs(d[i].r) + kMarkPx;
      p.setPen(QPen(colour, 3));
      p.drawEllipse(m.at(d.centre(i)), r, r);
    }
    for (size_t k = 0; k < marks_.segments.size() && k < marks_.segmentLevels.size(); ++k) {
      const int i = marks_.segments[k];
      if (marks_.segmentLevels[k] != level || i < 0 || i >= static_cast<int>(path_.spans.size())) {
        continue;
      }
      const SpanPath& s = path_.spans[i];
      if (!s.fits) {
        // A piece left out has no ends of its own: the line of centres stands in.
        p.setPen(QPen(colour, 3, Qt::DashLine));
        p.drawLine(m.at(d.centre(i)), m.at(d.centre((i + 1) % d.count())));
        continue;
      }
      p.setPen(QPen(colour, 2.5));
      draw_Beside(p, m.at(s.onStart), m.at(s.onEnd), kMarkPx + 1);
    }
  }
}

void DriveView::paint_Selected(QPainter& p, const PictureMap& m) {
  if (!selected_) return;
  const Drive& d = *drive_;
  const int i = selected_->index;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kViewSelect, 3));
  if (selected_->kind == ViewPick::Pulley && i >= 0 && i < d.count()) {
    const double r = m.s * std::abs(d[i].r) + kSelectPx;
    p.drawEllipse(m.at(d.centre(i)), r, r);
  } else if (selected_->kind == ViewPick::Span && i >= 0 &&
             i < std::min(d.count(), static_cast<int>(path_.spans.size()))) {
    const SpanPath& s = path_.spans[i];
    // Framed farther out than a warning's mark, which stays seen.
    draw_Beside(p, m.at(s.fits ? s.onStart : d.centre(i)),
                m.at(s.fits ? s.onEnd : d.centre((i + 1) % d.count())), kSelectPx);
  }
}

std::vector<DriveView::LegendEntry> DriveView::legend_Entries() const {
  std::vector<LegendEntry> entries = {
      {Qt::white, Qt::SolidLine, kelmo::tr("プーリ（中心に番号）")},
      {QColor(255, 255, 0), Qt::SolidLine, kelmo::tr("ベルト（オープンの区間と巻き付け）")},
  };
  bool crossed = false;
  const std::vector<bool> crossing = spans_Crossing(path_);
  for (size_t i = 0; i < path_.spans.size(); ++i) {
    crossed = crossed || (path_.spans[i].crossed && crossing[i]);
  }
  if (crossed) entries.push_back({QColor(255, 0, 0), Qt::SolidLine, kelmo::tr("クロスの区間")});
  const auto any = [this](Severity level) {
    return std::count(marks_.pulleyLevels.begin(), marks_.pulleyLevels.end(), level) +
               std::count(marks_.segmentLevels.begin(), marks_.segmentLevels.end(), level) >
           0;
  };
  if (any(Severity::Fault)) {
    entries.push_back({severity_Colour(Severity::Fault), Qt::SolidLine,
                       kelmo::tr("不具合のあるプーリ・区間"), false, true});
  }
  if (any(Severity::Caution)) {
    entries.push_back({severity_Colour(Severity::Caution), Qt::SolidLine,
                       kelmo::tr("注意のあるプーリ・区間"), false, true});
  }
  // Always there: choosing a row does not move the picture to make room for it.
  entries.push_back({kViewSelect, Qt::SolidLine, kelmo::tr("表で選んだプーリ・区間"), false, true});
  if (marks_.way.size() > 1) {
    entries.push_back(
        {kViewWay, Qt::DashLine, kelmo::tr("動かすプーリの中心の道筋（× 調整範囲の端）")});
  }
  if (marks_.target) {
    entries.push_back({kViewWay, Qt::SolidLine, kelmo::tr("○ 求めた中心の位置")});
  }
  if (marks_.travel.size() > 1) {
    entries.push_back(
        {kViewTravel, Qt::SolidLine, kelmo::tr("テンショナの腕の動く範囲（最短〜最長のベルト）")});
  }
  if (marks_.carriage) {
    entries.push_back({kViewWay, Qt::SolidLine, kelmo::tr("キャリッジ（つかみ A から B）")});
  }
  if (!marks_.clampTravel.empty()) {
    entries.push_back({kViewWay, Qt::DotLine, kelmo::tr("つかみの移動")});
  }
  if (!marks_.loads.empty()) {
    entries.push_back({kViewLoad, Qt::SolidLine, kelmo::tr("軸荷重の向きと大きさ"), true});
  }
  return entries;
}

QSizeF DriveView::legend_Size() const {
  if (!legend_Shown()) return {};
  const QFontMetrics fm(font());
  const std::vector<LegendEntry> entries = legend_Entries();
  int wide = 0;
  for (const LegendEntry& e : entries) wide = std::max(wide, fm.horizontalAdvance(e.text));
  return {wide + 44.0, (fm.height() + 2.0) * static_cast<double>(entries.size()) + 8};
}

QRectF DriveView::legend_Rect() const {
  if (!legend_Shown()) return {};
  const QSizeF size = legend_Size();
  const double top = cmd_Fit->height() + kEdge;
  // Top left, where the fit leaves room; zoomed or panned, the first corner
  // that meets nothing drawn, else the one that covers least.
  const QPointF corners[] = {
      {kEdge, kEdge},
      {width() - size.width() - kEdge, height() - size.height() - kEdge},
      {width() - size.width() - kEdge, top},
      {kEdge, height() - kScaleBand - size.height()},
  };
  const PictureMap m = map();
  if (!m.usable) return {corners[0], size};
  const std::vector<QRectF> drawn = drawn_Rects(m);
  QRectF best;
  double least = INFINITY;
  for (const QPointF& c : corners) {
    const QRectF r(c, size);
    double covered = 0;
    for (const QRectF& d : drawn) {
      const QRectF both = d.intersected(r);
      covered += both.width() * both.height() + (d.intersects(r) ? 1 : 0);
    }
    if (covered < least) {
      least = covered;
      best = r;
    }
  }
  return best;
}

void DriveView::paint_Legend(QPainter& p) {
  if (!legend_Shown()) return;
  const std::vector<LegendEntry> entries = legend_Entries();
  const QFontMetrics fm(font());
  const int line = fm.height() + 2;
  const QRectF box = legend_Rect();
  const double wide = box.width() - 44;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 170));
  p.drawRect(box);
  p.setFont(font());
  for (size_t k = 0; k < entries.size(); ++k) {
    const LegendEntry& e = entries[k];
    const double y = box.top() + 4 + line * (k + 0.5);
    p.setPen(QPen(e.colour, 2, e.style));
    if (e.arrow) {
      draw_Arrow(p, QPointF(box.left() + 6, y), QPointF(box.left() + 30, y));
    } else if (e.beside) {
      p.setPen(QPen(e.colour, 1.5));
      draw_Beside(p, QPointF(box.left() + 6, y), QPointF(box.left() + 30, y), 3.5);
    } else {
      p.drawLine(QPointF(box.left() + 6, y), QPointF(box.left() + 30, y));
    }
    p.setPen(Qt::white);
    p.drawText(QRectF(box.left() + 36, y - line / 2.0, wide + 4, line), Qt::AlignVCenter, e.text);
  }
}

}  // namespace kelmo
