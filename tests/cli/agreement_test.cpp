// kelmo-belt and the windows give the same answers for the same rows.
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "app/design_entry.h"
#include "files/layout_file.h"
#include "geometry/number_text.h"
#include "run_cli.h"
#include "support/design_controls.h"
#include "support/random_drive.h"
#include "support/ui_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/shared/input_rows.h"

using namespace kelmo;

class Agreement : public UiTest {
 protected:
  QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The rows as the design window saves them.
  QString save_Layout(const QString& name) {
    open_Design();
    files.answer = dir.file(name);
    frm_Design().cmd_Save_Click();
    return files.answer;
  }
};

TEST_F(Agreement, TheReportsTotalIsTheCalculateCommandsOnRandomLayouts) {
  std::mt19937_64 rng(15);
  for (int k = 0; k < 40; ++k) {
    const int n = 2 + k % 9;
    const Drive d = random_Drive(rng, n);
    std::vector<MemRow> rows;
    for (int i = 0; i < n; ++i) {
      rows.push_back(
          {shw_Num(d[i].centre.x), shw_Num(d[i].centre.y), shw_Num(d[i].r), k % 3 == 0 ? 1 : 0});
    }
    enter(rows, k % 2);
    click(mnu().cmd_Cal);
    ASSERT_TRUE(rec.shown.empty()) << k;
    const CliRun r = run_Cli({"report", save_Layout("random.kelmo"), "--json"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\"lengthText\": \"" + mnu().txt_Res->text() + "\"")) << k;
  }
}

TEST_F(Agreement, TheDxfIsByteForByteTheOutputCommands) {
  // Texts as typed, some of them no DXF real (rewritten by both, with a note).
  enter({{" 12.50", "0", "１０"}, {"100", "-3", "20mm"}, {"40", "90", "15"}});
  click(mnu().cmd_Cal);
  ASSERT_TRUE(rec.shown.empty());
  click(mnu().mk_DXF);
  set_Text(frm_DXFOUT().txt_DXFOUT, dir.file("gui.dxf"));
  click(frm_DXFOUT().cmd_DXFOUT_Y);
  ASSERT_EQ(rec.shown.size(), 1u);  // which values were rewritten
  const CliRun r = run_Cli({"dxf", save_Layout("rows.kelmo"), dir.file("cli.dxf")});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("プーリ1 の 半径")));
  const QByteArray gui = read(dir.file("gui.dxf"));
  ASSERT_FALSE(gui.isEmpty());
  EXPECT_EQ(read(dir.file("cli.dxf")), gui);
}

TEST_F(Agreement, TheBeltFileAndTheSolveAreTheDesignWindows) {
  enter({{"0", "0", "50"},
         {"200", "20", "30"},
         {"170", "150", "25", 1},
         {"80", "190", "15", 1},
         {"-20", "170", "30"},
         {"-90", "60", "20"}});
  const QString layout = save_Layout("serpentine.kelmo");
  files.answer = dir.file("gui_belt.dxf");
  frm_Design().cmd_Dxf_Click();
  ASSERT_EQ(run_Cli({"dxf", layout, dir.file("cli_belt.dxf"), "--belt"}).code, 0);
  EXPECT_EQ(read(dir.file("cli_belt.dxf")), read(dir.file("gui_belt.dxf")));
  // The same fit from both.
  FrmDesign& des = frm_Design();
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(3);
  set_Text(design_Control<QLineEdit>("txt_Dir"), "90");
  set_Text(design_Control<QLineEdit>("txt_Target"), "960");
  des.cmd_Solve_Click();
  ASSERT_TRUE(design_Control<QPushButton>("cmd_Apply")->isEnabled())
      << design_Control<QLabel>("lbl_Fit")->text().toStdString();
  const CliRun r =
      run_Cli({"solve", layout, "--pulley", "4", "--direction", "90", "--length", "960"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  des.cmd_Apply_Click();
  EXPECT_TRUE(r.out.contains(
      QStringLiteral("新しい中心\t%1\t%2\n").arg(in().txt_X[3]->text(), in().txt_Y[3]->text())))
      << r.out.toStdString();
  EXPECT_EQ(mnu().txt_Res->text(), " 960");
}

// The design window's warnings and kelmo-belt's, on the same rows: random
// drives, some with grey flags, some toothed, some with a small pulley.
TEST_F(Agreement, TheDesignWindowAndTheReportGiveTheSameWarnings) {
  std::mt19937_64 rng(27);
  int warned = 0;
  for (int k = 0; k < 30; ++k) {
    const int n = 2 + k % 5;
    const Drive d = random_Drive(rng, n);
    std::vector<MemRow> rows;
    for (int i = 0; i < n; ++i) {
      const int cross = k % 4 == 1 && i == 1 ? 2 : static_cast<int>(rng() % 2);
      rows.push_back({shw_Num(d[i].centre.x), shw_Num(d[i].centre.y), shw_Num(d[i].r), cross});
    }
    enter(rows, d.startReverse);
    open_Design();
    FrmDesign& des = frm_Design();
    design_Control<QComboBox>("cmb_Type")
        ->setCurrentIndex(k % 3 == 0 ? 7 : 0);  // GT2 or a flat belt
    des.ref_Design();
    const QStringList shown =
        design_Control<QLabel>("lbl_Check")->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const CliRun r = run_Cli({"report", save_Layout("warn.kelmo")});
    ASSERT_EQ(r.code, 0) << k << r.err.toStdString();
    QStringList told;
    const QString head = QStringLiteral("kelmo-belt: 注意: ");
    for (const QString& line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      if (line.startsWith(head)) told << line.mid(head.size());
    }
    EXPECT_EQ(told, shown) << k;
    warned += shown.isEmpty() ? 0 : 1;
  }
  EXPECT_GT(warned, 5);  // the comparison saw warnings, not only silence
}

TEST_F(Agreement, TheDrivePanelAndTheDriveCommandGiveTheSameFigures) {
  std::mt19937_64 rng(28);
  int warned = 0, compared = 0;
  for (int k = 0; k < 20; ++k) {
    const int n = 2 + k % 6;
    const Drive d = random_Drive(rng, n);
    std::vector<MemRow> rows;
    for (int i = 0; i < n; ++i) {
      // Two crossed segments or none, so that the belt closes.
      const int cross = k % 3 == 1 && (i == 0 || i == n - 1) ? 1 : 0;
      rows.push_back({shw_Num(d[i].centre.x), shw_Num(d[i].centre.y), shw_Num(d[i].r), cross});
    }
    enter(rows, d.startReverse);
    open_Design();
    FrmDesign& des = frm_Design();
    design_Control<QComboBox>("cmb_Type")->setCurrentIndex(0);
    des.ref_Design();
    design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(k % n);
    design_Control<QCheckBox>("chk_Cw")->setChecked(k % 2 == 1);
    set_Text(design_Control<QLineEdit>("txt_Rpm"), QString::number(600 + 100 * k));
    set_Text(design_Control<QLineEdit>("txt_Power"), QStringLiteral("1.5"));
    set_Text(design_Control<QLineEdit>("txt_Tension"), QString::number(150 + 40 * k));
    set_Text(design_Control<QLineEdit>("txt_Mass"), k % 2 ? QStringLiteral("0.08") : QString());
    const CliRun r = run_Cli({"drive", save_Layout("drive.kelmo"), "--json"});
    ASSERT_NE(r.code, 2) << k << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.rawOut).object();
    const QJsonArray pulleys = o["pulleys"].toArray();
    ASSERT_EQ(pulleys.size(), n) << k;
    const auto one = [](double v) { return QString::number(v, 'f', 1); };
    for (int i = 0; i < n; ++i) {
      const QJsonObject p = pulleys[i].toObject();
      EXPECT_EQ(design_Control<QTableWidget>("grd_Load")->item(i, 2)->text(),
                one(p["rpm"].toDouble()))
          << k;
      EXPECT_EQ(design_Control<QTableWidget>("grd_Load")->item(i, 3)->text(),
                p["direction"] == "cw" ? QStringLiteral("時計回り") : QStringLiteral("反時計回り"))
          << k;
      EXPECT_EQ(design_Control<QTableWidget>("grd_Load")->item(i, 5)->text(),
                one(p["hubLoad"].toObject()["magnitude"].toDouble()))
          << k;
      EXPECT_EQ(design_Control<QTableWidget>("grd_Span")->item(i, 1)->text(),
                one(o["segments"].toArray()[i].toObject()["tension"].toDouble()))
          << k;
    }
    QStringList told;
    const QString head = QStringLiteral("kelmo-belt: 注意: ");
    for (const QString& line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
      if (line.startsWith(head) && (line.contains(QStringLiteral("滑ります")) ||
                                    line.contains(QStringLiteral("張力が負")))) {
        told << line.mid(head.size());
      }
    }
    const QStringList shown = design_Control<QLabel>("lbl_Drive_Warn")
                                  ->text()
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(told, shown) << k;
    EXPECT_EQ(r.code, shown.isEmpty() ? 0 : 1) << k;
    warned += shown.isEmpty() ? 0 : 1;
    ++compared;
  }
  EXPECT_EQ(compared, 20);
  EXPECT_GT(warned, 3);  // slips and slack spans were compared too
  EXPECT_LT(warned, 18);
}

TEST_F(Agreement, TheSizingPanelAndTheSizeCommandGiveTheSameFigures) {
  std::mt19937_64 rng(38);
  const char* profiles[] = {"SPZ", "HTD 5M", "polyamide", "B", "GT2"};
  int compared = 0;
  for (int k = 0; k < 15; ++k) {
    const int n = 2 + k % 5;
    const Drive d = random_Drive(rng, n);
    std::vector<MemRow> rows;
    for (int i = 0; i < n; ++i)
      rows.push_back({shw_Num(d[i].centre.x), shw_Num(d[i].centre.y), shw_Num(d[i].r), 0});
    enter(rows, d.startReverse);
    open_Design();
    FrmDesign& des = frm_Design();
    design_Control<QComboBox>("cmb_Type")->setCurrentIndex(0);
    des.ref_Design();
    design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
    set_Text(design_Control<QLineEdit>("txt_Rpm"), QString::number(700 + 150 * k));
    set_Text(design_Control<QLineEdit>("txt_Power"), QStringLiteral("0.4"));
    set_Text(design_Control<QLineEdit>("txt_Tension"), QStringLiteral("100"));
    auto* profile = des.findChild<QComboBox*>("cmb_Profile");
    ASSERT_NE(profile, nullptr);
    profile->setCurrentIndex(profile->findData(QString::fromLatin1(profiles[k % 5])));
    set_Text(des.findChild<QLineEdit*>("txt_Ks"), k % 2 ? QStringLiteral("1.4") : QString());
    des.ref_Design();
    const CliRun r = run_Cli({"size", save_Layout("size.kelmo"), "--json"});
    auto* sized = des.findChild<QTableWidget*>("grd_Sized");
    auto* install = des.findChild<QTableWidget*>("grd_Install");
    if (r.code != 0) {
      // Refused alike: the panel shows no figures.
      EXPECT_EQ(sized->rowCount(), 0) << k << r.err.toStdString();
      continue;
    }
    const QJsonObject o = QJsonDocument::fromJson(r.rawOut).object();
    EXPECT_EQ(o["profile"].toString(), QString::fromLatin1(profiles[k % 5]));
    const QJsonArray pulleys = o["pulleys"].toArray();
    ASSERT_EQ(sized->rowCount(), n) << k;
    ASSERT_EQ(pulleys.size(), n) << k;
    const auto fixed = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    for (int i = 0; i < n; ++i) {
      const QJsonObject p = pulleys[i].toObject();
      EXPECT_EQ(sized->item(i, 1)->text(), fixed(p["pitchDiameter"].toDouble(), 2)) << k;
      EXPECT_EQ(sized->item(i, 2)->text(), fixed(p["outsideDiameter"].toDouble(), 2)) << k;
      EXPECT_EQ(sized->item(i, 3)->text(), fixed(p["shaftLoadRest"].toDouble(), 1)) << k;
      EXPECT_EQ(sized->item(i, 4)->text(), fixed(p["shaftLoadRunning"].toDouble(), 1)) << k;
      const QJsonObject s = o["installation"].toObject()["spans"].toArray()[i].toObject();
      EXPECT_EQ(install->item(i, 1)->text(), fixed(s["frequencyNew"].toDouble(), 1)) << k;
      EXPECT_EQ(install->item(i, 2)->text(), fixed(s["frequencyRunIn"].toDouble(), 1)) << k;
    }
    const auto* caption = des.findChild<Label*>("lbl_Sizing");
    const QString head = caption->text();
    EXPECT_TRUE(head.contains(fixed(o["designPower"].toDouble(), 3))) << head.toStdString();
    if (o.contains("beltsNeeded")) {
      EXPECT_TRUE(head.contains(QStringLiteral("必要本数 %1 本").arg(o["beltsNeeded"].toInt())));
    } else {
      EXPECT_TRUE(head.contains(QStringLiteral("幅 %1 mm").arg(fixed(o["width"].toDouble(), 1))));
    }
    ++compared;
  }
  EXPECT_GT(compared, 8);
}

// A flat pulley on the belt's back below the section's least there (SPZ:
// 1.5 × 63 = 94.5 mm; the idler's outside diameter 40 - 2 × 2 = 36 mm): the
// same words in the panel and from kelmo-belt, in English under another locale.
TEST_F(Agreement, ABackPulleyBelowTheLeastIsToldAlike) {
  // The idler above the top span, the two spans about it crossed: the belt's back on it.
  enter({{"0", "0", "40", 0}, {"400", "0", "40", 1}, {"200", "55", "20", 1}});
  open_Design();
  FrmDesign& des = frm_Design();
  design_Control<QComboBox>("cmb_Type")->setCurrentIndex(0);
  des.ref_Design();
  design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Rpm"), QStringLiteral("1450"));
  set_Text(design_Control<QLineEdit>("txt_Power"), QStringLiteral("0.5"));
  set_Text(design_Control<QLineEdit>("txt_Tension"), QStringLiteral("100"));
  auto* profile = des.findChild<QComboBox*>("cmb_Profile");
  ASSERT_NE(profile, nullptr);
  profile->setCurrentIndex(profile->findData(QStringLiteral("SPZ")));
  des.ref_Design();
  const QString file = save_Layout("back.kelmo");
  const CliRun r = run_Cli({"size", file, "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QString message;
  for (const QJsonValue& v : QJsonDocument::fromJson(r.rawOut).object()["warnings"].toArray()) {
    const QJsonObject w = v.toObject();
    if (w["kind"].toString() != "belowMinBack") continue;
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(w["pulley"].toInt(), 3);
    EXPECT_DOUBLE_EQ(w["value"].toDouble(), 36);
    EXPECT_DOUBLE_EQ(w["limit"].toDouble(), 94.5);
    message = w["message"].toString();
  }
  EXPECT_EQ(
      message,
      QStringLiteral(
          "プーリ3 の外径 36.0 mm は、背面の平プーリの最小 94.5 mm より小さくなっています。"));
  EXPECT_TRUE(r.err.contains(message)) << r.err.toStdString();
  EXPECT_TRUE(des.findChild<Label*>("lbl_Sizing_Warn")->text().contains(message));
  const CliRun en = run_Cli({"size", file}, QByteArray(), QStringLiteral("C"));
  EXPECT_TRUE(en.err.contains(
      "outside diameter 36.0 mm is below the least 94.5 mm of a flat pulley on the belt's back"))
      << en.err.toStdString();
}

TEST_F(Agreement, PairWritesALayoutThatSizeReads) {
  const QString out = dir.file("pair.kelmo");
  const CliRun pair = run_Cli({"pair", "--ratio", "2.5", "--center", "250", "--profile", "HTD 5M",
                               "--json", "--write", out});
  ASSERT_EQ(pair.code, 0) << pair.err.toStdString();
  const QJsonArray list = QJsonDocument::fromJson(pair.rawOut).object()["candidates"].toArray();
  ASSERT_FALSE(list.isEmpty());
  const QJsonObject best = list[0].toObject();
  EXPECT_LE(std::abs(best["ratioError"].toDouble()), 0.03);
  const CliRun report = run_Cli({"report", out, "--json"});
  ASSERT_EQ(report.code, 0) << report.err.toStdString();
  EXPECT_NEAR(QJsonDocument::fromJson(report.rawOut).object()["length"].toDouble(),
              best["beltLength"].toDouble(), 1e-6);
  const CliRun size =
      run_Cli({"size", out, "--driver", "1", "--rpm", "1450", "--power", "1", "--json"});
  ASSERT_EQ(size.code, 0) << size.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(size.rawOut).object();
  EXPECT_EQ(o["profile"].toString(), QStringLiteral("HTD 5M"));
  EXPECT_TRUE(o.contains("width"));
  // Usage faults: no profile, a duty unknown, pair without its centre.
  EXPECT_EQ(
      run_Cli({"size", out, "--profile", "", "--driver", "1", "--rpm", "1", "--power", "1"}).code,
      2);
  EXPECT_EQ(
      run_Cli({"size", out, "--duty", "huge", "--driver", "1", "--rpm", "1", "--power", "1"}).code,
      2);
  EXPECT_EQ(run_Cli({"pair", "--ratio", "2", "--profile", "GT2"}).code, 2);
  EXPECT_EQ(run_Cli({"pair", "--ratio", "2", "--center", "100", "--profile", "nothing"}).code, 2);
}

// The datasheet the design window writes is the one kelmo-belt sheet writes
// from the saved layout: the same HTML bytes, the same text in the PDF.
TEST_F(Agreement, TheDatasheetIsTheDesignWindows) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  enter({{"0", "0", "30"}, {"250", "40", "20"}, {"120", "160", "15", 1}, {"60", "70", "10", 1}});
  open_Design();
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1450");
  set_Text(design_Control<QLineEdit>("txt_Power"), "0.75");
  set_Text(design_Control<QLineEdit>("txt_Tension"), "300");
  set_Text(design_Control<QLineEdit>("txt_Target"), "1000");
  const QString layout = save_Layout("sheet.kelmo");
  const auto text = [&](const QString& pdf) {
    QProcess p;
    p.start(pdftotext, {"-layout", pdf, "-"});
    p.waitForFinished(60000);
    // The words in order: the spacing follows each program's font metrics.
    return QString::fromUtf8(p.readAllStandardOutput())
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)
        .join(QLatin1Char(' '));
  };
  // The window's sheet and kelmo-belt's of `layout`; the PDF's words.
  const auto both = [&](const QString& layout, const char* suffix) {
    files.answer = dir.file(QStringLiteral("gui.%1").arg(suffix));
    frm_Design().cmd_Sheet_Click();
    EXPECT_TRUE(rec.shown.empty()) << suffix;
    const QString cli = dir.file(QStringLiteral("cli.%1").arg(suffix));
    const CliRun r = run_Cli({"sheet", layout, cli});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    if (QLatin1String(suffix) == QLatin1String("html")) {
      // The pictures' SVGs are drawn by two programs (their fonts' outlines
      // may differ in the last digits): the text around them agrees.
      const QRegularExpression picture(QStringLiteral("data:image/svg\\+xml;base64,[^\"]*"));
      const QString a = QString::fromUtf8(read(cli)), b = QString::fromUtf8(read(files.answer));
      EXPECT_TRUE(picture.match(a).hasMatch());
      EXPECT_EQ(QString(a).remove(picture).toStdString(), QString(b).remove(picture).toStdString());
      return a;
    }
    const QString shown = text(files.answer);
    EXPECT_EQ(text(cli).toStdString(), shown.toStdString());
    return shown;
  };
  const QString sizingHead = QStringLiteral("ベルトの選定（代表値）");
  for (const char* suffix : {"html", "pdf"}) {
    const QString shown = both(layout, suffix);
    // No profile chosen: no sizing.
    EXPECT_FALSE(shown.contains(sizingHead)) << suffix;
    if (QLatin1String(suffix) == QLatin1String("pdf")) {
      // The window's figures are on the sheet.
      EXPECT_TRUE(shown.contains(design_Control<QLabel>("lbl_Total")->text()))
          << shown.toStdString();
      auto* grid = design_Control<QTableWidget>("grd_Pul");
      auto* load = design_Control<QTableWidget>("grd_Load");
      for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(shown.contains(grid->item(k, 1)->text())) << k;
        EXPECT_TRUE(shown.contains(load->item(k, 2)->text())) << k;
        EXPECT_TRUE(shown.contains(load->item(k, 5)->text())) << k;
      }
    }
  }
  // Options over the file's drive settings, and a layout with no belt refused.
  const CliRun faster = run_Cli({"sheet", layout, dir.file("fast.pdf"), "--rpm", "2900"});
  ASSERT_EQ(faster.code, 0) << faster.err.toStdString();
  EXPECT_TRUE(text(dir.file("fast.pdf")).contains("2900.0"));
  EXPECT_EQ(run_Cli({"sheet", "-", dir.file("none.pdf")}, "0,0,10\n15,0,10\n").code, 1);

  // A sized drive: the sizing tab's figures on both sheets, alike. The drive
  // at twice its size: SPZ on a 40 mm sheave carries nothing at the tables'
  // ratings, and such a drive is refused, not sized.
  enter({{"0", "0", "60"}, {"500", "80", "40"}, {"240", "320", "30", 1}, {"120", "140", "20", 1}});
  frm_Design().ref_Design();
  for (const char* profile : {"SPZ", "polyamide"}) {
    auto* choice = design_Control<QComboBox>("cmb_Profile");
    choice->setCurrentIndex(choice->findData(QString::fromLatin1(profile)));
    set_Text(design_Control<QLineEdit>("txt_Ks"), QStringLiteral("1.4"));
    frm_Design().ref_Design();
    const QString sized = save_Layout("sized.kelmo");
    auto* grid = design_Control<QTableWidget>("grd_Sized");
    auto* install = design_Control<QTableWidget>("grd_Install");
    ASSERT_EQ(grid->rowCount(), 4) << profile;
    for (const char* suffix : {"html", "pdf"}) {
      const QString shown = both(sized, suffix);
      EXPECT_TRUE(shown.contains(sizingHead)) << suffix;
      EXPECT_TRUE(shown.contains(QString::fromLatin1(profile))) << suffix;
      if (QLatin1String(suffix) != QLatin1String("pdf")) continue;
      // The caption's figures (the page wraps its lines elsewhere than the label).
      const QString caption = design_Control<QLabel>("lbl_Sizing")->text();
      int figures = 0;
      for (const auto& m : QRegularExpression(QStringLiteral("\\d+\\.\\d+")).globalMatch(caption)) {
        EXPECT_TRUE(shown.contains(m.captured())) << m.captured().toStdString();
        ++figures;
      }
      EXPECT_GE(figures, 6) << caption.toStdString();
      for (int k = 0; k < 4; ++k) {
        for (int c = 1; c < 5; ++c) EXPECT_TRUE(shown.contains(grid->item(k, c)->text())) << k;
        for (int c = 1; c < 3; ++c) EXPECT_TRUE(shown.contains(install->item(k, c)->text())) << k;
      }
    }
  }
  // The size options over the file's sizing settings; one that cannot be read refused.
  const CliRun byOption = run_Cli({"sheet", save_Layout("big.kelmo"), dir.file("sized.html"),
                                   "--profile", "SPZ", "--belts", "3"});
  ASSERT_EQ(byOption.code, 0) << byOption.err.toStdString();
  const QString html = QString::fromUtf8(read(dir.file("sized.html")));
  EXPECT_TRUE(html.contains(sizingHead));
  EXPECT_TRUE(html.contains(QStringLiteral("SPZ")));
  const std::vector<QStringList> refused = {{"--profile", "SPZ", "--service-factor", "x"},
                                            {"--profile", "SPZ", "--duty", "huge"},
                                            {"--profile", "nothing"},
                                            {"--belts", "2"}};  // no profile
  for (const QStringList& options : refused) {
    const CliRun r = run_Cli(QStringList{"sheet", layout, dir.file("bad.pdf")} + options);
    EXPECT_EQ(r.code, 2) << options.join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("bad.pdf")));
  }
}

// The tensioner in the design window, beside the pivot fit, and kelmo-belt's
// on the same rows: the same arm angle and tension.
TEST_F(Agreement, TheTensionerIsTheDesignWindows) {
  enter({{"0", "0", "40"}, {"300", "0", "40"}, {"150", "160", "40"}});
  click(mnu().cmd_Cal);
  ASSERT_TRUE(rec.shown.empty());
  const QString layout = save_Layout("three.kelmo");
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(2);
  QTest::keyClicks(design_Control<QLineEdit>("txt_PivotX"), "260");
  QTest::keyClicks(design_Control<QLineEdit>("txt_PivotY"), "220");
  set_Text(design_Control<QLineEdit>("txt_Target"), "970");
  set_Text(design_Control<QLineEdit>("txt_Torque"), "20");
  set_Text(design_Control<QLineEdit>("txt_Free"), "-30");
  set_Text(design_Control<QLineEdit>("txt_Rate"), "0.1");
  set_Text(design_Control<QLineEdit>("txt_Tolerance"), "0.5");
  set_Text(design_Control<QLineEdit>("txt_Stretch"), "1");
  click(design_Control<QPushButton>("cmd_Tension"));
  const QString text = design_Control<QLabel>("lbl_Spring_Result")->text();
  const CliRun r = run_Cli({"tensioner", layout, "--pulley", "3", "--pivot", "260,220", "--torque",
                            "20", "--free", "-30", "--rate", "0.1", "--length", "970",
                            "--tolerance", "0.5", "--stretch", "1", "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(r.rawOut).object();
  const QJsonObject longest = o["range"].toObject()["longest"].toObject();
  for (const QString& figure :
       {QStringLiteral("腕の角度 %1°").arg(o["armAngle"].toDouble(), 0, 'f', 2),
        QStringLiteral("張力 %1 N").arg(o["tension"].toDouble(), 0, 'f', 1),
        QStringLiteral("軸荷重 %1 N").arg(o["hubLoad"].toDouble(), 0, 'f', 1),
        QStringLiteral("%1°・%2 N")
            .arg(longest["armAngle"].toDouble(), 0, 'f', 2)
            .arg(longest["tension"].toDouble(), 0, 'f', 1),
        QStringLiteral("腕の動く範囲 %1°").arg(o["travel"].toDouble(), 0, 'f', 2)}) {
    EXPECT_TRUE(text.contains(figure)) << figure.toStdString() << "\n" << text.toStdString();
  }
  // The tension typed in as the drive's installation tension.
  click(design_Control<QPushButton>("cmd_Use_Tension"));
  EXPECT_NEAR(val_Num(design_Control<QLineEdit>("txt_Tension")->text().toStdString()),
              o["tension"].toDouble(), 1e-3);
  // The driver is no tensioner: refused in the window as by kelmo-belt.
  // (a drive panel left as it opened names no driver, as a file without drive settings)
  design_Control<QComboBox>("cmb_Driver")->setCurrentIndex(0);
  set_Text(design_Control<QLineEdit>("txt_Rpm"), "1500");
  design_Control<QComboBox>("cmb_Move")->setCurrentIndex(0);
  click(design_Control<QPushButton>("cmd_Tension"));
  EXPECT_TRUE(
      design_Control<QLabel>("lbl_Spring_Result")->text().contains(QStringLiteral("駆動プーリ")))
      << design_Control<QLabel>("lbl_Spring_Result")->text().toStdString();
}

// The datasheet's picture is drawn into the PDF as lines and text, not
// embedded as an image: no image in the file, and the belt's colours on
// the page where the picture stands.
TEST(Datasheet, ThePictureIsDrawnAsVectors) {
  const QString pdfimages = QStandardPaths::findExecutable("pdfimages");
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  if (pdfimages.isEmpty() || pdftoppm.isEmpty()) {
    GTEST_SKIP() << "pdfimages and pdftoppm (poppler-utils) are not installed";
  }
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheet.pdf");
  const CliRun r = run_Cli({"sheet", "-", pdf}, "0,0,40\n250,40,25\n120,160,15,1\n");
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  QProcess list;
  list.start(pdfimages, {"-list", pdf});
  ASSERT_TRUE(list.waitForFinished(60000));
  // The heading and its rule, and no image below it.
  EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput()).trimmed().count('\n'), 1);
  QProcess page;
  page.start(pdftoppm,
             {"-r", "50", "-png", "-f", "1", "-l", "1", "-singlefile", pdf, dir.filePath("page")});
  ASSERT_TRUE(page.waitForFinished(60000));
  const QImage image(dir.filePath("page.png"));
  ASSERT_FALSE(image.isNull());
  int coloured = 0;  // the belt's (red, orange) pixels; the tables are black on white
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      coloured += c.red() - c.blue() > 80 ? 1 : 0;
    }
  }
  EXPECT_GT(coloured, 50);
}
