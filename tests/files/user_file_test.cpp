// A user's file read without waiting and within bounds, whatever its path
// names, and its bad lines told in one message.
#include "files/user_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "files/stock_file.h"
#include "support/file_fixture.h"

using namespace kelmo;

TEST(UserFile, OnlyAnOrdinaryFileIsReadAndNeverPastItsBound) {
  ProgramDir d;
  write_All(d.file("small"), "abc\n");
  write_All(d.file("big"), QByteArray(5000, 'x'));
  QDir(d.dir.path()).mkdir("folder");
  ASSERT_EQ(mkfifo(d.file("pipe").toLocal8Bit(), 0600), 0);
  const struct {
    QString path;
    UserFile::Problem problem;
    QByteArray bytes;
    bool cut;
  } cases[] = {
      {d.file("small"), UserFile::Problem::None, "abc\n", false},
      {d.file("big"), UserFile::Problem::None, QByteArray(1000, 'x'), true},
      {d.file("missing"), UserFile::Problem::Missing, {}, false},
      {d.file("folder"), UserFile::Problem::NotAFile, {}, false},
      {d.file("pipe"), UserFile::Problem::NotAFile, {}, false},  // no writer: never waits
      {"/dev/zero", UserFile::Problem::NotAFile, {}, false},     // endless
  };
  for (const auto& c : cases) {
    const UserFile f = red_User_File(c.path, 1000);
    EXPECT_EQ(f.problem, c.problem) << c.path.toStdString();
    EXPECT_EQ(f.bytes, c.bytes) << c.path.toStdString();
    EXPECT_EQ(f.cut, c.cut) << c.path.toStdString();
  }
}

TEST(UserFile, BadLinesAreNamedFirstAndThenCounted) {
  const struct {
    int count;
    QString named;
    qsizetype rest;
  } cases[] = {{0, "", 0}, {1, "1", 0}, {5, "1、2、3、4、5", 0}, {100000, "1、2、3、4、5", 99995}};
  for (const auto& c : cases) {
    BadLines bad;
    for (int i = 1; i <= c.count; ++i) bad.add(i);
    EXPECT_EQ(bad.empty(), c.count == 0);
    EXPECT_EQ(bad.named(), c.named);
    EXPECT_EQ(bad.rest(), c.rest);
  }
}

// A belts file of a million lines is read to its bound, told so, and its
// good lines before the bound still count.
TEST(UserFile, ABeltsFileBeyondItsBoundIsCutAndTold) {
  ProgramDir d;
  QByteArray csv = "GT2,1234\n";
  while (csv.size() <= kBeltsFileMax) csv += "GT2;145;bad\n";
  write_All(d.file("belts.csv"), csv);
  QStringList problems;
  const auto all = stock_Belts(d.file("belts.csv"), &problems);
  ASSERT_EQ(problems.size(), 2) << problems.join('\n').toStdString();
  EXPECT_TRUE(problems[0].contains(QStringLiteral("2、3、4、5、6 行目と、ほかの")));
  EXPECT_TRUE(problems[1].contains(QString::number(kBeltsFileMax)));
  const kelmo::StockSeries* gt2 = kelmo::find_Series(all, "GT2");
  ASSERT_NE(gt2, nullptr);
  EXPECT_NE(std::find(gt2->sizes.begin(), gt2->sizes.end(), 1234.0), gt2->sizes.end());
}
