#pragma once
// The sizing's inputs as typed (in the window, a layout file, kelmo-belt's
// command line), read as the sizing takes them.
#include <QJsonObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "design/pair_synthesis.h"
#include "design/sizing.h"
#include "files/layout_file.h"

namespace kelmo {

// The settings' fields by their names in a layout file.
std::vector<std::pair<const char*, QString*>> sizing_Fields(SizingSettings& s);
// Only the fields given.
QJsonObject sizing_Json(const SizingSettings& s);

// A duty as typed: "light", "medium", "heavy" or "very-heavy", with
// "/high" for a driver of high starting torque.
bool read_Duty(const QString& text, Duty& duty, bool& highTorque);
// The text read_Duty reads as the duty and driver.
QString duty_Text(Duty duty, bool highTorque);

struct SizingRead {
  enum Problem {
    None,
    NoProfile,
    BadServiceFactor,
    BadDuty,
    BadHours,
    BadWidth,
    BadBelts,
    BadSpan
  };
  Problem problem = None;
  SizingInput input;
  bool fromTable = false;   // the service factor came from the duty table
  bool smallPitch = false;  // ... with the small-pitch addition (`kSmallPitchAddition`)
};
// The two-pulley layout of a candidate: the driver at the origin, the
// driven pulley along +X, the profile chosen (its belt type with a pitch).
Layout pair_Layout(const PairCandidate& candidate, const QString& profile, bool pitched);

// The inputs; the service factor from the table (medium duty, up to 10
// hours unless given) when none is typed.
SizingRead sizing_Input(const SizingSettings& s);

}  // namespace kelmo
