#pragma once
// What sizes shafts, bearings and the motor: pulley speeds and senses, span
// tensions, the installation tension at which nothing slips, shaft loads and
// span frequencies, by the usual textbook model (belt inextensible between
// pulleys, tension changing only over powered pulleys, the belt keeping its
// length). Millimetres for lengths; N, N·m, m/s, rpm, Hz for the rest.
#include <optional>
#include <vector>

#include "design/belt_kind.h"
#include "design/drive_design.h"
#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "geometry/pulley_number.h"

namespace kelmo {

struct DriveLoad {
  int driver = 0;          // from 0
  double rpm = 0;          // the driver's speed
  bool clockwise = false;  // the driver's sense
  double powerKw = 0;
  // Percent of the power taken off at each pulley (0: an idler); the
  // driver's is 0. Empty: all of it on pulley 2.
  std::vector<double> share;
  BeltKind kind = BeltKind::Flat;
  double mu = 0.3;             // flat and V belts
  double grooveDeg = 40;       // V belts: the groove angle
  std::optional<double> mass;  // kg/m
  double tension = 0;          // the installation (static) tension Ts
};

inline constexpr double kDefaultMu = 0.3, kDefaultGrooveDeg = 40;
// m/s: about what the fastest belts (thin high-speed flat belts) stand; a
// typical value, beyond which no belt runs.
inline constexpr double kMaxBeltSpeed = 100;

struct PulleyLoad {
  double rpm = 0;
  bool clockwise = false;
  double torque = 0;     // N·m taken in (driver) or given off
  double pull = 0;       // its part of the effective pull: 1 for the driver
  Point2 hubLoad{0, 0};  // N, the spans' pull on the shaft
  double hubMagnitude = 0;
  double hubDirectionDeg = 0;  // from +X, -180 .. 180
  // The least installation tension at which it does not slip (powered
  // pulleys of flat and V belts; infinite where no tension is enough).
  std::optional<double> slipTension;
};

struct SpanLoad {
  double tension = 0;               // running, the centrifugal part included
  std::optional<double> frequency;  // at rest, with a mass
};

struct DriveAnalysis {
  enum Reason {
    None,
    NotClosed,     // a segment fits no case: the belt is no closed loop
    OddCrossings,  // an odd number of crossed segments: the senses do not close
    ZeroRadius,    // `pulley` has radius 0: it has no speed
    BadDriver,     // the driver is no pulley of the drive
    NoSpeed,       // the speed is not a number above 0
    BadPower,      // the power is not a number of 0 or more
    BadTension,    // the installation tension is not a number of 0 or more
    BadShare,      // `pulley`'s share is below 0 or not a number
    DriverShare,   // the driver takes power off
    SharesNot100,  // the shares add up to `value` percent
    BadMu,         // the friction coefficient is not above 0
    BadGroove,     // the groove angle is not between 0 and 180
    BadMass,       // the mass is not above 0
    Beyond,        // a result is beyond the numbers: `input` is the likely cause, `value` it
  } reason = None;
  PulleyNumber pulley = {};
  double value = 0;
  enum class Input { None, Speed, Power, Tension, Mass } input = Input::None;

  double beltSpeed = 0;                  // m/s
  double effectivePull = 0;              // N
  std::optional<double> minimumTension;  // flat and V belts
  PulleyNumber minimumPulley = {};       // the pulley that sets it
  std::vector<PulleyLoad> pulleys;
  std::vector<SpanLoad> spans;  // by segment, as the path has them
  bool travelsForward = true;   // the belt runs from pulley i to i + 1
  // Slips (a pulley slips at the installation tension), SlackSpan (a span's
  // running tension below 0), TooFast (the belt speed beyond any belt's):
  // the drive cannot run as given.
  std::vector<Warning> warnings;
  bool runs() const { return reason == None && warnings.empty(); }
};

// Each shaft's load as an arrow from its centre for a drawing: the largest
// as long as the largest radius, the others in proportion; none when no
// shaft carries a load.
struct LoadArrow {
  int pulley;
  Point2 from, to;
  double magnitude;
};
std::vector<LoadArrow> load_Arrows(const Drive& drive, const std::vector<PulleyLoad>& loads);

// The analysis of a drive whose path is `path`; a reason and nothing else
// when the inputs do not allow it.
DriveAnalysis analyse_Drive(const Drive& drive, const BeltPath& path, const DriveLoad& load);

}  // namespace kelmo
