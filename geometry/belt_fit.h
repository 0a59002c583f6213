#pragma once
// Fitting a belt of a given length: one pulley moves along a direction until
// the belt around the drive has that length, the cross flags kept and the
// pulleys clear of each other all the way.
#include <string>

#include "geometry/belt.h"
#include "geometry/belt_path.h"
#include "geometry/pulley_number.h"

namespace kelmo {

// The displacements t (along the unit direction) around 0 for which the
// moved pulley touches or nests with no other: the open interval (lo, hi),
// either end possibly infinite. Empty (lo = hi = 0) when t = 0 is not clear.
struct ClearRange {
  double lo = 0, hi = 0;
  bool clear() const { return lo < 0 && hi > 0; }
  PulleyNumber loPulley = {}, hiPulley = {};  // the pulley met at each finite end
};
ClearRange clear_Range(const Drive& drive, int moved, Point2 direction);

// The belt length as the sum pass gives it, or NaN when a segment fits no case.
double belt_Length(const Drive& drive);

struct FitResult {
  enum Status {
    Solved,
    TooCoarse,   // the coordinates are so large that no text of them gives the length
    NotClear,    // the drive as it stands fails the clearance check
    NoCase,      // a segment's flags fit no case: there is no belt to fit
    BadInput,    // no such pulley, a direction or target that is no finite number
    OutOfReach,  // the target lies outside the lengths the adjustment range gives
    NoExactFit,  // within them, but no position reads as it
    PastEnd,     // met only past an end of the adjustment range (`pastEnd`, `pastPulley`)
  } status = BadInput;
  ClearRange range;
  double lengthAtLo = 0, lengthAtHi = 0;  // at the ends themselves; NaN at an infinite end
  // The lengths the adjustment range reaches, every one between them
  // included (max may be infinite).
  double minLength = 0, maxLength = 0;
  double t = 0;         // the displacement found
  double X = 0, Y = 0;  // the moved pulley's new centre, as its texts will read
  Point2 centre() const { return {X, Y}; }
  double length = 0;  // the belt length there
  // The texts to write (the fewest digits, up to 17, whose belt reads as the
  // target); empty: the coordinate keeps its text (a move along an axis, or
  // none at all).
  std::string textX, textY;
  bool unchanged = false;  // the belt already reads as the target: t = 0
  bool exact = true;       // the result box will read the target
  // Why the adjustment range ends: a pulley touched, a pulley losing the
  // belt (its wrap reaching 0, where the length jumps), or a span of the
  // belt meeting a pulley it does not wrap (the moved one meeting a span, or
  // one of its spans meeting another pulley). The range stops at the last
  // position before the event, and its lengths are taken there.
  enum class End { Open, Touch, Contact, Span };
  End loEnd = End::Open, hiEnd = End::Open;
  PulleyNumber loPulley = {}, hiPulley = {};
  // PastEnd: the end beyond which the target is met, and its pulley.
  End pastEnd = End::Open;
  PulleyNumber pastPulley = {};
};

// The smallest |t| for which the belt has the target length. The new centre
// is rounded to the texts that the rows will hold (shw_Num), and the result
// is checked on those: clear, and the length within 1e-9 of the target,
// relative.
FitResult fit_Belt(const Drive& drive, int moved, double directionDeg, double target);

// The same with the pulley swung about a pivot (a tensioner arm): t is the
// angle in degrees, counter-clockwise; the range is in degrees too: the arc
// free of other pulleys around the start, or a whole turn (-180 to 180)
// where the arm meets none. BadInput when the pivot is the pulley's centre.
FitResult fit_Pivot(const Drive& drive, int moved, Point2 pivot, double target);

// How a fit moves the pulley: along a direction, or swung about a pivot.
struct FitMove {
  bool swing = false;
  double direction = 0;  // degrees from +X, without `swing`
  Point2 pivot;
};
// The moved pulley's centre at t of the move (a displacement or an angle).
Point2 moved_Centre(const Drive& drive, int moved, const FitMove& move, double t);
// fit_Belt or fit_Pivot, as the move is.
FitResult fit_Move(const Drive& drive, int moved, const FitMove& move, double target);

// Two pulleys: the direction in degrees from pulley 1's centre to pulley
// 2's, along which pulley 2 moves to set the centre distance.
double center_Direction(const Drive& drive);

// The unit direction of an angle in degrees, exact along the axes.
Point2 unit_Of(double degrees);

// The centre of pulley `moved` swung by `degrees` about the pivot; exactly
// where it was at 0.
Point2 swung(const Drive& drive, int moved, Point2 pivot, double degrees);

}  // namespace kelmo
