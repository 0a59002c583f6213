#include "files/text_file.h"

#include <gtest/gtest.h>

#include "support/file_fixture.h"

TEST(TextFile, ReadsEveryKindOfLineEndAndKeepsBlanks) {
  ProgramDir d;
  const struct {
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"", {}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"  x y  \r\n", {"  x y  "}},
      {"a\r\r\nb", {"a", "", "b"}},
      {"\x82\x50\x82\x51\r\n", {"１２"}},
  };
  const QString path = d.file("t.txt");
  for (const auto& c : cases) {
    write_All(path, c.bytes);
    const auto lines = red_Lines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, c.lines) << c.bytes.toHex().constData();
  }
  EXPECT_FALSE(red_Lines(d.file("missing.txt")));
}

TEST(TextFile, WritesCodePage932WithCrLfAndNoBom) {
  ProgramDir d;
  const QString path = d.file("w.txt");
  ASSERT_EQ(wrt_Lines(path, {"[DXFファイルの名前]", "", "１"}), WriteError::None);
  EXPECT_EQ(
      read_All(path).toHex(' '),
      QByteArray(
          "5b 44 58 46 83 74 83 40 83 43 83 8b 82 cc 96 bc 91 4f 5d 0d 0a 0d 0a 82 50 0d 0a"));
}

TEST(TextFile, RefusesTextsTheCodePageCannotHoldAndKeepsTheOldFile) {
  ProgramDir d;
  const QString path = d.file("w.txt");
  write_All(path, "old\r\n");
  int bad = -1;
  for (const QString& text :
       {QString::fromUtf8("é"), QString::fromUtf8("😀"), QString::fromUtf8("〜")}) {
    EXPECT_EQ(wrt_Lines(path, {"ok", text}, &bad), WriteError::Unencodable);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(read_All(path), "old\r\n");
  }
}
