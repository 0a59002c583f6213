// The user's profiles file and the sizing settings in a layout file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <tuple>

#include "files/layout_file.h"
#include "files/profile_file.h"
#include "files/sizing_settings.h"
#include "files/text_file.h"
#include "geometry/belt_fit.h"
#include "geometry/number_text.h"

using namespace kelmo;

TEST(ProfileFile, AddsReplacesAndNamesBadLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profiles.csv");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "# my belts\n"
      "sync,S8M,8,0.686,5.3,3.05,22,0.0055,50,40,15 25 40 60\n"
      "flat,polyamide,20,0.004,0.7,3.3,50,50 100\n"
      "v,XPZ,9.7,8,2,0.07,56,40,1600,1.2,1.5,1.5e-4,0.16,630 800 1000\n"
      "sync,BAD,8,0.686,5.3,3.05,22,0.0055,50,40,25 15\n"
      "v,SHORT,9.7,8\n"
      "belt,X,1\n");
  f.close();
  QStringList problems;
  const kelmo::Profiles p = belt_Profiles(path, &problems);
  // The bad lines in one message, each named.
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains(path) && problems[0].contains(" 5、6、7 行目"))
      << problems[0].toStdString();
  ASSERT_NE(kelmo::find_Sync(p, "S8M"), nullptr);
  EXPECT_EQ(kelmo::find_Sync(p, "S8M")->widths, (std::vector<double>{15, 25, 40, 60}));
  EXPECT_DOUBLE_EQ(kelmo::find_Flat(p, "polyamide")->tensionPerWidth, 20);
  EXPECT_EQ(p.flat.size(), kelmo::builtin_Profiles().flat.size());
  ASSERT_NE(kelmo::find_V(p, "xpz"), nullptr);
  EXPECT_EQ(kelmo::find_Sync(p, "BAD"), nullptr);
  // No file: the built-in profiles, nothing to tell.
  problems.clear();
  EXPECT_EQ(belt_Profiles(dir.filePath("none.csv"), &problems).sync.size(),
            kelmo::builtin_Profiles().sync.size());
  EXPECT_TRUE(problems.isEmpty());
}

// The least diameter of a pulley on the belt's back: given after the list,
// or the usual rule when the line ends with the list; a bad one spoils the line.
TEST(ProfileFile, ReadsTheLeastBackDiameter) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profiles.csv");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(
      "v,V1,9.7,8,2,0.07,56,40,1600,1.2,1.5,1.5e-4,0.16,630 800,120\n"
      "v,V2,9.7,8,2,0.07,56,40,1600,1.2,1.5,1.5e-4,0.16,630 800\n"
      "sync,S1,8,0.686,5.3,3.05,22,0.0055,50,40,15 25,90\n"
      "sync,S2,8,0.686,5.3,3.05,22,0.0055,50,40,15 25\n"
      "v,V3,9.7,8,2,0.07,56,40,1600,1.2,1.5,1.5e-4,0.16,630 800,wide\n"
      "v,V4,9.7,8,2,0.07,56,40,1600,1.2,1.5,1.5e-4,0.16,630 800,0\n"
      "sync,S3,8,0.686,5.3,3.05,22,0.0055,50,40,15 25,90,1\n");
  f.close();
  QStringList problems;
  const kelmo::Profiles p = belt_Profiles(path, &problems);
  const struct {
    const char* name;
    double minBack;  // 0: refused
  } cases[] = {
      {"V1", 120}, {"V2", 1.5 * 56}, {"S1", 90}, {"S2", 1.3 * 22 * 8 / 3.14159265358979323846},
      {"V3", 0},   {"V4", 0},        {"S3", 0}};
  for (const auto& c : cases) {
    const kelmo::VSection* v = kelmo::find_V(p, c.name);
    const kelmo::SyncProfile* s = kelmo::find_Sync(p, c.name);
    if (c.minBack == 0) {
      EXPECT_TRUE(!v && !s) << c.name;
      continue;
    }
    ASSERT_TRUE(v || s) << c.name;
    EXPECT_NEAR(v ? v->minBack : s->minBack, c.minBack, 1e-9) << c.name;
  }
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains(" 5、6、7 行目")) << problems[0].toStdString();
}

TEST(LayoutFile, TheSizingSettingsComeBackAndOnlyWhenGiven) {
  Layout l;
  l.rows = {LayoutRow{"0", "0", "20"}, LayoutRow{"100", "0", "30"}};
  const QByteArray before = layout_Json(l);
  EXPECT_FALSE(before.contains("\"sizing\""));
  l.design.sizing.profile = "HTD 5M";
  l.design.sizing.duty = "heavy/high";
  l.design.sizing.width = "25";
  const QByteArray bytes = layout_Json(l);
  EXPECT_TRUE(bytes.contains("\"sizing\""));
  EXPECT_FALSE(bytes.contains("\"serviceFactor\""));
  const LayoutRead back = read_Layout(bytes);
  ASSERT_TRUE(back.layout) << back.problem.toStdString();
  EXPECT_EQ(back.layout->design.sizing, l.design.sizing);
  QByteArray wrong = bytes;
  wrong.replace("\"width\": \"25\"", "\"width\": 25");
  EXPECT_FALSE(read_Layout(wrong).layout);
}

TEST(SizingSettings, ReadsTheServiceFactorTypedOrFromTheTable) {
  SizingSettings s;
  s.profile = "SPZ";
  EXPECT_DOUBLE_EQ(sizing_Input(s).input.serviceFactor, 1.1);  // medium, up to 10 h
  s.duty = "very-heavy/high";
  s.hours = "20";
  const SizingRead r = sizing_Input(s);
  EXPECT_TRUE(r.fromTable);
  EXPECT_DOUBLE_EQ(r.input.serviceFactor, 1.8);
  s.serviceFactor = "1.35";
  EXPECT_DOUBLE_EQ(sizing_Input(s).input.serviceFactor, 1.35);
  EXPECT_FALSE(sizing_Input(s).fromTable);
  // A small-pitch timing belt takes the table's factor plus 0.5 (at least
  // 1.5); a typed factor stays as typed.
  const struct {
    const char* profile;
    const char* duty;
    double factor;
  } small[] = {{"GT2", "", 1.6},    {"gt2", "light", 1.5},    {"MXL", "very-heavy/high", 2.3},
               {"HTD 5M", "", 1.1}, {"HTD 3M", "heavy", 1.7}, {"polyamide", "", 1.1}};
  for (const auto& c : small) {
    SizingSettings t;
    t.profile = c.profile;
    t.duty = c.duty;
    if (QString(c.duty).contains("very")) t.hours = "20";
    const SizingRead read = sizing_Input(t);
    EXPECT_DOUBLE_EQ(read.input.serviceFactor, c.factor) << c.profile << c.duty;
    EXPECT_EQ(read.smallPitch, c.factor >= 1.5) << c.profile;
  }
  s.profile = "GT2";
  EXPECT_DOUBLE_EQ(sizing_Input(s).input.serviceFactor, 1.35);
  const struct {
    const char* field;
    const char* text;
    SizingRead::Problem problem;
  } bad[] = {{"duty", "huge", SizingRead::BadDuty},
             {"hours", "25", SizingRead::BadHours},
             {"width", "-3", SizingRead::BadWidth},
             {"belts", "2.5", SizingRead::BadBelts},
             {"profile", " ", SizingRead::NoProfile}};
  for (const auto& b : bad) {
    SizingSettings t;
    t.profile = "SPZ";
    for (auto [name, field] : sizing_Fields(t)) {
      if (QLatin1String(name) == QLatin1String(b.field)) *field = b.text;
    }
    EXPECT_EQ(sizing_Input(t).problem, b.problem) << b.field;
  }
}

// A pair made a layout writes the centre as a fit does: the fewest digits
// whose belt reads as the pair's stock length itself, not 1059.9999999998.
TEST(SizingSettings, APairsCentreReadsAsItsStockBelt) {
  for (const auto& [small, large, belt] :
       {std::tuple{100.0, 200.0, 1060.0}, std::tuple{71.0, 140.0, 1250.0},
        std::tuple{38.19718634, 57.29577951, 400.0}}) {
    PairCandidate c;
    c.driverDiameter = small;
    c.drivenDiameter = large;
    c.beltLength = belt;
    // A centre a little off, as a search's arithmetic leaves it.
    c.center = *open_Center(small / 2, large / 2, belt) * (1 + 1e-13);
    const Layout l = pair_Layout(c, "SPZ", false);
    const std::string x = l.rows[1].x.toStdString();
    EXPECT_EQ(shw_Num(belt_Length(read_Drive(LayoutTable(l), 2))), shw_Num(belt)) << x;
  }
}

// A V-ribbed section of the user's: its figures, lengths and rib counts.
TEST(ProfileFile, ReadsARibbedSection) {
  QTemporaryDir dir;
  const QString path = dir.filePath("profiles.csv");
  ASSERT_EQ(
      wrt_Bytes(path,
                "ribbed,PK6,3.56,3.45,6,1.5,1.5,0.02,50,75,45,70,1500,0.45,0.2,700 800 900,4 6 8\n"
                "ribbed,PKBAD,3.56,3.45,6,1.5,1.5,0.02,50,75,45,70,1500,0.45,0.2,700 800 900,6 "
                "4\n"),
      WriteError::None);
  QStringList problems;
  const kelmo::Profiles p = belt_Profiles(path, &problems);
  const kelmo::RibbedSection* s = kelmo::find_Ribbed(p, "pk6");
  ASSERT_NE(s, nullptr);
  EXPECT_DOUBLE_EQ(s->pullPerRib, 70);
  EXPECT_DOUBLE_EQ(s->backMu, 0.2);
  EXPECT_EQ(s->lengths, (std::vector<double>{700, 800, 900}));
  EXPECT_EQ(s->ribCounts, (std::vector<int>{4, 6, 8}));
  EXPECT_EQ(kelmo::find_Ribbed(p, "PKBAD"), nullptr);
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains(" 2 行目")) << problems[0].toStdString();
}

// The axial stiffness per mm of width after the least back diameter: old
// lines read as before (not known), a stiffness below any belt's spoils the line.
TEST(ProfileFile, ReadsTheStiffness) {
  const struct {
    const char* name;
    const char* last;  // the fields after the least back diameter's
    double stiffness;  // -1: refused
  } cases[] = {{"E1", ",9000", 9000},
               {"E2", "", 0},
               {"E3", ",50", -1},
               {"E4", ",stiff", -1},
               {"E5", ",9000,1", -1}};
  QByteArray lines;
  for (const auto& c : cases) {
    lines +=
        QByteArray("sync,") + c.name + ",8,0.686,5.3,3.05,22,0.0055,50,40,15 25,90" + c.last + "\n";
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("profiles.csv");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(lines) == lines.size());
  f.close();
  const kelmo::Profiles p = belt_Profiles(path, nullptr);
  for (const auto& c : cases) {
    const kelmo::SyncProfile* s = kelmo::find_Sync(p, c.name);
    if (c.stiffness < 0) {
      EXPECT_FALSE(s) << c.name;
      continue;
    }
    ASSERT_TRUE(s) << c.name;
    EXPECT_DOUBLE_EQ(s->stiffnessPerWidth, c.stiffness) << c.name;
    EXPECT_DOUBLE_EQ(s->minBack, 90) << c.name;
  }
}
