#include "files/ini_values.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "support/file_fixture.h"

using namespace kelmo;

namespace {

// Bytes that each escape differently: a number escape followed by a digit,
// quotes and backslashes, the separators that need quotes, high bytes.
QByteArray sample(int i) {
  switch (i) {
    case 0:
      return {};
    case 1:
      return QByteArray(
          "\0\x01"
          "1\xff"
          "f7",
          6);
    case 2:
      return "a \"b\" \\ c;d,e=f ";
    default: {
      QByteArray all;
      for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
      return all;
    }
  }
}

}  // namespace

// What Qt's settings files hold, this reader reads, and what it writes, they
// read: the old files keep their values, and an older program reads the new.
TEST(IniValues, BytesAndSizesGoBothWaysWithQtsSettings) {
  QTemporaryDir dir;
  for (int i = 0; i < 4; ++i) {
    const QByteArray bytes = sample(i);
    const QString path = dir.filePath(QStringLiteral("qt%1.ini").arg(i));
    {
      QSettings s(path, QSettings::IniFormat);
      s.setValue("g/bytes", bytes);
      s.setValue("g/size", QSize(1280 + i, 800));
    }
    QByteArray value;
    QByteArray size;
    for (const QByteArray& line : read_All(path).split('\n')) {
      if (line.startsWith("bytes=")) value = line.mid(6);
      if (line.startsWith("size=")) size = line.mid(5);
    }
    EXPECT_EQ(ini_Byte_Array(value), bytes) << i << " " << value.constData();
    EXPECT_EQ(ini_Size(size), QSize(1280 + i, 800)) << size.constData();

    const QString ours = dir.filePath(QStringLiteral("ours%1.ini").arg(i));
    write_All(ours, "[g]\nbytes=" + ini_Byte_Array_Value(bytes) +
                        "\nsize=" + ini_Size_Value(QSize(3, 4 + i)) + "\n");
    const QSettings back(ours, QSettings::IniFormat);
    EXPECT_EQ(back.value("g/bytes").toByteArray(), bytes) << i;
    EXPECT_EQ(back.value("g/size").toSize(), QSize(3, 4 + i)) << i;
  }
}

// A value that is none is refused, never half read.
TEST(IniValues, ABrokenValueIsRefused) {
  for (const char* v : {"\"open", "a\\", "\\x", "\\q", "\\x100", "\\0777", "a,b"}) {
    EXPECT_FALSE(ini_Unescaped(v)) << v;
  }
  for (const char* v : {"@ByteArray(x", "x", "\"@ByteArray()"})
    EXPECT_FALSE(ini_Byte_Array(v)) << v;
  for (const char* v : {"@Size(1)", "@Size(a b)", "@Size(1 2 3)", "1 2"}) {
    EXPECT_FALSE(ini_Size(v)) << v;
  }
}
