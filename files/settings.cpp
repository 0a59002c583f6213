#include "files/settings.h"

#include "files/globals.h"
#include "files/seams.h"
#include "files/services.h"
#include "files/text_file.h"

namespace {
// When the file could not be read at start, the default path stood in for
// the stored one; the close leaves that file alone unless a new path was set.
QString& unread_Default() {
  static QString path;
  return path;
}
}  // namespace

QString ini_Header() { return QStringLiteral("[DXFファイルの名前]"); }

void red_Ini() {
  if (!is_File(fil_Ini)) {
    fil_Dxf = join_Path(app_Path(), QStringLiteral("Kelmo.dxf"));
    return;
  }
  unread_Default().clear();
  const auto lines = red_Lines(fil_Ini);
  if (!lines) {
    fil_Dxf = join_Path(app_Path(), QStringLiteral("Kelmo.dxf"));
    unread_Default() = fil_Dxf;
    msg_Box(MsgKind::Critical, QStringLiteral("設定ファイルを読み込めません。\r\n%1\r\n"
                                              "DXFファイルの名前は既定の %2 を使います。")
                                   .arg(fil_Ini, fil_Dxf));
    return;
  }
  for (qsizetype i = 0; i < lines->size(); ++i) {
    const QString& line = lines->at(i);
    if (line.isEmpty()) continue;
    if (line == ini_Header()) {
      // The next line is the path, whatever it holds; a header on the last
      // line leaves the path as the lines before gave it.
      if (i + 1 < lines->size()) fil_Dxf = lines->at(++i);
      continue;
    }
    msg_Box(MsgKind::Plain, QStringLiteral("設定ファイル読み込み異常\r\n"));
  }
}

bool wrt_Ini() {
  if (!unread_Default().isEmpty() && fil_Dxf == unread_Default()) return true;
  switch (wrt_Lines(fil_Ini, {ini_Header(), fil_Dxf})) {
    case WriteError::None:
      return true;
    case WriteError::Unencodable:
      msg_Box(MsgKind::Critical,
              QStringLiteral("DXFファイルの名前に設定ファイルへ保存できない文字があるため、"
                             "設定ファイルを保存しませんでした。\r\n%1")
                  .arg(fil_Dxf));
      return false;
    case WriteError::Io:
      break;
  }
  msg_Box(MsgKind::Critical,
          QStringLiteral("設定ファイルを保存できませんでした。\r\n%1\r\n"
                         "フォルダに書き込みできるか、ディスクの空きを確認してください。")
              .arg(fil_Ini));
  return false;
}
