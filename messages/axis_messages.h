#pragma once
// The texts of an open belt's axis (kelmo-belt open): why it is refused, what
// it warns of, the names of its spans.
#include <QString>

#include "design/open_axis.h"

namespace kelmo::msg {

// "A→1", "1→2", ..., "3→B" for span `span` of an open belt round `count` pulleys.
QString axis_Span_Name(int span, int count);
// "A" or "B".
QString axis_End_Name(int end);

// Why the axis gives no figures (not for None).
QString axis_Refusal(const AxisRefusal& refusal);
// An axis warning; positions in mm with every digit `number` gives.
QString axis_Warning(const AxisWarning& warning, int count, const QString& value,
                     const QString& limit);
// The names of the figures, as the tables head them.
enum class AxisLabel {
  Length,  // clamp to clamp
  ToBuy,
  Teeth,
  TravelPerTurn,
  Span,
  SpanLength,
  Pulley,
  Wrap,
  TeethInMesh,
  Position,
  Stiffness,
  Frequency
};
QString axis_Label(AxisLabel label);

// The figures that need the belt's stiffness are left out: the profile has none.
QString axis_No_Stiffness();
// That the belts' stiffness figures are typical values, to be checked.
QString axis_Typical();

}  // namespace kelmo::msg
