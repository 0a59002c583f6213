#include "ui/frm_Design/severity.h"

namespace kelmo {

Severity severity(const Warning& w) {
  switch (w.kind) {
    case Warning::TeethNotWhole:
      return Severity::Note;
    case Warning::FewTeethInMesh:
    case Warning::SmallWrap:
    case Warning::IdlerWrap:
    case Warning::BelowMinTeeth:
      return Severity::Caution;
    case Warning::SegmentsLeftOut:
    case Warning::NotFinite:
    case Warning::Slips:
    case Warning::SlackSpan:
    case Warning::SpanThroughPulley:
    case Warning::SpansCross:
    case Warning::OddCrossings:
    case Warning::TooFast:
      return Severity::Fault;
  }
  return Severity::Fault;
}

Severity severity(const SizingWarning& w) {
  switch (w.kind) {
    case SizingWarning::BelowMinDiameter:
    case SizingWarning::BelowMinTeeth:
    case SizingWarning::TooManyBelts:
    case SizingWarning::BeyondStock:
    case SizingWarning::BelowMinBack:
    case SizingWarning::BackPowered:
      return Severity::Caution;
    case SizingWarning::TooFast:
    case SizingWarning::NoCapacity:
    case SizingWarning::Overloaded:
    case SizingWarning::TightSide:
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
