#pragma once
// The sizing's texts, shared by the design window and kelmo-belt.
#include <QString>

#include "design/sizing.h"
#include "files/sizing_settings.h"

namespace kelmo::msg {

// That the profiles and ratings are typical values and the maker's rule.
QString sizing_Typical();
// Why the sizing's inputs cannot be read (not for None).
QString sizing_Input_Problem(SizingRead::Problem problem);
// Why the drive cannot be sized (not for None).
QString sizing_Problem(const Sizing& sizing);
QString sizing_Warning(const SizingWarning& warning);

}  // namespace kelmo::msg
