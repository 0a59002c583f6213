#pragma once
// The column headings, captions and cell words that the design window's
// tables and the datasheet share, each written once: the sheet is to read as
// the window does.
#include <QString>
#include <QStringList>
#include <initializer_list>

#include "design/belt_kind.h"

namespace kelmo::msg {

enum class Heading {
  Pulley,
  Segment,
  Kind,
  Wrap,
  ArcLength,
  Teeth,
  TeethInMesh,
  Smooth,
  StraightLength,
  Rpm,
  Turning,
  Torque,
  HubLoad,
  HubDirection,
  Tension,
  Frequency,
  PitchDiameter,
  OutsideDiameter,
  ShaftLoadRest,
  ShaftLoadRunning,
  FrequencyNew,
  FrequencyRunIn,
};
QString heading(Heading heading);
QStringList headings(std::initializer_list<Heading> list);

// The captions of the window's tabs and the sheet's sections of the same figures.
QString lengths_Caption();
QString fit_Caption();
QString drive_Caption();
// The sheet's title, and the printed document's name.
QString sheet_Title();

// A belt kind as the window lists it and the sheet names it.
QString kind_Caption(BeltKind kind);

// A pulley's turning: "時計回り" or "反時計回り".
QString turning(bool clockwise);
// A span's way: "クロス" or "オープン".
QString crossing(bool crossed);
// A figure of a pulley or span that the belt does not fit.
QString not_Fitting();
// The teeth of a pulley without teeth.
QString no_Teeth();
// An end of the adjustment range that nothing limits.
QString no_Limit();
// The service factor taken from the table, after the figure.
QString from_Table();

}  // namespace kelmo::msg
