#pragma once
// The sizing's texts, shared by the design window and kelmo-belt.
#include <QString>

#include "design/sizing.h"
#include "files/sizing_settings.h"

namespace kelmo::msg {

// That the profiles and ratings are typical values and the maker's rule.
QString sizing_Typical();
// That a V-ribbed section's rating is an estimate below the makers' tables.
QString ribbed_Estimate();
// The count or width a sizing gives, as the window and the datasheet head it.
QString sizing_Count(const Sizing& sizing);
// Why the sizing's inputs cannot be read (not for None).
QString sizing_Input_Problem(SizingRead::Problem problem);
// Why the drive cannot be sized (not for None).
QString sizing_Problem(const Sizing& sizing);
QString sizing_Warning(const SizingWarning& warning);
// No pulley pair fits the ratio and the centre distance (`loaded`: and
// carries the drive's power at its speed).
QString no_Pair(bool loaded);
// The design power and its service factor; `note` says where the factor came
// from (or nothing).
QString design_Power(double kW, double serviceFactor, const QString& note);

}  // namespace kelmo::msg
