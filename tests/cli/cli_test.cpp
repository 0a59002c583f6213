// kelmo-belt's exit codes, outputs and messages on good and bad input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <random>
#include <thread>
#include <tuple>

#include "files/layout_file.h"
#include "geometry/number_text.h"
#include "run_cli.h"
#include "support/file_fixture.h"
#include "support/random_drive.h"

using namespace kelmo;

namespace {

Layout two(const QString& x2 = "100", int cross = 0) {
  Layout l;
  l.count = "2";
  l.rows = {{"0", "0", "10", cross}, {x2, "0", "20", cross}};
  return l;
}

class Cli : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString file(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QString put(const QString& name, const Layout& l) {
    const QString f = file(name);
    EXPECT_EQ(wrt_Layout(f, l), WriteError::None);
    return f;
  }
  QString put(const QString& name, const QByteArray& bytes) {
    const QString f = file(name);
    EXPECT_EQ(wrt_Bytes(f, bytes), WriteError::None);
    return f;
  }
};

}  // namespace

TEST_F(Cli, ExitCodesOutputsAndMessages) {
  const QString ok = put("two.kelmo", two());
  Layout gt2 = two();
  gt2.design.beltType = "GT2";
  const QString toothed = put("gt2.kelmo", gt2);
  const QString touching = put("touch.kelmo", two("30"));
  Layout grey = two();
  grey.rows[1].cross = 2;
  const QString greyFile = put("grey.kelmo", grey);
  Layout more = two();
  more.count = "5";
  const QString tooMany = put("count.kelmo", more);
  const QString notJson = put("bad.kelmo", QByteArray("{\"format\": "));
  const struct {
    const char* name;
    QStringList args;
    QByteArray input;
    int code;
    QString out;  // in standard output
    QString err;  // in standard error
  } cases[] = {
      {"help", {"--help"}, {}, 0, "report FILE [--json]", ""},
      {"version", {"--version"}, {}, 0, "kelmo-belt " KELMO_VERSION "\n", ""},
      {"no command", {}, {}, 2, "", QStringLiteral("コマンドを指定してください")},
      {"unknown command", {"bogus"}, {}, 2, "", QStringLiteral("知らないコマンドです: bogus")},
      {"unknown option", {"report", ok, "--bogus"}, {}, 2, "", "bogus"},
      {"option of another command",
       {"report", ok, "--pulley", "1"},
       {},
       2,
       "",
       QStringLiteral("--pulley は report では使えません。")},
      {"missing file", {"report", file("none.kelmo")}, {}, 2, "", QStringLiteral("を読めません。")},
      {"no layout", {"report", notJson}, {}, 2, "", QStringLiteral("JSON として読めません（")},
      {"report", {"report", ok}, {}, 0, QStringLiteral("ベルトの長さ\t 295.248615452249\n"), ""},
      {"report spans",
       {"report", ok},
       {},
       0,
       QStringLiteral("1→2\tオープン\t99.498743710662\n"),
       ""},
      {"report json", {"report", ok, "--json"}, {}, 0, "\"lengthText\": \" 295.248615452249\"", ""},
      {"report teeth",
       {"report", toothed},
       {},
       0,
       QStringLiteral("ベルトの歯数\t147.624307726124\t（整数ではありません）"),
       ""},
      {"report pitch", {"report", ok, "--pitch", "abc"}, {}, 2, "", "--pitch"},
      {"report stdin csv", {"report", "-"}, "0,0,10\n100,0,20\n", 0, " 295.248615452249", ""},
      {"touching",
       {"report", touching},
       {},
       1,
       "",
       QStringLiteral("円２ と 円１ は接触しています。")},
      {"grey",
       {"report", greyFile},
       {},
       0,
       QStringLiteral("ベルトの長さ"),
       QStringLiteral(
           "ベルト計算の条件に該当しません｡\nkelmo-belt: ベルト計算の条件に該当しません｡")},
      {"count",
       {"report", tooMany},
       {},
       1,
       "",
       QStringLiteral("プーリの数が座標入力の行の数を超えています")},
      {"solve",
       {"solve", ok, "--pulley", "2", "--direction", "0", "--length", "394.91469351781365"},
       {},
       0,
       QStringLiteral("新しい中心\t150\t0\n"),
       ""},
      {"solve no pulley",
       {"solve", ok, "--direction", "0", "--length", "300"},
       {},
       2,
       "",
       "--pulley"},
      {"solve pulley 1",
       {"solve", ok, "--pulley", "1", "--direction", "180", "--length", "394.91469351781365"},
       {},
       0,
       QStringLiteral("新しい中心\t-50\t"),
       ""},
      {"solve about the pulley's own centre",
       {"solve", ok, "--pulley", "2", "--pivot", "100,0", "--length", "300"},
       {},
       2,
       "",
       QStringLiteral("支点が動かすプーリの中心と同じです。")},
      {"solve about a point level with it",
       {"solve", ok, "--pulley", "2", "--pivot", "150,0", "--length", "300"},
       {},
       0,
       QStringLiteral("回転角"),
       ""},
      {"solve pulley of no number",
       {"solve", ok, "--pulley", "x", "--direction", "0", "--length", "300"},
       {},
       2,
       "",
       QStringLiteral("--pulley N で動かすプーリを指定してください。")},
      {"solve pulley 3",
       {"solve", ok, "--pulley", "3", "--direction", "0", "--length", "300"},
       {},
       2,
       "",
       QStringLiteral("--pulley は 1 から 2 までにしてください。")},
      {"solve both targets",
       {"solve", ok, "--pulley", "2", "--direction", "0", "--length", "3", "--teeth", "4"},
       {},
       2,
       "",
       QStringLiteral("どちらか一つ")},
      {"solve teeth beyond a layout file's",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "1000001"},
       {},
       2,
       "",
       QStringLiteral("--teeth には 1 から 1000000 までの整数を指定してください。")},
      // The edges of --teeth: 1 and 1000000 are counts (1 out of reach here),
      // 0, below 0 and a fraction are not.
      {"solve teeth 0",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "0"},
       {},
       2,
       "",
       QStringLiteral("--teeth には 1 から 1000000 までの整数を指定してください。")},
      {"solve teeth -5",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "-5"},
       {},
       2,
       "",
       QStringLiteral("--teeth には 1 から 1000000 までの整数を指定してください。")},
      {"solve teeth 1.5",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "1.5"},
       {},
       2,
       "",
       QStringLiteral("--teeth には 1 から 1000000 までの整数を指定してください。")},
      {"solve teeth 1",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "1"},
       {},
       1,
       "",
       QStringLiteral("届きません。届く長さは")},
      {"solve teeth 1000000",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "1000000"},
       {},
       0,
       QStringLiteral("ベルトの長さ\t 2000000\n"),
       ""},
      {"drive both senses",
       {"drive", ok, "--driver", "1", "--rpm", "1500", "--cw", "--ccw"},
       {},
       2,
       "",
       QStringLiteral("--cw と --ccw は一緒に使えません。")},
      {"solve teeth no pitch",
       {"solve", ok, "--pulley", "2", "--direction", "0", "--teeth", "150"},
       {},
       2,
       "",
       QStringLiteral("ピッチが要ります")},
      {"solve teeth",
       {"solve", toothed, "--pulley", "2", "--direction", "0", "--teeth", "150"},
       {},
       0,
       QStringLiteral("移動量\t2.387379449"),
       ""},
      {"solve out of reach",
       {"solve", ok, "--pulley", "2", "--direction", "0", "--length", "100"},
       {},
       1,
       "",
       QStringLiteral("届きません。届く長さは")},
      {"solve direction",
       {"solve", ok, "--pulley", "2", "--direction", "east", "--length", "300"},
       {},
       2,
       "",
       "--direction"},
      {"dxf to stdout", {"dxf", ok, "-"}, {}, 0, "CIRCLE\r\n  8\r\n0\r\n", ""},
      {"belt dxf touching",
       {"dxf", touching, file("t.dxf"), "--belt"},
       {},
       1,
       "",
       QStringLiteral("接触しています")},
      {"random 1", {"random", "1"}, {}, 2, "", QStringLiteral("2 から 10 まで")},
      {"random seed", {"random", "4", "--seed", "x"}, {}, 2, "", "--seed"},
      {"unwritable",
       {"dxf", ok, file("no/such/out.dxf")},
       {},
       2,
       "",
       QStringLiteral("を書き込めませんでした")},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(c.args, c.input);
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.out)) << c.name << "\n" << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
    if (c.code != 0) {
      EXPECT_TRUE(r.out.isEmpty()) << c.name;
    }
  }
  EXPECT_FALSE(QFile::exists(file("t.dxf")));
  EXPECT_FALSE(QFile::exists(file("no/such/out.dxf")));
}

// report's table is the same in every locale, the span kinds (open,
// crossed, fitting no case) included; only the messages follow the locale.
TEST_F(Cli, TheReportsTableReadsTheSameInEveryLocale) {
  Layout l;
  l.count = "4";
  l.rows = {
      {"0", "0", "10", 0}, {"100", "0", "10", 1}, {"100", "100", "10", 1}, {"0", "100", "10", 2}};
  const QString f = put("kinds.kelmo", l);
  const CliRun ja = run_Cli({"report", f});
  const CliRun en = run_Cli({"report", f}, {}, QStringLiteral("C"));
  EXPECT_EQ(ja.code, 0) << ja.err.toStdString();
  for (const char* kind : {"1→2\tオープン\t", "2→3\tクロス\t", "4→1\t該当なし\t"}) {
    EXPECT_TRUE(ja.out.contains(QString::fromUtf8(kind))) << kind << "\n" << ja.out.toStdString();
  }
  EXPECT_EQ(en.rawOut, ja.rawOut);
  EXPECT_NE(en.err, ja.err);
}

// After "--" every argument is a file, one beginning with a dash too; an
// option whose value is missing at the end is told, not read past.
TEST_F(Cli, TheArgumentsAreReadAsWritten) {
  put("-two.kelmo", two());
  put("two.kelmo", two());
  const struct {
    const char* name;
    QStringList args;
    int code;
    const char* err;
  } cases[] = {
      {"a file like an option after --", {"report", "--", "-two.kelmo"}, 0, ""},
      {"the same without --", {"report", "-two.kelmo"}, 2, "Unknown options"},
      {"a value missing at the end", {"report", "two.kelmo", "--pitch"}, 2, "--pitch"},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(c.args, {}, QStringLiteral("C"), {}, dir.path());
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << c.name << ": " << r.err.toStdString();
  }
}

// --min-idler-wrap from 0 to 360; each command's count of files; a
// command's help without the program's own lines.
TEST_F(Cli, LayoutOptionsAndCountsAtTheirEdges) {
  const QString f = put("edges.kelmo", two());
  const char* wrap = "--min-idler-wrap takes a number from 0 to 360.";
  expect_Told({
      {"no least wrap", {"report", f, "--min-idler-wrap", "0"}, 0, ""},
      {"a whole turn", {"report", f, "--min-idler-wrap", "360"}, 0, ""},
      {"below 0", {"report", f, "--min-idler-wrap", "-1"}, 2, wrap},
      {"past a turn", {"report", f, "--min-idler-wrap", "361"}, 2, wrap},
      {"no number", {"report", f, "--min-idler-wrap", "x"}, 2, wrap},
      {"dxf without its output", {"dxf", f}, 2, "dxf takes another number of arguments"},
  });
  const CliRun help = run_Cli({"report", "--help"}, {}, QStringLiteral("C"));
  EXPECT_EQ(help.code, 0);
  EXPECT_FALSE(help.out.contains("Belt lengths, wrap angles")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("\nkelmo-belt report FILE [--json]")) << help.out.toStdString();
}

TEST_F(Cli, SolveWritesALayoutThatReportsTheTarget) {
  Layout l = two();
  l.design.beltType = "GT2";
  const QString in = put("in.kelmo", l), out = file("out.kelmo");
  const CliRun solve = run_Cli(
      {"solve", in, "--pulley", "2", "--direction", "30", "--teeth", "160", "--write", out});
  ASSERT_EQ(solve.code, 0) << solve.err.toStdString();
  const LayoutRead back = red_Layout(out);
  ASSERT_TRUE(back.layout) << back.problem.toStdString();
  EXPECT_EQ(back.layout->design.teeth, 160);
  EXPECT_TRUE(back.layout->design.byTeeth);
  EXPECT_EQ(back.layout->design.direction, "30");
  EXPECT_EQ(back.layout->rows[0].x, "0");  // the other pulley stays
  const CliRun report = run_Cli({"report", out});
  EXPECT_TRUE(report.out.startsWith(QStringLiteral("ベルトの長さ\t 320\nベルトの歯数\t160\n")))
      << report.out.toStdString();
}

TEST_F(Cli, RandomLayoutsAreClearRepeatableAndOtherwiseNew) {
  for (int n : {2, 6, 10}) {
    const CliRun a = run_Cli({"random", QString::number(n), "--seed", "77"});
    ASSERT_EQ(a.code, 0) << a.err.toStdString();
    const CliRun b = run_Cli({"random", QString::number(n), "--seed", "77"});
    EXPECT_EQ(a.out, b.out);
    const LayoutRead l = read_Layout(a.rawOut);
    ASSERT_TRUE(l.layout) << l.problem.toStdString();
    EXPECT_EQ(static_cast<int>(l.layout->rows.size()), n);
    // Clear: the report takes it.
    EXPECT_EQ(run_Cli({"report", "-"}, a.rawOut).code, 0);
  }
  EXPECT_NE(run_Cli({"random", "5"}).out, run_Cli({"random", "5"}).out);
}

TEST_F(Cli, PicturesAndTheBeltPathGoToFiles) {
  const QString in = put("in.kelmo", two());
  ASSERT_EQ(run_Cli({"svg", in, file("belt.svg"), "--white"}).code, 0);
  QSvgRenderer svg(file("belt.svg"));
  EXPECT_TRUE(svg.isValid());
  ASSERT_EQ(run_Cli({"dxf", in, file("belt.dxf"), "--belt"}).code, 0);
  QFile dxf(file("belt.dxf"));
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  const QByteArray bytes = dxf.readAll();
  EXPECT_EQ(bytes.count("\r\nARC\r\n"), 2);
  EXPECT_TRUE(bytes.contains("PULLEYS"));
  // A file that stands is replaced whole, never left half written.
  const CliRun again = run_Cli({"dxf", in, file("belt.dxf")});
  ASSERT_EQ(again.code, 0);
  dxf.seek(0);
  QFile now(file("belt.dxf"));
  ASSERT_TRUE(now.open(QIODevice::ReadOnly));
  EXPECT_TRUE(now.readAll().endsWith("EOF\r\n"));
}

// Output that does not reach its reader is no success: a full disk
// (/dev/full) and a closed standard output give a message and status 2, for
// every command that writes to standard output. A closed one is named as
// such, not by the reason of a write to whatever took its place.
TEST_F(Cli, AnOutputThatCannotBeWrittenIsAFailure) {
  const QString ok = put("two.kelmo", two());
  const QString lines = put("lines.jsonl", "{\"args\": [\"report\", \"" + ok.toUtf8() + "\"]}\n");
  const QList<QStringList> commands = {
      {"batch", lines},
      {"report", ok},
      {"report", ok, "--json"},
      {"dxf", ok, "-"},
      {"dxf", ok, "-", "--belt"},
      {"svg", ok, "-"},
      {"random", "3", "--seed", "1"},
      {"solve", ok, "--pulley", "2", "--direction", "0", "--length", "300", "--write", "-"}};
  for (const QStringList& args : commands) {
    for (const char* how : {"full", "closed"}) {
      QProcess p;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.remove("LC_ALL");
      env.insert("LANG", "ja_JP.UTF-8");
      p.setProcessEnvironment(env);
      if (std::string(how) == "full") {
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
        p.start(QStringLiteral(KELMO_BELT), args);
      } else {
        QStringList sh = {"-c", "exec >&-; exec \"$0\" \"$@\"", QStringLiteral(KELMO_BELT)};
        p.start(QStringLiteral("/bin/sh"), sh + args);
      }
      ASSERT_TRUE(p.waitForFinished(30000));
      const QString err = QString::fromUtf8(p.readAllStandardError());
      EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString() << " " << how;
      EXPECT_TRUE(err.contains(QStringLiteral("標準出力に書き込めませんでした")))
          << args.join(' ').toStdString() << " " << how << ": " << err.toStdString();
      EXPECT_EQ(err.contains(QStringLiteral("（標準出力が閉じています）")),
                std::string(how) == "closed")
          << args.join(' ').toStdString() << " " << how << ": " << err.toStdString();
      // The message is the last line, whole, and nothing follows it.
      EXPECT_TRUE(err.endsWith(QStringLiteral("）。\n")))
          << args.join(' ').toStdString() << " " << how << ": " << err.toStdString();
    }
  }
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("LC_ALL");
  env.remove("LC_MESSAGES");
  env.insert("LANG", "C");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("/bin/sh"),
          {"-c", "exec >&-; exec \"$0\" \"$@\"", QStringLiteral(KELMO_BELT), "report", ok});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError())
                  .contains("Could not write to standard output (standard output is closed)."));
}

// Past a file-size limit a write fails and is told (status 2), and the
// file keeps its old content, whether it is replaced or written in place
// (another hard link to it); a kill at the cut of a write in place is put
// right, and told, by the next run that reads the file.
TEST_F(Cli, AFileSizeLimitOrAKillLeavesTheOldContent) {
  const QString ok = put("two.kelmo", two());
  const QByteArray old = "old\r\n";
  for (const bool linked : {false, true}) {
    const QString out = put(linked ? "linked.dxf" : "plain.dxf", old);
    if (linked) {
      ASSERT_EQ(::link(out.toLocal8Bit(), file("second name").toLocal8Bit()), 0);
    }
    QProcess p;
    // Blocks of 512 bytes: far less than the drawing.
    p.start(QStringLiteral("/bin/sh"), {"-c", "ulimit -f 2; exec \"$0\" \"$@\"",
                                        QStringLiteral(KELMO_BELT), "dxf", ok, out, "--belt"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << linked;
    EXPECT_EQ(p.exitCode(), 2) << linked << err.toStdString();
    EXPECT_TRUE(err.contains(out)) << err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old) << linked;
  }

  const QString kept = put("kept.kelmo", two());
  ASSERT_EQ(::link(kept.toLocal8Bit(), file("kept link").toLocal8Bit()), 0);
  QFile before(kept);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray layout = before.readAll();
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KELMO_TEST_KILL_AFTER_TRUNCATE", "1");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KELMO_BELT),
          {"solve", kept, "--pulley", "2", "--direction", "0", "--length", "400", "--write", kept});
  ASSERT_TRUE(p.waitForFinished(30000));
  ASSERT_EQ(p.exitStatus(), QProcess::CrashExit);
  EXPECT_EQ(QFileInfo(kept).size(), 0);
  const CliRun next = run_Cli({"report", file("kept link")});
  EXPECT_EQ(next.code, 0) << next.err.toStdString();
  EXPECT_TRUE(next.err.contains(QStringLiteral("書き込む前の内容に戻しました")))
      << next.err.toStdString();
  QFile after(kept);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), layout);
}

// Input is taken strictly: what the calculation would read otherwise than
// it stands is named, and --strict refuses it.
TEST_F(Cli, InputIsTakenStrictly) {
  Layout odd = two();
  odd.rows[1].x = "100mm";
  odd.rows[0].r = "10 mm";
  const QString oddFile = put("odd.kelmo", odd);
  Layout grey = two();
  grey.rows[1].cross = 2;
  const QString greyFile = put("grey2.kelmo", grey);
  Layout one = two();
  one.count = "1";
  const QString oneFile = put("one.kelmo", one);
  const QString typo = put("typo.csv", QByteArray("O,0,50\n100,0,20\n30,40,5\n"));
  const QString utf16 = put("u16.csv", QByteArray("\xFF\xFE"
                                                  "0\0,\0"
                                                  "0\0,\0"
                                                  "9\0\n\0",
                                                  14));
  QDir(dir.path()).mkdir("folder");
  const struct {
    const char* name;
    QStringList args;
    int code;
    QString out, err;
  } cases[] = {
      {"a value that is no number",
       {"report", oddFile},
       0,
       QStringLiteral("ベルトの長さ"),
       QStringLiteral("プーリ2 の X「100mm」は数値ではありません（計算では 100 と読みます）。")},
      {"--strict refuses it",
       {"report", oddFile, "--strict"},
       2,
       "",
       QStringLiteral("プーリ1 の 半径「10 mm」")},
      {"cross 2",
       {"report", greyFile, "--strict"},
       2,
       "",
       QStringLiteral("プーリ2 の cross が 2 です。")},
      {"a count of one",
       {"report", oneFile},
       1,
       "",
       oneFile + QStringLiteral(": プーリが1個ではベルトになりません")},
      {"a tooth count beyond the numbers",
       {"report", oddFile, "--pitch", "4.9e-324"},
       2,
       "",
       QStringLiteral("歯数が数値の範囲を超えます")},
      {"a typo in the first CSV row",
       {"report", typo},
       2,
       "",
       QStringLiteral("CSV の 1 行目の X, Y, 半径に数値でないものがあります。")},
      {"UTF-16", {"report", utf16}, 2, "", QStringLiteral("UTF-16 のファイルです")},
      {"a missing file",
       {"report", file("none.kelmo")},
       2,
       "",
       QString::fromLocal8Bit(strerror(ENOENT))},
      {"a folder", {"report", file("folder")}, 2, "", QString::fromLocal8Bit(strerror(EISDIR))},
      {"a device", {"report", "/dev/zero"}, 2, "", QStringLiteral("通常のファイルではありません")},
      {"--help-all", {"--help-all"}, 0, "report FILE", ""},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.out)) << c.name << "\n" << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
  }
}

// solve for pipes: --write - gives only the layout, --json only JSON.
TEST_F(Cli, SolveForPipes) {
  const QString ok = put("two.kelmo", two());
  const QStringList solve = {"solve",       ok,  "--pulley", "2",
                             "--direction", "0", "--length", "394.91469351781365"};
  const CliRun layout = run_Cli(solve + QStringList{"--write", "-"});
  ASSERT_EQ(layout.code, 0) << layout.err.toStdString();
  const LayoutRead back = read_Layout(layout.rawOut);
  ASSERT_TRUE(back.layout) << layout.out.toStdString();
  EXPECT_EQ(back.layout->rows[1].x, "150");
  const CliRun json = run_Cli(solve + QStringList{"--json"});
  ASSERT_EQ(json.code, 0) << json.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(json.rawOut).object();
  EXPECT_EQ(o.value("x").toDouble(), 150);
  EXPECT_NEAR(o.value("displacement").toDouble(), 50, 1e-9);
  EXPECT_TRUE(o.value("range").toObject().value("hi").isNull());  // no limit
}

// A picture needs no display, whatever the environment names.
TEST_F(Cli, APictureNeedsNoDisplay) {
  const QString ok = put("two.kelmo", two());
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("DISPLAY");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KELMO_BELT), {"svg", ok, file("p.svg")});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  EXPECT_TRUE(QFile::exists(file("p.svg")));
}

// A batch gives each line what the separate call gives: status, standard
// output and standard error, in the order of the lines.
TEST_F(Cli, ABatchLineIsTheSeparateCall) {
  std::mt19937_64 rng(29);
  QByteArray lines;
  std::vector<QStringList> calls;
  for (int k = 0; k < 24; ++k) {
    const Drive d = random_Drive(rng, 2 + k % 5);
    Layout l;
    l.count = QString::number(d.count());
    for (int i = 0; i < d.count(); ++i) {
      l.rows.push_back({QString::fromStdString(shw_Num(d[i].centre.x)),
                        QString::fromStdString(shw_Num(d[i].centre.y)),
                        QString::fromStdString(shw_Num(d[i].r)), k % 4 == 3 ? 1 : 0});
    }
    if (k % 6 == 5) l.rows[0].x = QStringLiteral("-5");  // some touch
    const QString f = put(QStringLiteral("b%1.kelmo").arg(k), l);
    const QStringList variants[] = {
        {"report", f},
        {"report", f, "--json", "--pitch", "2"},
        {"dxf", f, "-"},
        {"solve", f, "--pulley", "2", "--direction", "45", "--length", "900", "--json"}};
    calls.push_back(variants[k % 4]);
    QJsonArray args;
    for (const QString& a : calls.back()) args.append(a);
    lines += QJsonDocument(QJsonObject{{"args", args}}).toJson(QJsonDocument::Compact) + '\n';
  }
  calls.push_back({"random", "4", "--seed", "9"});
  lines += "{\"args\": [\"random\", \"4\", \"--seed\", \"9\"]}\n";
  const CliRun batch = run_Cli({"batch", "-"}, lines);
  ASSERT_EQ(batch.code, 1) << batch.err.toStdString();  // some layouts touch
  const QList<QByteArray> results = batch.rawOut.trimmed().split('\n');
  ASSERT_EQ(results.size(), static_cast<qsizetype>(calls.size()));
  for (size_t i = 0; i < calls.size(); ++i) {
    const QJsonObject r = QJsonDocument::fromJson(results[static_cast<qsizetype>(i)]).object();
    const CliRun alone = run_Cli(calls[i]);
    EXPECT_EQ(r.value("line").toInt(), static_cast<int>(i) + 1);
    EXPECT_EQ(r.value("status").toInt(), alone.code) << calls[i].join(' ').toStdString();
    EXPECT_EQ(r.value("stdout").toString(), alone.out) << calls[i].join(' ').toStdString();
    EXPECT_EQ(r.value("stderr").toString(), alone.err) << calls[i].join(' ').toStdString();
  }
}

// A batch line naming a named pipe (no writer will come), a device or a
// folder is refused for that line; the lines around it are answered.
TEST_F(Cli, ABatchLineNamingNoOrdinaryFileIsRefusedAndTheBatchGoesOn) {
  const QString ok = put("two.kelmo", two("97"));
  const QString fifo = file("pipe");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit(), 0600), 0);
  QDir(dir.path()).mkdir("folder");
  const QList<QStringList> lines = {{"report", fifo},
                                    {"report", ok},
                                    {"report", "/dev/zero"},
                                    {"report", file("folder")},
                                    {"stock", ok, "--profile", "GT2", "--belts", fifo},
                                    {"report", ok, "--json"}};
  QByteArray input;
  for (const QStringList& l : lines) {
    input += QJsonDocument(QJsonObject{{"args", QJsonArray::fromStringList(l)}})
                 .toJson(QJsonDocument::Compact) +
             '\n';
  }
  const CliRun batch = run_Cli({"batch", "-"}, input);
  ASSERT_EQ(batch.code, 1) << batch.err.toStdString();  // some lines failed
  const QList<QByteArray> results = batch.rawOut.trimmed().split('\n');
  ASSERT_EQ(results.size(), lines.size());
  const int status[] = {2, 0, 2, 2, 2, 0};  // a --belts that is no file is refused too
  for (qsizetype i = 0; i < results.size(); ++i) {
    const QJsonObject r = QJsonDocument::fromJson(results[i]).object();
    EXPECT_EQ(r.value("status").toInt(), status[i]) << lines[i].join(' ').toStdString();
    if (i == 1 || i == 5) continue;
    EXPECT_TRUE(
        r.value("stderr").toString().contains(QStringLiteral("通常のファイルではありません")) ||
        r.value("stderr").toString().contains(QStringLiteral("通常のファイルではないため")))
        << r.value("stderr").toString().toStdString();
  }
}

// Messages and the help follow the locale: Japanese where LC_ALL,
// LC_MESSAGES or LANG (the first set) names Japanese, English otherwise; the
// results on standard output stay as they are.
TEST_F(Cli, MessagesFollowTheLocale) {
  const QString touching = put("touch.kelmo", two("30"));
  QJsonObject layout = QJsonDocument::fromJson(layout_Json(two())).object();
  QJsonObject design = layout.value("design").toObject();
  design.insert("sizing", QJsonObject{{"span", 5}});
  layout.insert("design", design);
  const QString sizing = put("sizing.kelmo", QJsonDocument(layout).toJson());
  const struct {
    const char* name;
    QStringList args;
    QString locale, out, err;
  } cases[] = {
      {"a fault, English", {"report", touching}, "C", "", "Pulleys 2 and 1 touch."},
      {"a fault, Japanese",
       {"report", touching},
       "ja_JP.UTF-8",
       "",
       QStringLiteral("円２ と 円１ は接触しています。")},
      {"the parser, English", {"--bogus"}, "en_US.UTF-8", "", "(--help shows the usage)"},
      {"the parser, Japanese",
       {"--bogus"},
       "ja_JP.UTF-8",
       "",
       QStringLiteral("（--help で使い方を表示します）")},
      {"the help, English", {"--help"}, "C", "Commands:", ""},
      {"the help, Japanese", {"--help"}, "ja_JP.UTF-8", QStringLiteral("コマンド:"), ""},
      {"the table stays",
       {"report", put("two.kelmo", two())},
       "C",
       QStringLiteral("ベルトの長さ\t"),
       ""},
      {"a field's name, English", {"report", sizing}, "C", "", "sizing field \"span\" "},
      {"a write's reason, English",
       {"dxf", touching, file("none/out.dxf")},
       "C",
       "",
       "written. Reason: " + QString::fromLocal8Bit(strerror(ENOENT))},
      {"a write's reason, Japanese",
       {"dxf", touching, file("none/out.dxf")},
       "ja_JP.UTF-8",
       "",
       QStringLiteral("確認してください。理由: ")},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(c.args, {}, c.locale);
    EXPECT_TRUE(r.out.contains(c.out)) << c.name << "\n" << r.out.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
  }
  // LC_ALL comes first.
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LC_ALL", "C");
  env.insert("LANG", "ja_JP.UTF-8");
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(KELMO_BELT), {"bogus"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_TRUE(p.readAllStandardError().contains("Unknown command: bogus"));
}

// LANGUAGE, the user's languages by preference, comes before the locale as
// gettext has it: its first language of the program's decides, and it
// counts only under a locale other than C.
TEST_F(Cli, TheListOfLanguagesComesBeforeTheLocale) {
  const struct {
    const char *language, *lang;
    bool japanese;
  } cases[] = {
      {"ja", "en_US.UTF-8", true},
      {"fr:ja_JP:en", "en_US.UTF-8", true},
      {"en_GB:ja", "ja_JP.UTF-8", false},
      {"de:fr", "ja_JP.UTF-8", true},  // none of the program's: the locale
      {"ja", "C", false},              // the C locale: no list counts
      {"ja", "", false},               // no locale is the C locale
      {"", "ja_JP.UTF-8", true},
  };
  for (const auto& c : cases) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) env.remove(name);
    if (*c.lang) env.insert("LANG", c.lang);
    env.insert("LANGUAGE", c.language);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELMO_BELT), {"bogus"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(err.contains(QStringLiteral("Unknown command")), !c.japanese)
        << c.language << " " << c.lang << ": " << err.toStdString();
  }
}

TEST_F(Cli, TheDriveCommandAnswersRunsAndRefuses) {
  Layout big = two();
  big.rows[1].x = "300";
  big.rows[0].r = "50";
  big.rows[1].r = "100";
  const QString f = put("drive.kelmo", big);
  const QStringList base{"drive", f, "--driver", "1", "--rpm", "1500", "--power", "2"};
  const struct {
    const char* name;
    QStringList more;
    int code;
    QString err;
  } cases[] = {
      {"runs", {"--tension", "400"}, 0, ""},
      {"the small pulley slips",
       {"--tension", "300"},
       1,
       QStringLiteral("プーリ1 が滑ります。初張力を 320.1 N 以上にしてください")},
      {"a timing belt does not slip but goes slack",
       {"--tension", "100", "--kind", "timing"},
       1,
       QStringLiteral("区間 1→2 の張力が負です")},
      {"shares not 100",
       {"--tension", "400", "--share", "2:90"},
       2,
       QStringLiteral("動力の割合の合計が 90 % です。")},
      {"a share of no pulley",
       {"--tension", "400", "--share", "3:100"},
       2,
       QStringLiteral("--share は N:割合 の形")},
      {"no tension", {}, 2, QStringLiteral("初張力には 0 以上の数を指定してください。")},
      {"a bad kind",
       {"--tension", "400", "--kind", "chain"},
       2,
       QStringLiteral("--kind は flat、v、timing のどれか")},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(base + c.more);
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
  }
  // JSON with the keys a script reads; both shafts carry the same load.
  const CliRun j = run_Cli(base + QStringList{"--tension", "400", "--mass", "0.1", "--json"});
  ASSERT_EQ(j.code, 0) << j.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(j.rawOut).object();
  EXPECT_NEAR(o["beltSpeed"].toDouble(), 1500 * 2 * M_PI / 60 * 0.05, 1e-12);
  EXPECT_NEAR(o["effectivePull"].toDouble(), 2000 / o["beltSpeed"].toDouble(), 1e-9);
  EXPECT_NEAR(o["minimumTension"].toDouble(), 320.089, 1e-3);
  const QJsonArray pulleys = o["pulleys"].toArray();
  ASSERT_EQ(pulleys.size(), 2);
  EXPECT_EQ(pulleys[1].toObject()["rpm"].toDouble(), 750);
  EXPECT_EQ(pulleys[1].toObject()["direction"].toString(), "ccw");
  const auto hub = [&](int k) { return pulleys[k].toObject()["hubLoad"].toObject(); };
  EXPECT_NEAR(hub(0)["magnitude"].toDouble(), hub(1)["magnitude"].toDouble(), 1e-9);
  EXPECT_NEAR(hub(0)["x"].toDouble(), -hub(1)["x"].toDouble(), 1e-9);
  const QJsonArray segments = o["segments"].toArray();
  ASSERT_EQ(segments.size(), 2);
  EXPECT_GT(segments[0].toObject()["frequency"].toDouble(), 0);
  EXPECT_TRUE(o["warnings"].toArray().isEmpty());
  // Settings saved in the file stand in for options, and --cw turns the senses round.
  Layout saved = big;
  saved.design.drive.driver = 1;
  saved.design.drive.rpm = "1500";
  saved.design.drive.power = "2";
  saved.design.drive.tension = "400";
  const CliRun fromFile = run_Cli({"drive", put("saved.kelmo", saved), "--cw", "--json"});
  ASSERT_EQ(fromFile.code, 0) << fromFile.err.toStdString();
  const QJsonObject cw = QJsonDocument::fromJson(fromFile.rawOut).object();
  EXPECT_EQ(cw["pulleys"].toArray()[1].toObject()["direction"].toString(), "cw");
  EXPECT_EQ(cw["beltSpeed"], o["beltSpeed"]);
  // The belt DXF with the loads, alone on standard output.
  const CliRun dxf = run_Cli(base + QStringList{"--tension", "400", "--dxf", "-"});
  ASSERT_EQ(dxf.code, 0) << dxf.err.toStdString();
  EXPECT_TRUE(dxf.out.startsWith("  0\r\nSECTION")) << dxf.out.left(40).toStdString();
  EXPECT_TRUE(dxf.out.contains("LOADS"));
  EXPECT_FALSE(dxf.out.contains(QStringLiteral("ベルト速度")));
}

// The drive command's options at their edges: the last pulley drives, one
// beyond it does not; a share names a pulley once, as N:PERCENT.
TEST_F(Cli, TheDriveOptionsAtTheirEdges) {
  const QString f = put("edges.kelmo", two());
  const QStringList run{"drive", f, "--rpm", "1500", "--power", "0.1", "--tension", "100"};
  const char* driver = "--driver must be from 1 to 2.";
  const char* share = "--share takes N:PERCENT (N from 1 to 2).";
  expect_Told({
      {"the last pulley drives", run + QStringList{"--driver", "2"}, 0, ""},
      {"a pulley beyond the last", run + QStringList{"--driver", "3"}, 2, driver},
      {"pulley 0", run + QStringList{"--driver", "0"}, 2, driver},
      {"a driver of no number", run + QStringList{"--driver", "one"}, 2, driver},
      {"the last pulley's share", run + QStringList{"--driver", "1", "--share", "2:100"}, 0, ""},
      {"the first pulley's share", run + QStringList{"--driver", "2", "--share", "1:100"}, 0, ""},
      {"a share of pulley 0", run + QStringList{"--driver", "1", "--share", "0:100"}, 2, share},
      {"a share with no pulley", run + QStringList{"--driver", "1", "--share", "100"}, 2, share},
      {"a share given twice",
       run + QStringList{"--driver", "1", "--share", "2:50", "--share", "2:50"}, 2,
       "--share gives the share of pulley 2 twice. Give it once."},
  });
  // --ccw turns round a drive the file has clockwise.
  Layout saved = two();
  saved.design.drive.driver = 1;
  saved.design.drive.clockwise = true;
  const QString cw = put("cw.kelmo", saved);
  const QStringList json{"drive", cw,          "--rpm", "1500",  "--power",
                         "0.1",   "--tension", "100",   "--json"};
  const auto direction = [](const CliRun& r) {
    return QJsonDocument::fromJson(r.rawOut)["pulleys"][1]["direction"].toString();
  };
  EXPECT_EQ(direction(run_Cli(json)), "cw");
  EXPECT_EQ(direction(run_Cli(json + QStringList{"--ccw"})), "ccw");
  // A belt type with no pitch typed runs as a flat belt: the small pulley slips.
  Layout custom = two("300");
  custom.rows[0].r = "50";
  custom.rows[1].r = "100";
  custom.design.beltType = "custom";
  const CliRun slips = run_Cli({"drive", put("custom.kelmo", custom), "--driver", "1", "--rpm",
                                "1500", "--power", "2", "--tension", "300"},
                               {}, QStringLiteral("C"));
  EXPECT_EQ(slips.code, 1);
  EXPECT_TRUE(slips.err.contains("pulley 1 slips")) << slips.err.toStdString();
}

// A note is given only where an option goes unused; the pulleys' DXF takes
// a layout of no pulleys, the belt's DXF none of one pulley.
TEST_F(Cli, NotesAndCountsAtTheirEdges) {
  Layout big = two("300");
  big.rows[0].r = "50";
  big.rows[1].r = "100";
  const QStringList run{"drive", put("big.kelmo", big), "--driver", "1", "--rpm", "1500", "--power",
                        "2",     "--tension",           "400"};
  Layout one = two();
  one.count = "1";
  Layout none = two();
  none.count = "0";
  const char* groove = "Note: --groove applies to V belts only";
  const char* mu = "Note: --mu does not apply to a timing belt";
  const struct {
    const char* name;
    QStringList args;
    int code;
    const char* words;
    bool told;
  } cases[] = {
      {"a flat belt, no groove given", run, 0, groove, false},
      {"a flat belt's groove", run + QStringList{"--groove", "40"}, 0, groove, true},
      {"a V belt's groove", run + QStringList{"--kind", "v", "--groove", "40"}, 0, groove, false},
      {"a timing belt, no mu given", run + QStringList{"--kind", "timing"}, 0, mu, false},
      {"a timing belt's mu", run + QStringList{"--kind", "timing", "--mu", "0.3"}, 0, mu, true},
      {"a flat belt's mu", run + QStringList{"--mu", "0.3"}, 0, mu, false},
      {"no pulleys drawn", {"dxf", put("none.kelmo", none), "-"}, 0, "kelmo-belt", false},
      {"one pulley drawn", {"dxf", put("one.kelmo", one), "-"}, 0, "kelmo-belt", false},
      {"one pulley's belt",
       {"dxf", put("one.kelmo", one), "-", "--belt"},
       1,
       "One pulley makes no belt.",
       true},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(c.args, {}, QStringLiteral("C"));
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
    EXPECT_EQ(r.err.contains(QString::fromUtf8(c.words)), c.told)
        << c.name << ": " << r.err.toStdString();
  }
}

// stock's pulley to move: from 1, with a direction or a pivot.
TEST_F(Cli, StockPulleyOptionsAtTheirEdges) {
  const QStringList base{"stock", put("stock.kelmo", two()), "--profile", "GT2"};
  const struct {
    const char* name;
    QStringList more;
    int code;
    QString err;
  } cases[] = {
      {"pulley 1 moved", {"--pulley", "1", "--direction", "180"}, 0, ""},
      {"pulley 0",
       {"--pulley", "0", "--direction", "0"},
       2,
       QStringLiteral("--pulley N で動かすプーリを指定してください。")},
      {"a pulley of no number",
       {"--pulley", "x", "--direction", "0"},
       2,
       QStringLiteral("--pulley N で動かすプーリを指定してください。")},
      {"pulley 1 with no direction",
       {"--pulley", "1"},
       2,
       QStringLiteral("--pulley には --direction か --pivot のどちらか一つを添えてください。")},
      {"a direction with no pulley",
       {"--direction", "0"},
       2,
       QStringLiteral("--direction と --pivot には --pulley N が要ります。")},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(base + c.more);
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
  }
}

// teeth's pulley from 1 to the count, its tooth count from 1 to 1000000.
TEST_F(Cli, TeethOptionsAtTheirEdges) {
  Layout gt2 = two();
  gt2.design.beltType = "GT2";
  const QStringList base{"teeth", put("teeth.kelmo", gt2)};
  const QString pulley = QStringLiteral("--pulley は 1 から 2 までにしてください。");
  const QString teeth =
      QStringLiteral("--teeth には 1 から 1000000 までの整数を指定してください。");
  const struct {
    const char* name;
    QStringList more;
    int code;
    QString err;
  } cases[] = {
      {"the last pulley", {"--pulley", "2", "--teeth", "20"}, 0, ""},
      {"a pulley beyond it", {"--pulley", "3", "--teeth", "20"}, 2, pulley},
      {"pulley 0", {"--pulley", "0", "--teeth", "20"}, 2, pulley},
      {"a pulley of no number",
       {"--pulley", "x", "--teeth", "20"},
       2,
       QStringLiteral("--pulley N でプーリを指定してください。")},
      {"1 tooth", {"--pulley", "1", "--teeth", "1"}, 0, ""},
      // Taken: a pulley that large then meets the other one.
      {"1000000 teeth", {"--pulley", "1", "--teeth", "1000000"}, 1, ""},
      {"1000001 teeth", {"--pulley", "1", "--teeth", "1000001"}, 2, teeth},
      {"no tooth", {"--pulley", "1", "--teeth", "0"}, 2, teeth},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(base + c.more + QStringList{"--write", "-"});
    EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << c.name << "\n" << r.err.toStdString();
  }
}

TEST_F(Cli, TeethStockPivotAndCentreDistance) {
  Layout gt2 = two();
  gt2.design.beltType = "GT2";
  const QString f = put("gt2.kelmo", gt2);
  // A pulley by its tooth count: the radius reads back as itself, its teeth whole.
  const CliRun t = run_Cli({"teeth", f, "--pulley", "1", "--teeth", "20", "--write", "-"});
  ASSERT_EQ(t.code, 0) << t.err.toStdString();
  const LayoutRead back = read_Layout(t.rawOut);
  ASSERT_TRUE(back.layout);
  const double r = val_Num(back.layout->rows[0].r.toStdString());
  EXPECT_EQ(r, 20 * 2 / (2 * M_PI));
  EXPECT_EQ(back.layout->rows[1].r, "20");  // the others as they were
  EXPECT_EQ(run_Cli({"teeth", put("flat.kelmo", two()), "--pulley", "1", "--teeth", "20"}).code, 2);

  // Stock belts, the user's own added from a file; a bad line is named.
  const QString belts = put("belts.csv", QByteArray("name,size\nGT2,145\nGT2,x\n"));
  const CliRun s = run_Cli({"stock", put("fitted.kelmo", two("97")), "--profile", "GT2", "--pulley",
                            "2", "--direction", "0", "--belts", belts, "--json"});
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.err.contains(QStringLiteral("3 行目を読めません"))) << s.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(s.rawOut).object();
  const QJsonArray list = o["belts"].toArray();
  ASSERT_EQ(list.size(), 4);
  EXPECT_TRUE(o["typical"].toBool());
  bool user = false;
  for (const QJsonValue& b : list) {
    user = user || b.toObject()["teeth"].toDouble() == 145;
    EXPECT_TRUE(b.toObject()["inRange"].toBool());
  }
  EXPECT_TRUE(user) << s.out.toStdString();
  EXPECT_EQ(run_Cli({"stock", f, "--profile", "GT9"}).code, 2);

  // A tensioner arm, and the centre distance of two pulleys.
  const CliRun p =
      run_Cli({"solve", f, "--pulley", "2", "--pivot", "100,40", "--length", "300", "--json"});
  ASSERT_EQ(p.code, 0) << p.err.toStdString();
  const QJsonObject arm = QJsonDocument::fromJson(p.rawOut).object();
  EXPECT_TRUE(arm.contains("angle"));
  EXPECT_EQ(arm["lengthText"].toString(), " 300");
  EXPECT_NEAR(std::hypot(arm["x"].toDouble() - 100, arm["y"].toDouble() - 40), 40, 1e-9);
  const CliRun c = run_Cli({"solve", f, "--center", "--length", "400", "--json"});
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  const QJsonObject centre = QJsonDocument::fromJson(c.rawOut).object();
  EXPECT_NEAR(centre["centerDistance"].toDouble(), centre["x"].toDouble(), 1e-12);
  EXPECT_EQ(centre["yText"].toString(), "0");
  EXPECT_EQ(run_Cli({"solve", f, "--pulley", "2", "--pivot", "1,2", "--direction", "0", "--length",
                     "300"})
                .code,
            2);
}

TEST_F(Cli, ReportWarnsOfInterferenceAndTheSvgIsInMillimetres) {
  Layout line;
  line.count = "3";
  line.rows = {{"0", "0", "10", 0}, {"100", "0", "10", 0}, {"200", "0", "10", 0}};
  const CliRun r = run_Cli({"report", put("line.kelmo", line), "--json"});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const QJsonArray w = QJsonDocument::fromJson(r.rawOut).object()["warnings"].toArray();
  bool through = false;
  for (const QJsonValue& v : w) {
    const QJsonObject o = v.toObject();
    through = through || (o["kind"] == "spanThroughPulley" && o["pulley"].toInt() == 2 &&
                          o["segments"].toArray() == QJsonArray{3});
  }
  EXPECT_TRUE(through) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("区間 3→1 の直線がプーリ2を通るか、触れています。")));

  const CliRun svg = run_Cli({"svg", put("two.kelmo", two()), "-"});
  ASSERT_EQ(svg.code, 0) << svg.err.toStdString();
  // Pulleys (0, 0, 10) and (100, 0, 20): 130 wide, 40 high, and a margin of 2 %.
  const double m = 0.02 * 130;
  EXPECT_TRUE(svg.out.contains(
      QStringLiteral("width=\"%1mm\" height=\"%2mm\"").arg(130 + 2 * m).arg(40 + 2 * m)))
      << svg.out.left(300).toStdString();
  EXPECT_TRUE(svg.out.contains("r=\"20\"")) << "one model unit a millimetre";
  QSvgRenderer renderer(svg.rawOut);
  EXPECT_TRUE(renderer.isValid());
  EXPECT_NEAR(renderer.viewBoxF().width(), 130 + 2 * m, 1e-9);
}

// The pulley numbers are drawn in a named face, not the one the locale's
// fallback picks: the SVG is the same bytes under any locale.
TEST_F(Cli, ThePictureIsTheSameUnderEveryLocale) {
  const QString in = put("two.kelmo", two());
  const CliRun c = run_Cli({"svg", in, "-"}, QByteArray(), QStringLiteral("C"));
  const CliRun ja = run_Cli({"svg", in, "-"}, QByteArray(), QStringLiteral("ja_JP.UTF-8"));
  ASSERT_EQ(c.code, 0) << c.err.toStdString();
  ASSERT_EQ(ja.code, 0) << ja.err.toStdString();
  EXPECT_TRUE(c.rawOut.contains("<path")) << "the numbers are outlines";
  EXPECT_EQ(c.rawOut, ja.rawOut);
}

// A range end's length is the belt's there; a fit met only beyond an end of
// the adjustment range is refused with the lengths it reaches, nothing written.
TEST_F(Cli, FitsBeyondTheAdjustmentRangeAreRefused) {
  const QString tens = put("tens.csv", QByteArray("0,0,6.366197723675814,1\n200,-10,8,1\n"
                                                  "400,0,6.366197723675814,0\n"));
  const QString serp = put("serpentine.csv", QByteArray("X,Y,R,cross\n0,0,50\n200,20,30\n"
                                                        "170,150,25,1\n80,190,15,1\n"
                                                        "-20,170,30\n-90,60,20\n"));
  const QStringList arm = {"--pulley", "2", "--pivot", "230,-25"};
  const QStringList up = {"--pulley", "4", "--direction", "90"};
  struct Row {
    const char* name;
    QStringList args;
    int code;
    const char* says;  // in the messages (English)
  };
  const Row rows[] = {
      {"through the other span",
       QStringList{"solve", tens} + arm + QStringList{"--teeth", "421", "--pitch", "2"}, 1,
       "a span of the belt meets pulley 2"},
      {"past where the belt leaves the idler",
       QStringList{"solve", tens} + arm + QStringList{"--teeth", "450", "--pitch", "2"}, 1,
       "the belt leaves pulley 2"},
      {"below the range's least length",
       QStringList{"solve", serp} + up + QStringList{"--length", "950.2988"}, 1,
       "The lengths reached are 950.298846"},
      {"just above it", QStringList{"solve", serp} + up + QStringList{"--length", "950.2992"}, 0,
       ""},
      {"at the least wrap", QStringList{"solve", serp} + up + QStringList{"--length", "950.2989"},
       0, ""},
  };
  for (const Row& row : rows) {
    const QString out = file("out.kelmo");
    const CliRun r = run_Cli(row.args + QStringList{"--write", out}, {}, "C");
    EXPECT_EQ(r.code, row.code) << row.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(row.says)))
        << row.name << ": " << r.err.toStdString();
    EXPECT_EQ(QFile::exists(out), row.code == 0) << row.name;
    QFile::remove(out);
  }
  // The lengths at the ends: where the belt leaves the idler, 840 exactly,
  // and where the idler meets the other span, below 842.
  const CliRun j =
      run_Cli(QStringList{"solve", tens} + arm + QStringList{"--length", "840.5", "--json"});
  ASSERT_EQ(j.code, 0) << j.err.toStdString();
  const QJsonObject ends = QJsonDocument::fromJson(j.rawOut).object()["lengthAtRange"].toObject();
  EXPECT_NEAR(ends["hi"].toDouble(), 840, 1e-9);
  EXPECT_GT(ends["lo"].toDouble(), 840.5);
  EXPECT_LT(ends["lo"].toDouble(), 842);
  const QJsonObject range = QJsonDocument::fromJson(j.rawOut).object()["range"].toObject();
  EXPECT_EQ(range["loEnd"].toObject()["kind"].toString(), "span");
  EXPECT_EQ(range["hiEnd"].toObject()["kind"].toString(), "contact");
  // With --json the refusal is JSON too: why, and what the range reaches.
  const CliRun past =
      run_Cli(QStringList{"solve", tens} + arm + QStringList{"--length", "842", "--json"});
  EXPECT_EQ(past.code, 1);
  const QJsonObject refusal = QJsonDocument::fromJson(past.rawOut).object();
  EXPECT_EQ(refusal["refused"].toString(), "pastEnd");
  EXPECT_EQ(refusal["beyond"].toObject()["kind"].toString(), "span");
  EXPECT_NEAR(refusal["reach"].toObject()["min"].toDouble(), 840, 1e-9);
  EXPECT_LT(refusal["reach"].toObject()["max"].toDouble(), 842);
  // The same reach from the fitted layout as from the first one.
  const CliRun fitted = run_Cli(QStringList{"solve", serp} + up +
                                QStringList{"--length", "960", "--write", file("fitted.kelmo")});
  ASSERT_EQ(fitted.code, 0);
  const CliRun again =
      run_Cli(QStringList{"solve", file("fitted.kelmo")} + up + QStringList{"--length", "950.2988"},
              {}, "C");
  EXPECT_EQ(again.code, 1);
  EXPECT_TRUE(again.err.contains("The lengths reached are 950.298846")) << again.err.toStdString();
}

// Every drive result a finite number, or a refusal naming the input; the
// units stated in the JSON.
TEST_F(Cli, DriveResultsAreNumbersOrTheInputIsNamed) {
  const QString f = put("two.csv", QByteArray("0,0,30\n300,0,60\n"));
  const QStringList base{"drive", f, "--driver", "1", "--share", "2:100"};
  const struct {
    const char* name;
    QStringList more;
    int code;
    const char* err;
  } cases[] = {
      {"a speed beyond the numbers",
       {"--rpm", "1e308", "--power", "5", "--tension", "800", "--mass", "0.2"},
       2,
       "With a speed of 1E+308 rpm the results are beyond the numbers"},
      {"a speed next to nothing",
       {"--rpm", "1e-300", "--power", "5", "--tension", "800", "--mass", "0.2"},
       2,
       "With a speed of 1E-300 rpm"},
      {"a power beyond the numbers",
       {"--rpm", "1000", "--power", "1e308", "--tension", "800"},
       2,
       "With a power of 1E+308 kW"},
      {"a mass beyond the numbers",
       {"--rpm", "1000", "--power", "5", "--tension", "800", "--mass", "1e308"},
       2,
       "With a mass of 1E+308 kg/m"},
      {"faster than any belt",
       {"--rpm", "100000", "--power", "5", "--tension", "800"},
       1,
       "A belt speed of 314.159265358979 m/s is beyond what any belt stands"},
  };
  for (const auto& c : cases) {
    const CliRun r = run_Cli(base + c.more + QStringList{"--json"}, {}, "C");
    EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << c.name << ": " << r.err.toStdString();
    if (r.code == 2) {
      EXPECT_TRUE(r.out.isEmpty()) << c.name;
    }
  }
  const CliRun ok =
      run_Cli(base + QStringList{"--rpm", "1000", "--power", "5", "--tension", "2500", "--json"});
  ASSERT_EQ(ok.code, 0) << ok.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(ok.rawOut).object();
  EXPECT_EQ(o["units"].toObject()["speed"].toString(), "m/s");
  EXPECT_EQ(o["units"].toObject()["length"].toString(), "mm");
  EXPECT_EQ(o["minimumPulley"].toInt(), 1);
  const CliRun report = run_Cli({"report", f, "--json"});
  EXPECT_EQ(
      QJsonDocument::fromJson(report.rawOut).object()["units"].toObject()["length"].toString(),
      "mm");
}

// Smooth pulleys left out of the tooth rules; the wrap and tooth rules from
// the layout alone, with a pitch given on the command line.
TEST_F(Cli, SmoothPulleysAndTheRulesFromTheLayoutAlone) {
  // A 10-tooth motor pulley, a backside idler of no whole tooth count, a
  // 60-tooth pulley.
  const QString f = put("idler.csv", QByteArray("X,Y,R,cross\n0,0,3.183098861837907,1\n"
                                                "100,25,5,1\n200,0,19.098593171027442,0\n"));
  const auto kinds = [](const CliRun& r) {
    QStringList k;
    for (const QJsonValue& w : QJsonDocument::fromJson(r.rawOut).object()["warnings"].toArray()) {
      k << w.toObject()["kind"].toString();
    }
    return k;
  };
  const CliRun plain = run_Cli({"report", f, "--pitch", "2", "--json"});
  ASSERT_EQ(plain.code, 0) << plain.err.toStdString();
  EXPECT_TRUE(kinds(plain).contains("minTeeth")) << kinds(plain).join(",").toStdString();
  EXPECT_TRUE(kinds(plain).contains("teethNotWhole"));
  const CliRun smooth = run_Cli({"report", f, "--pitch", "2", "--smooth", "2", "--json"});
  ASSERT_EQ(smooth.code, 0) << smooth.err.toStdString();
  EXPECT_FALSE(kinds(smooth).contains("teethNotWhole")) << kinds(smooth).join(",").toStdString();
  const QJsonObject idler =
      QJsonDocument::fromJson(smooth.rawOut).object()["pulleys"].toArray()[1].toObject();
  EXPECT_TRUE(idler["smooth"].toBool());
  EXPECT_FALSE(idler.contains("teeth"));
  // Raised, the idlers' least wrap names the idler from the layout alone.
  const CliRun wrap =
      run_Cli({"report", f, "--pitch", "2", "--smooth", "2", "--min-idler-wrap", "90", "--json"});
  EXPECT_TRUE(kinds(wrap).contains("idlerWrap")) << kinds(wrap).join(",").toStdString();
  // Written with the layout; a pulley the layout lacks refused.
  const CliRun teeth = run_Cli({"teeth", f, "--pulley", "1", "--teeth", "12", "--pitch", "2",
                                "--smooth", "2", "--write", "-"});
  ASSERT_EQ(teeth.code, 0) << teeth.err.toStdString();
  const LayoutRead back = read_Layout(teeth.rawOut);
  ASSERT_TRUE(back.layout);
  EXPECT_EQ(back.layout->design.smooth, std::vector<int>{2});
  EXPECT_EQ(run_Cli({"report", f, "--smooth", "4"}).code, 2);
  EXPECT_EQ(run_Cli({"report", f, "--smooth", "x"}).code, 2);
}

// belts.csv: one unit per profile (whole teeth for timing belts), no
// quoting, and a file named that is missing refused by name.
TEST_F(Cli, TheStockFileIsReadByItsStatedRules) {
  Layout gt2 = two("97");
  gt2.design.beltType = "GT2";
  const QString f = put("gt2.kelmo", gt2);
  const QString belts = put("belts.csv", QByteArray("name,size\nGT2,145.5\n\"GT2\",147\n"
                                                    "GT2,149\nSPZ,777.5\n"));
  const CliRun s = run_Cli({"stock", f, "--profile", "GT2", "--belts", belts, "--json"}, {}, "C");
  ASSERT_EQ(s.code, 0) << s.err.toStdString();
  EXPECT_TRUE(s.err.contains("Cannot read line 2, 3 of")) << s.err.toStdString();
  EXPECT_FALSE(s.err.contains("line 4")) << s.err.toStdString();
  EXPECT_FALSE(s.err.contains("line 5")) << s.err.toStdString();  // a V belt's datum length
  EXPECT_TRUE(s.err.contains("typical")) << s.err.toStdString();
  const CliRun none =
      run_Cli({"stock", f, "--profile", "GT2", "--belts", file("no-such-belts.csv")}, {}, "C");
  EXPECT_EQ(none.code, 2);
  EXPECT_TRUE(none.err.contains("no-such-belts.csv")) << none.err.toStdString();
}

// Options that cannot all be honoured are refused or told, never dropped.
TEST_F(Cli, OptionsThatWouldBeLostAreToldOrRefused) {
  const QString f = put("two.csv", QByteArray("0,0,30\n300,0,60\n"));
  const QStringList drive{"drive", f,         "--driver", "1",         "--rpm",
                          "1000",  "--power", "1",        "--tension", "2000"};
  expect_Told({
      {"a share given twice", drive + QStringList{"--share", "2:50", "--share", "2:50"}, 2,
       "--share gives the share of pulley 2 twice"},
      {"a groove for a flat belt", drive + QStringList{"--groove", "30"}, 0,
       "--groove applies to V belts only"},
      {"a friction coefficient for a timing belt",
       drive + QStringList{"--kind", "timing", "--mu", "0.5"}, 0,
       "--mu does not apply to a timing belt"},
      {"JSON and the layout both on standard output",
       {"solve", f, "--pulley", "2", "--direction", "0", "--length", "900", "--write", "-",
        "--json"},
       2,
       "--json and --write - cannot go together"},
  });
}

// teeth: a pitch given on the command line is written with the layout; a
// count that makes pulleys touch is refused and writes nothing.
TEST_F(Cli, TeethWritesItsPitchAndRefusesPulleysThatTouch) {
  const QString f = put("two.csv", QByteArray("0,0,30\n300,0,60\n"));
  const CliRun t =
      run_Cli({"teeth", f, "--pulley", "1", "--teeth", "40", "--pitch", "2", "--write", "-"});
  ASSERT_EQ(t.code, 0) << t.err.toStdString();
  const LayoutRead back = read_Layout(t.rawOut);
  ASSERT_TRUE(back.layout);
  EXPECT_EQ(back.layout->design.beltType, "custom");
  EXPECT_EQ(back.layout->design.pitch, "2");
  const QString out = file("touch.kelmo");
  const CliRun touch =
      run_Cli({"teeth", f, "--pulley", "1", "--teeth", "800", "--pitch", "2", "--write", out});
  EXPECT_EQ(touch.code, 1) << touch.err.toStdString();
  EXPECT_FALSE(QFile::exists(out));
}

TEST_F(Cli, ALayoutFileThatIsNotJsonIsRefusedAsSuch) {
  const CliRun r = run_Cli({"report", put("bad.kelmo", QByteArray("hello"))}, {}, "C");
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains("bad.kelmo: It is named as a layout file (.kelmo) but is not JSON"))
      << r.err.toStdString();
}

TEST_F(Cli, TheHelpStatesTheUnitsInTheReadersLanguage) {
  const CliRun ja = run_Cli({"--help"});
  EXPECT_EQ(ja.code, 0);
  EXPECT_TRUE(ja.out.contains(QStringLiteral("単位: 座標、半径、長さ、ピッチは mm")))
      << ja.out.toStdString();
  EXPECT_FALSE(ja.out.contains("Displays help")) << ja.out.toStdString();
  const CliRun en = run_Cli({"--help"}, {}, "C");
  EXPECT_TRUE(en.out.contains("Units: coordinates, radii, lengths and pitches in mm"));
}

// Every page of the datasheet's PDF is headed with the sheet's title and
// numbered n / N at its foot.
TEST_F(Cli, EveryPageOfTheSheetIsHeadedAndNumbered) {
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  Layout l;
  l.count = "6";
  l.rows = {{"0", "0", "50", 0},    {"200", "20", "30", 0},  {"170", "150", "25", 1},
            {"80", "190", "15", 1}, {"-20", "170", "30", 0}, {"-90", "60", "20", 0}};
  l.design.drive.driver = 1;
  l.design.drive.rpm = "1450";
  l.design.drive.power = "1.5";
  l.design.drive.tension = "400";
  l.design.sizing.profile = "SPA";
  const QString pdf = file("six.pdf");
  const CliRun r = run_Cli({"sheet", put("six.kelmo", l), pdf});
  ASSERT_EQ(r.code, 0) << r.err.toStdString();
  const auto page = [&](int k) {
    QProcess p;
    p.start(pdftotext, {"-f", QString::number(k), "-l", QString::number(k), pdf, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  int pages = 0;
  for (int k = 1; k < 10 && !page(k).trimmed().isEmpty(); ++k) pages = k;
  ASSERT_GE(pages, 2);
  for (int k = 1; k <= pages; ++k) {
    const QString text = page(k);
    EXPECT_TRUE(text.contains(QStringLiteral("ベルト駆動のデータシート"))) << k;
    EXPECT_TRUE(text.contains(QStringLiteral("six.kelmo"))) << k;
    // (pdftotext spaces the glyphs by their places: the number without blanks.)
    EXPECT_TRUE(
        QString(text).remove(QLatin1Char(' ')).contains(QStringLiteral("%1/%2").arg(k).arg(pages)))
        << text.toStdString();
  }
}

// The datasheet in the reader's language, one throughout: Japanese under a
// Japanese locale, English under another, `lang` saying which.
TEST_F(Cli, TheSheetIsInTheReadersLanguage) {
  Layout l;
  l.count = "3";
  l.rows = {{"0", "0", "60", 0}, {"200", "0", "20", 0}, {"100", "40", "10", 1}};
  l.design.drive.driver = 1;
  l.design.drive.rpm = "1450";
  l.design.drive.power = "1.5";
  l.design.drive.tension = "400";
  l.design.sizing.profile = "SPA";
  const QString in = put("three.kelmo", l);
  const QRegularExpression japanese(QStringLiteral("[\\x{3001}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));
  for (const char* locale : {"ja_JP.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    const QString html = file(QStringLiteral("%1.html").arg(QLatin1String(locale).left(2)));
    const CliRun r = run_Cli({"sheet", in, html}, {}, QString::fromLatin1(locale));
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(f.readAll());
    if (QLatin1String(locale) == QLatin1String("C")) {
      EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"en\">")));
      EXPECT_TRUE(page.contains(QStringLiteral("<h1>Belt drive datasheet</h1>")));
      EXPECT_TRUE(page.contains(QStringLiteral("A wrap of less than")));
      EXPECT_FALSE(page.contains(japanese)) << japanese.match(page).captured().toStdString();
    } else {
      EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"ja\">")));
      EXPECT_TRUE(page.contains(QStringLiteral("<h1>ベルト駆動のデータシート</h1>")));
      EXPECT_TRUE(page.contains(QStringLiteral("巻き付け角が")));
      EXPECT_FALSE(page.contains(QStringLiteral("Belt drive")));
    }
  }
}

// Every output that --write and the other commands name keeps the writers'
// rule: a named pipe, a folder, a device node (where the test may make one)
// or a link to one is refused with a message naming it, status 2, and stays
// as it was; a link to an ordinary file is written through and stays a link.
TEST_F(Cli, EveryOutputRefusesWhatIsNoFileAndWritesThroughALink) {
  Layout l = two("300");
  l.rows[0].r = "50";
  l.rows[1].r = "100";
  l.design.beltType = "GT2";
  const QString in = put("in.kelmo", l);
  const QList<QStringList> commands = {
      {"solve", in, "--pulley", "2", "--direction", "0", "--teeth", "400", "--write", "OUT"},
      {"teeth", in, "--pulley", "1", "--teeth", "20", "--write", "OUT"},
      {"pair", "--ratio", "2", "--center", "200", "--profile", "GT2", "--write", "OUT"},
      {"dxf", in, "OUT"},
      {"svg", in, "OUT"},
      {"sheet", in, "OUT.pdf"},
      {"sheet", in, "OUT.html"},
      {"drive", in, "--driver", "1", "--rpm", "1500", "--power", "2", "--tension", "400", "--dxf",
       "OUT"},
  };
  const auto identity = [](const QString& path) {
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    return std::tuple(st.st_mode, st.st_ino, st.st_rdev);
  };
  int n = 0;
  for (const QStringList& command : commands) {
    for (const QString kind :
         {"pipe", "folder", "device", "link to pipe", "link to device", "link to file"}) {
      const QString suffix = command.last().contains('.') ? command.last().mid(3) : QString();
      const QString out = file(QStringLiteral("out%1").arg(++n) + suffix);
      const QString made = kind.startsWith("link") ? file(QStringLiteral("beside%1").arg(n)) : out;
      const QByteArray m = QFile::encodeName(made);
      bool ok = true;
      if (kind.endsWith("pipe")) ok = mkfifo(m.constData(), 0600) == 0;
      if (kind.endsWith("folder")) ok = QDir().mkdir(made);
      if (kind.endsWith("file")) write_All(made, "old");
      if (kind.endsWith("device")) {
        if (geteuid() != 0) continue;  // a device node needs an administrator
        ok = mknod(m.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
      }
      if (kind.startsWith("link")) ok = ok && QFile::link(made, out);
      ASSERT_TRUE(ok) << kind.toStdString();
      const auto before = identity(out), target = identity(made);
      QStringList args = command;
      args.last() = out;
      const CliRun r = run_Cli(args);
      const std::string what = command.first().toStdString() + ", " + kind.toStdString();
      EXPECT_EQ(identity(out), before) << what;
      if (kind.endsWith("file")) {
        EXPECT_EQ(r.code, 0) << what << r.err.toStdString();
        EXPECT_NE(read_All(made), "old") << what;
        continue;
      }
      EXPECT_EQ(identity(made), target) << what;
      EXPECT_EQ(r.code, 2) << what;
      EXPECT_TRUE(r.err.contains(out) &&
                  r.err.contains(QStringLiteral("通常のファイルではありません")))
          << what << r.err.toStdString();
    }
  }
}

// Whether a folder takes a new file is the system's answer for the user
// who runs, not its owner's write bit: another user saves their own file in
// an administrator's folder that is open to all to read (written where it
// stands), and a file of the administrator's there stays refused.
TEST_F(Cli, TheUserWhoRunsDecidesWhatCanBeWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "needs an administrator to run as another user";
  const uid_t nobody = 65534;
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QString folder = file("shared"), state = file("state");
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_TRUE(QDir().mkdir(state));
  ASSERT_EQ(chown(QFile::encodeName(state).constData(), nobody, nobody), 0);
  Layout l = two();
  l.design.beltType = "GT2";
  const QString in = put("in.kelmo", l);
  ASSERT_EQ(chmod(QFile::encodeName(in).constData(), 0644), 0);
  const QString own = folder + "/own.kelmo", root = folder + "/root.kelmo";
  write_All(own, "{}");
  write_All(root, "{}");
  ASSERT_EQ(chown(QFile::encodeName(own).constData(), nobody, nobody), 0);
  for (const QString& f : {own, root}) ASSERT_EQ(chmod(QFile::encodeName(f).constData(), 0644), 0);
  for (const QString& out : {own, root}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_STATE_HOME", state);
    env.insert("HOME", state);
    env.insert("LANG", "C");
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] {
      if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    });
    p.start(QStringLiteral(KELMO_BELT),
            {"teeth", in, "--pulley", "1", "--teeth", "20", "--write", out});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (out == own) {
      EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
      EXPECT_TRUE(red_Layout(own).layout.has_value());
    } else {
      EXPECT_EQ(p.exitCode(), 2) << err.toStdString();
      EXPECT_TRUE(err.contains("Reason: Permission denied")) << err.toStdString();
      EXPECT_EQ(read_All(root), "{}");
    }
  }
}

// A named pipe is read as scripts give one (<(...), mkfifo): whether its
// writer opens it before kelmo-belt or after, the layout arrives whole.
TEST_F(Cli, ANamedPipeIsReadWhateverOpensItFirst) {
  const QString fifo = file("layout.csv");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit(), 0600), 0);
  for (int i = 0; i < 5; ++i) {
    QProcess writer;
    writer.start("/bin/sh", {"-c", "printf '0,0,10\\n100,0,20\\n' > \"$0\"", fifo});
    ASSERT_TRUE(writer.waitForStarted());
    const CliRun r = run_Cli({"report", fifo});
    ASSERT_TRUE(writer.waitForFinished(60000));
    EXPECT_EQ(writer.exitCode(), 0) << i;
    EXPECT_EQ(r.code, 0) << i << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("ベルトの長さ"))) << i;
  }
}

namespace {

// Whether process `pid` waits in poll, or has ended.
bool polling_Or_Ended(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return true;
  const QByteArray state = stat.readAll();
  if (state.mid(state.lastIndexOf(')') + 2, 1) == "Z") return true;
  QFile call(QStringLiteral("/proc/%1/syscall").arg(pid));
  if (!call.open(QIODevice::ReadOnly)) return false;
  const long number = call.readAll().split(' ').value(0).toLong();
#ifdef SYS_poll
  if (number == SYS_poll) return true;
#endif
  return number == SYS_ppoll;
}

}  // namespace

// A standard input that its parent left non-blocking, with nothing in it
// yet, is waited on until its writer hangs up, not refused.
TEST_F(Cli, AStandardInputLeftNonBlockingIsWaitedOn) {
  int ends[2] = {-1, -1};
  ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
  ASSERT_EQ(fcntl(ends[0], F_SETFL, O_NONBLOCK), 0);
  const int readEnd = ends[0];
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LANG", "ja_JP.UTF-8");
  env.remove("LC_ALL");
  env.remove("LC_MESSAGES");
  p.setProcessEnvironment(env);
  p.setChildProcessModifier([readEnd] {
    if (dup2(readEnd, STDIN_FILENO) < 0) _exit(99);
  });
  p.start(QStringLiteral(KELMO_BELT), {"report", "-"});
  ASSERT_TRUE(p.waitForStarted());
  ::close(readEnd);
  // The layout comes once kelmo-belt waits for it (or has given up on it).
  while (!polling_Or_Ended(p.processId())) std::this_thread::yield();
  const QByteArray csv = "0,0,10\n100,0,20\n";
  // A reader gone is a failed write here, not this test's end.
  const auto pipeSignal = std::signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(::write(ends[1], csv.constData(), static_cast<size_t>(csv.size())), csv.size());
  std::signal(SIGPIPE, pipeSignal);
  ::close(ends[1]);
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
  EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("ベルトの長さ")))
      << err.toStdString();
}
