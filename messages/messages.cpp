#include "messages/messages.h"

#include <QStringList>
#include <cmath>

#include "files/count_message.h"
#include "files/text_file.h"
#include "geometry/number_text.h"
#include "messages/headings.h"
#include "system/translate.h"

namespace kelmo::msg {

namespace {
QString pulley_Shown(int shown) { return kelmo::tr("プーリ%1").arg(shown); }
}  // namespace

QString pulley_Name(int index) { return pulley_Shown(index + 1); }
QString pulley_Name(PulleyNumber pulley) { return pulley_Shown(pulley.shown()); }

QString backside_Mark(bool back) { return back ? kelmo::tr("（背面）") : QString(); }

QString span_Kind_Name(const SpanPath& span) {
  return span.fits ? crossing(span.crossed) : not_Fitting();
}

QString segment_Name(int index, int count) {
  return kelmo::tr("%1→%2").arg(index + 1).arg(next_Index(index, count) + 1);
}

QString out_Of_Range() {
  return kelmo::tr(
      "計算結果が数値の範囲を超えました。\r\n"
      "座標と半径の値を確かめてください。");
}

QString no_Case() { return kelmo::tr("ベルト計算の条件に該当しません｡"); }

QString pitch_Not_Positive() { return kelmo::tr("ピッチには正の数を指定してください。"); }

// The file, then the reason.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QString write_Failed(const QString& file, const QString& reason) {
  const QString text = kelmo::tr(
                           "ファイルを書き込めませんでした。\r\n%1\r\n"
                           "フォルダがあるか、書き込みできるかを確認してください。")
                           .arg(file);
  return text + write_Reason_Line(reason);
}

QString recovered(const Recovered& r) {
  if (r.unused == Recovered::Unused::FileChanged) {
    return kelmo::tr(
               "%1\r\nは前回、書き込みの途中で止まりましたが、その後に変更されたか削除されたため、"
               "書き込む前の内容には戻さず、その控えを削除しました。")
        .arg(r.file);
  }
  if (r.unused == Recovered::Unused::CopyUnreadable) {
    return kelmo::tr(
               "%1\r\nの書き込む前の内容の控えが壊れているか古い形式のため、使わずに削除しました。"
               "ファイルの内容を確かめてください。")
        .arg(r.file);
  }
  return (r.newKept
              ? kelmo::tr("%1\r\nは前回、書き込みの途中で止まりましたが、新しい内容は書き終えていま"
                          "した。")
              : kelmo::tr(
                    "%1\r\nは前回、書き込みの途中で止まったため、書き込む前の内容に戻しました。"))
      .arg(r.file);
}

QString not_A_File(const QString& file) {
  return kelmo::tr(
             "%1\r\nは通常のファイルではありません（装置、パイプ、フォルダなど）。"
             "\r\n別の名前を指定してください。")
      .arg(file);
}

QString count_Problem(int count, int rows) {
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

QString drive_Problem(const DriveCheck& check, Reader reader) {
  const bool file = reader == Reader::File;
  switch (check.reason) {
    case DriveCheck::Count:
      return file ? count_Problem(check.count, check.rows) : count_Refusal(check.countProblem);
    case DriveCheck::OnePulley:
      return file ? kelmo::tr("プーリが1個ではベルトになりません。count を 2 以上にしてください。")
                  : kelmo::tr(
                        "プーリが1個ではベルトになりません。\r\n"
                        "座標入力でプーリの数を 2以上 にしてください。");
    case DriveCheck::NegativeRadius:
      return file ? negative_Radius(check.pulley)
                  : kelmo::tr(
                        "プーリ%1 の半径が負です。\r\nベルト設計では半径を 0以上 にしてください。")
                        .arg(check.pulley.shown());
    case DriveCheck::Clash: {
      QString lines = clash_Lines(check.checkLines);
      lines.chop(2);  // the last line's end
      return lines;
    }
    case DriveCheck::None:
      break;
  }
  return {};
}

namespace {
bool plain_Numbers = false;
}  // namespace

QString pulley_Digits(int number) {
  return plain_Numbers ? QString::number(number) : QString::fromStdString(pul_No(number));
}

void set_Plain_Numbers(bool plain) { plain_Numbers = plain; }

QString clash_Line(const ClashPair& c) {
  return kelmo::tr(c.kind == ClashPair::Touch ? kTouchLine : kInsideLine)
      .arg(pulley_Digits(PulleyNumber(c.a).shown()), pulley_Digits(PulleyNumber(c.b).shown()));
}

QString clash_Lines(const std::vector<ClashPair>& checkLines) {
  QString text;
  for (const ClashPair& c : checkLines) text += clash_Line(c) + QStringLiteral("\r\n");
  return text;
}

QString negative_Radius(PulleyNumber pulley) {
  return kelmo::tr("プーリ%1 の半径が負です。半径を 0 以上にしてください。").arg(pulley.shown());
}

QString belt_Total(const DriveDesign& d) {
  QString total =
      kelmo::tr("ベルトの長さ: %1").arg(QString::fromStdString(typed_Num(d.path.total)));
  if (d.pitch) {
    total += kelmo::tr("　歯数: %1").arg(figure(d.beltTeeth, 3));
    if (!d.beltTeethWhole) total += kelmo::tr("（整数ではありません）");
  }
  return total;
}

QString few_Teeth_In_Mesh(double limit, PulleyNumber pulley, double value) {
  return kelmo::tr("かみ合い歯数が %1 未満です（%2: %3）。")
      .arg(limit)
      .arg(pulley_Name(pulley), QString::number(value, 'f', 2));
}

QString spans_Left_Out(const QString& spans) {
  return kelmo::tr("クロスの指定が灰色の区間はベルトに含めません（区間 %1）。").arg(spans);
}

QString span_Through_Pulley(const QString& span, PulleyNumber pulley) {
  return kelmo::tr("区間 %1 の直線が%2を通るか、触れています。").arg(span, pulley_Name(pulley));
}

QString warning(const Warning& w, int count) {
  const auto fixed = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
  switch (w.kind) {
    case Warning::FewTeethInMesh:
      return few_Teeth_In_Mesh(w.limit, w.pulley, w.value);
    case Warning::SmallWrap:
      return kelmo::tr("巻き付け角が %1° 未満です（%2: %3°）。")
          .arg(w.limit)
          .arg(pulley_Name(w.pulley), fixed(w.value, 1));
    case Warning::SegmentsLeftOut: {
      QStringList names;
      for (int s : w.segments) names << segment_Name(s, count);
      return spans_Left_Out(names.join(kelmo::tr("、")));
    }
    case Warning::TeethNotWhole:
      return kelmo::tr("※ 歯数が整数でないプーリがあります。");
    case Warning::NotFinite:
      return out_Of_Range();
    case Warning::Slips:
      return std::isinf(w.value)
                 ? kelmo::tr("%1 は巻き付け角か摩擦係数が 0 のため、どの初張力でも滑ります。")
                       .arg(pulley_Name(w.pulley))
                 : kelmo::tr("%1 が滑ります。初張力を %2 N 以上にしてください（いまは %3 N）。")
                       .arg(pulley_Name(w.pulley), fixed(w.value, 1), fixed(w.limit, 1));
    case Warning::SpanThroughPulley:
      return span_Through_Pulley(segment_Name(w.segments.empty() ? 0 : w.segments.front(), count),
                                 w.pulley);
    case Warning::SpansCross: {
      const QString text =
          w.value == 1
              ? kelmo::tr(
                    "区間 %1 と区間 %2 "
                    "の直線が交差しています（クロスの区間がオープンの区間を横切ります）。")
              : kelmo::tr("区間 %1 と区間 %2 の直線が交差しています（クロスの指定がありません）。");
      return text.arg(segment_Name(w.segments.size() > 0 ? w.segments[0] : 0, count),
                      segment_Name(w.segments.size() > 1 ? w.segments[1] : 0, count));
    }
    case Warning::OddCrossings:
      return kelmo::tr("クロスの区間が %1 個（奇数）です。ベルトが一周でつながりません。")
          .arg(w.value);
    case Warning::IdlerWrap:
      return kelmo::tr("%1（アイドラ）の巻き付け角が %2° 未満です（%3°）。")
          .arg(pulley_Name(w.pulley))
          .arg(w.limit)
          .arg(fixed(w.value, 1));
    case Warning::BelowMinTeeth:
      return kelmo::tr(
                 "%1 の歯数 %2 は、このベルトでふつう作られる最小の %3 歯より少なくなっています。")
          .arg(pulley_Name(w.pulley), fixed(w.value, 2))
          .arg(w.limit);
    case Warning::TooFast:
      return kelmo::tr(
                 "ベルト速度 %1 m/s は、どのベルトの速さの限度（およそ %2 m/s）も超えています。"
                 "回転数か半径を見直してください。")
          .arg(QString::fromStdString(typed_Num(w.value)))
          .arg(w.limit);
    case Warning::SlackSpan:
      return kelmo::tr("区間 %1 の張力が負です（%2 N）。初張力を上げてください。")
          .arg(segment_Name(w.segments.empty() ? 0 : w.segments.front(), count), fixed(w.value, 1));
  }
  return {};
}

QString analysis_Problem(const DriveAnalysis& a) {
  switch (a.reason) {
    case DriveAnalysis::NotClosed:
      return kelmo::tr("クロスの指定が灰色の区間があるため、ベルトが一周しません。");
    case DriveAnalysis::OddCrossings:
      return kelmo::tr(
          "クロスの区間の数が奇数のため、ベルトの向きが一周でそろいません。クロスの指定を直してくだ"
          "さい。");
    case DriveAnalysis::ZeroRadius:
      return kelmo::tr("%1 の半径が 0 のため、回転数を求められません。").arg(pulley_Name(a.pulley));
    case DriveAnalysis::BadDriver:
      return kelmo::tr("駆動プーリを指定してください。");
    case DriveAnalysis::NoSpeed:
      return kelmo::tr("回転数には正の数を指定してください。");
    case DriveAnalysis::BadPower:
      return kelmo::tr("動力には 0 以上の数を指定してください。");
    case DriveAnalysis::BadTension:
      return kelmo::tr("初張力には 0 以上の数を指定してください。");
    case DriveAnalysis::BadShare:
      return kelmo::tr("%1 の動力の割合には 0 以上の数を指定してください。")
          .arg(pulley_Name(a.pulley));
    case DriveAnalysis::DriverShare:
      return kelmo::tr("駆動プーリ（%1）からは動力を取り出せません。割合を 0 にしてください。")
          .arg(pulley_Name(a.pulley));
    case DriveAnalysis::SharesNot100:
      return kelmo::tr("動力の割合の合計が %1 % です。合計を 100 % にしてください。")
          .arg(QString::fromStdString(typed_Num(a.value)));
    case DriveAnalysis::BadMu:
      return kelmo::tr("摩擦係数には正の数を指定してください。");
    case DriveAnalysis::BadGroove:
      return kelmo::tr("溝の角度には 0 より大きく 180 より小さい数を指定してください。");
    case DriveAnalysis::BadMass:
      return kelmo::tr("単位長さ質量には正の数を指定してください。");
    case DriveAnalysis::Beyond: {
      const QString value = QString::fromStdString(typed_Num(a.value));
      QString input;
      switch (a.input) {
        case DriveAnalysis::Input::Power:
          input = kelmo::tr("動力 %1 kW").arg(value);
          break;
        case DriveAnalysis::Input::Tension:
          input = kelmo::tr("初張力 %1 N").arg(value);
          break;
        case DriveAnalysis::Input::Mass:
          input = kelmo::tr("単位長さ質量 %1 kg/m").arg(value);
          break;
        case DriveAnalysis::Input::Speed:
        case DriveAnalysis::Input::None:
          input = kelmo::tr("回転数 %1 rpm").arg(value);
          break;
      }
      return kelmo::tr(
                 "%1 では結果が数値の範囲を超えるため、求められません。この値を見直してください。")
          .arg(input);
    }
    case DriveAnalysis::None:
      break;
  }
  return {};
}

QString figure(double v, int decimals) {
  return std::isfinite(v) ? QString::number(v, 'f', decimals) : QStringLiteral("－");
}

QString drive_Summary(const DriveAnalysis& a) {
  QString text = kelmo::tr("ベルト速度 %1 m/s　有効張力 %2 N")
                     .arg(figure(a.beltSpeed, 3), figure(a.effectivePull, 1));
  if (a.minimumTension) {
    text += kelmo::tr("　滑らない最小初張力 %1 N（%2）")
                .arg(figure(*a.minimumTension, 1), pulley_Name(a.minimumPulley));
  }
  return text;
}

QString stock_Typical() {
  return kelmo::tr("市販のベルトの表は代表的な値です。メーカーのカタログで確かめてください。");
}

QStringList fit_Notes(const FitResult& r) {
  QStringList notes;
  if (r.unchanged) notes << kelmo::tr("ベルトはすでに目標の長さです。プーリは動かしません。");
  if (!r.exact) {
    notes << kelmo::tr("注意: 座標の桁が足りないため、長さは目標と最後の桁で違います。");
  }
  return notes;
}

QString range_End(FitResult::End end, PulleyNumber pulley) {
  switch (end) {
    case FitResult::End::Touch:
      return kelmo::tr("%1に触れる").arg(pulley_Name(pulley));
    case FitResult::End::Contact:
      return kelmo::tr("%1からベルトが離れる").arg(pulley_Name(pulley));
    case FitResult::End::Span:
      return kelmo::tr("ベルトの区間が%1に触れる").arg(pulley_Name(pulley));
    case FitResult::End::Open:
      break;
  }
  return no_Limit();
}

namespace {
// The lengths the adjustment range reaches, as a sentence.
QString reach(const FitResult& r, const Number& number) {
  return std::isinf(r.maxLength) ? kelmo::tr("届く長さは %1 以上です。").arg(number(r.minLength))
                                 : kelmo::tr("届く長さは %1 から %2 までです。")
                                       .arg(number(r.minLength), number(r.maxLength));
}
}  // namespace

QString fit_Refusal(const FitResult& r, double target, const Number& number) {
  switch (r.status) {
    case FitResult::OutOfReach:
      return kelmo::tr("目標の長さ %1 はこの方向では届きません。%2")
          .arg(QString::fromStdString(typed_Num(target)), reach(r, number));
    case FitResult::PastEnd:
      return kelmo::tr(
                 "目標の長さ %1 は調整範囲の端（%2）より先でしか届かないため、合わせられません。"
                 "%3")
          .arg(QString::fromStdString(typed_Num(target)), range_End(r.pastEnd, r.pastPulley),
               reach(r, number));
    case FitResult::NoExactFit: {
      const QString text = kelmo::tr(
          "調整範囲の中に目標の長さ %1 とちょうど合う位置がありません。方向を変えてください。%2");
      return text.arg(QString::fromStdString(typed_Num(target)), reach(r, number));
    }
    case FitResult::TooCoarse:
      return kelmo::tr(
          "座標の値が大きすぎて、目標の長さになる座標を数値の桁で表せません。"
          "配置全体を原点の近くに移してください。");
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
