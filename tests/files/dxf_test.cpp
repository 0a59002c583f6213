#include "files/dxf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "files/globals.h"
#include "geometry/globals.h"
#include "geometry/number_text.h"
#include "support/file_fixture.h"
#include "support/memory_table.h"

using namespace kelmo;

namespace {

QByteArray head() {
  return "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$OSMODE\r\n 70\r\n   256\r\n  0\r\nENDSEC\r\n"
         "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
}
QByteArray tail() { return "  0\r\nENDSEC\r\n  0\r\nEOF\r\n"; }
QByteArray circle(int i, const QByteArray& x, const QByteArray& y, const QByteArray& r) {
  return "  0\r\nCIRCLE\r\n  8\r\n0\r\n 62\r\n " + QByteArray::number(i) + " \r\n 10\r\n" + x +
         "\r\n 20\r\n" + y + "\r\n 40\r\n" + r + "\r\n";
}

struct DxfFixture : ::testing::Test {
  ProgramDir dir;
  MessageRecorder rec;
  MemoryTable rows;
  void SetUp() override {
    rec.install();
    rows.rows = {{}, {}, {}};
    fil_Dxf = dir.file("Kelmo.dxf");
    int_Cnt = 3;
  }
};

}  // namespace

TEST_F(DxfFixture, DefaultTableWritesThreeCirclesByteForByte) {
  ASSERT_TRUE(out_Dxf(rows));
  EXPECT_EQ(read_All(fil_Dxf), head() + circle(0, "0", "0", "0") + circle(1, "0", "0", "0") +
                                   circle(2, "0", "0", "0") + tail());
  EXPECT_TRUE(rec.shown.empty());
}

TEST_F(DxfFixture, CountsOfZeroOrLessWriteNoEntity) {
  for (int16_t n : {0, -1, -32768}) {
    int_Cnt = n;
    ASSERT_TRUE(out_Dxf(rows));
    EXPECT_EQ(read_All(fil_Dxf), head() + tail());
    EXPECT_EQ(read_All(fil_Dxf).count("\r\n"), 18);
  }
}

TEST_F(DxfFixture, RowTextsGoOutUnchangedWhenTheyAreNumbersAndAsTheirValueOtherwise) {
  rows.rows = {{"12.50", "", "abc"}, {" 57", "-100", "１０"}, {"9", "9", "9"}};
  int_Cnt = 2;
  ASSERT_TRUE(out_Dxf(rows));
  EXPECT_EQ(read_All(fil_Dxf),
            head() + circle(0, "12.50", "0", "0") + circle(1, " 57", "-100", "10") + tail());
  ASSERT_EQ(rec.shown.size(), 1u);  // told once, naming each text
  EXPECT_EQ(rec.shown[0].first, MsgKind::Plain);
  for (const char* where : {"プーリ1 の Y", "プーリ1 の 半径", "プーリ2 の 半径"}) {
    EXPECT_TRUE(rec.shown[0].second.contains(QString::fromUtf8(where))) << where;
  }
  EXPECT_FALSE(rec.shown[0].second.contains(QStringLiteral("プーリ1 の X")));
}

TEST_F(DxfFixture, EveryCoordinateWrittenIsARealThatCadReads) {
  const char* texts[] = {"12.50", " 57",  "-23",  "+5",       "5.",     ".5",  "1e3",  " 1E+15 ",
                         "\t7",   "",     "abc",  "１２．５", "12.5mm", "1,5", " 1 2", "1e",
                         "-",     "&H10", "0x10", "1d3",      "３e２",  "−4"};
  for (const char* text : texts) {
    rows.rows = {{text, text, text}};
    int_Cnt = 1;
    rec.shown.clear();
    ASSERT_TRUE(out_Dxf(rows)) << text;
    const QList<QByteArray> lines = read_All(fil_Dxf).split('\n');
    for (int code : {21, 23, 25}) {  // the value lines after " 10", " 20", " 40"
      const QByteArray value = lines[code].trimmed();
      char* end = nullptr;
      const double v = std::strtod(value.constData(), &end);
      EXPECT_TRUE(!value.isEmpty() && *end == '\0') << text << " wrote «" << value.data() << "»";
      EXPECT_EQ(v, val_Num(text)) << text;  // the value the calculation uses
    }
    // Texts that are numbers as they stand keep their bytes and draw no message.
    EXPECT_EQ(rec.shown.empty(), is_Dxf_Real(QString::fromUtf8(text))) << text;
  }
}

TEST_F(DxfFixture, WritingTwiceLeavesOnlyTheSecondFile) {
  ASSERT_TRUE(out_Dxf(rows));
  int_Cnt = 1;
  ASSERT_TRUE(out_Dxf(rows));
  EXPECT_EQ(read_All(fil_Dxf), head() + circle(0, "0", "0", "0") + tail());
}

TEST_F(DxfFixture, FailuresTellTheUserAndLoseNothing) {
  write_All(fil_Dxf, "old");
  const QString good = fil_Dxf;
  const struct {
    const char* name;
    QString path;
    int16_t count;
    std::string xText;
    const char* mentions;
  } cases[] = {
      {"count beyond rows", good, 4, "0", "行の数"},
      {"empty path", "", 3, "0", "空"},
      {"missing folder", dir.file("nope/Kelmo.dxf"), 3, "0", "nope"},
      {"path with a line feed", dir.file("a\nb.dxf"), 3, "0", "改行"},
      {"path with a carriage return", dir.file("a\rb.dxf"), 3, "0", "改行"},
      {"path of a folder", dir.dir.path(), 3, "0", "通常のファイル"},
      {"path of a pipe", dir.file("pipe"), 3, "0", "通常のファイル"},
      {"a value beyond the numbers", good, 3, "1e400mm", "プーリ2 の X"},
      {"a negative one, a real as it stands", good, 3, "-1e999", "プーリ2 の X"},
  };
  ASSERT_EQ(mkfifo(dir.file("pipe").toLocal8Bit().constData(), 0600), 0);
  for (const auto& c : cases) {
    rec.shown.clear();
    fil_Dxf = c.path;
    int_Cnt = c.count;
    rows.rows[1].x = c.xText;
    EXPECT_FALSE(out_Dxf(rows)) << c.name;
    ASSERT_EQ(rec.shown.size(), 1u) << c.name;
    EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
    EXPECT_TRUE(rec.shown[0].second.contains(QString::fromUtf8(c.mentions))) << c.name;
    EXPECT_EQ(read_All(good), "old") << c.name;
    rows.rows[1].x = "0";
  }
}

TEST_F(DxfFixture, APathTheSettingsCannotHoldIsWrittenAndToldOnce) {
  for (const QString& name : {QString::fromUtf8("x-José.dxf"), QString::fromUtf8("😀.dxf")}) {
    rec.shown.clear();
    fil_Dxf = dir.file(name);
    ASSERT_TRUE(out_Dxf(rows)) << name.toStdString();
    EXPECT_EQ(read_All(fil_Dxf), head() + circle(0, "0", "0", "0") + circle(1, "0", "0", "0") +
                                     circle(2, "0", "0", "0") + tail());
    ASSERT_EQ(rec.shown.size(), 1u);
    EXPECT_EQ(rec.shown[0].first, MsgKind::Plain);
    EXPECT_TRUE(rec.shown[0].second.contains(fil_Dxf));
    ASSERT_TRUE(out_Dxf(rows));
    EXPECT_EQ(rec.shown.size(), 1u);  // once for the path
  }
  rec.shown.clear();
  fil_Dxf = dir.file("plain.dxf");
  ASSERT_TRUE(out_Dxf(rows));
  EXPECT_TRUE(rec.shown.empty());
}
