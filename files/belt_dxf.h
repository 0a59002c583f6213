#pragma once
// The belt-path drawing file: the whole drive for CAD, pulleys on layer
// PULLEYS, the belt on layer BELT as a LINE per straight piece and an ARC
// per contact arc. A file of its own beside the pulleys-only DXF output.
#include <QStringList>
#include <vector>

#include "design/drive_analysis.h"
#include "geometry/belt_path.h"

namespace kelmo {

// The lines of the file (DXF R12, ASCII, millimetres). Pieces that fit no
// case, arcs of no length and pulleys of radius 0 are left out. With
// `loads`, each shaft's load as an arrow from its centre with its magnitude
// in N, on layer LOADS; the largest as long as the largest radius.
QStringList belt_Dxf_Lines(const Drive& drive, const BeltPath& path,
                           const std::vector<PulleyLoad>* loads = nullptr);

// A DXF real that reads back as the same double.
QString dxf_Num(double value);

}  // namespace kelmo
