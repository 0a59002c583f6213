#include "files/settings.h"

#include "files/cp932.h"
#include "files/globals.h"
#include "files/text_file.h"
#include "system/seams.h"
#include "system/services.h"
#include "system/translate.h"

namespace kelmo {

namespace {
// When the file could not be read at start, the default path stood in for
// the stored one; the close leaves that file alone unless a new path was set.
QString& unread_Default() {
  static QString path;
  return path;
}

// The file went on beyond what a settings file holds (`cut`), or had more
// bad lines than are told one by one.
void damaged_Message(const QString& file, bool cut) {
  msg_Box(MsgKind::Plain, kelmo::tr("設定ファイルが壊れています。\r\n%1\r\n%2")
                              .arg(file, cut ? kelmo::tr("残りの内容は読み飛ばします。")
                                             : kelmo::tr("ほかの読めない行は知らせずに"
                                                         "読み飛ばします。")));
}
}  // namespace

QString ini_Header() { return QStringLiteral("[DXFファイルの名前]"); }

bool has_Line_Break(const QString& path) {
  return path.contains(QLatin1Char('\r')) || path.contains(QLatin1Char('\n'));
}

bool ini_Storable(const QString& path) {
  return !has_Line_Break(path) && cp932_Encode(path).has_value();
}

void red_Ini_From(const QString& file) {
  const QString fallback = join_Path(dxf_Default_Folder(), QStringLiteral("Kelmo.dxf"));
  if (!is_File(file)) {
    fil_Dxf = fallback;
    return;
  }
  unread_Default().clear();
  const auto read = red_Lines(file, kIniMaxBytes);
  if (!read) {
    fil_Dxf = fallback;
    unread_Default() = fil_Dxf;
    msg_Box(MsgKind::Critical, kelmo::tr("設定ファイルを読み込めません。\r\n%1\r\n"
                                         "DXFファイルの名前は既定の %2 を使います。")
                                   .arg(file, fil_Dxf));
    return;
  }
  const QStringList& lines = read->lines;
  int bad = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines.at(i);
    if (line.isEmpty()) continue;
    if (line == ini_Header()) {
      // The next line is the path, whatever it holds; a header on the last
      // line leaves the path as the lines before gave it.
      if (i + 1 < lines.size()) fil_Dxf = lines.at(++i);
      continue;
    }
    // A file of garbage would otherwise draw a box for each of its lines:
    // past the first few the lines are still read, only no longer told.
    if (++bad <= kIniBadLinesShown) {
      msg_Box(MsgKind::Plain, kelmo::tr("設定ファイル読み込み異常\r\n"));
    }
  }
  if (read->cut || bad > kIniBadLinesShown) damaged_Message(file, read->cut);
  // Bytes that are no code page 932 cannot be a path the program stored.
  if (fil_Dxf.contains(QChar::ReplacementCharacter)) {
    msg_Box(MsgKind::Plain,
            kelmo::tr("設定ファイルのDXFファイルの名前に読めない文字があります。\r\n%1\r\n"
                      "DXFファイルの名前は空にします。出力するときに指定してください。")
                .arg(file));
    fil_Dxf.clear();
  }
}

void red_Ini() { red_Ini_From(fil_Ini); }

bool wrt_Ini() {
  if (!unread_Default().isEmpty() && fil_Dxf == unread_Default()) return true;
  // Such a path would read back as another; the user was told when the
  // drawing file was written, and the stored path stays.
  if (!ini_Storable(fil_Dxf)) return true;
  const WriteError result = wrt_Lines(fil_Ini, {ini_Header(), fil_Dxf});
  if (result == WriteError::None) return true;
  if (result == WriteError::NotAFile) {
    msg_Box(MsgKind::Critical, kelmo::tr("設定ファイルの名前が通常のファイルを指していないため、"
                                         "設定ファイルを保存しませんでした。\r\n%1")
                                   .arg(fil_Ini));
    return false;
  }
  msg_Box(MsgKind::Critical,
          kelmo::tr("設定ファイルを保存できませんでした。\r\n%1\r\n"
                    "フォルダに書き込みできるか、ディスクの空きを確認してください。")
                  .arg(fil_Ini) +
              write_Reason_Line(write_Reason()));
  return false;
}

}  // namespace kelmo
