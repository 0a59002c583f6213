#pragma once
// What a designer asks of a drive beyond its length: wrap and teeth per
// pulley, the pulley that limits the drive, and the warnings, as values.
#include <optional>
#include <vector>

#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "geometry/pulley_number.h"
#include "geometry/timing.h"

namespace kelmo {

struct Warning {
  enum Kind {
    FewTeethInMesh,     // the limiting pulley has fewer teeth in mesh than `limit`
    SmallWrap,          // the limiting pulley's wrap is below `limit` degrees
    SegmentsLeftOut,    // the flags of `segments` fit no case: not part of the belt
    TeethNotWhole,      // a pulley's tooth count is not whole
    NotFinite,          // the length is beyond the numbers
    Slips,              // `pulley` slips: it needs `value` N of installation tension, `limit` given
    SlackSpan,          // the running tension of `segments` is `value` N, below 0
    SpanThroughPulley,  // the span of `segments` passes through or touches `pulley`
    SpansCross,  // the spans of `segments` (two) cross, not both marked crossed (`value` 1: one is)
    OddCrossings,   // `value` segments are crossed: the belt cannot close on itself
    IdlerWrap,      // idler `pulley`'s wrap `value` is below `limit` degrees
    BelowMinTeeth,  // `pulley` has `value` teeth, fewer than the profile's `limit`
    TooFast,        // the belt speed `value` m/s is beyond `limit`, any belt's reach
  } kind;
  PulleyNumber pulley = {};
  double value = 0;
  double limit = 0;
  std::vector<int> segments;  // from 0
};

struct PulleyFigures {
  bool fits = false;    // false: the step that ends here fits no case
  bool smooth = false;  // no teeth: left out of tooth counts and tooth rules
  bool idler = false;   // takes no power: the idler's wrap rule, not the powered one's
  bool back = false;    // wrapped by the belt's back: a backside pulley, smooth
  double wrapDeg = 0;
  double arcLength = 0;
  // With a pitch only.
  double teeth = 0;
  double teethInMesh = 0;
  bool teethWhole = true;
};

struct DriveDesign {
  BeltPath path;
  // A pitch that gives tooth counts: finite and positive.
  std::optional<double> pitch;
  double beltTeeth = 0;  // with a pitch
  bool beltTeethWhole = true;
  std::vector<PulleyFigures> pulleys;
  // Among the powered toothed pulleys (all toothed ones when none is
  // powered): fewest teeth in mesh, or smallest wrap; none without one.
  PulleyNumber limiting = {};
  bool limitingWarned = false;  // below the usual limit
  std::vector<Warning> warnings;
};

// What the checks beyond the geometry need to know of the drive.
struct DesignRules {
  std::optional<double> minTeeth;  // the profile's smallest pulley
  // By pulley: takes no power. None known (empty): the smooth pulleys and
  // those on the belt's back, as the layout shows them.
  std::vector<bool> idler;
  std::vector<bool> smooth;  // by pulley: no teeth (an idler, typically on the belt's back)
  double minIdlerWrapDeg = kMinIdlerWrapDeg;
};

// The pulleys the belt wraps with its back: their arcs turn against the
// belt's own turn round the loop.
std::vector<bool> back_Pulleys(const BeltPath& path);

// `pitch` as the belt type gives it: nothing for a flat or V belt; a NaN
// pitch counts as none here (the caller says why). Each powered pulley is
// held to the belt's least engagement (with a pitch, teeth in mesh; else
// wrap), each idler to the idlers' least wrap.
DriveDesign design_Drive(const Drive& drive, std::optional<double> pitch,
                         const DesignRules& rules = {});

}  // namespace kelmo
