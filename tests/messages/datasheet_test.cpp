// The datasheet as a workshop and a buyer read it: a title block, what to
// order the belt and each pulley by, and one language throughout.
#include "messages/datasheet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTranslator>

using namespace kelmo;

namespace {

Layout drive(const QString& beltType, const QString& profile, std::vector<LayoutRow> rows) {
  Layout l;
  l.count = QString::number(rows.size());
  l.rows = std::move(rows);
  l.design.beltType = beltType;
  l.design.drive.driver = 1;
  l.design.drive.rpm = "1450";
  l.design.drive.power = "3";
  l.design.sizing.profile = profile;
  return l;
}

QString html(const Layout& l, const QString& name = QStringLiteral("drive.kelmo")) {
  const SheetBuild b = build_Sheet(l, name);
  EXPECT_TRUE(b.sheet.has_value()) << b.problem.toStdString();
  return b.sheet ? sheet_Html(*b.sheet, QStringLiteral("picture.png"), 170) : QString();
}

}  // namespace

TEST(Datasheet, TheTitleBlockAndTheDesignationsToOrderBy) {
  // 36 and 72 HTD 8M teeth (pitch radii 45.84 and 91.67), an idler on the back.
  const struct {
    const char* name;
    Layout layout;
    QString belt;         // the belt's designation, as a pattern
    QStringList pulleys;  // each pulley's, as patterns
  } cases[] = {
      {"V belts",
       drive("none", "SPA", {{"0", "0", "63", 0}, {"400", "0", "125", 0}}),
       QStringLiteral("ベルト: \\d+ × SPA \\d+（基準長さ）"),
       {QStringLiteral("SPA \\d+ 溝　基準径 126.0 mm"),
        QStringLiteral("SPA \\d+ 溝　基準径 250.0 mm")}},
      {"timing",
       drive("HTD 8M", "HTD 8M",
             {{"0", "0", "45.836623610465857", 0}, {"400", "0", "91.673247220931713", 0}}),
       QStringLiteral("ベルト: \\d+-8M-\\d+（[0-9.]+ 歯）"),
       {QStringLiteral("36 歯 8M　幅 \\d+ mm 用"), QStringLiteral("72 歯 8M　幅 \\d+ mm 用")}},
      {"flat",
       drive("none", "polyamide", {{"0", "0", "76.2", 0}, {"2438.4", "0", "228.6", 0}}),
       QStringLiteral("ベルト: polyamide 幅 \\d+ mm × 長さ [0-9.]+ mm"),
       {QStringLiteral("径 152.40 mm　幅 \\d+ mm 以上"),
        QStringLiteral("径 457.20 mm　幅 \\d+ mm 以上")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString page = html(c.layout);
    for (const char* head : {"配置ファイル", "作成日", "改訂", "注文・製作"}) {
      EXPECT_TRUE(page.contains(QString::fromUtf8(head))) << head;
    }
    EXPECT_TRUE(page.contains(QStringLiteral("<title>ベルト駆動のデータシート　drive.kelmo　")));
    EXPECT_TRUE(page.contains(QRegularExpression(c.belt))) << page.toStdString();
    for (const QString& p : c.pulleys) {
      EXPECT_TRUE(page.contains(QRegularExpression(p))) << p.toStdString();
    }
    // Tables repeat their headers on a new page.
    EXPECT_TRUE(page.contains(QStringLiteral("<thead><tr><th>区間</th>")));
    EXPECT_TRUE(page.contains(QStringLiteral("利用率")));
    EXPECT_TRUE(page.contains(QStringLiteral("中心間の距離")));
  }
}

// A smooth idler has no teeth, and counts that are not whole are marked, as
// the window shows them.
TEST(Datasheet, SmoothPulleysAndCountsThatAreNotWhole) {
  Layout l = drive("GT2", "", {{"0", "0", "10", 0}, {"100", "0", "20", 0}, {"50", "60", "5", 0}});
  l.design.smooth = {3};
  const QString page = html(l);
  EXPECT_TRUE(page.contains(QStringLiteral("<td>3</td><td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("<td>歯なし</td>"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("<td>0.000</td>")));
  EXPECT_TRUE(page.contains(QStringLiteral("（整数ではありません）")));
  EXPECT_TRUE(page.contains(QStringLiteral(" ※</td>")));
}

// The picture is sized in millimetres, so that a browser prints it at the
// scale the sheet states.
TEST(Datasheet, ThePicturePrintsAtTheStatedScale) {
  const Layout l = drive("none", "", {{"0", "0", "50", 0}, {"700", "0", "80", 0}});
  const SheetBuild b = build_Sheet(l, QString());
  ASSERT_TRUE(b.sheet);
  const QString page = sheet_Html(*b.sheet, QStringLiteral("p.png"), 170);
  const QRegularExpressionMatch width =
      QRegularExpression(QStringLiteral("style=\"width:([0-9.]+)mm\"")).match(page);
  ASSERT_TRUE(width.hasMatch()) << page.toStdString();
  const SheetScale scale = sheet_Scale(b.sheet->drive, 170);
  EXPECT_NEAR(width.captured(1).toDouble(), scale.widthMm, 0.01);
  EXPECT_LE(scale.widthMm, 170);
  EXPECT_TRUE(page.contains(QStringLiteral("縮尺 1:%1").arg(scale.modelPerPage)));
}

// Under an English translation the sheet stays Japanese throughout: its
// warnings too.
TEST(Datasheet, OneLanguageWhateverTheReadersLocale) {
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(KELMO_MESSAGES_EN_QM)));
  QCoreApplication::installTranslator(&english);
  // Pulley 2 wraps less than the powered pulley's least.
  const QString page =
      html(drive("none", "", {{"0", "0", "60", 0}, {"200", "0", "20", 0}, {"100", "40", "10", 1}}));
  QCoreApplication::removeTranslator(&english);
  EXPECT_TRUE(page.contains(QStringLiteral("巻き付け角が"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("wrap"))) << page.toStdString();
}
