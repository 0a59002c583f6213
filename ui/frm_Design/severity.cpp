#include "ui/frm_Design/severity.h"

#include <algorithm>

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

namespace {

template <class W>
Severity worst_Of(const std::vector<W>& warnings) {
  Severity s = Severity::None;
  for (const W& w : warnings) s = std::max(s, severity(w));
  return s;
}

}  // namespace

Severity worst(const std::vector<kelmo::Warning>& warnings) { return worst_Of(warnings); }
Severity worst(const std::vector<kelmo::SizingWarning>& warnings) { return worst_Of(warnings); }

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

void show_Severity(QLabel* label, Severity s) {
  const QColor c = severity_Text_Colour(s);
  if (!c.isValid()) {
    label->setPalette(QPalette());  // the window's own, as inherited
    return;
  }
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, c);
  label->setPalette(p);
}

}  // namespace kelmo
