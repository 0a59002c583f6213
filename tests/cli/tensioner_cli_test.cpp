// kelmo-belt tensioner and the ribbed sizing: the keys a script reads, the
// arm's angle as solve --pivot finds it, and the refusals as a table.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "files/layout_file.h"
#include "layout_folder.h"
#include "run_cli.h"

using namespace kelmo;

namespace {

// Three pulleys; pulley 3 on an arm about (260, 220); pulley 1 drives.
Layout three() {
  Layout l;
  l.count = "3";
  l.rows = {{"0", "0", "40", 0}, {"300", "0", "40", 0}, {"150", "160", "40", 0}};
  l.design.drive.driver = 1;
  return l;
}

QJsonObject json_Of(const CliRun& r) { return QJsonDocument::fromJson(r.rawOut).object(); }

class TensionerCli : public LayoutFolderTest {};

const QStringList kSpring{"--pulley", "3",      "--pivot", "260,220", "--torque",
                          "20",       "--free", "-30",     "--rate",  "0.1"};

}  // namespace

TEST_F(TensionerCli, TheArmStandsWhereSolveSwingsIt) {
  const QString f = put("three.kelmo", three());
  const CliRun t =
      run_Cli(QStringList{"tensioner", f} + kSpring +
              QStringList{"--length", "970", "--tolerance", "0.5", "--stretch", "1", "--json"});
  ASSERT_EQ(t.code, 0) << t.err.toStdString();
  const QJsonObject o = json_Of(t);
  const CliRun s =
      run_Cli({"solve", f, "--pulley", "3", "--pivot", "260,220", "--length", "970", "--json"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_DOUBLE_EQ(o["armAngle"].toDouble(), json_Of(s)["angle"].toDouble());
  EXPECT_GT(o["tension"].toDouble(), 0);
  EXPECT_GT(o["hubLoad"].toDouble(), o["tension"].toDouble());
  for (const char* end : {"shortest", "longest"}) {
    const QJsonObject e = o["range"].toObject()[end].toObject();
    EXPECT_TRUE(e.contains("armAngle") && e.contains("tension")) << end;
  }
  const double shortest = o["range"].toObject()["shortest"].toObject()["armAngle"].toDouble();
  const double longest = o["range"].toObject()["longest"].toObject()["armAngle"].toDouble();
  EXPECT_DOUBLE_EQ(o["travel"].toDouble(), std::abs(longest - shortest));
  EXPECT_TRUE(o["warnings"].isArray());
  EXPECT_EQ(o["units"].toObject()["torque"].toString(), QStringLiteral("N·m"));
  // Doubled spring, doubled tension.
  QStringList twice = kSpring;
  twice[5] = "40";
  twice[9] = "0.2";
  const CliRun d =
      run_Cli(QStringList{"tensioner", f} + twice + QStringList{"--length", "970", "--json"});
  ASSERT_EQ(d.code, 0) << d.err.toStdString();
  EXPECT_NEAR(json_Of(d)["tension"].toDouble(), 2 * o["tension"].toDouble(), 1e-9);
}

// With the drive's speed and power, its analysis at the spring's tension.
TEST_F(TensionerCli, TheDriveRunsAtTheSpringsTension) {
  Layout l = three();
  l.design.drive.rpm = "1500";
  l.design.drive.power = "0.5";
  l.design.drive.kind = "v";
  const CliRun t = run_Cli(QStringList{"tensioner", put("driven.kelmo", l)} + kSpring +
                           QStringList{"--length", "970", "--json"});
  ASSERT_EQ(t.code, 0) << t.err.toStdString();
  const QJsonObject o = json_Of(t);
  const QJsonObject drive = o["drive"].toObject();
  ASSERT_FALSE(drive.isEmpty());
  EXPECT_EQ(drive["pulleys"].toArray().size(), 3);
  EXPECT_GT(drive["segments"].toArray()[0].toObject()["tension"].toDouble(), 0);
}

TEST_F(TensionerCli, Refusals) {
  const QString f = put("three.kelmo", three());
  const QStringList length{"--length", "970"};
  QStringList driver = kSpring;
  driver[1] = "1";
  QStringList inside = kSpring;
  inside[3] = "160,150";
  QStringList weak = kSpring;
  weak[5] = "0.1";
  weak[7] = "-720";
  weak[9] = "1";
  QStringList weakOther = weak;
  weakOther[7] = "720";
  const struct {
    const char* name;
    QStringList args;
    int code;
    QString err;
  } cases[] = {
      {"the driver", driver + length, 2, QStringLiteral("駆動プーリです")},
      {"a pivot inside", inside + length, 2, QStringLiteral("内側にあります")},
      {"out of reach", kSpring + QStringList{"--length", "5000"}, 1,
       QStringLiteral("どの腕の角度でも合いません")},
      {"no spring", QStringList{"--pulley", "3", "--pivot", "260,220"} + length, 2,
       QStringLiteral("--torque")},
      {"stops the wrong way round", kSpring + length + QStringList{"--stops", "40,-30"}, 2,
       QStringLiteral("--stops")},
      {"no length", kSpring, 2, QStringLiteral("--length か --teeth")},
      {"a negative rate", kSpring + length + QStringList{"--rate", "-1"}, 2,
       QStringLiteral("ばね定数は 0 以上")},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(QStringList{"tensioner", f} + c.args + QStringList{"--json"});
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.rawOut.isEmpty()) << c.name;
  }
  // A spring wound the wrong way past its preload holds at no angle: one of
  // the two senses is refused so.
  const CliRun a = run_Cli(QStringList{"tensioner", f} + weak + length);
  const CliRun b = run_Cli(QStringList{"tensioner", f} + weakOther + length);
  EXPECT_EQ(std::min(a.code, b.code), 0);
  const CliRun& refused = a.code == 1 ? a : b;
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(refused.err.contains(QStringLiteral("押さえられません")))
      << refused.err.toStdString();
  EXPECT_TRUE(refused.rawOut.isEmpty());
}

// size --json on a ribbed section counts ribs.
TEST_F(TensionerCli, SizeCountsRibs) {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "50", 0}, {"500", "0", "50", 0}};
  const CliRun r = run_Cli({"size", put("pk.kelmo", l), "--driver", "1", "--rpm", "3000", "--power",
                            "3", "--service-factor", "1", "--profile", "PK", "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject o = json_Of(r);
  EXPECT_EQ(o["ribs"].toInt(), 4);
  EXPECT_TRUE(o["estimate"].toBool());
  EXPECT_FALSE(o.contains("belts"));
  EXPECT_DOUBLE_EQ(o["grooveMu"].toDouble(), 0.5);
  EXPECT_DOUBLE_EQ(o["backMu"].toDouble(), 0.25);
  EXPECT_TRUE(r.err.contains(QStringLiteral("推定値")));
}

// The A,B options taken as two numbers, the smaller first; --teeth only with
// a pitch, of a listed belt or typed.
TEST_F(TensionerCli, PairsAndTeethAtTheirEdges) {
  Layout custom = three();
  custom.design.beltType = "custom";
  const QString f = put("three.kelmo", three()), noPitch = put("custom.kelmo", custom);
  const QStringList run = QStringList{"tensioner", f} + kSpring + QStringList{"--length", "970"};
  const struct {
    const char* name;
    QStringList args;
    int code;
    QString err;
  } cases[] = {
      {"a band", run + QStringList{"--band", "100,2000"}, 0, ""},
      {"stops", run + QStringList{"--stops", "-90,90"}, 0, ""},
      {"a band of one tension", run + QStringList{"--band", "100,100"}, 2, "--band"},
      {"one number", run + QStringList{"--band", "100"}, 2, "--band"},
      {"three numbers", run + QStringList{"--band", "100,200,300"}, 2, "--band"},
      {"teeth with no belt type",
       QStringList{"tensioner", f} + kSpring + QStringList{"--teeth", "485"}, 2,
       QStringLiteral("ピッチが要ります")},
      {"teeth with no pitch typed",
       QStringList{"tensioner", noPitch} + kSpring + QStringList{"--teeth", "485"}, 2,
       QStringLiteral("ピッチが要ります")},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
  }
}
