#include "messages/headings.h"

#include "system/translate.h"

namespace kelmo::msg {

QString heading(Heading heading) {
  switch (heading) {
    case Heading::Pulley:
      return kelmo::tr("プーリ");
    case Heading::Segment:
      return kelmo::tr("区間");
    case Heading::Kind:
      return kelmo::tr("種類");
    case Heading::Wrap:
      return kelmo::tr("巻き付け角(°)");
    case Heading::ArcLength:
      return kelmo::tr("接触長さ");
    case Heading::Teeth:
      return kelmo::tr("歯数");
    case Heading::TeethInMesh:
      return kelmo::tr("かみ合い歯数");
    case Heading::Smooth:
      return no_Teeth();
    case Heading::StraightLength:
      return kelmo::tr("直線の長さ");
    case Heading::Rpm:
      return kelmo::tr("回転数(rpm)");
    case Heading::Turning:
      return kelmo::tr("回転方向");
    case Heading::Torque:
      return kelmo::tr("トルク(N·m)");
    case Heading::HubLoad:
      return kelmo::tr("軸荷重(N)");
    case Heading::HubDirection:
      return kelmo::tr("荷重の方向(°)");
    case Heading::Tension:
      return kelmo::tr("張力(N)");
    case Heading::Frequency:
      return kelmo::tr("固有振動数(Hz)");
    case Heading::PitchDiameter:
      return kelmo::tr("ピッチ径(mm)");
    case Heading::OutsideDiameter:
      return kelmo::tr("外径(mm)");
    case Heading::ShaftLoadRest:
      return kelmo::tr("静止時の軸荷重(N)");
    case Heading::ShaftLoadRunning:
      return kelmo::tr("運転時の軸荷重(N)");
    case Heading::FrequencyNew:
      return kelmo::tr("振動数・新品(Hz)");
    case Heading::FrequencyRunIn:
      return kelmo::tr("振動数・なじみ後(Hz)");
  }
  return {};
}

QStringList headings(std::initializer_list<Heading> list) {
  QStringList out;
  for (const Heading h : list) out << heading(h);
  return out;
}

QString lengths_Caption() { return kelmo::tr("長さと巻き付け"); }
QString fit_Caption() { return kelmo::tr("位置合わせ"); }
QString drive_Caption() { return kelmo::tr("回転数・張力・軸荷重"); }
QString sheet_Title() { return kelmo::tr("ベルト駆動のデータシート"); }

// No default: a kind without a caption does not compile.
QString kind_Caption(BeltKind kind) {
  switch (kind) {
    case BeltKind::Flat:
      return kelmo::tr("平ベルト");
    case BeltKind::V:
      return kelmo::tr("Vベルト");
    case BeltKind::Timing:
      return kelmo::tr("歯付きベルト");
  }
  return {};
}

QString turning(bool clockwise) {
  return clockwise ? kelmo::tr("時計回り") : kelmo::tr("反時計回り");
}
QString crossing(bool crossed) { return crossed ? kelmo::tr("クロス") : kelmo::tr("オープン"); }
QString not_Fitting() { return kelmo::tr("該当なし"); }
QString no_Teeth() { return kelmo::tr("歯なし"); }
QString no_Limit() { return kelmo::tr("制限なし"); }
QString from_Table() { return kelmo::tr("・表から"); }

}  // namespace kelmo::msg
