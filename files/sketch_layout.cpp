#include "files/sketch_layout.h"

#include <algorithm>
#include <cmath>

#include "geometry/belt_order.h"
#include "geometry/number_text.h"

namespace kelmo {

namespace {

QString text_Of(double v) { return QString::fromStdString(exact_Num(v)); }

// What the refusals look at, in the order a designer mends them: how many,
// then each circle, then the pairs.
SketchLayout::Refusal check_Circles(SketchLayout& s) {
  const int n = static_cast<int>(s.circles.size());
  s.count = n;
  if (n < kMinPulleys) return SketchLayout::TooFew;
  if (n > kMaxPulleys) return SketchLayout::TooMany;
  for (int i = 0; i < n; ++i) {
    const SketchCircle& c = s.circles[static_cast<size_t>(i)];
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.r) || !(c.r > 0)) {
      s.circle = i;
      return SketchLayout::BadCircle;
    }
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const SketchCircle &a = s.circles[static_cast<size_t>(i)],
                         &b = s.circles[static_cast<size_t>(j)];
      if (a.x == b.x && a.y == b.y && a.r == b.r) {
        s.circle = i;
        s.other = j;
        return SketchLayout::Duplicate;
      }
    }
  }
  std::vector<Pulley> pulleys;
  for (const SketchCircle& c : s.circles) pulleys.push_back({c.x, c.y, c.r});
  s.clashes = clash_Pairs(pulleys);
  return s.clashes.empty() ? SketchLayout::None : SketchLayout::Clash;
}

}  // namespace

Layout layout_Of_Circles(const std::vector<SketchCircle>& circles, const std::vector<int>& order,
                         const std::vector<int>& cross) {
  Layout l;
  l.count = QString::number(order.size());
  l.startReverse = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    const SketchCircle& c = circles.at(static_cast<size_t>(order[k]));
    l.rows.push_back({text_Of(c.x), text_Of(c.y), text_Of(c.r), k < cross.size() ? cross[k] : 0});
  }
  return l;
}

SketchLayout sketch_Layout(const DxfSketch& sketch, const QString& layer, SketchOrder order) {
  SketchLayout s;
  s.layer = layer;
  if (!layer.isEmpty() &&
      std::find(sketch.layers.begin(), sketch.layers.end(), layer) == sketch.layers.end()) {
    s.refusal = SketchLayout::NoSuchLayer;
    return s;
  }
  for (const auto& [key, n] : sketch.others) s.skipped[key.first] += n;
  for (const SketchCircle& c : sketch.circles) {
    if (layer.isEmpty() || c.layer == layer) {
      s.circles.push_back(c);
    } else {
      ++s.skipped[QStringLiteral("CIRCLE")];
    }
  }
  s.refusal = check_Circles(s);
  if (s.refusal != SketchLayout::None) return s;
  if (order == SketchOrder::File) {
    for (int i = 0; i < s.count; ++i) s.order.push_back(i);
  } else {
    std::vector<Circle> discs;
    for (const SketchCircle& c : s.circles) discs.push_back({{c.x, c.y}, c.r});
    s.order = belt_Order(discs);
  }
  s.layout = layout_Of_Circles(s.circles, s.order);
  return s;
}

}  // namespace kelmo
