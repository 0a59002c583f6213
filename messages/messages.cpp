#include "messages/messages.h"

#include <QStringList>
#include <cmath>

#include "geometry/number_text.h"

namespace kelmo::msg {

QString pulley_name(int index) { return QStringLiteral("プーリ%1").arg(index + 1); }

QString segment_name(int index, int count) {
  return QStringLiteral("%1→%2").arg(index + 1).arg(next_Index(index, count) + 1);
}

QString out_of_range() {
  return QStringLiteral(
      "計算結果が数値の範囲を超えました。\r\n"
      "座標と半径の値を確かめてください。");
}

QString no_case() { return QStringLiteral("ベルト計算の条件に該当しません｡"); }

QString pitch_not_positive() { return QStringLiteral("ピッチには正の数を指定してください。"); }

QString write_failed(const QString& file) {
  return QStringLiteral(
             "ファイルを書き込めませんでした。\r\n%1\r\n"
             "フォルダがあるか、書き込みできるかを確認してください。")
      .arg(file);
}

QString not_a_file(const QString& file) {
  return QStringLiteral(
             "%1\r\nは通常のファイルではありません（装置、パイプ、フォルダなど）。"
             "\r\n別の名前を指定してください。")
      .arg(file);
}

QString drive_problem(const DriveCheck& check) {
  switch (check.reason) {
    case DriveCheck::Count:
      return QString::fromStdString(check.countProblem);
    case DriveCheck::OnePulley:
      return QStringLiteral(
          "プーリが1個ではベルトになりません。\r\n座標入力でプーリの数を 2以上 にしてください。");
    case DriveCheck::NegativeRadius:
      return QStringLiteral(
                 "プーリ%1 の半径が負です。\r\nベルト設計では半径を 0以上 にしてください。")
          .arg(check.pulley + 1);
    case DriveCheck::Clash:
      return QString::fromStdString(check.clash).trimmed();
    case DriveCheck::None:
      break;
  }
  return {};
}

QString clash_line(const ClashPair& c) {
  const QString a = QString::fromStdString(pul_No(c.a + 1)),
                b = QString::fromStdString(pul_No(c.b + 1));
  return c.kind == ClashPair::Touch ? QStringLiteral("円%1 と 円%2 は接触しています。").arg(a, b)
                                    : QStringLiteral("円%1 は 円%2 に含まれています。").arg(a, b);
}

QString warning(const Warning& w, int count) {
  const auto fixed = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
  switch (w.kind) {
    case Warning::FewTeethInMesh:
      return QStringLiteral("かみ合い歯数が %1 未満です（%2: %3）。")
          .arg(w.limit)
          .arg(pulley_name(w.pulley), fixed(w.value, 2));
    case Warning::SmallWrap:
      return QStringLiteral("巻き付け角が %1° 未満です（%2: %3°）。")
          .arg(w.limit)
          .arg(pulley_name(w.pulley), fixed(w.value, 1));
    case Warning::SegmentsLeftOut: {
      QStringList names;
      for (int s : w.segments) names << segment_name(s, count);
      return QStringLiteral("クロスの指定が灰色の区間はベルトに含めません（区間 %1）。")
          .arg(names.join(QStringLiteral("、")));
    }
    case Warning::TeethNotWhole:
      return QStringLiteral("※ 歯数が整数でないプーリがあります。");
    case Warning::NotFinite:
      return out_of_range();
  }
  return {};
}

QString fit_refusal(const FitResult& r, double target, const Number& number) {
  switch (r.status) {
    case FitResult::OutOfReach: {
      const QString reach =
          std::isinf(r.maxLength)
              ? QStringLiteral("届く長さは %1 以上です。").arg(number(r.minLength))
              : QStringLiteral("届く長さは %1 から %2 までです。")
                    .arg(number(r.minLength), number(r.maxLength));
      return QStringLiteral("目標の長さ %1 はこの方向では届きません。%2")
          .arg(QString::fromStdString(typed_Num(target)), reach);
    }
    case FitResult::NoExactFit:
      return QStringLiteral(
          "この方向では、巻き付きが反転して長さが目標を飛び越えるため、"
          "ちょうど合う位置がありません。方向を変えてください。");
    case FitResult::NotClear:
      return QStringLiteral(
          "プーリが接触しているか、含まれています。配置を直してから求めてください。");
    case FitResult::NoCase:
      return QStringLiteral("クロスの指定が灰色の区間があるため、長さを合わせられません。");
    case FitResult::BadInput:
      return QStringLiteral("方向と目標には有限の数を指定してください。");
    case FitResult::Solved:
      break;
  }
  return {};
}

}  // namespace kelmo::msg
