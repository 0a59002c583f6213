#include "files/dxf.h"

#include "files/globals.h"
#include "files/seams.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "geometry/globals.h"
#include "geometry/number_text.h"

QStringList dxf_Lines(const PulleyTable& rows, int count) {
  QStringList out = {"  0",    "SECTION", "  2",    "HEADER", "  9",     "$OSMODE", " 70",
                     "   256", "  0",     "ENDSEC", "  0",    "SECTION", "  2",     "ENTITIES"};
  for (int i = 0; i < count; ++i) {
    out << "  0"
        << "CIRCLE"
        << "  8"
        << "0"
        << " 62" << QStringLiteral(" %1 ").arg(i);
    out << " 10" << QString::fromStdString(rows.textX(i));
    out << " 20" << QString::fromStdString(rows.textY(i));
    out << " 40" << QString::fromStdString(rows.textR(i));
  }
  out << "  0"
      << "ENDSEC"
      << "  0"
      << "EOF";
  return out;
}

namespace {
// The file system takes names that the settings file cannot hold; the user
// hears it once per such path.
void tell_Not_Remembered() {
  static QString told;
  if (ini_Storable(fil_Dxf) || told == fil_Dxf) return;
  told = fil_Dxf;
  msg_Box(MsgKind::Plain, QStringLiteral("DXFファイルを出力しました。\r\n%1\r\n"
                                         "この名前には設定ファイルに保存できない文字があるため、"
                                         "次に起動したときには記憶されていません。")
                              .arg(fil_Dxf));
}
}  // namespace

bool out_Dxf(const PulleyTable& rows) {
  if (const auto problem = cnt_Problem(int_Cnt, rows.rowsPresent(), true)) {
    msg_Box(MsgKind::Critical, QString::fromStdString(*problem));
    return false;
  }
  if (fil_Dxf.isEmpty()) {
    msg_Box(MsgKind::Critical,
            QStringLiteral("DXFファイルの名前が空です。\r\nファイルの名前を入力してください。"));
    return false;
  }
  // The settings file keeps one path per line: a line break cannot be kept.
  if (fil_Dxf.contains(QLatin1Char('\r')) || fil_Dxf.contains(QLatin1Char('\n'))) {
    msg_Box(MsgKind::Critical, QStringLiteral("DXFファイルの名前に改行が含まれています。\r\n"
                                              "改行のない名前を指定してください。"));
    return false;
  }
  int bad = -1;
  switch (wrt_Lines(fil_Dxf, dxf_Lines(rows, int_Cnt), &bad)) {
    case WriteError::None:
      tell_Not_Remembered();
      return true;
    case WriteError::Unencodable: {
      // Lines 15 + 12 i on hold the circles; X, Y and R stand at 7, 9 and 11.
      const int row = (bad - 14) / 12, field = (bad - 14) % 12;
      const QString what = field == 7 ? "X" : field == 9 ? "Y" : "半径";
      msg_Box(MsgKind::Critical,
              QStringLiteral("プーリ%1 の %2 にDXFファイルへ書けない文字があるため、"
                             "出力しませんでした。\r\n%3")
                  .arg(row + 1)
                  .arg(what, fil_Dxf));
      return false;
    }
    case WriteError::NotAFile:
      msg_Box(MsgKind::Critical, QStringLiteral("DXFファイルの名前が通常のファイルではありません"
                                                "（装置、パイプ、フォルダなど）。\r\n%1\r\n"
                                                "別の名前を指定してください。")
                                     .arg(fil_Dxf));
      return false;
    case WriteError::Io:
      break;
  }
  msg_Box(MsgKind::Critical,
          QStringLiteral("DXFファイルを書き込めませんでした。\r\n%1\r\n"
                         "フォルダがあるか、書き込みできるかを確認してください。")
              .arg(fil_Dxf));
  return false;
}
