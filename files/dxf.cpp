#include "files/dxf.h"

#include "files/globals.h"
#include "files/seams.h"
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
  if (!to_CP932(fil_Dxf)) {
    msg_Box(MsgKind::Critical,
            QStringLiteral("DXFファイルの名前に使えない文字があります。\r\n%1\r\n"
                           "別の名前を指定してください。")
                .arg(fil_Dxf));
    return false;
  }
  int bad = -1;
  switch (wrt_Lines(fil_Dxf, dxf_Lines(rows, int_Cnt), &bad)) {
    case WriteError::None:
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
    case WriteError::Io:
      break;
  }
  msg_Box(MsgKind::Critical,
          QStringLiteral("DXFファイルを書き込めませんでした。\r\n%1\r\n"
                         "フォルダがあるか、書き込みできるかを確認してください。")
              .arg(fil_Dxf));
  return false;
}
