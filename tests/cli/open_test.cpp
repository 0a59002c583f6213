// kelmo-belt open: an axis's figures as JSON and tables, and the refusals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "files/layout_file.h"
#include "layout_folder.h"
#include "run_cli.h"

using namespace kelmo;

namespace {

// A motor pulley and an idler of radius 10, 500 apart; with `back`, a back
// idler pressing the lower span between them.
Layout axis(bool back = false) {
  Layout l;
  l.count = back ? "3" : "2";
  l.rows = {{"0", "0", "10", back ? 1 : 0}, {"500", "0", "10", 0}};
  if (back) l.rows.insert(l.rows.begin() + 1, LayoutRow{"250", "-12", "5", 1});
  l.design.beltType = "GT2";
  return l;
}

class Open : public LayoutFolderTest {};

}  // namespace

TEST_F(Open, JsonAlongTheTravel) {
  const QString f = put("axis.kelmo", axis());
  const CliRun r =
      run_Cli({"open",    f,      "--ends", "100,10,120,10", "--allowance", "10",        "--travel",
               "1,0",     "--to", "200",    "--step",        "100",         "--profile", "GT2",
               "--width", "6",    "--mass", "0.5",           "--tension",   "20",        "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(r.rawOut).object();
  const double pi = std::numbers::pi;
  EXPECT_NEAR(o["length"].toDouble(), 1000 + 20 * pi - 20, 1e-9);
  EXPECT_NEAR(o["lengthToBuy"].toDouble(), 1000 + 20 * pi, 1e-9);
  EXPECT_EQ(o["teeth"].toDouble(), std::ceil((1000 + 20 * pi) / 2));
  EXPECT_NEAR(o["travelPerTurn"].toDouble(), 20 * pi, 1e-12);
  const QJsonArray spans = o["spans"].toArray();
  ASSERT_EQ(spans.size(), 3);
  EXPECT_EQ(spans[0].toObject()["from"].toString(), "A");
  EXPECT_EQ(spans[0].toObject()["to"].toInt(), 1);
  EXPECT_EQ(spans[2].toObject()["to"].toString(), "B");
  EXPECT_NEAR(spans[2].toObject()["length"].toDouble(), 380, 1e-9);
  const QJsonArray pulleys = o["pulleys"].toArray();
  ASSERT_EQ(pulleys.size(), 2);
  EXPECT_NEAR(pulleys[0].toObject()["wrap"].toDouble(), 180, 1e-9);
  EXPECT_NEAR(pulleys[0].toObject()["teethInMesh"].toDouble(), 5 * pi, 1e-9);
  const QJsonArray positions = o["positions"].toArray();
  ASSERT_EQ(positions.size(), 3);
  const double EA = 1500 * 6;
  for (const QJsonValue& v : positions) {
    const QJsonObject p = v.toObject();
    const double t = p["at"].toDouble();
    const double k = EA / (100 + t) + EA / (880 + 10 * pi - t);
    EXPECT_NEAR(p["stiffness"].toDouble(), k, 1e-9 * k) << t;
    EXPECT_NEAR(p["frequency"].toDouble(), std::sqrt(k * 1000 / 0.5) / (2 * pi), 1e-6) << t;
    EXPECT_EQ(p["spans"].toArray().size(), 3);
    EXPECT_EQ(p["spanFrequencies"].toArray().size(), 3);
  }
  EXPECT_TRUE(o["warnings"].toArray().isEmpty());
  EXPECT_TRUE(o["typical"].toBool());
  EXPECT_EQ(o["units"].toObject()["stiffness"].toString(), "N/mm");
  // The typical stiffness is said, on standard error.
  EXPECT_TRUE(r.err.contains("代表値")) << r.err.toStdString();
}

TEST_F(Open, TheTableFollowsTheLocaleAndTheSweepStops) {
  const QString f = put("back.kelmo", axis(true));
  const QStringList args{"open", f,      "--ends", "100,10,130,10", "--travel",
                         "1,0",  "--to", "400",    "--step",        "100"};
  const CliRun ja = run_Cli(args);
  ASSERT_EQ(ja.code, 0) << ja.err.toStdString();
  EXPECT_TRUE(ja.out.startsWith("長さ（端から端）\t")) << ja.out.toStdString();
  // The back idler has no teeth in mesh.
  EXPECT_TRUE(ja.out.contains(QRegularExpression("\n2\t[0-9.]+\t-\n"))) << ja.out.toStdString();
  // End B reaches the idler at 370: the rows 0 to 300.
  EXPECT_TRUE(ja.out.contains("\n300\t")) << ja.out.toStdString();
  EXPECT_FALSE(ja.out.contains("\n400\t")) << ja.out.toStdString();
  EXPECT_TRUE(ja.err.contains("端 B は位置 370 mm でプーリ3に当たります")) << ja.err.toStdString();
  const CliRun en = run_Cli(args, {}, "C.UTF-8");
  EXPECT_EQ(en.code, 0);
  EXPECT_TRUE(en.out.startsWith("Length (clamp to clamp)\t")) << en.out.toStdString();
  EXPECT_TRUE(en.err.contains("End B meets pulley 3 at position 370 mm")) << en.err.toStdString();
}

// Bad input: a message naming the fault, status 2, nothing on standard output.
TEST_F(Open, Refusals) {
  const QString f = put("axis.kelmo", axis());
  Layout none = axis();
  none.count = "0";
  const QString noPulley = put("none.kelmo", none);
  const struct {
    QStringList args;
    const char* message;
  } cases[] = {
      {{f, "--ends", "3,4,120,10"}, "端 A がプーリ1の上か中にあります"},
      {{f, "--ends", "100,10,500,10"}, "端 B がプーリ2の上か中にあります"},
      {{f, "--ends", "100,10,120,10", "--travel", "0,0", "--to", "5", "--step", "1"},
       "移動の向きの長さが 0 です"},
      {{f, "--ends", "100,10,120,10", "--travel", "1,0", "--to", "5", "--step", "0"},
       "移動の刻みには 0 より大きい数"},
      {{noPulley, "--ends", "100,10,120,10"}, "プーリがありません"},
      {{f}, "--ends AX,AY,BX,BY"},
      {{f, "--ends", "100,10,120"}, "--ends AX,AY,BX,BY"},
      {{f, "--ends", "100,10,120,10", "--to", "5"}, "--travel DX,DY と一緒に"},
      {{f, "--ends", "100,10,120,10", "--driver", "3"}, "--driver は 1 から 2 まで"},
      {{f, "--ends", "100,10,120,10", "--allowance", "-1"}, "--allowance には 0 以上"},
      {{f, "--ends", "100,10,120,10", "--profile", "GT2"}, "--profile と --width は一緒に"},
      {{f, "--ends", "100,10,120,10", "--profile", "SPZ", "--width", "6"}, "SPZ は使えません"},
      {{f, "--ends", "100,10,120,10", "--mass", "0"}, "--mass には 0 より大きい数"},
      {{f, "--ends", "100,10,120,10", "--profile", "GT2", "--width", "0"},
       "--width には 0 より大きい数"},
      {{f, "--ends", "100,10,120,10", "--travel", "1,0", "--to", "5"}, "--to と --step"},
      {{f, "--ends", "100,10,120,10", "--travel", "1,0", "--step", "1"}, "--to と --step"},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(QStringList{"open"} + c.args);
    EXPECT_EQ(r.code, 2) << c.message;
    EXPECT_TRUE(r.out.isEmpty()) << c.message;
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << r.err.toStdString();
  }
  // An allowance of 0 is one; either pulley drives; one pulley is an axis;
  // a drawing alone on standard output; pulleys that touch are a refusal.
  Layout one = axis();
  one.count = "1";
  Layout touching = axis();
  touching.rows[1].x = touching.rows[0].x;
  const QStringList ends{"--ends", "100,10,120,10"};
  const struct {
    const char* name;
    QStringList args;
    int code;
  } runs[] = {
      {"no allowance", QStringList{f} + ends + QStringList{"--allowance", "0"}, 0},
      {"pulley 1 drives", QStringList{f} + ends + QStringList{"--driver", "1"}, 0},
      {"pulley 2 drives", QStringList{f} + ends + QStringList{"--driver", "2"}, 0},
      {"one pulley", QStringList{put("one.kelmo", one), "--ends", "100,100,120,100"}, 0},
      {"the picture alone on standard output", QStringList{f} + ends + QStringList{"--svg", "-"},
       0},
      {"both drawings on standard output",
       QStringList{f} + ends + QStringList{"--svg", "-", "--dxf", "-"}, 2},
      {"pulleys that touch", QStringList{put("touching.kelmo", touching)} + ends, 1},
  };
  for (const auto& r : runs) {
    const CliRun run = run_Cli(QStringList{"open"} + r.args);
    EXPECT_EQ(run.code, r.code) << r.name << ": " << run.err.toStdString();
  }
  // A count beyond the rows is told as such, not as no pulleys; a moving
  // mass with no stiffness known says what is missing.
  Layout five = axis();
  five.count = "5";
  const CliRun count = run_Cli({"open", put("five.kelmo", five), "--ends", "100,10,120,10"}, {},
                               QStringLiteral("C"));
  EXPECT_EQ(count.code, 2);
  EXPECT_TRUE(count.err.contains("The count of pulleys is more than the rows"))
      << count.err.toStdString();
  const CliRun mass = run_Cli(QStringList{"open", f} + ends + QStringList{"--mass", "0.5"}, {},
                              QStringLiteral("C"));
  EXPECT_EQ(mass.code, 0);
  EXPECT_TRUE(mass.err.contains("axial stiffness (EA) is not known")) << mass.err.toStdString();
}

// The drawings of the belt at position 0: the DXF's pieces and arcs, the
// picture in millimetres holding the ends that lie off the pulleys' box.
TEST_F(Open, DrawingsToScale) {
  const QString f = put("axis.kelmo", axis());
  const QString dxf = QDir(dir.path()).filePath("axis.dxf");
  const QString svg = QDir(dir.path()).filePath("axis.svg");
  const CliRun r =
      run_Cli({"open", f, "--ends", "100,40,120,40", "--dxf", dxf, "--svg", svg, "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_FALSE(QJsonDocument::fromJson(r.rawOut).isNull());
  QFile d(dxf);
  ASSERT_TRUE(d.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(d.readAll());
  // Three pieces, two arcs, two pulleys; the ends have no circle.
  EXPECT_EQ(text.count("\r\nLINE\r\n  8\r\nBELT"), 3);
  EXPECT_EQ(text.count("\r\nARC\r\n  8\r\nBELT"), 2);
  EXPECT_EQ(text.count("\r\nCIRCLE\r\n  8\r\nPULLEYS"), 2);
  EXPECT_TRUE(text.contains(" 10\r\n100\r\n 20\r\n40\r\n")) << "end A";
  QSvgRenderer picture(svg);
  ASSERT_TRUE(picture.isValid());
  // Y up to 40 and beyond, the pulleys reaching 10 only.
  EXPECT_LT(picture.viewBoxF().top(), -40);
  EXPECT_GT(picture.viewBoxF().bottom(), 10);
  QFile s(svg);
  ASSERT_TRUE(s.open(QIODevice::ReadOnly));
  EXPECT_TRUE(s.readAll().contains("mm\" height=\""));
  // A drawing on standard output alone.
  const CliRun only = run_Cli({"open", f, "--ends", "100,40,120,40", "--dxf", "-"});
  EXPECT_EQ(only.code, 0);
  EXPECT_TRUE(only.out.startsWith("  0\r\nSECTION")) << only.out.left(40).toStdString();
}

// A layout file keeps an axis: its ends and travel stand in for the options
// not given, the command line's over them.
TEST_F(Open, TheFileKeepsTheAxis) {
  Layout l = axis();
  l.design.open.ends = "100,10,120,10";
  l.design.open.travel = "1,0";
  l.design.open.to = "200";
  l.design.open.step = "100";
  const QString f = put("kept.kelmo", l);
  const CliRun kept = run_Cli({"open", f, "--json"});
  ASSERT_EQ(kept.code, 0) << kept.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(kept.rawOut).object();
  EXPECT_EQ(o["positions"].toArray().size(), 3);
  EXPECT_NEAR(o["spans"].toArray()[0].toObject()["length"].toDouble(), 100, 1e-9);
  const CliRun over = run_Cli({"open", f, "--json", "--ends", "50,10,120,10", "--step", "50"});
  ASSERT_EQ(over.code, 0) << over.err.toStdString();
  const QJsonObject p = QJsonDocument::fromJson(over.rawOut).object();
  EXPECT_EQ(p["positions"].toArray().size(), 5);
  EXPECT_NEAR(p["spans"].toArray()[0].toObject()["length"].toDouble(), 50, 1e-9);
}
