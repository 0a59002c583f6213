#pragma once
// A linear axis on an open belt: both ends clamped to a carriage, the belt
// around a motor pulley and idlers. The figures at the carriage's start and
// along its travel, as values and reasons. Millimetres; N, N/mm, kg, Hz.
#include <optional>
#include <vector>

#include "geometry/belt.h"
#include "geometry/open_belt.h"
#include "geometry/plane.h"
#include "geometry/pulley_number.h"

namespace kelmo {

// The belt as its profile and width give it.
struct AxisBelt {
  std::optional<double> pitch;      // a toothed belt's, mm
  std::optional<double> stiffness;  // EA, N
  std::optional<double> mass;       // kg/m
};

struct AxisInput {
  Drive pulleys;             // the drive's pulleys, checked clear of each other
  Point2 a, b;               // the clamps, with the carriage at 0
  int driver = 0;            // the motor pulley, from 0
  double allowance = 0;      // mm of belt bought beyond each clamp
  std::vector<bool> smooth;  // by pulley: no teeth
  AxisBelt belt;
  std::optional<double> tension;     // the installation tension, N
  std::optional<double> movingMass;  // the carriage and what it carries, kg
  // The travel: the carriage moves both ends by t times the direction's unit
  // step, t from `from` to `to` in steps of `step`; without it, t = 0 only.
  bool sweep = false;
  Point2 travel{1, 0};
  double from = 0, to = 0, step = 0;
};

// More positions than this are no sweep a reader asks for.
inline constexpr int kMaxAxisPositions = 100000;

struct AxisRefusal {
  enum Reason {
    None,
    NoPulley,        // no pulley at all
    NegativeRadius,  // `pulley`'s radius is below 0
    EndOnPulley,     // end `end` (0 A, 1 B) lies on or in `pulley`
    BadDriver,       // the motor pulley is none of the drive's
    BadAllowance,    // the allowance is not a number of 0 or more
    ZeroTravel,      // the travel direction has no length
    BadStep,         // the step is not above 0
    TooManySteps,    // the sweep would have more than kMaxAxisPositions positions
    BadNumber,       // a coordinate, position or belt figure is no finite number
  } reason = None;
  PulleyNumber pulley = {};
  int end = -1;
};

struct AxisWarning {
  enum Kind {
    SpanThroughPulley,  // span `span` passes through or touches `pulley`
    FewTeethInMesh,     // the motor pulley has `value` teeth in mesh, fewer than `limit`
    SpansLeftOut,       // span `span`'s flags fit no case: it is no part of the belt
    EndReachesPulley,   // end `end` meets `pulley` at `limit`: the sweep stops before `value`
  } kind;
  int span = -1;  // from 0: A to pulley 1 is 0, the last pulley to B the count
  PulleyNumber pulley = {};
  int end = -1;
  double value = 0, limit = 0;
};

struct AxisPulley {
  double wrapDeg = 0;
  bool back = false;  // wrapped against the motor pulley's sense: the belt's back on it
  std::optional<double> teethInMesh;  // toothed belts, on the teeth side of toothed pulleys
};

struct AxisPosition {
  double at = 0;
  std::vector<double> spans;        // as the path has them
  std::optional<double> stiffness;  // N/mm at the carriage, the motor pulley held
  std::optional<double> frequency;  // Hz, the carriage's on that stiffness
  std::vector<std::optional<double>> spanFrequencies;  // Hz, at the installation tension
};

struct AxisDesign {
  AxisRefusal refusal;
  OpenPath path;  // with the carriage at 0
  double length = 0;
  double lengthToBuy = 0;
  std::optional<long long> teeth;  // of the length to buy, rounded up; toothed belts
  std::vector<AxisPulley> pulleys;
  double travelPerTurn = 0;  // the motor pulley's pitch circumference
  std::vector<AxisPosition> positions;
  std::vector<AxisWarning> warnings;
};

AxisDesign design_Axis(const AxisInput& input);

// The figures with the carriage at t along the travel's unit step.
AxisPosition axis_At(const AxisInput& input, Point2 unit, double t);

// The carriage's positions the sweep visits: from, from ± step, ... up to `to`.
std::vector<double> sweep_Positions(double from, double to, double step);

}  // namespace kelmo
