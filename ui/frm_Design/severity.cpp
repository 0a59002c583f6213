#include "ui/frm_Design/severity.h"

namespace kelmo {

Severity severity(const kelmo::Warning& w) {
  switch (w.kind) {
    case kelmo::Warning::TeethNotWhole:
      return Severity::Note;
    case kelmo::Warning::FewTeethInMesh:
    case kelmo::Warning::SmallWrap:
    case kelmo::Warning::IdlerWrap:
    case kelmo::Warning::BelowMinTeeth:
      return Severity::Caution;
    case kelmo::Warning::SegmentsLeftOut:
    case kelmo::Warning::NotFinite:
    case kelmo::Warning::Slips:
    case kelmo::Warning::SlackSpan:
    case kelmo::Warning::SpanThroughPulley:
    case kelmo::Warning::SpansCross:
    case kelmo::Warning::OddCrossings:
    case kelmo::Warning::TooFast:
      return Severity::Fault;
  }
  return Severity::Fault;
}

Severity severity(const kelmo::SizingWarning& w) {
  switch (w.kind) {
    case kelmo::SizingWarning::BelowMinDiameter:
    case kelmo::SizingWarning::BelowMinTeeth:
    case kelmo::SizingWarning::TooManyBelts:
    case kelmo::SizingWarning::BeyondStock:
    case kelmo::SizingWarning::BelowMinBack:
    case kelmo::SizingWarning::BackPowered:
      return Severity::Caution;
    case kelmo::SizingWarning::TooFast:
    case kelmo::SizingWarning::NoCapacity:
    case kelmo::SizingWarning::Overloaded:
    case kelmo::SizingWarning::TightSide:
      return Severity::Fault;
  }
  return Severity::Fault;
}

QColor severity_Colour(Severity s) {
  switch (s) {
    case Severity::Fault:
      return {210, 0, 0};
    case Severity::Caution:
      return {255, 140, 0};
    case Severity::None:
    case Severity::Note:
      break;
  }
  return {};
}

QColor severity_Text_Colour(Severity s) {
  return s == Severity::Caution ? QColor(176, 88, 0) : severity_Colour(s);
}

void mark_Item(QTableWidgetItem* item, Severity s) {
  if (s != Severity::Caution && s != Severity::Fault) return;
  item->setBackground(severity_Colour(s));
  // White reads on the red, black on the orange.
  item->setForeground(s == Severity::Fault ? QColor(Qt::white) : QColor(Qt::black));
  QFont f = item->font();
  f.setBold(true);
  item->setFont(f);
}

}  // namespace kelmo
