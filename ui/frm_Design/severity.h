#pragma once
// How bad a warning is, and the one colour each grade has in the design
// window: red for a fault, orange for a caution, in the picture, the tables
// and the texts alike. A crossed span keeps the drawing window's red line;
// a fault is marked around a pulley or span, never on the line itself.
#include <QColor>
#include <QTableWidgetItem>

#include "design/drive_design.h"
#include "design/sizing.h"

namespace kelmo {

enum class Severity {
  None,     // nothing to mark
  Note,     // worth knowing, the drive works: plain text
  Caution,  // below a designer's limit: the belt wears or may skip
  Fault,    // the drive does not work as laid out or loaded
};

Severity severity(const Warning& w);
Severity severity(const SizingWarning& w);

// The grade's colour: the picture's mark, a marked cell's background, a text's colour.
QColor severity_Colour(Severity s);
// On the window's light background the caution's orange is darkened to be read.
QColor severity_Text_Colour(Severity s);

// A table cell marked with the grade's background (nothing for None or Note).
void mark_Item(QTableWidgetItem* item, Severity s);

}  // namespace kelmo
