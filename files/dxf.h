#pragma once
// The drawing file writer: the pulleys as CIRCLE entities of a DXF file.
#include <QStringList>
#include <vector>

#include "geometry/pulley_table.h"

namespace kelmo {

// A row text that is no plain decimal number (full-width digits, a unit, a
// blank box) would make a file that CAD programs refuse or misread.
struct DxfFix {
  int row;
  int field;  // 0 X, 1 Y, 2 R
};

// Where a rewritten value stood, as messages name it: "プーリ2 の 半径".
QString dxf_Fix_Place(const DxfFix& fix);

// Whether a text is a DXF real as it stands: a plain decimal number, with
// blanks around it at most.
bool is_Dxf_Real(const QString& text);

// The lines of the file for rows 0 .. count - 1 (none for a count of 0 or
// less). A text that is a DXF real goes out as it stands; any other as the
// number the belt calculation reads from it, listed in `fixes`.
QStringList dxf_Lines(const PulleyTable& rows, int count, std::vector<DxfFix>* fixes = nullptr);

// The values whose number is beyond every real (too large a text, such as
// 1e400): no CAD program reads them, so such rows are not written.
std::vector<DxfFix> dxf_Not_Finite(const PulleyTable& rows, int count);
QString dxf_Not_Finite_Message(const std::vector<DxfFix>& where);

// Writes the file named by fil_Dxf with int_Cnt circles. When it cannot (a
// count beyond the rows, an empty or unwritable path, a path with a line
// break, a target that is no ordinary file, a value beyond the numbers) the user is told, nothing
// on disk changes, and it returns false.
bool out_Dxf(const PulleyTable& rows);

}  // namespace kelmo
