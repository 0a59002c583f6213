#pragma once
// Fitting a belt of a given length: one pulley moves along a direction until
// the belt around the drive has that length, the cross flags kept and the
// pulleys clear of each other all the way.
#include <string>

#include "geometry/belt.h"

// The displacements t (along the unit direction) around 0 for which the
// moved pulley touches or nests with no other: the open interval (lo, hi),
// either end possibly infinite. Empty (lo = hi = 0) when t = 0 is not clear.
struct ClearRange {
  double lo = 0, hi = 0;
  bool clear() const { return lo < 0 && hi > 0; }
};
ClearRange clear_Range(const Drive& drive, int moved, double dirX, double dirY);

// The drive with pulley `moved` shifted by t along the direction.
Drive moved_Drive(const Drive& drive, int moved, double dirX, double dirY, double t);

// The belt length as the sum pass gives it, or NaN when a segment fits no case.
double belt_Length(const Drive& drive);

struct FitResult {
  enum Status {
    Solved,
    NotClear,    // the drive as it stands fails the clearance check
    NoCase,      // a segment's flags fit no case: there is no belt to fit
    BadInput,    // no such pulley, a direction or target that is no finite number
    OutOfReach,  // the target lies outside the lengths the clear range gives
    NoExactFit,  // within them, but the length jumps over it (a wrap flips)
  } status = BadInput;
  ClearRange range;
  double lengthAtLo = 0, lengthAtHi = 0;  // NaN at an infinite end
  double minLength = 0, maxLength = 0;    // reached on the clear range (max may be infinite)
  double t = 0;                           // the displacement found
  double X = 0, Y = 0;                    // the moved pulley's new centre, as its texts will read
  double length = 0;                      // the belt length there
};

// The smallest |t| for which the belt has the target length. The new centre
// is rounded to the texts that the rows will hold (shw_Num), and the result
// is checked on those: clear, and the length within 1e-9 of the target,
// relative.
FitResult fit_Belt(const Drive& drive, int moved, double directionDeg, double target);
