#include "messages/axis_messages.h"

#include "messages/headings.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo::msg {

QString axis_End_Name(int end) { return end == 0 ? QStringLiteral("A") : QStringLiteral("B"); }

QString axis_Span_Name(int span, int count) {
  const QString from = span == 0 ? axis_End_Name(0) : QString::number(span);
  const QString to = span == count ? axis_End_Name(1) : QString::number(span + 1);
  return from + QStringLiteral("→") + to;
}

QString axis_Refusal(const AxisRefusal& r) {
  switch (r.reason) {
    case AxisRefusal::NoPulley:
      return kelmo::tr("プーリがありません。開いたベルトにはプーリが 1 つ以上要ります。");
    case AxisRefusal::NegativeRadius:
      return negative_Radius(r.pulley);
    case AxisRefusal::EndOnPulley:
      return kelmo::tr("端 %1 が%2の上か中にあります。端はプーリから離してください。")
          .arg(axis_End_Name(r.end), pulley_Name(r.pulley));
    case AxisRefusal::BadDriver:
      return kelmo::tr("駆動プーリが配置にありません。");
    case AxisRefusal::BadAllowance:
      return kelmo::tr("つかみしろには 0 以上の数を指定してください。");
    case AxisRefusal::ZeroTravel:
      return kelmo::tr("移動の向きの長さが 0 です。0 でない向きを指定してください。");
    case AxisRefusal::BadStep:
      return kelmo::tr("移動の刻みには 0 より大きい数を指定してください。");
    case AxisRefusal::TooManySteps:
      return kelmo::tr("移動の位置が %1 を超えます。刻みを大きくするか、範囲を狭めてください。")
          .arg(kMaxAxisPositions);
    case AxisRefusal::BadNumber:
      return kelmo::tr("座標か移動の値が有限の数ではありません。");
    case AxisRefusal::None:
      break;
  }
  return {};
}

QString axis_Warning(const AxisWarning& w, int count, const QString& value, const QString& limit) {
  switch (w.kind) {
    case AxisWarning::SpanThroughPulley:
      return span_Through_Pulley(axis_Span_Name(w.span, count), w.pulley);
    case AxisWarning::FewTeethInMesh:
      return few_Teeth_In_Mesh(w.limit, w.pulley, w.value);
    case AxisWarning::SpansLeftOut:
      return spans_Left_Out(axis_Span_Name(w.span, count));
    case AxisWarning::EndReachesPulley:
      return kelmo::tr("端 %1 は位置 %2 mm で%3に当たります。移動の表は %4 mm の手前までです。")
          .arg(axis_End_Name(w.end), limit, pulley_Name(w.pulley), value);
  }
  return {};
}

QString axis_Label(AxisLabel label) {
  switch (label) {
    case AxisLabel::Length:
      return kelmo::tr("長さ（端から端）");
    case AxisLabel::ToBuy:
      return kelmo::tr("買う長さ");
    case AxisLabel::Teeth:
      return heading(Heading::Teeth);
    case AxisLabel::TravelPerTurn:
      return kelmo::tr("1 回転あたりの移動量");
    case AxisLabel::Span:
      return heading(Heading::Segment);
    case AxisLabel::SpanLength:
      return heading(Heading::StraightLength);
    case AxisLabel::Pulley:
      return heading(Heading::Pulley);
    case AxisLabel::Wrap:
      return heading(Heading::Wrap);
    case AxisLabel::TeethInMesh:
      return heading(Heading::TeethInMesh);
    case AxisLabel::Position:
      return kelmo::tr("位置");
    case AxisLabel::Stiffness:
      return kelmo::tr("剛性(N/mm)");
    case AxisLabel::Frequency:
      return kelmo::tr("振動数(Hz)");
  }
  return {};
}

QString axis_No_Stiffness() {
  return kelmo::tr(
      "ベルトの伸び剛性（EA）が分からないため、剛性と振動数は出しません。歯形と幅を指定するか、"
      "プロファイルのファイルに EA を加えてください。");
}

QString axis_Typical() {
  return kelmo::tr(
      "ベルトの伸び剛性（EA）は低めに見積もった代表値です。メーカーの資料で確かめてください。");
}

}  // namespace kelmo::msg
