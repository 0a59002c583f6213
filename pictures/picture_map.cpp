#include "pictures/picture_map.h"

#include <algorithm>
#include <cmath>

namespace kelmo {

DriveBox drive_Box(const Drive& d) {
  DriveBox b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (int i = 0; i < d.count(); ++i) {
    const double r = std::abs(d[i].r);
    b.minX = std::min(b.minX, d[i].centre.x - r);
    b.maxX = std::max(b.maxX, d[i].centre.x + r);
    b.minY = std::min(b.minY, d[i].centre.y - r);
    b.maxY = std::max(b.maxY, d[i].centre.y + r);
  }
  return b;
}

bool box_Usable(const DriveBox& b) {
  return std::isfinite(b.width()) && std::isfinite(b.height()) && b.width() > 0 && b.height() > 0;
}

QSize picture_Size(const Drive& drive) {
  const DriveBox b = drive_Box(drive);
  const double aspect = box_Usable(b) ? b.height() / b.width() : 0.75;
  return {1000, static_cast<int>(std::clamp(1000 * aspect, 300.0, 1500.0))};
}

PictureMap picture_Map(QSize size, const Drive& d) {
  PictureMap m;
  const DriveBox b = drive_Box(d);
  if (!box_Usable(b)) return m;
  const double margin = 0.05 * std::min(size.width(), size.height());
  m.s =
      std::min((size.width() - 2 * margin) / b.width(), (size.height() - 2 * margin) / b.height());
  m.offX = (size.width() - m.s * b.width()) / 2;
  m.offY = (size.height() - m.s * b.height()) / 2;
  m.minX = b.minX;
  m.maxY = b.maxY;
  m.usable = m.s > 0 && std::isfinite(m.s);
  return m;
}

}  // namespace kelmo
