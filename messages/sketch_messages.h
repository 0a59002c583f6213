#pragma once
// The texts of a DXF sketch's import, shared by the design window and
// kelmo-belt.
#include <QString>
#include <QStringList>

#include "files/dxf_import.h"
#include "files/sketch_layout.h"

namespace kelmo::msg {

// Why `file` cannot be read as a sketch (not for None).
QString dxf_Problem(const QString& file, DxfProblem problem);
// Why the sketch's circles give no layout (not for None): a message each;
// touching circles in the clearance check's own words. `layers` are the
// sketch's layers with circles, for NoSuchLayer.
QStringList sketch_Refusal(const SketchLayout& layout, const std::vector<QString>& layers);
// What was read otherwise than drawn.
QString dxf_Note(const DxfNote& note);
// The layer as the dialog lists it: its name, or all of them for none.
QString layer_Name(const QString& layer);

}  // namespace kelmo::msg
