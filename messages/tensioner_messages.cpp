#include "messages/tensioner_messages.h"

#include "system/translate.h"

namespace kelmo::msg {

namespace {

QString belt_Name(TensionerWarning::Which which) {
  switch (which) {
    case TensionerWarning::Shortest:
      return kelmo::tr("最も短いベルト");
    case TensionerWarning::Longest:
      return kelmo::tr("最も長いベルト");
    case TensionerWarning::Nominal:
      break;
  }
  return kelmo::tr("呼び長さのベルト");
}

}  // namespace

QString tensioner_Problem(const Tensioner& t, const Number& number) {
  switch (t.reason) {
    case Tensioner::DriverPulley:
      return kelmo::tr(
          "テンショナのプーリが駆動プーリです。従動かアイドラのプーリを選んでください。");
    case Tensioner::PivotInside:
      return kelmo::tr(
          "支点がテンショナのプーリの内側にあります。プーリの外に支点を置いてください。");
    case Tensioner::NoFit:
      return kelmo::tr("%1 にはどの腕の角度でも合いません。（%2）")
          .arg(belt_Name(t.which), fit_Refusal(t.fit, t.target, number));
    case Tensioner::NoHold:
      return kelmo::tr(
                 "%1 では、ばねがベルトを押さえられません（トルクが 0 以下か、腕がてこになりま"
                 "せん）。予圧、自由角、ばね定数を見直してください。")
          .arg(belt_Name(t.which));
    case Tensioner::BadInput:
    case Tensioner::None:
      break;
  }
  return kelmo::tr(
      "テンショナの値が正しくありません。予圧は 0 より大きく、ばね定数は 0 以上、公差と伸びは 0 "
      "以上 50 % 未満、ストッパと張力の範囲は小さい方から指定してください。");
}

QString tensioner_Warning(const TensionerWarning& w) {
  const QString belt = belt_Name(w.which);
  switch (w.kind) {
    case TensionerWarning::PastStop:
      return kelmo::tr(
                 "%1 では腕の角度 %2° がストッパ %3° を越えます。張力はばねでは決まりません。")
          .arg(belt, QString::number(w.value, 'f', 2), QString::number(w.limit, 'f', 2));
    case TensionerWarning::BelowBand:
      return kelmo::tr("%1 では張力 %2 N が範囲の下限 %3 N を下回ります。")
          .arg(belt, QString::number(w.value, 'f', 1), QString::number(w.limit, 'f', 1));
    case TensionerWarning::AboveBand:
      break;
  }
  return kelmo::tr("%1 では張力 %2 N が範囲の上限 %3 N を超えます。")
      .arg(belt, QString::number(w.value, 'f', 1), QString::number(w.limit, 'f', 1));
}

QString tensioner_Model() {
  return kelmo::tr("張力は静的なつり合いから求めています（腕の摩擦とダンパは考えていません）。");
}

}  // namespace kelmo::msg
