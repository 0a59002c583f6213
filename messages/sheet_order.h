#pragma once
// What a datasheet gives a workshop and a buyer: the designation to order
// the belt by, and each pulley's to make or order it by.
#include <QString>
#include <QStringList>
#include <vector>

#include "messages/datasheet.h"

namespace kelmo {

// The belt: "2 × SPA 1700", "400-GT2-6（200 歯）", "polyamide 112 mm × 951.9 mm".
QString belt_Designation(const Sheet& sheet);
// By pulley: its number, what it is, and its designation.
std::vector<QStringList> pulley_Designations(const Sheet& sheet);
// A width as designations give it, to 0.1 mm.
QString typed_Width(double width);

}  // namespace kelmo
