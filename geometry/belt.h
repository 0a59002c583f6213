#pragma once
// Belt length: the angle pass and the sum pass, run by the calculate command
// with the belt drawing between them.
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/plane.h"
#include "geometry/pulley_table.h"

namespace kelmo {

// Per segment, indexed by its first pulley.
struct AngleTable {
  std::vector<double> open;   // open angle, 0 .. 2 pi
  std::vector<double> cross;  // crossed angle, 0 .. 2 pi
  std::vector<double> Lo;     // open tangent length
  std::vector<double> Lc;     // crossed tangent length
  int count() const { return static_cast<int>(open.size()); }
};

// The numbers of a drive as the rows give them: centres, signed radii, cross
// flags and the start-reverse flag. Tools that move pulleys work on a copy.
struct Drive {
  std::vector<double> X, Y, R;
  std::vector<int> cross;
  int startReverse = 0;
  int count() const { return static_cast<int>(X.size()); }
  Point2 centre(int i) const { return {X[at(i)], Y[at(i)]}; }
  // The pulley's circle as drawn: the radius's magnitude.
  Circle circle(int i) const { return {centre(i), std::abs(R[at(i)])}; }
  bool operator==(const Drive&) const = default;

 private:
  static size_t at(int i) { return static_cast<size_t>(i); }
};

// Rows 0 .. n - 1, read as the angle pass reads them.
Drive read_Drive(const PulleyTable& rows, int n);

// The angle pass over rows 0 .. n - 1. A count beyond the rows present is cut
// to them, a count below 0 taken as 0: absent rows are never addressed.
AngleTable cal_Angles(const PulleyTable& rows, int n);
AngleTable cal_Angles(const Drive& drive);

// The sum pass. `onNoCase` is called once for each segment whose cross flags
// fit no case; that segment adds nothing and the pass goes on.
double cal_Sum(const PulleyTable& rows, const AngleTable& table,
               const std::function<void()>& onNoCase);

// One step of the sum pass: segment i, arriving on pulley t, with the cross
// flags a of row i and b of row t, in the wrap sense on pulley t. Nothing
// when the flags fit no case.
struct SumStep {
  double straight;  // Lo or Lc of segment i
  double phi;       // the arc expression; the arc angle is its magnitude
};
std::optional<SumStep> sum_Step(const AngleTable& table, int i, int t, int a, int b,
                                bool clockwise);

// Where the straight piece of segment i touches its two pulleys: the
// direction seen from pulley i's centre and from the next pulley's.
struct SpanEnds {
  bool crossed;
  double onStart;  // on pulley i
  double onEnd;    // on the next pulley
};
SpanEnds span_Ends(double open, double cross, int crossFlag);

// The number of rows that a reader may address for a count.
int rows_For(const PulleyTable& rows, int n);

}  // namespace kelmo
