// kelmo-belt and the windows give the same answers for the same rows.
#include <QFile>
#include <random>

#include "app/design_entry.h"
#include "files/layout_file.h"
#include "geometry/number_text.h"
#include "run_cli.h"
#include "support/random_drive.h"
#include "support/ui_fixture.h"
#include "ui/frm_DXFOUT/frm_DXFOUT.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/shared/input_rows.h"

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
      rows.push_back({shw_Num(d.X[i]), shw_Num(d.Y[i]), shw_Num(d.R[i]), k % 3 == 0 ? 1 : 0});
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
  des.cmb_Move->setCurrentIndex(3);
  set_Text(des.txt_Dir, "90");
  set_Text(des.txt_Target, "960");
  des.cmd_Solve_Click();
  ASSERT_TRUE(des.cmd_Apply->isEnabled()) << des.lbl_Fit->text().toStdString();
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
      rows.push_back({shw_Num(d.X[i]), shw_Num(d.Y[i]), shw_Num(d.R[i]), cross});
    }
    enter(rows, d.startReverse);
    open_Design();
    FrmDesign& des = frm_Design();
    des.cmb_Type->setCurrentIndex(k % 3 == 0 ? 7 : 0);  // GT2 or a flat belt
    des.ref_Design();
    const QStringList shown = des.lbl_Check->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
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
