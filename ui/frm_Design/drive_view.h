#pragma once
// The design window's picture of the drive: pulleys, spans and arcs as the
// belt DXF has them, the moved pulley's way and its range, the pulleys and
// spans that a warning names, and the shaft loads.
#include <QWidget>
#include <optional>
#include <vector>

#include "design/drive_design.h"
#include "geometry/belt_path.h"

struct ViewMarks {
  std::vector<int> pulleys, segments;            // named by a warning
  std::vector<Point2> way;                       // the moved pulley's centre over its range
  std::optional<Point2> target;                  // where the fit puts it
  std::vector<std::pair<Point2, Point2>> loads;  // from the centre, scaled to the drive
};

class DriveView : public QWidget {
 public:
  explicit DriveView(QWidget* parent);
  void show_Drive(const std::optional<Drive>& drive, const BeltPath& path, ViewMarks marks);
  const ViewMarks& marks() const { return marks_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::optional<Drive> drive_;
  BeltPath path_;
  ViewMarks marks_;
};

// The pulleys and segments the warnings name.
void mark_Warnings(const std::vector<kelmo::Warning>& warnings, ViewMarks& marks);
