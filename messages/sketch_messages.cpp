#include "messages/sketch_messages.h"

#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo::msg {

QString dxf_Problem(const QString& file, DxfProblem problem) {
  switch (problem) {
    case DxfProblem::None:
      break;
    case DxfProblem::Missing:
      return kelmo::tr("%1 が見つかりません。ファイルの名前を確かめてください。").arg(file);
    case DxfProblem::NotAFile:
      return not_A_File(file);
    case DxfProblem::Unreadable:
      return kelmo::tr("%1 を読めません。読み取りできるかを確かめてください。").arg(file);
    case DxfProblem::TooLarge:
      return kelmo::tr("%1 は %2 MB を超えるため読みません。図面をプーリの円だけにしてください。")
          .arg(file)
          .arg(kDxfFileMax >> 20);
    case DxfProblem::Binary:
      return kelmo::tr(
                 "%1 はバイナリ形式の DXF です。CAD でテキスト（ASCII）形式の DXF に"
                 "保存し直してください。")
          .arg(file);
    case DxfProblem::NotDxf:
      return kelmo::tr("%1 は DXF ファイルではありません。").arg(file);
    case DxfProblem::Truncated:
      return kelmo::tr(
                 "%1 は途中で切れています（最後の EOF がありません）。CAD で保存し直してください。")
          .arg(file);
  }
  return {};
}

QString layer_Name(const QString& layer) {
  return layer.isEmpty() ? kelmo::tr("（すべてのレイヤ）") : layer;
}

QStringList sketch_Refusal(const SketchLayout& s, const std::vector<QString>& layers) {
  switch (s.refusal) {
    case SketchLayout::None:
      break;
    case SketchLayout::NoSuchLayer: {
      QStringList names;
      for (const QString& l : layers) names << l;
      return {kelmo::tr("レイヤ %1 に円がありません。円のあるレイヤ: %2")
                  .arg(s.layer, names.isEmpty() ? kelmo::tr("なし") : names.join(", "))};
    }
    case SketchLayout::TooFew:
      return {kelmo::tr("%1 の円が %2 個です。プーリには 2 個以上の円が要ります。")
                  .arg(layer_Name(s.layer))
                  .arg(s.count)};
    case SketchLayout::TooMany:
      return {kelmo::tr("%1 の円が %2 個あります。プーリは 10 個までです。"
                        "レイヤを選ぶか、図面の円を減らしてください。")
                  .arg(layer_Name(s.layer))
                  .arg(s.count)};
    case SketchLayout::BadCircle:
      return {kelmo::tr("円%1 の半径か座標が正しい数ではありません（半径 0、NaN など）。"
                        "CAD で円を描き直してください。")
                  .arg(pulley_Digits(s.circle + 1))};
    case SketchLayout::Duplicate:
      return {kelmo::tr("円%1 と 円%2 は同じ円が重ねて描かれています。片方を消してください。")
                  .arg(pulley_Digits(s.circle + 1), pulley_Digits(s.other + 1))};
    case SketchLayout::Clash: {
      QStringList lines;
      for (const ClashPair& pair : s.clashes) lines << clash_Line(pair);
      return lines;
    }
  }
  return {};
}

QString dxf_Note(const DxfNote& n) {
  switch (n.kind) {
    case DxfNote::UnknownUnits:
      return kelmo::tr("図面の単位（$INSUNITS %1）がわからないため、mm として読みました。")
          .arg(n.value);
    case DxfNote::Ellipse:
      return kelmo::tr("縦横の倍率が違うブロックの円 %1 個は楕円になるため読みませんでした。")
          .arg(n.count);
    case DxfNote::Tilted:
      return kelmo::tr("図面の平面にない円 %1 個は読みませんでした。").arg(n.count);
    case DxfNote::MissingBlock:
      return kelmo::tr("定義のないブロックの挿入 %1 個は読みませんでした。").arg(n.count);
    case DxfNote::DeepBlocks:
      return kelmo::tr("入れ子が深すぎるブロックの挿入 %1 個は読みませんでした。").arg(n.count);
    case DxfNote::TooMany:
      return kelmo::tr("円が多すぎるため、%1 個は読みませんでした。").arg(n.count);
  }
  return {};
}

}  // namespace kelmo::msg
