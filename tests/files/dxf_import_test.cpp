#include "files/dxf_import.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cmath>

#include "files/belt_dxf.h"
#include "files/dxf.h"
#include "files/sketch_layout.h"
#include "files/text_file.h"
#include "support/memory_table.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

DxfSketch fixture(const char* name) {
  return red_Dxf_Sketch(QStringLiteral(KELMO_TESTS_DIR "/files/dxf/") + name);
}

struct Row {
  QString x, y, r;
};

std::vector<Row> rows_Of(const SketchLayout& s) {
  std::vector<Row> out;
  if (s.layout) {
    for (const LayoutRow& r : s.layout->rows) out.push_back({r.x, r.y, r.r});
  }
  return out;
}

void expect_Rows(const SketchLayout& s, const std::vector<Row>& want, const char* what) {
  const std::vector<Row> got = rows_Of(s);
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].x, want[i].x) << what << " row " << i;
    EXPECT_EQ(got[i].y, want[i].y) << what << " row " << i;
    EXPECT_EQ(got[i].r, want[i].r) << what << " row " << i;
  }
}

// A sketch of circles as the shortest R12 file a CAD program reads.
QByteArray circles_Dxf(const std::vector<std::array<const char*, 3>>& circles,
                       const char* layer = "0") {
  QByteArray b = "0\nSECTION\n2\nENTITIES\n";
  for (const auto& c : circles) {
    b += QByteArray("0\nCIRCLE\n8\n") + layer + "\n10\n" + c[0] + "\n20\n" + c[1] + "\n40\n" +
         c[2] + "\n";
  }
  return b + "0\nENDSEC\n0\nEOF\n";
}

}  // namespace

TEST(DxfImport, EzdxfR12OneLayerOrAll) {
  const DxfSketch s = fixture("ezdxf_r12.dxf");
  ASSERT_EQ(s.problem, DxfProblem::None);
  EXPECT_EQ(s.insunits, -1);
  EXPECT_EQ(s.units, "mm");
  EXPECT_EQ(s.layers, (std::vector<QString>{"PULLEYS", "FRAME"}));
  const SketchLayout p = sketch_Layout(s, "PULLEYS", SketchOrder::Hull);
  ASSERT_EQ(p.refusal, SketchLayout::None);
  // Drawn 1, 2, 3 clockwise; the belt runs 1, 3, 2.
  expect_Rows(p, {{"0", "0", "30"}, {"200", "20", "40"}, {"0", "150", "25"}}, "hull");
  EXPECT_EQ(p.skipped, (std::map<QString, int>{{"CIRCLE", 1}, {"LINE", 2}, {"TEXT", 1}}));
  EXPECT_EQ(p.layout->startReverse, 0);
  EXPECT_EQ(p.layout->count, "3");
  for (const LayoutRow& r : p.layout->rows) EXPECT_EQ(r.cross, 0);
  const SketchLayout file = sketch_Layout(s, "PULLEYS", SketchOrder::File);
  expect_Rows(file, {{"0", "0", "30"}, {"0", "150", "25"}, {"200", "20", "40"}}, "file");
  const SketchLayout all = sketch_Layout(s, QString(), SketchOrder::File);
  ASSERT_EQ(all.refusal, SketchLayout::None);
  EXPECT_EQ(all.count, 4);
  EXPECT_EQ(all.skipped, (std::map<QString, int>{{"LINE", 2}, {"TEXT", 1}}));
}

TEST(DxfImport, InchesAndMetresBecomeMillimetres) {
  const DxfSketch in = fixture("ezdxf_r2010_inches.dxf");
  ASSERT_EQ(in.problem, DxfProblem::None);
  EXPECT_EQ(in.insunits, 1);
  EXPECT_EQ(in.units, "in");
  const SketchLayout p = sketch_Layout(in, "PULLEYS", SketchOrder::File);
  ASSERT_EQ(p.refusal, SketchLayout::None);
  expect_Rows(p, {{"0", "0", "25.4"}, {"127", "0", "12.7"}, {"63.5", "101.6", "19.05"}}, "in");
  EXPECT_EQ(p.skipped, (std::map<QString, int>{{"ARC", 1}}));

  // A block inserted turned and scaled, mirrored, and on another layer.
  const DxfSketch m = fixture("ezdxf_blocks_metres.dxf");
  ASSERT_EQ(m.problem, DxfProblem::None);
  EXPECT_EQ(m.units, "m");
  struct Want {
    double x, y, r;
    const char* layer;
  } const want[] = {{0, 0, 20, "PULLEYS"},
                    {200, 40, 20, "PULLEYS"},
                    {80, 150, 10, "PULLEYS"},
                    {120, -300, 10, "FRAME"}};
  ASSERT_EQ(m.circles.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_NEAR(m.circles[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(m.circles[i].y, want[i].y, 1e-9) << i;
    EXPECT_NEAR(m.circles[i].r, want[i].r, 1e-9) << i;
    EXPECT_EQ(m.circles[i].layer, want[i].layer) << i;
  }
  EXPECT_EQ(sketch_Layout(m, "PULLEYS", SketchOrder::Hull).count, 3);
}

TEST(DxfImport, LibreCadLayout) {
  const DxfSketch s = fixture("librecad_2007.dxf");
  ASSERT_EQ(s.problem, DxfProblem::None);
  EXPECT_EQ(s.insunits, 4);
  EXPECT_EQ(s.layers, (std::vector<QString>{"0", "プーリ"}));
  const SketchLayout p = sketch_Layout(s, "プーリ", SketchOrder::Hull);
  ASSERT_EQ(p.refusal, SketchLayout::None);
  expect_Rows(p, {{"0", "0", "30"}, {"120.5", "-10", "20"}, {"60", "95.25", "12.5"}}, "hull");
  EXPECT_EQ(p.skipped, (std::map<QString, int>{{"CIRCLE", 1}, {"POLYLINE", 1}}));
  // On every layer the circle of layer 0 lies on the first one of the pulleys.
  const SketchLayout all = sketch_Layout(s, QString(), SketchOrder::Hull);
  EXPECT_EQ(all.refusal, SketchLayout::Duplicate);
  EXPECT_EQ(all.circle, 0);
  EXPECT_EQ(all.other, 1);
}

// Kelmo's own files read back give the pulleys written; a circle moved in
// CAD comes back moved.
TEST(DxfImport, KelmosOwnFilesRoundTrip) {
  MemoryTable t(
      {{"0", "0", "50"}, {"200.125", "20", "30"}, {"170", "150.5", "25"}, {"-20.75", "170", "30"}});
  QByteArray pulleys = dxf_Lines(t, 4).join("\r\n").toLatin1() + "\r\n";
  const SketchLayout back = sketch_Layout(read_Dxf_Sketch(pulleys), QString(), SketchOrder::File);
  ASSERT_EQ(back.refusal, SketchLayout::None);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(back.layout->rows[i].x.toStdString(), t.rows[i].x);
    EXPECT_EQ(back.layout->rows[i].y.toStdString(), t.rows[i].y);
    EXPECT_EQ(back.layout->rows[i].r.toStdString(), t.rows[i].r);
  }
  pulleys.replace("\r\n 10\r\n170\r\n", "\r\n 10\r\n185.5\r\n");
  const SketchLayout moved = sketch_Layout(read_Dxf_Sketch(pulleys), QString(), SketchOrder::File);
  ASSERT_EQ(moved.refusal, SketchLayout::None);
  EXPECT_EQ(moved.layout->rows[2].x, "185.5");
  EXPECT_EQ(moved.layout->rows[2].y, "150.5");

  // The belt drawing's pulleys on their layer; the belt's arcs are skipped.
  Drive d = drive_Of({0, 200, 170}, {0, 20, 150}, {50, 30, 25}, {0, 0, 0});
  const QByteArray belt = belt_Dxf_Lines(d, belt_Path(d)).join("\r\n").toLatin1() + "\r\n";
  const DxfSketch bs = read_Dxf_Sketch(belt);
  ASSERT_EQ(bs.problem, DxfProblem::None);
  EXPECT_EQ(bs.units, "mm");
  const SketchLayout b = sketch_Layout(bs, "PULLEYS", SketchOrder::File);
  expect_Rows(b, {{"0", "0", "50"}, {"200", "20", "30"}, {"170", "150", "25"}}, "belt");
  EXPECT_EQ(b.skipped.at("LINE"), 3);
  EXPECT_EQ(b.skipped.at("ARC"), 3);
}

// Each refusal on the smallest file that shows it.
TEST(DxfImport, RefusalsTable) {
  std::vector<std::array<const char*, 3>> eleven;
  for (const char* x : {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"})
    eleven.push_back({x, "0", "10"});
  const struct {
    const char* name;
    QByteArray bytes;
    DxfProblem problem;
    SketchLayout::Refusal refusal;
    int count, circle, other;
  } cases[] = {
      {"binary", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22) + "\x00\x02", DxfProblem::Binary,
       SketchLayout::None, 0, -1, -1},
      {"garbage", "hello, world\n\x01\x02\x03 not a drawing\n", DxfProblem::NotDxf,
       SketchLayout::None, 0, -1, -1},
      {"empty", "", DxfProblem::NotDxf, SketchLayout::None, 0, -1, -1},
      {"a NUL inside", QByteArray("0\nSECTION\n2\nENTITIES\n\0\n0\nENDSEC\n0\nEOF\n", 39),
       DxfProblem::NotDxf, SketchLayout::None, 0, -1, -1},
      {"truncated", circles_Dxf({{"0", "0", "10"}, {"100", "0", "10"}}).chopped(9),
       DxfProblem::Truncated, SketchLayout::None, 0, -1, -1},
      {"one circle", circles_Dxf({{"0", "0", "10"}}), DxfProblem::None, SketchLayout::TooFew, 1, -1,
       -1},
      {"eleven circles", circles_Dxf(eleven), DxfProblem::None, SketchLayout::TooMany, 11, -1, -1},
      {"radius 0", circles_Dxf({{"0", "0", "10"}, {"100", "0", "0"}}), DxfProblem::None,
       SketchLayout::BadCircle, 2, 1, -1},
      {"radius NaN", circles_Dxf({{"0", "0", "nan"}, {"100", "0", "10"}}), DxfProblem::None,
       SketchLayout::BadCircle, 2, 0, -1},
      {"duplicated", circles_Dxf({{"0", "0", "10"}, {"100", "0", "10"}, {"0", "0", "10"}}),
       DxfProblem::None, SketchLayout::Duplicate, 3, 0, 2},
      {"touching", circles_Dxf({{"0", "0", "10"}, {"20", "0", "10"}}), DxfProblem::None,
       SketchLayout::Clash, 2, -1, -1},
  };
  for (const auto& c : cases) {
    const DxfSketch s = read_Dxf_Sketch(c.bytes);
    EXPECT_EQ(s.problem, c.problem) << c.name;
    if (s.problem != DxfProblem::None) continue;
    const SketchLayout p = sketch_Layout(s, QString(), SketchOrder::Hull);
    EXPECT_EQ(p.refusal, c.refusal) << c.name;
    EXPECT_EQ(p.count, c.count) << c.name;
    EXPECT_EQ(p.circle, c.circle) << c.name;
    EXPECT_EQ(p.other, c.other) << c.name;
    EXPECT_FALSE(p.layout) << c.name;
  }
  const SketchLayout touch = sketch_Layout(
      read_Dxf_Sketch(circles_Dxf({{"0", "0", "10"}, {"20", "0", "10"}})), {}, SketchOrder::Hull);
  EXPECT_EQ(touch.clashes, (std::vector<ClashPair>{{ClashPair::Touch, 1, 0}}));
  const DxfSketch layered = read_Dxf_Sketch(circles_Dxf({{"0", "0", "10"}}, "A"));
  EXPECT_EQ(sketch_Layout(layered, "B", SketchOrder::Hull).refusal, SketchLayout::NoSuchLayer);
}

TEST(DxfImport, OnlyOrdinaryFilesOfABoundedSize) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("sketch.dxf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_EQ(red_Dxf_Sketch(fifo).problem, DxfProblem::NotAFile);
  EXPECT_EQ(red_Dxf_Sketch(dir.path()).problem, DxfProblem::NotAFile);
  EXPECT_EQ(red_Dxf_Sketch(dir.filePath("none.dxf")).problem, DxfProblem::Missing);
  const QString huge = dir.filePath("huge.dxf");
  {
    QFile f(huge);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kDxfFileMax + 1));  // sparse: no disk is used
  }
  EXPECT_EQ(red_Dxf_Sketch(huge).problem, DxfProblem::TooLarge);
}

// What a block does to a circle that is then no circle, or not in the plane.
TEST(DxfImport, NotesOnWhatIsLeftOut) {
  const QByteArray uneven =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nP\n70\n0\n10\n0\n20\n0\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n"
      "40\n5\n0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\nP\n10\n0\n20\n0\n"
      "41\n2\n42\n1\n0\nINSERT\n8\n0\n2\nQ\n10\n0\n20\n0\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n5\n"
      "210\n1\n220\n0\n230\n0\n0\nCIRCLE\n8\n0\n10\n7\n20\n0\n40\n5\n210\n0\n220\n0\n230\n-1\n"
      "0\nENDSEC\n0\nEOF\n";
  const DxfSketch s = read_Dxf_Sketch(uneven);
  ASSERT_EQ(s.problem, DxfProblem::None);
  EXPECT_EQ(s.notes, (std::vector<DxfNote>{
                         {DxfNote::Tilted, 1}, {DxfNote::Ellipse, 1}, {DxfNote::MissingBlock, 1}}));
  // Seen from below, X runs the other way.
  ASSERT_EQ(s.circles.size(), 1U);
  EXPECT_EQ(s.circles[0].x, -7);
}
