#include "files/dxf_import.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QByteArrayList>
#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "files/cp932.h"
#include "files/user_file.h"

namespace kelmo {

namespace {

// Beyond these a file is a trap rather than a sketch: inserts of inserts
// that would place millions of entities.
constexpr int kDepthMax = 16;
constexpr int kPlacedMax = 10000;
constexpr long kVisitsMax = 100000;

// $INSUNITS: millimetres per unit as a ratio of whole numbers, and the
// unit's name; 0 is "unitless". A value times the numerator is exact for
// the numbers a sketch holds, so 0.75 in becomes 19.05 mm, not 19.049999...
struct Unit {
  int code;
  double num, den;
  const char* name;
};
constexpr Unit kUnits[] = {
    {0, 1, 1, "mm"},         {1, 254, 10, "in"},   {2, 3048, 10, "ft"},
    {3, 16093440, 10, "mi"}, {4, 1, 1, "mm"},      {5, 10, 1, "cm"},
    {6, 1000, 1, "m"},       {7, 1e6, 1, "km"},    {8, 254, 1e7, "uin"},
    {9, 254, 1e4, "mil"},    {10, 9144, 10, "yd"}, {11, 1, 1e7, "angstrom"},
    {12, 1, 1e6, "nm"},      {13, 1, 1e3, "um"},   {14, 100, 1, "dm"},
    {15, 1e4, 1, "dam"},     {16, 1e5, 1, "hm"},   {21, 1200000, 3937, "us-ft"},
};

// Entities of the file read as text: UTF-8 from 2007 on, the code page of
// a Japanese CAD program before.
QString text_Of(const std::string& s) {
  const QByteArray b = QByteArray::fromStdString(s);
  const QString utf8 = QString::fromUtf8(b);
  return utf8.toUtf8() == b ? utf8 : cp932_Decode(b);
}

struct Insert {
  std::string block;
  double ipx, ipy, sx, sy, angle;
  int cols, rows;
  double colSp, rowSp;
  QString layer;
};

// A block's content, or the model space's.
struct Block {
  double bx = 0, by = 0;
  std::vector<SketchCircle> circles;
  std::vector<Insert> inserts;
  // In the order drawn: true a circle, false an insert.
  std::vector<bool> isCircle;
  std::map<std::pair<QString, QString>, int> others;
  int tilted = 0;
};

// dxflib's callbacks: each entity kept in the block it belongs to.
class Collector : public DL_CreationAdapter {
 public:
  std::map<std::string, Block> blocks;
  Block model;
  int insunits = -1;
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") insunits = value;
  }
  void addBlock(const DL_BlockData& d) override {
    Block& b = blocks[d.name];
    b = Block{};
    b.bx = d.bpx;
    b.by = d.bpy;
    current_ = &b;
  }
  void endBlock() override { current_ = &model; }
  void addCircle(const DL_CircleData& d) override {
    const double* n = getExtrusion()->getDirection();
    // The drawing plane seen from either side; from below its X runs the other way.
    if (std::abs(n[0]) > 1e-12 || std::abs(n[1]) > 1e-12 || n[2] == 0) {
      ++current_->tilted;
      return;
    }
    current_->circles.push_back({n[2] < 0 ? -d.cx : d.cx, d.cy, d.radius, layer()});
    current_->isCircle.push_back(true);
  }
  void addInsert(const DL_InsertData& d) override {
    current_->inserts.push_back(
        {d.name, d.ipx, d.ipy, d.sx, d.sy, d.angle, d.cols, d.rows, d.colSp, d.rowSp, layer()});
    current_->isCircle.push_back(false);
  }
  void addPoint(const DL_PointData&) override { other("POINT"); }
  void addLine(const DL_LineData&) override { other("LINE"); }
  void addXLine(const DL_XLineData&) override { other("XLINE"); }
  void addRay(const DL_RayData&) override { other("RAY"); }
  void addArc(const DL_ArcData&) override { other("ARC"); }
  void addEllipse(const DL_EllipseData&) override { other("ELLIPSE"); }
  void addPolyline(const DL_PolylineData&) override { other("POLYLINE"); }
  void addSpline(const DL_SplineData&) override { other("SPLINE"); }
  void addTrace(const DL_TraceData&) override { other("TRACE"); }
  void add3dFace(const DL_3dFaceData&) override { other("3DFACE"); }
  void addSolid(const DL_SolidData&) override { other("SOLID"); }
  void addMText(const DL_MTextData&) override { other("MTEXT"); }
  void addText(const DL_TextData&) override { other("TEXT"); }
  void addArcAlignedText(const DL_ArcAlignedTextData&) override { other("ARCALIGNEDTEXT"); }
  void addDimAlign(const DL_DimensionData&, const DL_DimAlignedData&) override {
    other("DIMENSION");
  }
  void addDimLinear(const DL_DimensionData&, const DL_DimLinearData&) override {
    other("DIMENSION");
  }
  void addDimRadial(const DL_DimensionData&, const DL_DimRadialData&) override {
    other("DIMENSION");
  }
  void addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData&) override {
    other("DIMENSION");
  }
  void addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) override {
    other("DIMENSION");
  }
  void addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) override {
    other("DIMENSION");
  }
  void addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData&) override {
    other("DIMENSION");
  }
  void addLeader(const DL_LeaderData&) override { other("LEADER"); }
  void addHatch(const DL_HatchData&) override { other("HATCH"); }
  void addImage(const DL_ImageData&) override { other("IMAGE"); }

 private:
  QString layer() const { return text_Of(attributes.getLayer()); }
  void other(const char* kind) { ++current_->others[{QString::fromLatin1(kind), layer()}]; }
  Block* current_ = &model;
};

// x' = M x + o, M = [a b; c d].
struct Place {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Place then(const Place& inner) const {
    return {a * inner.a + b * inner.c,     a * inner.b + b * inner.d,
            c * inner.a + d * inner.c,     c * inner.b + d * inner.d,
            a * inner.e + b * inner.f + e, c * inner.e + d * inner.f + f};
  }
};

// Places the blocks' circles as the inserts draw them, into `out`.
class Placer {
 public:
  Placer(const Collector& c, DxfSketch& out) : c_(c), out_(out) {}

  void place(const Block& block, const Place& at, const QString& layer, int depth) {
    if (++visits_ > kVisitsMax) return;
    for (const auto& [key, n] : block.others) out_.others[{key.first, own(key.second, layer)}] += n;
    if (block.tilted > 0) note(DxfNote::Tilted, block.tilted);
    size_t circle = 0, insert = 0;
    for (bool isCircle : block.isCircle) {
      if (isCircle) {
        put(block.circles[circle++], at, layer);
      } else {
        enter(block.inserts[insert++], at, layer, depth);
      }
    }
  }

 private:
  // An entity on layer 0 in a block takes the insert's layer, as CAD draws it.
  static QString own(const QString& layer, const QString& insertLayer) {
    return layer == QLatin1String("0") && !insertLayer.isEmpty() ? insertLayer : layer;
  }

  void note(DxfNote::Kind kind, int count) {
    for (DxfNote& n : out_.notes) {
      if (n.kind == kind) {
        n.count += count;
        return;
      }
    }
    out_.notes.push_back({kind, count});
  }

  void put(const SketchCircle& s, const Place& p, const QString& layer) {
    // A circle stays one under a turn, a mirror and an even scale.
    const double sx = std::hypot(p.a, p.c), sy = std::hypot(p.b, p.d);
    if (std::abs(sx - sy) > 1e-9 * std::max(sx, sy) ||
        std::abs(p.a * p.b + p.c * p.d) > 1e-9 * sx * sy) {
      note(DxfNote::Ellipse, 1);
      return;
    }
    if (static_cast<int>(out_.circles.size()) >= kPlacedMax) {
      note(DxfNote::TooMany, 1);
      return;
    }
    out_.circles.push_back(
        {p.a * s.x + p.b * s.y + p.e, p.c * s.x + p.d * s.y + p.f, s.r * sx, own(s.layer, layer)});
  }

  void enter(const Insert& i, const Place& at, const QString& layer, int depth) {
    const auto found = c_.blocks.find(i.block);
    if (found == c_.blocks.end()) {
      note(DxfNote::MissingBlock, 1);
      return;
    }
    if (depth >= kDepthMax) {
      note(DxfNote::DeepBlocks, 1);
      return;
    }
    const Block& b = found->second;
    const double t = i.angle * M_PI / 180, cs = std::cos(t), sn = std::sin(t);
    const int cols = std::max(1, i.cols), rows = std::max(1, i.rows);
    for (int r = 0; r < rows && visits_ <= kVisitsMax; ++r) {
      for (int k = 0; k < cols && visits_ <= kVisitsMax; ++k) {
        // The array's step is along the turned axes, not scaled.
        const double ox = k * i.colSp, oy = r * i.rowSp;
        Place p{cs * i.sx, -sn * i.sy, sn * i.sx, cs * i.sy, 0, 0};
        p.e = i.ipx + cs * ox - sn * oy - (p.a * b.bx + p.b * b.by);
        p.f = i.ipy + sn * ox + cs * oy - (p.c * b.bx + p.d * b.by);
        place(b, at.then(p), own(i.layer, layer), depth + 1);
      }
    }
    if (visits_ > kVisitsMax) note(DxfNote::DeepBlocks, 1);
  }

  const Collector& c_;
  DxfSketch& out_;
  long visits_ = 0;
};

// The file's last group is 0 EOF: otherwise it was cut short.
bool ends_With_Eof(const QByteArray& bytes) {
  QByteArrayList last;
  qsizetype end = bytes.size();
  while (last.size() < 2 && end > 0) {
    const qsizetype start = bytes.lastIndexOf('\n', end - 1);
    const QByteArray line = bytes.mid(start + 1, end - start - 1).trimmed();
    if (!line.isEmpty()) last.prepend(line);
    end = start < 0 ? 0 : start;
  }
  return last.size() == 2 && last[0] == "0" && last[1] == "EOF";
}

// The file's first group, past any comments, opens a section: otherwise
// it is no drawing at all (another kind of file, garbage).
bool starts_As_Dxf(const QByteArray& bytes) {
  qsizetype at = 0;
  const auto line = [&] {
    const qsizetype end = bytes.indexOf('\n', at);
    const QByteArray l = bytes.mid(at, end < 0 ? -1 : end - at).trimmed();
    at = end < 0 ? bytes.size() : end + 1;
    return l;
  };
  for (int comments = 0; comments < 1000 && at < bytes.size(); ++comments) {
    const QByteArray code = line(), value = line();
    if (code != "999") return code == "0" && value == "SECTION";
  }
  return false;
}

std::optional<Unit> unit_Of(int code) {
  for (const Unit& u : kUnits) {
    if (u.code == code) return u;
  }
  return std::nullopt;
}

}  // namespace

DxfSketch read_Dxf_Sketch(const QByteArray& bytes) {
  DxfSketch s;
  if (bytes.startsWith("AutoCAD Binary DXF")) {
    s.problem = DxfProblem::Binary;
    return s;
  }
  // dxflib reads text lines; a NUL would end one where the file goes on.
  if (bytes.contains('\0')) {
    s.problem = DxfProblem::NotDxf;
    return s;
  }
  if (!starts_As_Dxf(bytes)) {
    s.problem = DxfProblem::NotDxf;
    return s;
  }
  Collector c;
  std::istringstream in(bytes.toStdString());
  DL_Dxf dxf;
  dxf.in(in, &c);
  if (!ends_With_Eof(bytes)) {
    s.problem = DxfProblem::Truncated;
    return s;
  }
  s.insunits = c.insunits;
  Unit unit{-1, 1, 1, "mm"};
  if (const auto u = unit_Of(c.insunits)) {
    unit = *u;
    s.units = QString::fromLatin1(u->name);
  } else if (c.insunits != -1) {
    s.notes.push_back({DxfNote::UnknownUnits, 1, c.insunits});
  }
  Placer(c, s).place(c.model, Place{}, QString(), 0);
  for (SketchCircle& k : s.circles) {
    for (double* v : {&k.x, &k.y, &k.r}) *v = *v * unit.num / unit.den;
  }
  for (const SketchCircle& k : s.circles) {
    if (std::find(s.layers.begin(), s.layers.end(), k.layer) == s.layers.end()) {
      s.layers.push_back(k.layer);
    }
  }
  return s;
}

DxfSketch red_Dxf_Sketch(const QString& path) {
  const UserFile f = red_User_File(path, kDxfFileMax);
  DxfSketch s;
  switch (f.problem) {
    case UserFile::Problem::None:
      break;
    case UserFile::Problem::Missing:
      s.problem = DxfProblem::Missing;
      return s;
    case UserFile::Problem::NotAFile:
      s.problem = DxfProblem::NotAFile;
      return s;
    case UserFile::Problem::Unopenable:
    case UserFile::Problem::Unreadable:
      s.problem = DxfProblem::Unreadable;
      return s;
  }
  if (f.cut) {
    s.problem = DxfProblem::TooLarge;
    return s;
  }
  return read_Dxf_Sketch(f.bytes);
}

}  // namespace kelmo
