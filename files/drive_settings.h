#pragma once
// The drive analysis's inputs as typed (in the window, in a layout file, on
// kelmo-belt's command line), read as the analysis takes them.
#include <optional>

#include "design/drive_analysis.h"
#include "files/layout_file.h"

namespace kelmo {

// A text that is not a number reads as NaN, which the analysis refuses with
// the field's reason; empty optional fields take their defaults. `pitched`:
// the belt type gives a pitch, so a kind not given is a timing belt.
DriveLoad drive_Load(const DriveSettings& settings, int count, bool pitched);

// A number as the drive fields read it: NaN when it is none.
double drive_Number(const QString& text);

// The pulleys that take no power (idlers_Of of the drive load).
std::vector<bool> idlers_Of(const DriveSettings& settings, int count);

// The rules design_Rules decides from the settings read as values; `pitch`:
// a pitch of no named profile.
DesignRules design_Rules(const DesignSettings& settings, int count,
                         std::optional<double> pitch = std::nullopt);

}  // namespace kelmo
