#include "messages/messages.h"

#include <QStringList>
#include <cmath>

#include "files/translate.h"
#include "geometry/number_text.h"

namespace kelmo::msg {

QString pulley_name(int index) { return kelmo::tr("プーリ%1").arg(index + 1); }

QString segment_name(int index, int count) {
  return kelmo::tr("%1→%2").arg(index + 1).arg(next_Index(index, count) + 1);
}

QString out_of_range() {
  return kelmo::tr(
      "計算結果が数値の範囲を超えました。\r\n"
      "座標と半径の値を確かめてください。");
}

QString no_case() { return kelmo::tr("ベルト計算の条件に該当しません｡"); }

QString pitch_not_positive() { return kelmo::tr("ピッチには正の数を指定してください。"); }

QString write_failed(const QString& file) {
  return kelmo::tr(
             "ファイルを書き込めませんでした。\r\n%1\r\n"
             "フォルダがあるか、書き込みできるかを確認してください。")
      .arg(file);
}

QString not_a_file(const QString& file) {
  return kelmo::tr(
             "%1\r\nは通常のファイルではありません（装置、パイプ、フォルダなど）。"
             "\r\n別の名前を指定してください。")
      .arg(file);
}

QString count_problem(int count, int rows) {
  return count > rows
             ? kelmo::tr(
                   "プーリの数が座標入力の行の数を超えています（count %1、行 %2）。"
                   "count を直してください。")
                   .arg(count)
                   .arg(rows)
             : kelmo::tr(
                   "プーリの数 %1 が正しくありません。count を 2 以上 10 以下にしてください。")
                   .arg(count);
}

QString drive_problem(const DriveCheck& check, Reader reader) {
  const bool file = reader == Reader::File;
  switch (check.reason) {
    case DriveCheck::Count:
      return file ? count_problem(check.count, check.rows)
                  : QString::fromStdString(check.countProblem);
    case DriveCheck::OnePulley:
      return file ? kelmo::tr("プーリが1個ではベルトになりません。count を 2 以上にしてください。")
                  : kelmo::tr(
                        "プーリが1個ではベルトになりません。\r\n"
                        "座標入力でプーリの数を 2以上 にしてください。");
    case DriveCheck::NegativeRadius:
      return (file
                  ? kelmo::tr("プーリ%1 の半径が負です。半径を 0 以上にしてください。")
                  : kelmo::tr(
                        "プーリ%1 の半径が負です。\r\nベルト設計では半径を 0以上 にしてください。"))
          .arg(check.pulley + 1);
    case DriveCheck::Clash:
      return QString::fromStdString(check.clash).trimmed();
    case DriveCheck::None:
      break;
  }
  return {};
}

namespace {
bool plain_Numbers = false;
QString pulley_Digits(int number) {
  return plain_Numbers ? QString::number(number) : QString::fromStdString(pul_No(number));
}
}  // namespace

void set_Plain_Numbers(bool plain) { plain_Numbers = plain; }

QString clash_line(const ClashPair& c) {
  const QString a = pulley_Digits(c.a + 1), b = pulley_Digits(c.b + 1);
  return c.kind == ClashPair::Touch ? kelmo::tr("円%1 と 円%2 は接触しています。").arg(a, b)
                                    : kelmo::tr("円%1 は 円%2 に含まれています。").arg(a, b);
}

QString warning(const Warning& w, int count) {
  const auto fixed = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
  switch (w.kind) {
    case Warning::FewTeethInMesh:
      return kelmo::tr("かみ合い歯数が %1 未満です（%2: %3）。")
          .arg(w.limit)
          .arg(pulley_name(w.pulley), fixed(w.value, 2));
    case Warning::SmallWrap:
      return kelmo::tr("巻き付け角が %1° 未満です（%2: %3°）。")
          .arg(w.limit)
          .arg(pulley_name(w.pulley), fixed(w.value, 1));
    case Warning::SegmentsLeftOut: {
      QStringList names;
      for (int s : w.segments) names << segment_name(s, count);
      return kelmo::tr("クロスの指定が灰色の区間はベルトに含めません（区間 %1）。")
          .arg(names.join(kelmo::tr("、")));
    }
    case Warning::TeethNotWhole:
      return kelmo::tr("※ 歯数が整数でないプーリがあります。");
    case Warning::NotFinite:
      return out_of_range();
  }
  return {};
}

QString fit_refusal(const FitResult& r, double target, const Number& number) {
  switch (r.status) {
    case FitResult::OutOfReach: {
      const QString reach = std::isinf(r.maxLength)
                                ? kelmo::tr("届く長さは %1 以上です。").arg(number(r.minLength))
                                : kelmo::tr("届く長さは %1 から %2 までです。")
                                      .arg(number(r.minLength), number(r.maxLength));
      return kelmo::tr("目標の長さ %1 はこの方向では届きません。%2")
          .arg(QString::fromStdString(typed_Num(target)), reach);
    }
    case FitResult::NoExactFit:
      return kelmo::tr(
          "この方向では、巻き付きが反転して長さが目標を飛び越えるため、"
          "ちょうど合う位置がありません。方向を変えてください。");
    case FitResult::NotClear:
      return kelmo::tr("プーリが接触しているか、含まれています。配置を直してから求めてください。");
    case FitResult::NoCase:
      return kelmo::tr("クロスの指定が灰色の区間があるため、長さを合わせられません。");
    case FitResult::BadInput:
      return kelmo::tr("方向と目標には有限の数を指定してください。");
    case FitResult::Solved:
      break;
  }
  return {};
}

}  // namespace kelmo::msg
