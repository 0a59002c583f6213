#pragma once
// The rectangles of the design window's picture that the legend must not
// meet: each pulley's disc and each span's line, as the rows give them and
// the picture maps them now.
#include <QRectF>
#include <cmath>
#include <vector>

#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/shared/input_rows.h"

namespace kelmo {

inline std::vector<QRectF> drive_Rects(const DriveView& view, int count) {
  const PictureMap m = view.map();
  const Drive d = read_Drive(InputRows(), count);
  const BeltPath path = belt_Path(d);
  std::vector<QRectF> out;
  for (int i = 0; i < count; ++i) {
    const double r = m.s * std::abs(d[i].r);
    out.emplace_back(m.at(d.centre(i)) - QPointF(r, r), QSizeF(2 * r, 2 * r));
    const SpanPath& s = path.spans[static_cast<size_t>(i)];
    if (s.fits) out.push_back(QRectF(m.at(s.onStart), m.at(s.onEnd)).normalized());
  }
  return out;
}

// Ten pulleys round an ellipse 840 x 520 mm, one of them a small idler.
inline std::vector<MemRow> ten_Pulleys() {
  const double radii[] = {60, 25, 40, 30, 45, 20, 35, 28, 50, 8};
  std::vector<MemRow> rows;
  for (int k = 0; k < 10; ++k) {
    const double a = 2 * 3.14159265358979323846 * k / 10;
    rows.push_back({std::to_string(std::lround(420 * std::cos(a))),
                    std::to_string(std::lround(260 * std::sin(a))), std::to_string(radii[k])});
  }
  return rows;
}

}  // namespace kelmo
