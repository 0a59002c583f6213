#include "messages/sizing_messages.h"

#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo::msg {

namespace {
QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
}  // namespace

QString sizing_Typical() {
  return kelmo::tr(
      "断面・定格・許容張力は代表値です。メーカーのカタログで確かめてください（メーカーの定格が優先"
      "します）。");
}

QString sizing_Count(const Sizing& z) {
  if (z.ribbed) {
    return kelmo::tr("リブ数 %1（必要 %2、1 リブあたり %3 kW%4）")
        .arg(z.belts)
        .arg(z.beltsNeeded)
        .arg(fixed(z.powerPerBelt, 3), z.ratingEstimated ? kelmo::tr("・推定値") : QString());
  }
  return z.kind == BeltKind::V
             ? kelmo::tr("必要本数 %1 本（1 本あたり %2 kW）")
                   .arg(z.beltsNeeded)
                   .arg(fixed(z.powerPerBelt, 3))
             : kelmo::tr("幅 %1 mm（必要 %2 mm）").arg(fixed(z.width, 1), fixed(z.widthNeeded, 2));
}

QString ribbed_Estimate() {
  return kelmo::tr(
      "V リブドベルトの定格は推定値です（メーカーの定格表より低く見積もっています）。");
}

QString sizing_Input_Problem(SizingRead::Problem problem) {
  switch (problem) {
    case SizingRead::NoProfile:
      return kelmo::tr(
          "ベルトの断面・歯形・材質を指定してください（SPZ、HTD 5M、polyamide など）。");
    case SizingRead::BadServiceFactor:
      return kelmo::tr("使用係数には 0.5 から 3 までの数を指定してください。");
    case SizingRead::BadDuty:
      return kelmo::tr(
          "負荷の種類は light、medium、heavy、very-heavy "
          "のどれかにしてください（高トルクの原動機は /high を付けます）。");
    case SizingRead::BadHours:
      return kelmo::tr("1 日の運転時間には 0 から 24 までの数を指定してください。");
    case SizingRead::BadWidth:
      return kelmo::tr("ベルト幅には正の数を指定してください。");
    case SizingRead::BadBelts:
      return kelmo::tr("ベルトの本数には 1 から 100 までの整数を指定してください。");
    case SizingRead::BadSpan:
      return kelmo::tr("たわみを測る区間には 1 以上の整数を指定してください。");
    case SizingRead::None:
      break;
  }
  return {};
}

QString sizing_Problem(const Sizing& s) {
  switch (s.reason) {
    case Sizing::UnknownProfile:
      return kelmo::tr("「%1」という断面・歯形・材質は知りません。")
          .arg(QString::fromStdString(s.profile));
    case Sizing::BadServiceFactor:
      return sizing_Input_Problem(SizingRead::BadServiceFactor);
    case Sizing::BadBelts:
      return sizing_Input_Problem(SizingRead::BadBelts);
    case Sizing::BadWidth:
      return sizing_Input_Problem(SizingRead::BadWidth);
    case Sizing::Analysis:
      return analysis_Problem(s.analysis);
    case Sizing::NoPower:
      return kelmo::tr("動力が 0 です。伝える動力を指定してください。");
    case Sizing::NoCapacity:
      return s.limiting
                 ? kelmo::tr(
                       "%1 では、ベルト速度 %2 m/s のこのベルトは動力を伝えられません。"
                       "回転数を下げるか、プーリを小さくするか、別の断面・歯形にしてください。")
                       .arg(pulley_Name(s.limiting), fixed(s.analysis.beltSpeed, 2))
                 : kelmo::tr(
                       "ベルト速度 %1 m/s のこのベルトは動力を伝えられません。"
                       "回転数を下げるか、プーリを小さくするか、別の断面・歯形にしてください。")
                       .arg(fixed(s.analysis.beltSpeed, 2));
    case Sizing::TooLarge:
      return s.kind == BeltKind::V
                 ? kelmo::tr(
                       "ベルトが %1 本要ります。この本数では選定できません。"
                       "動力を確かめ、大きい断面か大きいプーリにしてください。")
                       .arg(QString::number(s.need, 'g', 4))
                 : kelmo::tr(
                       "必要な幅 %1 mm は、標準の最大幅の 10 "
                       "倍を超えます。この幅では選定できません。"
                       "動力を確かめ、大きい歯形・材質か大きいプーリにしてください。")
                       .arg(QString::number(s.need, 'g', 4));
    case Sizing::WidthForV:
      return kelmo::tr("Vベルトは本数で選びます。幅ではなく本数を指定してください。");
    case Sizing::BeltsForWidth:
      return kelmo::tr("歯付きベルトと平ベルトは幅で選びます。本数ではなく幅を指定してください。");
    case Sizing::None:
      break;
  }
  return {};
}

QString sizing_Warning(const SizingWarning& w) {
  switch (w.kind) {
    case SizingWarning::BelowMinDiameter:
      return kelmo::tr("%1 の呼び径 %2 mm は、この断面の最小 %3 mm より小さくなっています。")
          .arg(pulley_Name(w.pulley), fixed(w.value, 1), fixed(w.limit, 1));
    case SizingWarning::BelowMinTeeth:
      return kelmo::tr("%1 の歯数 %2 は、この歯形の最小 %3 歯より少なくなっています。")
          .arg(pulley_Name(w.pulley), fixed(w.value, 2), fixed(w.limit, 0));
    case SizingWarning::TooFast:
      return kelmo::tr("ベルト速度 %1 m/s が、この断面の上限 %2 m/s を超えています。")
          .arg(fixed(w.value, 2), fixed(w.limit, 1));
    case SizingWarning::TooManyBelts:
      return w.next.empty()
                 ? kelmo::tr("ベルトが %1 本要ります（%2 本まで）。プーリを大きくしてください。")
                       .arg(fixed(w.value, 0), fixed(w.limit, 0))
                 : kelmo::tr(
                       "ベルトが %1 本要ります（%2 本まで）。一つ上の断面 %3 にしてください。")
                       .arg(fixed(w.value, 0), fixed(w.limit, 0), QString::fromStdString(w.next));
    case SizingWarning::NoCapacity:
      return kelmo::tr("%1 では、この速度と大きさのベルトは動力を伝えられません。")
          .arg(pulley_Name(w.pulley));
    case SizingWarning::Overloaded:
      return kelmo::tr("選んだ本数・幅 %1 は、必要な %2 に足りません。")
          .arg(fixed(w.value, 1), fixed(w.limit, 2));
    case SizingWarning::BeyondStock:
      return kelmo::tr("必要な幅 %1 mm は、標準の最大幅 %2 mm を超えています。")
          .arg(fixed(w.value, 1), fixed(w.limit, 1));
    case SizingWarning::BelowMinBack:
      return kelmo::tr("%1 の外径 %2 mm は、背面の平プーリの最小 %3 mm より小さくなっています。")
          .arg(pulley_Name(w.pulley), fixed(w.value, 1), fixed(w.limit, 1));
    case SizingWarning::BackPowered:
      return kelmo::tr("%1 は歯も溝もない面で動力を伝えます。その分は定格を確かめていません。")
          .arg(pulley_Name(w.pulley));
    case SizingWarning::TightSide:
      return kelmo::tr("張り側の張力 %1 N が、許容張力 %2 N を超えています。")
          .arg(fixed(w.value, 1), fixed(w.limit, 1));
  }
  return {};
}

QString no_Pair(bool loaded) {
  return loaded
             ? kelmo::tr("比と軸間距離に合い、その動力と回転数を伝えられるプーリの組がありません。")
             : kelmo::tr("比と軸間距離に合うプーリの組がありません。");
}

QString design_Power(double kW, double serviceFactor, const QString& note) {
  return kelmo::tr("設計動力 %1 kW（使用係数 %2%3）")
      .arg(figure(kW, 3), figure(serviceFactor, 2), note);
}

}  // namespace kelmo::msg
