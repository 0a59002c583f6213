// The datasheet's drive section: one tension for all its figures, the
// inputs they stand on, and exactly what is missing when they cannot be had.
#include <gtest/gtest.h>

#include "design/drive_analysis.h"
#include "messages/datasheet.h"

using namespace kelmo;

namespace {

// Sheaves of 100 and 200 mm, 300 mm apart; SPZ at 1450 rpm and 3 kW.
Layout sized(const QString& tension) {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "50", 0}, {"300", "0", "100", 0}};
  l.design.drive.driver = 1;
  l.design.drive.rpm = "1450";
  l.design.drive.power = "3";
  l.design.drive.kind = "v";
  l.design.drive.tension = tension;
  l.design.sizing.profile = "SPZ";
  return l;
}

QString fixed(double v) { return QString::number(v, 'f', 1); }

}  // namespace

// No tension typed: the drive's figures take the sizing's, all the belts at
// the run-in tension, and the sheet says so.
TEST(Datasheet, TheDriveTakesTheSizingsTensionUnlessOneIsTyped) {
  const SheetBuild b = build_Sheet(sized(""), "two.kelmo");
  ASSERT_TRUE(b.sheet && b.sheet->sizing && b.sheet->analysis);
  const Sheet& s = *b.sheet;
  EXPECT_TRUE(s.tensionFromSizing);
  const Sizing& z = *s.sizing;
  ASSERT_EQ(z.belts, 2);
  EXPECT_DOUBLE_EQ(s.load->tension, 2 * z.installation.tensionRunIn);
  EXPECT_DOUBLE_EQ(*s.load->mass, 2 * 0.074);
  EXPECT_DOUBLE_EQ(s.load->powerKw, 3);  // the power, not the design power
  const DriveAnalysis a = analyse_Drive(s.drive, s.design.path, *s.load);
  const QString html = sheet_Html(s, "picture.png", 100);
  EXPECT_TRUE(
      html.contains(QStringLiteral("初張力 Ts %1 N: ベルトの選定の初張力（なじみ後 %2 N × 2 本")
                        .arg(fixed(s.load->tension), fixed(z.installation.tensionRunIn))))
      << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<td>%1</td>").arg(fixed(a.pulleys[0].hubMagnitude))));
  EXPECT_TRUE(
      html.contains(QStringLiteral("入力: 駆動 プーリ1（反時計回り）、回転数 1450 rpm、動力 3 "
                                   "kW、動力の取り出し プーリ2 100 %")));
  EXPECT_TRUE(html.contains(QStringLiteral("摩擦係数 0.3、ベルトの質量 0.148 kg/m")));
  EXPECT_TRUE(
      html.contains(QStringLiteral("選定の初張力（なじみ後 %1 N × 2 本）と設計動力 3.300 kW")
                        .arg(fixed(z.installation.tensionRunIn))));

  // A tension typed rules, and the sheet tells it from the sizing's.
  const SheetBuild t = build_Sheet(sized("300"), "two.kelmo");
  ASSERT_TRUE(t.sheet && t.sheet->analysis);
  EXPECT_FALSE(t.sheet->tensionFromSizing);
  EXPECT_DOUBLE_EQ(t.sheet->load->tension, 300);
  const QString typed = sheet_Html(*t.sheet, "picture.png", 100);
  EXPECT_TRUE(typed.contains(QStringLiteral("初張力 Ts 300.0 N（入力した値）")));
  EXPECT_TRUE(typed.contains(QStringLiteral("入力した初張力 300.0 N は選定の初張力と違います")));
}

// What is missing, named exactly.
TEST(Datasheet, TheSheetNamesWhatIsMissing) {
  const struct {
    QString rpm, power, tension, profile;
    const char* told;
  } cases[] = {
      {"1450", "3", "", "", "初張力が指定されていません。"},
      {"", "3", "200", "", "回転数が指定されていません。"},
      {"1450", "", "", "SPZ", "動力、初張力が指定されていません。"},
      {"", "", "", "", "回転数、動力、初張力が指定されていません。"},
  };
  for (const auto& c : cases) {
    Layout l = sized(c.tension);
    l.design.drive.rpm = c.rpm;
    l.design.drive.power = c.power;
    l.design.sizing.profile = c.profile;
    const SheetBuild b = build_Sheet(l, QString());
    ASSERT_TRUE(b.sheet);
    EXPECT_TRUE(sheet_Html(*b.sheet, "p.png", 100).contains(QString::fromUtf8(c.told))) << c.told;
  }
}
