#pragma once
// A layout from a sketch's circles: those of one layer (or of all) become
// the pulleys, in a belt order, every segment open, start-reverse clear.
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "design/drive_check.h"
#include "files/dxf_import.h"
#include "files/layout_file.h"

namespace kelmo {

enum class SketchOrder { Hull, File };

struct SketchLayout {
  enum Refusal {
    None,
    NoSuchLayer,  // the layer named holds no circle (`layers` lists those that do)
    TooFew,       // `count` circles: fewer than two
    TooMany,      // `count` circles: more than ten
    BadCircle,    // circle `circle` (from 0, the file's order) has no radius or a value NaN
    Duplicate,    // circle `circle` is drawn again as `other`
    Clash,        // circles touch or nest: `clashes`, numbered in the file's order
  } refusal = None;
  int count = 0;
  int circle = -1, other = -1;
  std::vector<ClashPair> clashes;
  QString layer;                      // the layer taken; empty: all
  std::vector<SketchCircle> circles;  // the layer's circles, in the file's order
  std::vector<int> order;             // the belt order: indices into `circles`
  std::map<QString, int> skipped;     // the entities that are not circles of the layer, by kind
  std::optional<Layout> layout;       // with None
};

// The circles of `layer` (empty: every layer), checked, in `order`.
SketchLayout sketch_Layout(const DxfSketch& sketch, const QString& layer, SketchOrder order);

// A layout of `circles` in `order` (indices), with the cross flags given
// per segment (none: all open): numbers in the fewest digits that read back.
Layout layout_Of_Circles(const std::vector<SketchCircle>& circles, const std::vector<int>& order,
                         const std::vector<int>& cross = {});

}  // namespace kelmo
