#include "files/text_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFileInfo>
#include <cstring>

#include "files/cp932.h"
#include "support/file_fixture.h"

using namespace kelmo;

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

TEST(CodePage932, AsciiPassesThroughUnchangedBothWays) {
  QByteArray bytes;
  QString text;
  for (int b = 0; b < 0x80; ++b) {
    bytes += static_cast<char>(b);
    text += QChar(b);
    EXPECT_EQ(cp932_Decode(QByteArray(1, static_cast<char>(b))), QString(QChar(b))) << b;
    EXPECT_EQ(cp932_Encode(QString(QChar(b))), QByteArray(1, static_cast<char>(b))) << b;
  }
  EXPECT_EQ(cp932_Decode(bytes), text);
  EXPECT_EQ(cp932_Encode(text), bytes);
  // Trail bytes in the ASCII range stay part of their character.
  EXPECT_EQ(cp932_Decode("\x83\x40\x5c\x83\x7e"), QStringLiteral("ァ\\ミ"));
  EXPECT_EQ(cp932_Encode(QStringLiteral("ァ\\ミ")), QByteArray("\x83\x40\x5c\x83\x7e"));
}

TEST(CodePage932, BytesThatAreNoCharacterBecomeReplacementsNeverNothing) {
  const QChar R = QChar::ReplacementCharacter;
  const struct {
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"\x81", QString(R)},                    // a lead byte at the end
      {"\x81\x7f", QString(R) + QChar(0x7f)},  // a lead byte before an ASCII byte
      {"\x81 ", QString(R) + " "},             //
      {"\x80", QString(R)},                    // bytes no table holds
      {"\xa0\xfd\xff", QString(3, R)},         //
      {"\x85\x40", QString(R)},                // an unassigned pair
      {"\x81\x7f\xff\xa0\x82", QString(R) + QChar(0x7f) + QString(3, R)},
      {"\xb1\x82\xa0", QStringLiteral("ｱあ")},  // half-width kana and a pair
  };
  for (const auto& c : cases) EXPECT_EQ(cp932_Decode(c.bytes), c.text) << c.bytes.toHex().data();
  EXPECT_FALSE(cp932_Encode(QString(R)));
  // What the code page only approximates is not held.
  EXPECT_FALSE(cp932_Encode(QString::fromUtf8("¥")));
}

TEST(TextFile, AStrayLeadByteAtALineEndIsKept) {
  ProgramDir d;
  const QString path = d.file("t.txt");
  write_All(path, "ab\x81\r\n\x81\r\n/x");
  const auto lines = red_Lines(path);
  ASSERT_TRUE(lines);
  const QString R(QChar::ReplacementCharacter);
  EXPECT_EQ(*lines, (QStringList{"ab" + R, R, "/x"}));
}

TEST(TextFile, ReadsAtMostTheBytesAskedAndDropsTheUnfinishedLine) {
  ProgramDir d;
  const QString path = d.file("t.txt");
  write_All(path, "one\r\ntwo\r\nthree");
  const struct {
    qint64 max;
    QStringList lines;
    bool cut;
  } cases[] = {
      {100, {"one", "two", "three"}, false},
      {15, {"one", "two", "three"}, false},
      {14, {"one", "two"}, true},
      {5, {"one"}, true},
      {2, {}, true},
  };
  for (const auto& c : cases) {
    const auto read = red_Lines(path, c.max);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lines, c.lines) << c.max;
    EXPECT_EQ(read->cut, c.cut) << c.max;
  }
}

TEST(TextFile, OnlyAnOrdinaryFileIsReplacedAndALinkToOneIsFollowed) {
  ProgramDir d;
  const QString fifo = d.file("fifo"), folder = d.file("folder"), sock = d.file("sock");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
  ASSERT_TRUE(QDir().mkdir(folder));
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr = {};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, sock.toLocal8Bit().constData(), sizeof addr.sun_path - 1);
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  QStringList targets = {fifo, folder, sock};
  if (geteuid() == 0) {  // device nodes, made here and never in /dev
    for (const char* name : {"null", "full"}) {
      const QString dev = d.file(name);
      ASSERT_EQ(
          mknod(dev.toLocal8Bit().constData(), S_IFCHR | 0666, makedev(1, name[0] == 'n' ? 3 : 7)),
          0);
      targets << dev;
    }
  }
  const int plain = targets.size();
  for (int i = 0; i < plain; ++i) {
    const QString link = d.file(QStringLiteral("link%1").arg(i));
    ASSERT_TRUE(QFile::link(targets[i], link));
    targets << link;
  }
  for (const QString& t : targets) {
    struct stat before = {};
    ASSERT_EQ(lstat(t.toLocal8Bit().constData(), &before), 0);
    EXPECT_EQ(wrt_Lines(t, {"x"}), WriteError::NotAFile) << t.toStdString();
    struct stat after = {};
    ASSERT_EQ(lstat(t.toLocal8Bit().constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode) << t.toStdString();
    EXPECT_EQ(after.st_ino, before.st_ino) << t.toStdString();
  }
  close(s);

  const QString file = d.file("real.txt"), link = d.file("to-real");
  write_All(file, "old\r\n");
  ASSERT_TRUE(QFile::link(file, link));
  ASSERT_EQ(wrt_Lines(link, {"new"}), WriteError::None);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(read_All(file), "new\r\n");
}
