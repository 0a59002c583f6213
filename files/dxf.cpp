#include "files/dxf.h"

#include <QRegularExpression>
#include <cmath>

#include "files/count_message.h"
#include "files/globals.h"
#include "files/settings.h"
#include "files/text_file.h"
#include "geometry/globals.h"
#include "geometry/number_text.h"
#include "system/seams.h"
#include "system/translate.h"

namespace kelmo {

bool is_Dxf_Real(const QString& text) {
  // [0-9], not \d: full-width digits are no DXF real.
  static const QRegularExpression real(
      QStringLiteral("^[ \\t]*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?[ \\t]*$"));
  return real.match(text).hasMatch();
}

namespace {
QString dxf_Real(const std::string& text, bool* changed) {
  const QString as = QString::fromStdString(text);
  *changed = !is_Dxf_Real(as);
  if (!*changed) return as;
  // The value the belt calculation reads from the text.
  return QString::fromStdString(typed_Num(val_Num(text)));
}
}  // namespace

QStringList dxf_Lines(const PulleyTable& rows, int count, std::vector<DxfFix>* fixes) {
  QStringList out = {"  0",    "SECTION", "  2",    "HEADER", "  9",     "$OSMODE", " 70",
                     "   256", "  0",     "ENDSEC", "  0",    "SECTION", "  2",     "ENTITIES"};
  for (int i = 0; i < count; ++i) {
    out << "  0"
        << "CIRCLE"
        << "  8"
        << "0"
        << " 62" << QStringLiteral(" %1 ").arg(i);
    const std::string texts[3] = {rows.textX(i), rows.textY(i), rows.textR(i)};
    const char* codes[3] = {" 10", " 20", " 40"};
    for (int f = 0; f < 3; ++f) {
      bool changed = false;
      out << codes[f] << dxf_Real(texts[f], &changed);
      if (changed && fixes) fixes->push_back({i, f});
    }
  }
  out << "  0"
      << "ENDSEC"
      << "  0"
      << "EOF";
  return out;
}

QString dxf_Fix_Place(const DxfFix& fix) {
  const QString field = fix.field == 0   ? QStringLiteral("X")
                        : fix.field == 1 ? QStringLiteral("Y")
                                         : kelmo::tr("半径");
  return kelmo::tr("プーリ%1 の %2").arg(fix.row + 1).arg(field);
}

std::vector<DxfFix> dxf_Not_Finite(const PulleyTable& rows, int count) {
  std::vector<DxfFix> out;
  for (int i = 0; i < count; ++i) {
    const std::string texts[3] = {rows.textX(i), rows.textY(i), rows.textR(i)};
    for (int f = 0; f < 3; ++f) {
      if (!std::isfinite(val_Num(texts[f]))) out.push_back({i, f});
    }
  }
  return out;
}

QString dxf_Not_Finite_Message(const std::vector<DxfFix>& where) {
  QStringList places;
  for (const DxfFix& f : where) places << dxf_Fix_Place(f);
  return kelmo::tr(
             "次の値は数値の範囲を超えているため、CADで読めるDXFファイルにできません。\r\n%1\r\n"
             "値を直してから出力してください。")
      .arg(places.join(kelmo::tr("、")));
}

namespace {
void tell_Fixed(const std::vector<DxfFix>& fixes) {
  if (fixes.empty()) return;
  QStringList where;
  for (const DxfFix& f : fixes) where << dxf_Fix_Place(f);
  msg_Box(MsgKind::Plain,
          kelmo::tr("DXFファイルを出力しました。\r\n%1\r\n"
                    "次の値はCADで読める数値ではないため、計算に使う値に直して書きました。\r\n%2")
              .arg(fil_Dxf, where.join(kelmo::tr("、"))));
}

// The file system takes names that the settings file cannot hold; the user
// hears it once per such path.
void tell_Not_Remembered() {
  static QString told;
  if (ini_Storable(fil_Dxf) || told == fil_Dxf) return;
  told = fil_Dxf;
  msg_Box(MsgKind::Plain, kelmo::tr("DXFファイルを出力しました。\r\n%1\r\n"
                                    "この名前には設定ファイルに保存できない文字があるため、"
                                    "次に起動したときには記憶されていません。")
                              .arg(fil_Dxf));
}
}  // namespace

bool out_Dxf(const PulleyTable& rows) {
  if (const auto problem = cnt_Problem(int_Cnt, rows.rowsPresent(), true)) {
    msg_Box(MsgKind::Critical, count_Refusal(*problem));
    return false;
  }
  if (fil_Dxf.isEmpty()) {
    msg_Box(MsgKind::Critical,
            kelmo::tr("DXFファイルの名前が空です。\r\nファイルの名前を入力してください。"));
    return false;
  }
  if (has_Line_Break(fil_Dxf)) {
    msg_Box(MsgKind::Critical, kelmo::tr("DXFファイルの名前に改行が含まれています。\r\n"
                                         "改行のない名前を指定してください。"));
    return false;
  }
  if (const auto beyond = dxf_Not_Finite(rows, int_Cnt); !beyond.empty()) {
    msg_Box(MsgKind::Critical, dxf_Not_Finite_Message(beyond));
    return false;
  }
  std::vector<DxfFix> fixes;
  switch (wrt_Lines(fil_Dxf, dxf_Lines(rows, int_Cnt, &fixes))) {
    case WriteError::None:
      tell_Fixed(fixes);
      tell_Not_Remembered();
      return true;
    case WriteError::NotAFile:
      msg_Box(MsgKind::Critical, kelmo::tr("DXFファイルの名前が通常のファイルではありません"
                                           "（装置、パイプ、フォルダなど）。\r\n%1\r\n"
                                           "別の名前を指定してください。")
                                     .arg(fil_Dxf));
      return false;
    case WriteError::Unencodable:  // every line is ASCII
    case WriteError::Io:
      break;
  }
  msg_Box(MsgKind::Critical, kelmo::tr("DXFファイルを書き込めませんでした。\r\n%1\r\n"
                                       "フォルダがあるか、書き込みできるかを確認してください。")
                                     .arg(fil_Dxf) +
                                 write_Reason_Line(write_Reason()));
  return false;
}

}  // namespace kelmo
