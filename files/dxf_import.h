#pragma once
// The circles of a CAD sketch: an ASCII DXF file (R12, 2000 and later) read
// with dxflib. Circles in blocks are placed as the inserts draw them, and
// every length is converted to millimetres from the drawing's $INSUNITS.
#include <QByteArray>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace kelmo {

// Larger than any sketch of a drive; the read stops there.
inline constexpr qint64 kDxfFileMax = 32 << 20;

struct SketchCircle {
  double x = 0, y = 0, r = 0;  // millimetres
  QString layer;
};

enum class DxfProblem {
  None,
  Missing,
  NotAFile,    // a device, a pipe, a folder
  Unreadable,  // no permission, or a read failed
  TooLarge,    // beyond kDxfFileMax
  Binary,      // a binary DXF
  NotDxf,      // no DXF sections: garbage, another kind of file
  Truncated,   // no end-of-file group: cut short
};

// What was read otherwise than drawn, or not at all.
struct DxfNote {
  enum Kind {
    UnknownUnits,  // `value`: the $INSUNITS code; read as millimetres
    Ellipse,       // a circle scaled unevenly by an insert: no circle any more
    Tilted,        // a circle not in the drawing plane
    MissingBlock,  // an insert of a block the file does not define
    DeepBlocks,    // blocks inserted within each other too deep (or in a loop)
    TooMany,       // more placed circles than the reader keeps
  } kind;
  int count = 1;  // how often
  int value = 0;
  bool operator==(const DxfNote&) const = default;
};

// A note's name in kelmo-belt's JSON (no default: a kind without a name does
// not compile).
constexpr const char* note_Name(DxfNote::Kind kind) {
  switch (kind) {
    case DxfNote::UnknownUnits:
      return "unknownUnits";
    case DxfNote::Ellipse:
      return "ellipse";
    case DxfNote::Tilted:
      return "tilted";
    case DxfNote::MissingBlock:
      return "missingBlock";
    case DxfNote::DeepBlocks:
      return "deepBlocks";
    case DxfNote::TooMany:
      return "tooMany";
  }
  return nullptr;
}

struct DxfSketch {
  DxfProblem problem = DxfProblem::None;
  int insunits = -1;                     // $INSUNITS as the file states it; -1: not stated
  QString units = QStringLiteral("mm");  // the drawing's unit, as JSON names it
  std::vector<SketchCircle> circles;     // every circle, in the file's order
  std::vector<QString> layers;           // the layers that hold circles, in that order
  // The other entities, by kind ("LINE", "ARC"...) and layer.
  std::map<std::pair<QString, QString>, int> others;
  std::vector<DxfNote> notes;
};

// A file's bytes as the reader takes them.
DxfSketch read_Dxf_Sketch(const QByteArray& bytes);
// A file by name: an ordinary file only, never waiting, at most kDxfFileMax.
DxfSketch red_Dxf_Sketch(const QString& path);

}  // namespace kelmo
