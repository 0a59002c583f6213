#pragma once
// The design window's picture of the drive: pulleys, spans and arcs as the
// belt DXF has them, the moved pulley's way and its range, the pulleys and
// spans that a warning names (in its grade's colour), the pulley or span
// chosen in the tables, and the shaft loads. It zooms with the wheel about
// the pointer, pans by dragging, fits the window on F, Home or its button,
// and shows a scale bar, a legend (hidden and shown on L or its button) clear
// of the drive, the figures of what is under the pointer, and hands a click
// on a pulley or span to the window.
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "design/drive_design.h"
#include "geometry/belt_path.h"
#include "pictures/belt_picture.h"
#include "ui/frm_Design/severity.h"

namespace kelmo {

struct ViewMarks {
  std::vector<size_t> pulleys;  // named by a warning
  std::vector<int> segments;
  // The grade of each of those, in their order.
  std::vector<Severity> pulleyLevels, segmentLevels;
  std::vector<Point2> way;       // the moved pulley's centre over its range
  std::optional<Point2> target;  // where the fit puts it
  std::vector<Point2> travel;    // the tensioner pulley's centre, shortest to longest belt
  std::vector<std::pair<Point2, Point2>> loads;  // from the centre, scaled to the drive
  // An open belt's carriage (from clamp A to clamp B) and the ways its
  // clamps go over the travel.
  std::optional<std::pair<Point2, Point2>> carriage;
  std::vector<std::pair<Point2, Point2>> clampTravel;
  // The figures shown under the pointer, a text per pulley and per span.
  std::vector<QString> pulleyTips, spanTips;
};

// A pulley or a span of the picture.
struct ViewPick {
  enum Kind { Pulley, Span } kind;
  int index;
};

class DriveView : public QWidget {
 public:
  explicit DriveView(QWidget* parent);
  void show_Drive(const std::optional<Drive>& drive, const BeltPath& path, ViewMarks marks);
  const ViewMarks& marks() const { return marks_; }

  // Where the model is drawn: the fitted picture zoomed and panned.
  PictureMap map() const;
  // The pulley or span at a point of the widget, if any.
  std::optional<ViewPick> pick_At(QPointF at) const;
  void zoom_At(QPointF at, double factor);  // the model point under `at` stays
  void fit();                               // the whole drive, centred
  void on_Pick(std::function<void(const ViewPick&)> picked) { picked_ = std::move(picked); }
  // The pulley or span chosen in the tables, drawn framed; nothing for none.
  void select(std::optional<ViewPick> chosen);
  std::optional<ViewPick> selected() const { return selected_; }
  // Where the legend is drawn; empty while it is hidden.
  QRectF legend_Rect() const;
  bool legend_Shown() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  struct LegendEntry {
    QColor colour;
    Qt::PenStyle style;
    QString text;
    bool arrow = false;
    bool beside = false;  // a mark: two lines beside the span, as drawn
  };
  std::vector<LegendEntry> legend_Entries() const;
  PictureMap fitted_Map() const;  // at zoom 1, not panned
  QSizeF legend_Size() const;
  // What is drawn of the drive under a map, as rectangles in the widget: the
  // pulleys with their rings, the spans, the loads and the way.
  std::vector<QRectF> drawn_Rects(const PictureMap& m) const;
  void paint_Marks(QPainter& p, const PictureMap& m);
  void paint_Selected(QPainter& p, const PictureMap& m);
  void paint_Scale(QPainter& p, const PictureMap& m);
  void paint_Legend(QPainter& p);
  std::optional<Drive> drive_;
  BeltPath path_;
  ViewMarks marks_;
  double zoom_ = 1;
  QPointF pan_;
  std::optional<QPointF> pressed_, last_;  // a drag under way
  bool dragged_ = false;
  QToolButton *cmd_Fit, *cmd_Legend;
  std::function<void(const ViewPick&)> picked_;
  std::optional<ViewPick> selected_;
};

// The pulleys and segments the warnings name, each with its grade.
void mark_Warnings(const std::vector<Warning>& warnings, ViewMarks& marks);
void mark_Warnings(const std::vector<SizingWarning>& warnings, ViewMarks& marks);

// The picture's colours for what the design window adds; a warning's pulley
// or span takes its grade's colour (severity.h).
inline const QColor kViewWay(0, 200, 255);      // the moved pulley's way and place
inline const QColor kViewTravel(255, 0, 255);   // the tensioner arm's travel
inline const QColor kViewLoad(0, 255, 160);     // the shaft loads
inline const QColor kViewSelect(255, 80, 255);  // the pulley or span chosen

}  // namespace kelmo
