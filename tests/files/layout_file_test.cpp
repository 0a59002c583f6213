#include "files/layout_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/memory_table.h"

using namespace kelmo;

namespace {

Layout sample() {
  Layout l;
  l.count = " ５";  // as typed, full-width and a blank included
  l.startReverse = 2;
  l.rows = {{" 12.50", "-0", "１０", 0}, {"1e2", "0", "20mm", 1}, {"", "abc", "3", 2}};
  l.design.beltType = "HTD 5M";
  l.design.pulley = 3;
  l.design.direction = "90";
  l.design.byTeeth = true;
  l.design.length = "300";
  l.design.teeth = 148;
  return l;
}

QByteArray with(const QByteArray& rows, const QByteArray& rest = "") {
  return R"({"format": "Kelmo layout", "version": 1, "count": "2", "startReverse": 0, "rows": )" +
         rows + rest + "}";
}

const QByteArray kTwoRows =
    R"([{"x": "0", "y": "0", "r": "10", "cross": 0}, {"x": "100", "y": "0", "r": "20", "cross": 0}])";

}  // namespace

TEST(LayoutFile, WrittenAndReadBackTextForText) {
  const Layout l = sample();
  const LayoutRead r = read_Layout(layout_Json(l));
  ASSERT_TRUE(r.layout) << r.problem.toStdString();
  EXPECT_EQ(r.layout->count, l.count);
  EXPECT_EQ(r.layout->startReverse, 2);
  ASSERT_EQ(r.layout->rows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.layout->rows[i].x, l.rows[i].x);
    EXPECT_EQ(r.layout->rows[i].y, l.rows[i].y);
    EXPECT_EQ(r.layout->rows[i].r, l.rows[i].r);
    EXPECT_EQ(r.layout->rows[i].cross, l.rows[i].cross);
  }
  EXPECT_EQ(r.layout->design.beltType, "HTD 5M");
  EXPECT_EQ(r.layout->design.pulley, 3);
  EXPECT_TRUE(r.layout->design.byTeeth);
  EXPECT_EQ(r.layout->design.teeth, 148);
  EXPECT_EQ(layout_Json(*r.layout), layout_Json(l));
  // A table's rows as a layout, and back as a table.
  MemoryTable t({{"1", "2", "3", 1}, {"4", "5", "6", 0}}, 1);
  t.count = "7";
  const LayoutTable back(layout_Of(t));
  EXPECT_EQ(back.countText(), "7");
  EXPECT_EQ(back.startReverse(), 1);
  EXPECT_EQ(back.textY(1), "5");
  EXPECT_EQ(back.cross(0), 1);
}

TEST(LayoutFile, EveryRefusalSaysWhatIsWrong) {
  const QString tooLong(kLayoutTextMax + 1, QLatin1Char('1'));
  const struct {
    const char* name;
    QByteArray bytes;
    QString problem;  // the start of the message
  } cases[] = {
      {"empty", "", QStringLiteral("ファイルが空です。")},
      {"not JSON", "{\"format\": ", QStringLiteral("JSON として読めません（")},
      {"another format", R"({"format": "other"})",
       QStringLiteral("Kelmo の配置ファイルではありません")},
      {"an array", "[1, 2]", QStringLiteral("Kelmo の配置ファイルではありません")},
      {"version 2", R"({"format": "Kelmo layout", "version": 2})",
       QStringLiteral("版 2 の配置ファイルです。この Kelmo が読めるのは版 1 です。")},
      {"no version", R"({"format": "Kelmo layout"})",
       QStringLiteral("版 （なし） の配置ファイルです。")},
      {"no count", R"({"format": "Kelmo layout", "version": 1, "startReverse": 0, "rows": []})",
       QStringLiteral("「count」がないか、文字列（\"…\"）ではありません。")},
      {"count a number", R"({"format": "Kelmo layout", "version": 1, "count": 2})",
       QStringLiteral("「count」がないか、文字列")},
      {"flag 3", with(kTwoRows).replace("\"startReverse\": 0", "\"startReverse\": 3"),
       QStringLiteral("「startReverse」がないか、0 から 2 までの整数ではありません。")},
      {"flag beyond every whole number",
       with(kTwoRows).replace("\"startReverse\": 0", "\"startReverse\": 1e300"),
       QStringLiteral("「startReverse」がないか、0 から 2 までの整数ではありません。")},
      {"no rows", with("{}"), QStringLiteral("「rows」がないか、配列（[…]）ではありません。")},
      {"one row", with(R"([{"x": "0", "y": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("行が 1 個あります。2 個から 10 個にしてください。")},
      {"eleven rows",
       with("[" + QByteArray(R"({"x": "0", "y": "0", "r": "1", "cross": 0},)").repeated(10) +
            R"({"x": "0", "y": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("行が 11 個あります。")},
      {"a row no object", with(R"([1, 2])"), QStringLiteral("1 行目の値がオブジェクト")},
      {"no y",
       with(R"([{"x": "0", "y": "0", "r": "1", "cross": 0}, {"x": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("2 行目の「y」がないか、文字列")},
      {"x a number",
       with(
           R"([{"x": 0, "y": "0", "r": "1", "cross": 0}, {"x": "0", "y": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("1 行目の「x」がないか、文字列")},
      {"cross 1.5",
       with(
           R"([{"x": "0", "y": "0", "r": "1", "cross": 1.5}, {"x": "0", "y": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("1 行目の「cross」がないか、0 から 2 までの整数ではありません。")},
      {"line break",
       with(
           R"([{"x": "0\n1", "y": "0", "r": "1", "cross": 0}, {"x": "0", "y": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("1 行目の「x」に改行などの制御文字があります。")},
      {"too long",
       with(R"([{"x": ")" + tooLong.toUtf8() +
            R"(", "y": "0", "r": "1", "cross": 0}, {"x": "0", "y": "0", "r": "1", "cross": 0}])"),
       QStringLiteral("1 行目の「x」が長すぎます（32767 文字まで）。")},
      {"design no object", with(kTwoRows, R"(, "design": 5)"),
       QStringLiteral("「design」がオブジェクト")},
      {"unknown belt", with(kTwoRows, R"(, "design": {"beltType": "GT9"})"),
       QStringLiteral("design の「beltType」\"GT9\" は知らないベルトの種類です。")},
      {"pulley 11", with(kTwoRows, R"(, "design": {"pulley": 11})"),
       QStringLiteral("design の「pulley」がないか、1 から 10 までの整数ではありません。")},
      {"huge", QByteArray(kLayoutFileMax + 1, ' '), QStringLiteral("ファイルが大きすぎます")},
  };
  for (const auto& c : cases) {
    const LayoutRead r = read_Layout(c.bytes);
    EXPECT_FALSE(r.layout) << c.name;
    EXPECT_TRUE(r.problem.startsWith(c.problem))
        << c.name << ": " << r.problem.toStdString() << " / " << c.problem.toStdString();
  }
  // Fields beyond these, and a design left out, are taken as they come.
  const LayoutRead ok = read_Layout(with(kTwoRows, R"(, "note": "from a script")"));
  ASSERT_TRUE(ok.layout) << ok.problem.toStdString();
  EXPECT_EQ(ok.layout->design.beltType, "none");
}

TEST(LayoutFile, CsvTablesAsSpreadsheetsWriteThem) {
  const struct {
    const char* name;
    QByteArray bytes;
    std::vector<LayoutRow> rows;
  } cases[] = {
      {"plain", "0,0,10\n100,0,20\n", {{"0", "0", "10", 0}, {"100", "0", "20", 0}}},
      {"header, CR LF, cross, blank line",
       "X,Y,R,cross\r\n0, 0, 10, 1\r\n\r\n100,0,20,1\r\n",
       {{"0", "0", "10", 1}, {"100", "0", "20", 1}}},
      {"semicolons and decimal commas, quotes, a BOM",
       "\xEF\xBB\xBF\"x\";\"y\";\"r\"\n\"0,5\";0;10;\n100;0;20,25;2\n",
       {{"0.5", "0", "10", 0}, {"100", "0", "20.25", 2}}},
      {"code page 932 header",
       "\x83\x76\x81\x5B\x83\x8A,Y,R\n0,0,1\n9,9,1\n",  // プーリ
       {{"0", "0", "1", 0}, {"9", "9", "1", 0}}},
      {"full-width digits", "１,２,３\n4,5,6\n", {{"１", "２", "３", 0}, {"4", "5", "6", 0}}},
  };
  for (const auto& c : cases) {
    const LayoutRead r = read_Layout(c.bytes);
    ASSERT_TRUE(r.layout) << c.name << ": " << r.problem.toStdString();
    EXPECT_EQ(r.layout->count, QString::number(c.rows.size())) << c.name;
    ASSERT_EQ(r.layout->rows.size(), c.rows.size()) << c.name;
    for (size_t i = 0; i < c.rows.size(); ++i) {
      EXPECT_EQ(r.layout->rows[i].x, c.rows[i].x) << c.name;
      EXPECT_EQ(r.layout->rows[i].r, c.rows[i].r) << c.name;
      EXPECT_EQ(r.layout->rows[i].cross, c.rows[i].cross) << c.name;
    }
  }
  const struct {
    QByteArray bytes;
    QString problem;
  } refused[] = {
      {"0,0,10\n", QStringLiteral("CSV のプーリが 1 個です。2 個以上にしてください。")},
      {"0,0\n1,1,1\n", QStringLiteral("CSV の 1 行目の値が 2 個あります。X, Y, 半径[, クロス] の 3 "
                                      "個か 4 個にしてください。")},
      {"0,0,1\n1,x,1\n",
       QStringLiteral("CSV の 2 行目の X, Y, 半径に数値でないものがあります。Y が「x」です。")},
      {"0,0,1\n5,5,1,3\n",
       QStringLiteral("CSV の 2 行目のクロスは 0、1、2 のどれかにしてください。")},
      {QByteArray("0,0,1\n").repeated(11), QStringLiteral("CSV のプーリが 10 個を超えています。")},
      // A typo in the first row makes no header of it.
      {"O,0,50\n100,0,20\n30,40,5\n",
       QStringLiteral("CSV の 1 行目の X, Y, 半径に数値でないものがあります。X が「O」です。")},
      {QByteArray("\xFF\xFE"
                  "0\0,\0"
                  "0\0,\0"
                  "1\0\n\0",
                  14),
       QStringLiteral("UTF-16 のファイルです。UTF-8 か Shift-JIS で保存してから開いてください。")},
      {QByteArray("0\0,\0"
                  "0\0,\0"
                  "1\0\n\0",
                  12),
       QStringLiteral("UTF-16 のファイルです。UTF-8 か Shift-JIS で保存してから開いてください。")},
  };
  for (const auto& c : refused) {
    const LayoutRead r = read_Layout(c.bytes);
    EXPECT_FALSE(r.layout);
    EXPECT_EQ(r.problem, c.problem) << r.problem.toStdString();
  }
}

TEST(LayoutFile, FilesByNameAreReplacedWholeAndNamedInTheirProblem) {
  QTemporaryDir dir;
  const QString path = QDir(dir.path()).filePath("drive.kelmo");
  ASSERT_EQ(wrt_Layout(path, sample()), WriteError::None);
  const LayoutRead r = red_Layout(path);
  ASSERT_TRUE(r.layout);
  EXPECT_EQ(layout_Json(*r.layout), layout_Json(sample()));
  const LayoutRead missing = red_Layout(QDir(dir.path()).filePath("none.kelmo"));
  EXPECT_FALSE(missing.layout);
  EXPECT_TRUE(missing.problem.contains("none.kelmo"));
  EXPECT_TRUE(missing.problem.endsWith(QStringLiteral("ファイルを開けません。")));
  // A folder is no file to replace: refused, and left alone.
  EXPECT_EQ(wrt_Layout(dir.path(), sample()), WriteError::NotAFile);
}

TEST(LayoutFile, TheDriveSettingsComeBackAsTypedAndOnlyWhenGiven) {
  Layout l = sample();
  // Nothing of the drive given: no drive part, the bytes files always had.
  EXPECT_FALSE(layout_Json(l).contains("\"drive\""));
  l.design.drive.driver = 2;
  l.design.drive.clockwise = true;
  l.design.drive.rpm = "1450";
  l.design.drive.power = " 0.75";
  l.design.drive.tension = "abc";  // as typed; the analysis names it
  l.design.drive.kind = "v";
  l.design.drive.groove = "38";
  l.design.drive.shares = {"", "", "60", "40"};
  const LayoutRead r = read_Layout(layout_Json(l));
  ASSERT_TRUE(r.layout) << r.problem.toStdString();
  EXPECT_EQ(r.layout->design.drive, l.design.drive);
  const struct {
    const char* name;
    QByteArray design;
    QString problem;
  } refused[] = {
      {"drive no object", R"({"drive": 1})", QStringLiteral("design の「drive」がオブジェクト")},
      {"driver 11", R"({"drive": {"driver": 11}})",
       QStringLiteral(
           "design の drive の「driver」がないか、0 から 10 までの整数ではありません。")},
      {"clockwise a text", R"({"drive": {"clockwise": "yes"}})",
       QStringLiteral("design の drive の「clockwise」が true か false ではありません。")},
      {"a share a number", R"({"drive": {"shares": [50]}})",
       QStringLiteral("design の drive の「shares」がないか、文字列")},
      {"eleven shares", R"({"drive": {"shares": ["","","","","","","","","","",""]}})",
       QStringLiteral("design の drive の「shares」が 10 個までの文字列の並び")},
      {"an unknown kind", R"({"drive": {"kind": "chain"}})",
       QStringLiteral("design の drive の「kind」は \"flat\"")},
  };
  for (const auto& c : refused) {
    const LayoutRead bad = read_Layout(with(kTwoRows, ", \"design\": " + c.design));
    EXPECT_FALSE(bad.layout) << c.name;
    EXPECT_TRUE(bad.problem.startsWith(c.problem)) << c.name << ": " << bad.problem.toStdString();
  }
}

TEST(LayoutFile, SmoothPulleysComeBackAndOnlyWhenGiven) {
  Layout l = sample();
  EXPECT_FALSE(layout_Json(l).contains("\"smooth\""));
  l.design.smooth = {2, 3};
  const QByteArray bytes = layout_Json(l);
  EXPECT_TRUE(bytes.contains("\"smooth\"")) << bytes.toStdString();
  const LayoutRead r = read_Layout(bytes);
  ASSERT_TRUE(r.layout) << r.problem.toStdString();
  EXPECT_EQ(r.layout->design.smooth, (std::vector<int>{2, 3}));
  EXPECT_EQ(layout_Json(*r.layout), bytes);
  // Read in any order, kept ascending; what no pulley is, refused by name.
  const LayoutRead any = read_Layout(with(kTwoRows, R"(, "design": {"smooth": [2, 1]})"));
  ASSERT_TRUE(any.layout) << any.problem.toStdString();
  EXPECT_EQ(any.layout->design.smooth, (std::vector<int>{1, 2}));
  for (const char* bad : {R"({"smooth": [3]})", R"({"smooth": [1, 1]})", R"({"smooth": 1})",
                          R"({"smooth": ["2"]})", R"({"smooth": [1.5]})"}) {
    const LayoutRead r2 = read_Layout(with(kTwoRows, QByteArray(", \"design\": ") + bad));
    EXPECT_FALSE(r2.layout) << bad;
    EXPECT_TRUE(r2.problem.startsWith(QStringLiteral("design の「smooth」は 1 から 2 までの")))
        << bad << ": " << r2.problem.toStdString();
  }
}

// An open belt's axis: written only when given, back as typed; the example
// files keep their bytes.
TEST(LayoutFile, TheOpenBeltsAxisComesBackAsTypedAndOnlyWhenGiven) {
  Layout l = sample();
  const QByteArray before = layout_Json(l);
  EXPECT_FALSE(before.contains("\"open\""));
  l.design.open.ends = "60,6.37,100,6.37";
  l.design.open.travel = "1,0";
  l.design.open.to = "300";
  l.design.open.step = " 50";
  const QByteArray bytes = layout_Json(l);
  EXPECT_TRUE(bytes.contains("\"open\": {")) << bytes.toStdString();
  EXPECT_FALSE(bytes.contains("\"allowance\"")) << "only what is given";
  const LayoutRead r = read_Layout(bytes);
  ASSERT_TRUE(r.layout) << r.problem.toStdString();
  EXPECT_EQ(r.layout->design.open, l.design.open);
  EXPECT_EQ(layout_Json(*r.layout), bytes);
  for (const char* name : {"drive.kelmo", "axis.kelmo"}) {
    QFile f(QStringLiteral(KELMO_TESTS_DIR "/../examples/") + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray file = f.readAll();
    const LayoutRead e = read_Layout(file);
    ASSERT_TRUE(e.layout) << name;
    EXPECT_EQ(e.layout->design.open, OpenSettings{});
    // Written again, as they were written before there was an axis.
    EXPECT_FALSE(layout_Json(*e.layout).contains("\"open\"")) << name;
  }
  const struct {
    QByteArray design;
    QString problem;
  } refused[] = {
      {R"({"open": 1})", QStringLiteral("design の「open」がオブジェクト")},
      {R"({"open": {"ends": 60}})", QStringLiteral("design の open の「ends」")},
  };
  for (const auto& c : refused) {
    const LayoutRead bad = read_Layout(with(kTwoRows, ", \"design\": " + c.design));
    EXPECT_FALSE(bad.layout) << c.design.toStdString();
    EXPECT_TRUE(bad.problem.startsWith(c.problem)) << bad.problem.toStdString();
  }
}
