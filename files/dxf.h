#pragma once
// The drawing file writer: the pulleys as CIRCLE entities of a DXF file.
#include <QStringList>

#include "geometry/pulley_table.h"

// The lines of the file for rows 0 .. count - 1 (none for a count of 0 or less).
QStringList dxf_Lines(const PulleyTable& rows, int count);

// Writes the file named by fil_Dxf with int_Cnt circles. When it cannot (a
// count beyond the rows, an empty or unwritable path, a text the code page
// cannot hold) the user is told, nothing on disk changes, and it returns false.
bool out_Dxf(const PulleyTable& rows);
