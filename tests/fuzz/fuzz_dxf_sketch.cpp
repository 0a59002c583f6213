// The DXF sketch reader on any bytes: it refuses with a reason or gives
// circles, and the layout made of them holds 2 to 10 rows whose texts read
// back as the circles, in an order that takes each circle once.
#include <algorithm>
#include <cstdlib>

#include "files/dxf_import.h"
#include "files/sketch_layout.h"
#include "geometry/number_text.h"

using namespace kelmo;

namespace {

void check(const DxfSketch& sketch, const QString& layer, SketchOrder order) {
  const SketchLayout s = sketch_Layout(sketch, layer, order);
  if ((s.refusal == SketchLayout::None) != s.layout.has_value()) std::abort();
  if (!s.layout) return;
  const auto n = static_cast<int>(s.layout->rows.size());
  if (n < kMinPulleys || n > kMaxPulleys || n != static_cast<int>(s.order.size())) std::abort();
  std::vector<int> sorted = s.order;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < n; ++i) {
    if (sorted[static_cast<size_t>(i)] != i) std::abort();
    const SketchCircle& c = s.circles[static_cast<size_t>(s.order[static_cast<size_t>(i)])];
    const LayoutRow& r = s.layout->rows[static_cast<size_t>(i)];
    if (val_Num(r.x.toStdString()) != c.x || val_Num(r.y.toStdString()) != c.y ||
        val_Num(r.r.toStdString()) != c.r || r.cross != 0) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const DxfSketch s = read_Dxf_Sketch(bytes);
  if (s.problem != DxfProblem::None) {
    if (!s.circles.empty()) std::abort();
    return 0;
  }
  check(s, QString(), SketchOrder::Hull);
  check(s, QString(), SketchOrder::File);
  for (const QString& layer : s.layers) check(s, layer, SketchOrder::Hull);
  return 0;
}
