#pragma once
// Where a drive lands in a picture: its extent and the map from the model
// to the picture's pixels (Qt Core only, for the datasheet's scale too).
#include <QPointF>
#include <QSize>

#include "geometry/belt_path.h"
#include "geometry/plane.h"

namespace kelmo {

// The pulleys' extent in the model.
struct DriveBox {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  double width() const { return maxX - minX; }
  double height() const { return maxY - minY; }
};
DriveBox drive_Box(const Drive& drive);
bool box_Usable(const DriveBox& box);  // finite, with a width and a height

// The picture's size in pixels for a drive: 1000 wide, the height following
// the drive's shape (kept between 300 and 1500).
QSize picture_Size(const Drive& drive);

// Where a point of the model lands in a picture of `size` pixels.
struct PictureMap {
  double s = 1, offX = 0, offY = 0, minX = 0, maxY = 0;
  bool usable = false;  // false: the drive has no extent to draw
  QPointF at(kelmo::Point2 p) const { return {offX + s * (p.x - minX), offY + s * (maxY - p.y)}; }
};
PictureMap picture_Map(QSize size, const Drive& drive);

}  // namespace kelmo
