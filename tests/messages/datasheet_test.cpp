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

// The sheet speaks the reader's language, one throughout: Japanese with no
// translator (the windows' default), English under the English one, its
// warnings, notes, tables and the refusals of what cannot be found too.
TEST(Datasheet, OneLanguageWhateverTheReadersLocale) {
  // Japanese characters, but the blanks to write in and the dash of an empty cell.
  const QRegularExpression japanese(QStringLiteral(
      "[\\x{3001}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff0c}\\x{ff0e}-\\x{ff5e}]"));
  Layout tensioned =
      drive("HTD 8M", "HTD 8M",
            {{"0", "0", "45.836623610465857", 0}, {"400", "0", "91.673247220931713", 0}});
  tensioned.design.drive.tension = "300";
  tensioned.design.length = "1200";
  tensioned.design.direction = "0";
  tensioned.design.pulley = 2;
  Layout unknown = drive("none", "XQ9", {{"0", "0", "50", 0}, {"300", "0", "50", 0}});
  Layout still = drive("none", "", {{"0", "0", "50", 1}, {"300", "0", "80", 1}});
  still.design.drive.rpm.clear();
  const struct {
    const char* name;
    Layout layout;
    QString ja, en;  // a text of the case in each language
  } cases[] = {
      // Pulley 2 wraps less than the powered pulley's least.
      {"a warning",
       drive("none", "", {{"0", "0", "60", 0}, {"200", "0", "20", 0}, {"100", "40", "10", 1}}),
       QStringLiteral("巻き付け角が"), QStringLiteral("A wrap of less than")},
      {"V belts sized", drive("none", "SPA", {{"0", "0", "63", 0}, {"400", "0", "125", 0}}),
       QStringLiteral("（基準長さ）"), QStringLiteral(" (datum length)")},
      {"a timing belt, tension typed, a fit", tensioned, QStringLiteral("張り側"),
       QStringLiteral("Tight side")},
      {"a profile not known", unknown, QStringLiteral("という断面・歯形・材質は知りません"),
       QStringLiteral("No section, profile or material is named")},
      {"no speed, crossed", still, QStringLiteral("回転数、初張力が指定されていません。"),
       QStringLiteral("Not given: speed, installation tension.")},
  };
  QTranslator english;
  ASSERT_TRUE(english.load(QStringLiteral(KELMO_MESSAGES_EN_QM)));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString ja = html(c.layout);
    QCoreApplication::installTranslator(&english);
    const QString en = html(c.layout);
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(ja.contains(c.ja)) << ja.toStdString();
    EXPECT_TRUE(ja.contains(QStringLiteral("<html lang=\"ja\">")));
    EXPECT_TRUE(ja.contains(QStringLiteral("<title>ベルト駆動のデータシート　drive.kelmo　")));
    for (const char* word : {"Belt", "belt", "wrap", "Pulley", "Span", "Made with"}) {
      EXPECT_FALSE(ja.contains(QLatin1String(word))) << word << "\n" << ja.toStdString();
    }
    EXPECT_TRUE(en.contains(c.en)) << en.toStdString();
    EXPECT_TRUE(en.contains(QStringLiteral("<html lang=\"en\">")));
    EXPECT_TRUE(en.contains(QStringLiteral("<title>Belt drive datasheet   drive.kelmo   ")));
    EXPECT_FALSE(en.contains(japanese)) << japanese.match(en).captured().toStdString() << "\n"
                                        << en.toStdString();
  }
}
