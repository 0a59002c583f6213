// kelmo-belt import: a CAD sketch's circles as the rows the other commands read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "files/layout_file.h"
#include "files/text_file.h"
#include "run_cli.h"

using namespace kelmo;

namespace {

QString sketch(const char* name) { return QStringLiteral(KELMO_TESTS_DIR "/files/dxf/") + name; }

QByteArray circles_Dxf(const QList<QByteArray>& circles) {
  QByteArray b = "0\nSECTION\n2\nENTITIES\n";
  for (const QByteArray& c : circles) {
    const QList<QByteArray> f = c.split(',');
    b += "0\nCIRCLE\n8\n0\n10\n" + f[0] + "\n20\n" + f[1] + "\n40\n" + f[2] + "\n";
  }
  return b + "0\nENDSEC\n0\nEOF\n";
}

class Import : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QString put(const QString& name, const QByteArray& bytes) {
    const QString f = file(name);
    EXPECT_EQ(wrt_Bytes(f, bytes), WriteError::None);
    return f;
  }
};

}  // namespace

TEST_F(Import, RowsAsTheCsvTheOtherCommandsRead) {
  const CliRun csv = run_Cli({"import", sketch("ezdxf_r12.dxf"), "--layer", "PULLEYS"});
  ASSERT_EQ(csv.code, 0) << csv.err.toStdString();
  EXPECT_EQ(csv.out, "X,Y,R,cross\n0,0,30,0\n200,20,40,0\n0,150,25,0\n");
  EXPECT_EQ(csv.err, "");
  const CliRun fromCsv = run_Cli({"report", "-"}, csv.rawOut);
  ASSERT_EQ(fromCsv.code, 0) << fromCsv.err.toStdString();

  // The same drive written as a layout file.
  const QString out = file("sketch.kelmo");
  const CliRun write =
      run_Cli({"import", sketch("ezdxf_r12.dxf"), "--layer", "PULLEYS", "--write", out});
  ASSERT_EQ(write.code, 0) << write.err.toStdString();
  EXPECT_EQ(write.out, "");
  EXPECT_EQ(run_Cli({"report", out}).out, fromCsv.out);
  const CliRun asFile =
      run_Cli({"import", sketch("ezdxf_r12.dxf"), "--layer", "PULLEYS", "--order", "file"});
  EXPECT_EQ(asFile.out, "X,Y,R,cross\n0,0,30,0\n0,150,25,0\n200,20,40,0\n");
  EXPECT_EQ(run_Cli({"import", sketch("ezdxf_r12.dxf"), "--order", "round"}).code, 2);
}

TEST_F(Import, JsonNamesTheLayerUnitsAndWhatWasSkipped) {
  const CliRun r = run_Cli({"import", sketch("ezdxf_r2010_inches.dxf"), "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(r.rawOut).object();
  EXPECT_TRUE(o.value("layer").isNull());
  EXPECT_EQ(o.value("units").toObject().value("length").toString(), "mm");
  EXPECT_EQ(o.value("units").toObject().value("drawing").toString(), "in");
  const QJsonArray p = o.value("pulleys").toArray();
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0].toObject(), (QJsonObject{{"x", 0}, {"y", 0}, {"r", 25.4}}));
  EXPECT_EQ(p[1].toObject(), (QJsonObject{{"x", 127}, {"y", 0}, {"r", 12.7}}));
  EXPECT_EQ(o.value("skipped").toObject(), (QJsonObject{{"ARC", 1}}));
  EXPECT_EQ(o.value("warnings").toArray(), QJsonArray());
  const CliRun layer = run_Cli(
      {"import", sketch("librecad_2007.dxf"), "--layer", QStringLiteral("プーリ"), "--json"});
  ASSERT_EQ(layer.code, 0) << layer.err.toStdString();
  EXPECT_EQ(QJsonDocument::fromJson(layer.rawOut).object().value("layer").toString(),
            QStringLiteral("プーリ"));
}

// Kelmo's own pulley DXF read back, and read again after a circle moved.
TEST_F(Import, KelmosDxfRoundTrip) {
  Layout l;
  l.count = "3";
  l.rows = {{"0", "0", "50", 0}, {"200.125", "20", "30", 0}, {"170", "150.5", "25", 0}};
  const QString layout = file("drive.kelmo");
  ASSERT_EQ(wrt_Layout(layout, l), WriteError::None);
  const QString dxf = file("drive.dxf");
  ASSERT_EQ(run_Cli({"dxf", layout, dxf}).code, 0);
  const CliRun back = run_Cli({"import", dxf, "--order", "file"});
  EXPECT_EQ(back.out, "X,Y,R,cross\n0,0,50,0\n200.125,20,30,0\n170,150.5,25,0\n");
  QFile f(dxf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  bytes.replace("\r\n 20\r\n150.5\r\n", "\r\n 20\r\n160\r\n");
  const CliRun moved = run_Cli({"import", put("moved.dxf", bytes), "--order", "file"});
  EXPECT_EQ(moved.out, "X,Y,R,cross\n0,0,50,0\n200.125,20,30,0\n170,160,25,0\n");
}

// Each bad input: its exit code, its message, and nothing written.
TEST_F(Import, RefusalsTable) {
  QList<QByteArray> eleven;
  for (int i = 0; i < 11; ++i) eleven << QByteArray::number(i * 100) + ",0,10";
  const QString fifo = file("pipe.dxf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    const char* name;
    QString path;
    int code;
    QString message;
  } cases[] = {
      {"missing", file("none.dxf"), 2, "が見つかりません"},
      {"a FIFO", fifo, 2, "は通常のファイルではありません"},
      {"binary", put("b.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22)), 2, "バイナリ形式"},
      {"garbage", put("g.dxf", "GIF89a garbage"), 2, "DXF ファイルではありません"},
      {"truncated", put("t.dxf", circles_Dxf({"0,0,10", "100,0,10"}).chopped(5)), 2,
       "途中で切れています"},
      {"one circle", put("one.dxf", circles_Dxf({"0,0,10"})), 1, "円が 1 個です"},
      {"eleven", put("eleven.dxf", circles_Dxf(eleven)), 1, "円が 11 個あります"},
      {"radius 0", put("r0.dxf", circles_Dxf({"0,0,10", "100,0,0"})), 1, "円２ の半径か座標"},
      {"radius NaN", put("nan.dxf", circles_Dxf({"0,0,nan", "100,0,10"})), 1, "円１ の半径か座標"},
      {"duplicated", put("dup.dxf", circles_Dxf({"0,0,10", "100,0,10", "100,0,10"})), 1,
       "円２ と 円３ は同じ円"},
      // The clearance check's own words.
      {"touching", put("touch.dxf", circles_Dxf({"0,0,10", "20,0,10"})), 1,
       "円２ と 円１ は接触しています。"},
  };
  const QString out = file("out.kelmo");
  for (const auto& c : cases) {
    const CliRun r = run_Cli({"import", c.path, "--write", out});
    EXPECT_EQ(r.code, c.code) << c.name;
    EXPECT_TRUE(r.err.contains(c.message)) << c.name << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_FALSE(QFile::exists(out)) << c.name;
  }
  // A target that is no ordinary file is left alone.
  const CliRun toPipe =
      run_Cli({"import", sketch("ezdxf_r12.dxf"), "--layer", "PULLEYS", "--write", fifo});
  EXPECT_EQ(toPipe.code, 2);
  EXPECT_TRUE(toPipe.err.contains("通常のファイルではありません")) << toPipe.err.toStdString();
  const CliRun layer = run_Cli({"import", sketch("ezdxf_r12.dxf"), "--layer", "NONE"});
  EXPECT_EQ(layer.code, 2);
  EXPECT_TRUE(layer.err.contains("円のあるレイヤ: PULLEYS, FRAME")) << layer.err.toStdString();
}

TEST_F(Import, ABatchLineIsTheSeparateCall) {
  const QStringList calls[] = {
      {"import", sketch("ezdxf_r12.dxf"), "--layer", "PULLEYS"},
      {"import", sketch("ezdxf_blocks_metres.dxf"), "--layer", "PULLEYS", "--json"},
      {"import", sketch("librecad_2007.dxf")},
  };
  QByteArray lines;
  for (const QStringList& c : calls) {
    lines += QJsonDocument(QJsonObject{{"args", QJsonArray::fromStringList(c)}})
                 .toJson(QJsonDocument::Compact) +
             '\n';
  }
  const CliRun batch = run_Cli({"batch", "-"}, lines);
  const QList<QByteArray> results = batch.rawOut.trimmed().split('\n');
  ASSERT_EQ(results.size(), 3) << batch.err.toStdString();
  for (int i = 0; i < 3; ++i) {
    const QJsonObject r = QJsonDocument::fromJson(results[i]).object();
    const CliRun alone = run_Cli(calls[i]);
    EXPECT_EQ(r.value("status").toInt(), alone.code) << i;
    EXPECT_EQ(r.value("stdout").toString(), alone.out) << i;
    EXPECT_EQ(r.value("stderr").toString(), alone.err) << i;
  }
}
