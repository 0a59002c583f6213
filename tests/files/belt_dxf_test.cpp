#include "files/belt_dxf.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>

#include "design/drive_analysis.h"
#include "files/text_file.h"
#include "geometry/angles.h"
#include "geometry/number_text.h"
#include "support/random_drive.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

struct Case {
  std::string name;
  Drive drive;
};

std::vector<Case> cases() {
  std::vector<Case> out = {
      {"two open", drive_Of({0, 100}, {0, 0}, {10, 20}, {0, 0})},
      {"two crossed", drive_Of({0, 100}, {0, 0}, {10, 20}, {1, 1}, 1)},
      {"three in a line", drive_Of({0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0})},
      // A serpentine drive: pulley 4 is a backside idler, its two pieces crossed.
      {"serpentine of six", drive_Of({0, 200, 170, 80, -20, -90}, {0, 20, 150, 190, 170, 60},
                                     {50, 30, 25, 15, 30, 20}, {0, 0, 1, 1, 0, 0})},
      {"radius 0", drive_Of({0, 100, 50}, {0, 0, 80}, {10, 0, 10}, {0, 0, 0})},
  };
  std::mt19937_64 rng(14);
  for (int n = 2; n <= 10; ++n) {
    Drive d = random_Drive(rng, n);
    if (n >= 4) d[1].cross = d[3].cross = 1;
    out.push_back({"random " + std::to_string(n), d});
  }
  return out;
}

// What the file must hold, in the writer's order.
QJsonArray expected(const Drive& d, const BeltPath& p) {
  QJsonArray a;
  for (int i = 0; i < d.count(); ++i) {
    if (d[i].r == 0) continue;
    a.append(QJsonObject{{"type", "CIRCLE"},
                         {"layer", "PULLEYS"},
                         {"x", d[i].centre.x},
                         {"y", d[i].centre.y},
                         {"r", d[i].r}});
  }
  for (int i = 0; i < d.count(); ++i) {
    const SpanPath& s = p.spans[i];
    a.append(QJsonObject{{"type", "LINE"},
                         {"layer", "BELT"},
                         {"x", s.onStart.x},
                         {"y", s.onStart.y},
                         {"x1", s.onEnd.x},
                         {"y1", s.onEnd.y}});
    const int k = next_Index(i, d.count());
    const ArcPath& arc = p.arcs[k];
    if (arc.wrap == 0 || d[k].r == 0) continue;
    a.append(QJsonObject{{"type", "ARC"},
                         {"layer", "BELT"},
                         {"x", d[k].centre.x},
                         {"y", d[k].centre.y},
                         {"r", d[k].r},
                         {"span", arc.wrap * 180 / dbl_PI}});
  }
  return a;
}

}  // namespace

TEST(BeltDxf, AnIndependentReaderFindsTheBeltClosedAndAsComputed) {
  const char* python = "/usr/bin/python3";
  ASSERT_EQ(std::system((std::string(python) + " -c 'import ezdxf'").c_str()), 0)
      << "Debian's python3-ezdxf is needed (the test command installs it)";
  QTemporaryDir dir;
  QJsonArray list;
  int index = 0;
  for (const Case& c : cases()) {
    const BeltPath p = belt_Path(c.drive);
    ASSERT_EQ(p.noCase, 0) << c.name;
    const QString file = dir.filePath(QStringLiteral("belt%1.dxf").arg(index++));
    ASSERT_EQ(wrt_Lines(file, belt_Dxf_Lines(c.drive, p)), WriteError::None);
    list.append(QJsonObject{{"name", QString::fromStdString(c.name)},
                            {"dxf", file},
                            {"entities", expected(c.drive, p)}});
  }
  // The serpentine again, with its shaft loads.
  const Case serpentine = cases()[3];
  const BeltPath sp = belt_Path(serpentine.drive);
  kelmo::DriveLoad load;
  load.rpm = 1500;
  load.powerKw = 2;
  load.tension = 400;
  const kelmo::DriveAnalysis a = kelmo::analyse_Drive(serpentine.drive, sp, load);
  ASSERT_EQ(a.reason, kelmo::DriveAnalysis::None);
  QJsonArray loads;
  for (int k = 0; k < serpentine.drive.count(); ++k) {
    const kelmo::PulleyLoad& l = a.pulleys[static_cast<size_t>(k)];
    loads.append(QJsonObject{{"x", serpentine.drive[k].centre.x},
                             {"y", serpentine.drive[k].centre.y},
                             {"dx", l.hubLoad.x},
                             {"dy", l.hubLoad.y},
                             {"text", QString::number(l.hubMagnitude, 'f', 1) + " N"}});
  }
  const QString loaded = dir.filePath("loads.dxf");
  ASSERT_EQ(wrt_Lines(loaded, belt_Dxf_Lines(serpentine.drive, sp, &a.pulleys)), WriteError::None);
  list.append(QJsonObject{{"name", "serpentine with its shaft loads"},
                          {"dxf", loaded},
                          {"entities", expected(serpentine.drive, sp)},
                          {"loads", loads}});
  const QString json = dir.filePath("cases.json");
  ASSERT_EQ(wrt_Bytes(json, QJsonDocument(list).toJson()), WriteError::None);
  const std::string command = std::string(python) +
                              " " KELMO_TESTS_DIR "/files/check_belt_dxf.py " + json.toStdString() +
                              " > " + dir.filePath("out.txt").toStdString() + " 2>&1";
  const int rc = std::system(command.c_str());
  QFile out(dir.filePath("out.txt"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  const std::string report = out.readAll().toStdString();
  EXPECT_EQ(rc, 0) << report;
  std::cout << report;
}

TEST(BeltDxf, PiecesThatFitNoCaseAndEmptyArcsAreLeftOut) {
  const Drive grey = drive_Of({0, 100, 0}, {0, 0, 100}, {10, 10, 10}, {0, 2, 0});
  const QStringList lines = belt_Dxf_Lines(grey, belt_Path(grey));
  EXPECT_EQ(lines.count("LINE"), 1);
  EXPECT_EQ(lines.count("ARC"), 1);  // only the arc on pulley 1, after the last piece
  EXPECT_EQ(lines.count("CIRCLE"), 3);
  const Drive line = drive_Of({0, 100, 200}, {0, 0, 0}, {10, 10, 10}, {0, 0, 0});
  EXPECT_EQ(belt_Dxf_Lines(line, belt_Path(line)).count("ARC"), 2);  // the middle wrap is 0
}

TEST(BeltDxf, NumbersReadBackAsTheSameDouble) {
  for (double v : {0.1, -0.0, 1e-7, 123456.789, -2.5e20, 1.0 / 3}) {
    const QString s = dxf_Num(v);
    EXPECT_EQ(s.toDouble(), v) << s.toStdString();
    EXPECT_FALSE(s.startsWith("-0") && v == 0);
  }
}
