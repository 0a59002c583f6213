#pragma once
// An automatic tensioner: the pulley on an arm about a pivot, held against
// the belt by a spring whose torque grows linearly from its preload. For a
// belt of a given length the arm stands where the pivot fit meets that
// length, and the belt's static tension is the spring's torque over the
// lever of the belt's hub load about the pivot. A static model: no friction
// at the arm, no damping, the belt's tension the same in every span at rest.
// Millimetres, degrees (as the pivot fit counts them: anticlockwise from the
// pulley's place in the layout), N·m for torques, N for forces.
#include <optional>
#include <vector>

#include "geometry/belt.h"
#include "geometry/belt_fit.h"

namespace kelmo {

struct TensionerSpring {
  double torque = 0;                     // N·m at the free angle (the preload)
  double freeAngle = 0;                  // degrees
  double rate = 0;                       // N·m per degree wound from the free angle
  std::optional<double> stopLo, stopHi;  // the arm's stops, degrees
};

struct TensionerInput {
  int pulley = -1;  // from 0
  int driver = -1;  // from 0; -1: none chosen
  Point2 pivot;
  TensionerSpring spring;
  double length = 0;                     // the belt's nominal length
  double tolerance = 0;                  // percent either side of it
  double stretch = 0;                    // percent a run-in belt grows by
  std::optional<double> bandLo, bandHi;  // the tension band to warn outside, N
};

// The arm at one belt length.
struct TensionerPoint {
  double length = 0;
  FitResult fit;
  double armAngle = 0;   // degrees
  double wound = 0;      // degrees from the free angle, in the sense the belt pushes the arm
  double torque = 0;     // N·m the spring gives there
  double lever = 0;      // mm: the hub load's lever about the pivot, per N of tension
  double tension = 0;    // N, the belt's static tension
  Point2 hubLoad{0, 0};  // N, on the tensioner's shaft
  double hubMagnitude = 0;
};

struct TensionerWarning {
  enum Kind {
    PastStop,   // the arm's angle `value` is past the stop `limit`: the spring no longer sets
                // the tension
    BelowBand,  // the tension `value` is below the band's `limit`
    AboveBand,  // the tension `value` is above the band's `limit`
  } kind;
  enum Which { Nominal, Shortest, Longest } which;
  double value = 0, limit = 0;
};

// A warning's and a belt's names in kelmo-belt's JSON (no default: a value
// without a name does not compile).
constexpr const char* warning_Name(TensionerWarning::Kind kind) {
  switch (kind) {
    case TensionerWarning::PastStop:
      return "pastStop";
    case TensionerWarning::BelowBand:
      return "belowBand";
    case TensionerWarning::AboveBand:
      return "aboveBand";
  }
  return nullptr;
}
constexpr const char* which_Name(TensionerWarning::Which which) {
  switch (which) {
    case TensionerWarning::Nominal:
      return "nominal";
    case TensionerWarning::Shortest:
      return "shortest";
    case TensionerWarning::Longest:
      return "longest";
  }
  return nullptr;
}

struct Tensioner {
  enum Reason {
    None,
    BadInput,      // no such pulley, a number that is none, a rate below 0 or a preload not above 0
    DriverPulley,  // the tensioner's pulley is the driver
    PivotInside,   // the pivot lies within the tensioner's pulley
    NoFit,         // no angle gives the length `which` (`fit` says why)
    NoHold,        // the spring gives no torque, or the arm no lever, at the length `which`
  } reason = None;
  TensionerWarning::Which which = TensionerWarning::Nominal;
  FitResult fit;      // the failed fit, for NoFit
  double target = 0;  // the length it was asked for
  TensionerPoint nominal, shortest, longest;
  double travel = 0;  // degrees between the shortest and the longest belt
  std::vector<TensionerWarning> warnings;
};

// The spring's torque at `angle`, wound in the sense `sense` (+1: the belt
// pushes the arm anticlockwise).
double spring_Torque(const TensionerSpring& s, double angle, int sense);

Tensioner solve_Tensioner(const Drive& drive, const TensionerInput& input);

}  // namespace kelmo
