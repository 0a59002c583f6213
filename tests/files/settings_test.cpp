#include "files/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "files/globals.h"
#include "support/file_fixture.h"

using namespace kelmo;

namespace {

const QByteArray H("\x5b\x44\x58\x46\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f\x5d");
const QString kReadError = QStringLiteral("設定ファイル読み込み異常\r\n");

struct IniFixture : ::testing::Test {
  ProgramDir dir;
  MessageRecorder rec;
  void SetUp() override {
    rec.install();
    fil_Ini = dir.file("Kelmo.ini");
    fil_Dxf.clear();
  }
};

}  // namespace

TEST_F(IniFixture, ReadingCases) {
  // fil_Dxf is "before" when the case starts; "before" afterwards means untouched.
  const struct {
    const char* name;
    QByteArray bytes;
    QString path;
    int messages;
  } cases[] = {
      {"written by the program", H + "\r\n/a b/k.dxf\r\n", "/a b/k.dxf", 0},
      {"blanks kept", H + "\r\n  /x/ y .dxf  \r\n", "  /x/ y .dxf  ", 0},
      {"empty path", H + "\r\n\r\n", "", 0},
      {"empty lines around", "\r\n\r\n" + H + "\r\n/p\r\n\r\n" + H + "\r\n/q\r\n\r\n", "/q", 0},
      {"two headers in a row", H + "\r\n" + H + "\r\n/p\r\n", "[DXFファイルの名前]", 1},
      {"header with a blank", " " + H + "\r\n/p\r\n", "before", 2},
      {"header lower-case dxf",
       "[dxf\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x96\xbc\x91\x4f]\r\n/p\r\n", "before", 2},
      {"full-width brackets", "\x81\x6d" + H.mid(1, 17) + "\x81\x6e\r\n", "before", 1},
      {"path without header", "/p\r\n", "before", 1},
      {"three bad lines", "a\r\nb\r\n \r\n", "before", 3},
      {"empty file", "", "before", 0},
      {"header as the last line", "x\r\n" + H, "before", 1},
      {"header last after a pair", H + "\r\n/p\r\n" + H + "\r\n", "/p", 0},
      {"lone LF", H + "\n/unix/path.dxf\n", "/unix/path.dxf", 0},
      {"lone CR", H + "\r/mac.dxf", "/mac.dxf", 0},
      {"no final line end", H + "\r\n/p", "/p", 0},
      {"invalid bytes", "\xff\xfe\x82\r\n", "before", 1},
  };
  for (const auto& c : cases) {
    write_All(fil_Ini, c.bytes);
    fil_Dxf = "before";
    rec.shown.clear();
    red_Ini();
    EXPECT_EQ(fil_Dxf, c.path) << c.name;
    ASSERT_EQ(static_cast<int>(rec.shown.size()), c.messages) << c.name;
    for (const auto& [kind, text] : rec.shown) {
      EXPECT_EQ(kind, MsgKind::Plain);
      EXPECT_EQ(text, kReadError);
    }
    EXPECT_EQ(rec.beeps, 0);
  }
}

TEST_F(IniFixture, NoFileGivesTheDefaultPathAndCreatesNothing) {
  red_Ini();
  EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
  EXPECT_TRUE(rec.shown.empty());
  EXPECT_FALSE(QFile::exists(fil_Ini));
  // A directory of that name, or a hidden file, counts as no file.
  ProgramDir other;
  fil_Ini = other.file("Kelmo.ini");
  QDir().mkdir(fil_Ini);
  red_Ini();
  EXPECT_EQ(fil_Dxf, other.file("Kelmo.dxf"));
  fil_Ini = other.file(".hidden.ini");
  write_All(fil_Ini, H + "\r\n/p\r\n");
  red_Ini();
  EXPECT_EQ(fil_Dxf, other.file("Kelmo.dxf"));
}

TEST_F(IniFixture, WritesTheTwoLinesByteForByteAndReadsThemBack) {
  fil_Dxf = QStringLiteral(" /home/設計/belt 1.dxf ");
  ASSERT_TRUE(wrt_Ini());
  const QByteArray bytes = read_All(fil_Ini);
  EXPECT_TRUE(bytes.startsWith(H + "\r\n"));
  EXPECT_TRUE(bytes.endsWith(".dxf \r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 2);
  fil_Dxf.clear();
  red_Ini();
  EXPECT_EQ(fil_Dxf, QStringLiteral(" /home/設計/belt 1.dxf "));

  fil_Dxf.clear();
  ASSERT_TRUE(wrt_Ini());
  EXPECT_EQ(read_All(fil_Ini), H + "\r\n\r\n");
}

TEST_F(IniFixture, APathTheFileCannotHoldLeavesTheStoredOneSilently) {
  // The user was told when the drawing file was written; the close says
  // nothing and keeps the stored path rather than write one that reads back
  // as another.
  write_All(fil_Ini, H + "\r\n/old.dxf\r\n");
  for (const QString& path : {QString::fromUtf8("/home/ü/😀.dxf"), QStringLiteral("/a\nb.dxf"),
                              QStringLiteral("/a\r\nb.dxf"), QStringLiteral("/a\rb")}) {
    fil_Dxf = path;
    EXPECT_FALSE(ini_Storable(path));
    EXPECT_TRUE(wrt_Ini());
    EXPECT_EQ(read_All(fil_Ini), H + "\r\n/old.dxf\r\n");
    EXPECT_TRUE(rec.shown.empty());
  }
  // No file yet (a default path in a folder whose name the code page cannot
  // hold): none is made.
  QFile::remove(fil_Ini);
  EXPECT_TRUE(wrt_Ini());
  EXPECT_FALSE(QFile::exists(fil_Ini));
  EXPECT_TRUE(rec.shown.empty());
}

TEST_F(IniFixture, AFailedWriteKeepsTheOldFileAndTellsOnce) {
  fil_Dxf = "/new.dxf";
  fil_Ini = dir.file("no-such-folder/Kelmo.ini");
  EXPECT_FALSE(wrt_Ini());
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.contains(fil_Ini));
  // The system's reason, on the last line.
  EXPECT_TRUE(rec.shown[0].second.endsWith(QStringLiteral("\r\n理由: ") +
                                           QString::fromLocal8Bit(std::strerror(ENOENT))))
      << rec.shown[0].second.toStdString();
}

TEST_F(IniFixture, AFileThatCannotBeReadGivesTheDefaultAndIsLeftAlone) {
  write_All(fil_Ini, H + "\r\n/kept.dxf\r\n");
  const QString stored = fil_Ini;
  // Root reads every file whatever its mode; a file the kernel refuses to
  // read stands in for it then.
  if (geteuid() == 0) {
    fil_Ini = "/proc/self/mem";
  } else {
    chmod(fil_Ini.toLocal8Bit().constData(), 0200);
  }
  red_Ini();
  EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.contains(fil_Ini));
  // The close leaves the stored path alone unless a new one was chosen.
  fil_Ini = stored;
  EXPECT_TRUE(wrt_Ini());
  chmod(fil_Ini.toLocal8Bit().constData(), 0600);
  EXPECT_EQ(read_All(fil_Ini), H + "\r\n/kept.dxf\r\n");
  fil_Dxf = "/new.dxf";
  EXPECT_TRUE(wrt_Ini());
  EXPECT_EQ(read_All(fil_Ini), H + "\r\n/new.dxf\r\n");
}

TEST_F(IniFixture, AFileOfGarbageDrawsTenMessagesAndOneThatTheRestIsNotTold) {
  QByteArray bytes = H + "\r\n/first.dxf\r\n";
  for (int i = 0; i < 30; ++i) bytes += "garbage " + QByteArray::number(i) + "\r\n";
  bytes += H + "\r\n/later.dxf\r\n";  // beyond the garbage, still read
  write_All(fil_Ini, bytes);
  red_Ini();
  ASSERT_EQ(rec.shown.size(), static_cast<size_t>(kIniBadLinesShown + 1));
  for (int i = 0; i < kIniBadLinesShown; ++i) EXPECT_EQ(rec.shown[i].second, kReadError);
  EXPECT_TRUE(rec.shown.back().second.startsWith(QStringLiteral("設定ファイルが壊れています。")));
  EXPECT_TRUE(rec.shown.back().second.contains(fil_Ini));
  // The path after the garbage is taken: the close would otherwise write
  // the stored path away.
  EXPECT_EQ(fil_Dxf, "/later.dxf");

  // Exactly the number shown still reads to the end, as any ordinary file.
  rec.shown.clear();
  bytes = "";
  for (int i = 0; i < kIniBadLinesShown; ++i) bytes += "x\r\n";
  write_All(fil_Ini, bytes + H + "\r\n/end.dxf\r\n");
  red_Ini();
  EXPECT_EQ(rec.shown.size(), static_cast<size_t>(kIniBadLinesShown));
  EXPECT_EQ(fil_Dxf, "/end.dxf");
}

TEST_F(IniFixture, AHugeFileIsReadOnlyAsFarAsASettingsFileGoes) {
  QByteArray bytes = H + "\r\n/kept.dxf\r\n";
  bytes += QByteArray(10 * 1024 * 1024, '\n');
  bytes += H + "\r\n/far.dxf\r\n";
  write_All(fil_Ini, bytes);
  red_Ini();
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_TRUE(rec.shown[0].second.startsWith(QStringLiteral("設定ファイルが壊れています。")));
  EXPECT_EQ(fil_Dxf, "/kept.dxf");
}

TEST_F(IniFixture, InvalidBytesNeverVanishNorBecomeAPath) {
  // A stray lead byte after the header: no header, so no path.
  write_All(fil_Ini, H + "\x81\r\n/x\r\n");
  red_Ini();
  EXPECT_EQ(rec.texts(), (std::vector<QString>{kReadError, kReadError}));
  EXPECT_TRUE(fil_Dxf.isEmpty());
  // A line of one lead byte is no empty line.
  rec.shown.clear();
  write_All(fil_Ini, "\x81\r\n");
  red_Ini();
  EXPECT_EQ(rec.texts(), (std::vector<QString>{kReadError}));
  // A path line of bytes that are no characters cannot be a stored path.
  for (const QByteArray& path : {QByteArray("\x81\x7f\xff\xa0\x82"), QByteArray("/a\x85\x40")}) {
    rec.shown.clear();
    fil_Dxf = "before";
    write_All(fil_Ini, H + "\r\n" + path + "\r\n");
    red_Ini();
    ASSERT_EQ(rec.shown.size(), 1u) << path.toHex().data();
    EXPECT_TRUE(rec.shown[0].second.contains(QStringLiteral("読めない文字")));
    EXPECT_TRUE(fil_Dxf.isEmpty());
  }
}

TEST_F(IniFixture, ASettingsFileThatIsNoOrdinaryFileIsLeftAlone) {
  const QString fifo = dir.file("fifo");
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
  ASSERT_TRUE(QFile::link(fifo, fil_Ini));
  red_Ini();  // no ordinary file: the default, and no hang on the pipe
  EXPECT_EQ(fil_Dxf, dir.file("Kelmo.dxf"));
  EXPECT_FALSE(wrt_Ini());
  ASSERT_EQ(rec.shown.size(), 1u);
  EXPECT_EQ(rec.shown[0].first, MsgKind::Critical);
  EXPECT_TRUE(rec.shown[0].second.contains(fil_Ini));
  EXPECT_TRUE(QFileInfo(fil_Ini).isSymLink());
  struct stat st = {};
  ASSERT_EQ(stat(fifo.toLocal8Bit().constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
