#pragma once
// Sizing a drive from its design power: the number of V belts or the width
// of a timing or flat belt, the pulleys' diameters to make, and the values
// to set at installation. The methods (see the README's sizing section):
//  - V belts: the RMA/MPTA rating per belt at each powered pulley, with the
//    added power for the speed ratio, the wrap factor and the length factor;
//  - timing belts: the allowable working tension per mm of width less the
//    centrifugal part, reduced below 6 teeth in mesh;
//  - flat belts: the tight side at the slip limit within the allowable
//    working tension per mm of width.
// In a drive of more than two pulleys each powered pulley carries its share
// of the effective pull; the tight side comes from the drive analysis.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "design/drive_analysis.h"
#include "design/profiles.h"
#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "geometry/pulley_number.h"

namespace kelmo {

// The driven machine's duty, as the usual service-factor tables class it.
enum class Duty { Light, Medium, Heavy, VeryHeavy };
inline constexpr Duty kAllDuties[] = {Duty::Light, Duty::Medium, Duty::Heavy, Duty::VeryHeavy};
// A duty's name in layout files and on kelmo-belt's command line (no default:
// a duty without a name does not compile).
constexpr const char* duty_Name(Duty duty) {
  switch (duty) {
    case Duty::Light:
      return "light";
    case Duty::Medium:
      return "medium";
    case Duty::Heavy:
      return "heavy";
    case Duty::VeryHeavy:
      return "very-heavy";
  }
  return nullptr;
}
static_assert(duty_Name(static_cast<Duty>(std::size(kAllDuties))) == nullptr,
              "kAllDuties lists every duty");
// The service factor for a duty, a driver of normal (AC motor, normal
// torque) or high starting torque, and the hours run a day.
double service_Factor(Duty duty, bool highTorqueDriver, double hoursPerDay);
// The same for a belt of the profile: a synchronous belt of small teeth
// (`small_Pitch`) adds kSmallPitchAddition, and takes at least 1.5, as the
// makers' selection procedures ask (1.5 to 2.0) for small-pitch drives.
double service_Factor(Duty duty, bool highTorqueDriver, double hoursPerDay,
                      const SyncProfile* profile);
constexpr double kSmallPitchAddition = 0.5;
// A synchronous profile of small teeth, at most 1.3 mm high (MXL, XL, T2.5,
// T5, GT2, GT3, HTD 3M of the built-in ones).
bool small_Pitch(const SyncProfile& s);

// The speed-ratio factor Kr (1 to 1.1236; an estimate of the RMA table, below
// a maker's published additions) for a ratio of 1 or more.
double ratio_Factor(double ratio);
// The arc-of-contact factor for a wrap in degrees (1 at 180, clamped there).
double wrap_Factor(double wrapDeg);
// The length factor: (L / Lref)^0.25 below the reference length,
// (L / Lref)^0.18 above it (an envelope under a maker's length table).
double length_Factor(double length, double refLength);
// A V belt's rating in kW at datum diameter `d` mm, `rpm`, for the speed
// ratio `ratio`, before the wrap and length factors: the basic rating and
// the power the ratio adds, per belt.
struct Rating {
  double basic, added;
  double total() const { return basic + added; }
};
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Rating v_Rating(const VSection& s, double d, double rpm, double ratio);
// The teeth-in-mesh factor: 1 from 6 teeth, 0.2 less for each tooth fewer.
double mesh_Factor(double teethInMesh);
// A timing belt's allowable working tension per mm of width at the belt
// speed: the profile's, falling straight to half of it at its speed limit
// (an estimate of our own of how the makers' ratings fall), held there above.
double sync_Allowable(const SyncProfile& s, double speed);
// A flat belt's pulley factor Cp at a pulley of diameter `d` mm, and its
// velocity factor Cv at the belt speed.
double pulley_Factor(const FlatMaterial& m, double d);
double velocity_Factor(const FlatMaterial& m, double speed);

struct SizingInput {
  std::string profile;
  double serviceFactor = 1;
  std::optional<int> belts;     // V belts: the number to fit instead of the least
  std::optional<double> width;  // timing and flat belts: the width instead of the least
  int deflectionSpan = -1;      // the span for the deflection method; -1: the longest
  // By pulley: no teeth, as the layout marks them (the design's smooth
  // pulleys): left out of the tooth rules and of the timing belt's capacity.
  std::vector<bool> smooth;
};

struct SizingWarning {
  enum Kind {
    BelowMinDiameter,  // `pulley`'s datum diameter `value` is below the section's `limit`
    BelowMinTeeth,     // `pulley` has `value` teeth, below the profile's `limit`
    TooFast,           // the belt speed `value` m/s is above the section's `limit`
    TooManyBelts,      // `value` belts, more than `limit`: the next section is `next`
    NoCapacity,        // at `pulley` the belt carries nothing at this speed and size
    Overloaded,        // the belts or width chosen, `value`, are fewer or narrower than the `limit`
                       // needed
    BeyondStock,       // `value` mm is wider than the widest stock width `limit`
    TightSide,         // the tight span's `value` N is above the allowable `limit` N
    BelowMinBack,      // `pulley`, on the belt's back, is `value` mm across, below the `limit`
    BackPowered,       // `pulley` takes or gives power without teeth or groove: not rated
  } kind;
  PulleyNumber pulley = {};
  double value = 0, limit = 0;
  std::string next;
};

// A warning's name in kelmo-belt's JSON (no default: a kind without a name
// does not compile).
constexpr const char* warning_Name(SizingWarning::Kind kind) {
  switch (kind) {
    case SizingWarning::BelowMinDiameter:
      return "belowMinDiameter";
    case SizingWarning::BelowMinTeeth:
      return "belowMinTeeth";
    case SizingWarning::TooFast:
      return "tooFast";
    case SizingWarning::TooManyBelts:
      return "tooManyBelts";
    case SizingWarning::NoCapacity:
      return "noCapacity";
    case SizingWarning::Overloaded:
      return "overloaded";
    case SizingWarning::BeyondStock:
      return "beyondStock";
    case SizingWarning::TightSide:
      return "tightSide";
    case SizingWarning::BelowMinBack:
      return "belowMinBack";
    case SizingWarning::BackPowered:
      return "backPowered";
  }
  return nullptr;
}

struct SizedPulley {
  double pitchDiameter = 0;                        // the datum diameter for a V belt
  double outsideDiameter = 0;                      // to turn or order
  bool back = false;                               // runs on the belt's back: a smooth pulley
  bool smooth = false;                             // no teeth: marked so, or on the back
  double shaftLoadRest = 0, shaftLoadRunning = 0;  // N, at the run-in tension
};

struct SpanInstallation {
  int segment = 0;  // from 0
  double length = 0;
  double frequencyNew = 0, frequencyRunIn = 0;  // Hz
};

struct Installation {
  double tensionNew = 0, tensionRunIn = 0;  // static, per belt (N)
  int deflectionSpan = -1;
  double deflection = 0;       // mm at the middle of that span
  double deflectionForce = 0;  // N per belt for it, at the new belt's tension
  double deflectionForceRunIn = 0;
  std::vector<SpanInstallation> spans;
};

struct Sizing {
  enum Reason {
    None,
    UnknownProfile,    // no profile of that name
    BadServiceFactor,  // not a number of 1 or more... below 0.5 or above 3
    BadBelts,          // the number of belts is below 1
    BadWidth,          // the width is not above 0
    Analysis,          // the drive cannot be analysed: `analysis.reason` says why
    NoPower,           // the power is 0
    NoCapacity,        // at `limiting` the belt carries nothing at this speed and size
    TooLarge,          // the belts or width needed, `need`, are beyond any sensible figure
    WidthForV,         // a width given for V belts, which are sized by their number
    BeltsForWidth,     // a number of belts given for a timing or flat belt, sized by its width
  } reason = None;
  double need = 0;  // with TooLarge: the belts or mm of width needed
  BeltKind kind = BeltKind::Flat;
  std::string profile;
  // The profile's rating (or allowable tension) is an estimate of our own:
  // no published table covers it.
  bool ratingEstimated = false;
  double designPower = 0;      // kW
  DriveAnalysis analysis;      // at the design power and the run-in tension
  PulleyNumber limiting = {};  // the pulley that sets the size
  // V belts.
  int beltsNeeded = 0, belts = 0;
  double powerPerBelt = 0;  // kW the drive may carry per belt, corrected
  double basicPower = 0, ratioPower = 0, wrapFactor = 1, lengthFactor = 1;  // at `limiting`
  // Ribbed belts: `beltsNeeded` and `belts` count ribs (the least made that
  // carries the design power), `powerPerBelt` is per rib; the friction of
  // the ribs in their grooves and of the flat back on a smooth pulley.
  bool ribbed = false;
  double grooveMu = 0, backMu = 0;
  // Timing and flat belts (mm).
  double widthNeeded = 0, width = 0;
  double capacityPerWidth = 0;                  // N per mm the limiting pulley allows
  double pulleyFactor = 1, velocityFactor = 1;  // flat belts: Cp and Cv in it
  double margin = 0;  // what the chosen size carries beyond the need, as a fraction
  std::vector<SizedPulley> pulleys;
  Installation installation;
  // The drive at its power (not the design power) with all the belts at
  // the run-in tension and their mass, the belt's kind and friction: what
  // the drive analysis takes where the user gives no tension of their own.
  DriveLoad installed;
  std::vector<SizingWarning> warnings;
};

// The reasons for which the drive, not its inputs, cannot be sized: the
// belt carries nothing, or what it needs is beyond any sensible figure.
inline bool cannot_Size(Sizing::Reason r) {
  return r == Sizing::NoCapacity || r == Sizing::TooLarge;
}

// Sizing the drive whose path is `path` for the driver, speed, power and
// shares of `load` (its kind, friction, mass and tension are the profile's).
// The pulleys on the belt's back are the design's (`back_Pulleys`), whichever
// pulley drives.
Sizing size_Drive(const Drive& drive, const BeltPath& path, const DriveLoad& load,
                  const SizingInput& input, const Profiles& profiles);
// The same for a designed drive: its path and its smooth pulleys.
Sizing size_Drive(const Drive& drive, const DriveDesign& design, const DriveLoad& load,
                  SizingInput input, const Profiles& profiles);

// The path as the belt lies on the pulleys: a negative radius puts the
// contact on the circle's far side, which turns the arc's sense over and
// leaves it the rest of the turn (2π − wrap), and the belt's length is the
// sum pass's with that arc counted at its own length.
BeltPath laid_Path(const Drive& drive, BeltPath path);
// Which pulleys run on the belt's back: the design's rule (`back_Pulleys` of
// the path: the arcs that turn against the belt's own turn) on the belt as
// it lies, so that a back pulley drawn with a negative radius counts as one
// drawn with crossed spans does, whichever pulley drives.
std::vector<bool> back_Pulleys(const Drive& drive, const BeltPath& path);

}  // namespace kelmo
