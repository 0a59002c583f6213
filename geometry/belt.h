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

// One row of a drive: the pulley's centre, its radius as typed, sign kept
// (each command says what one below 0 means), and the cross flag of the
// segment that starts at it (0 open, 1 crossed, 2 neither). One entry per
// pulley, so that a centre can never lack its radius or flag.
struct DrivePulley {
  Point2 centre;
  double r = 0;
  int cross = 0;
  bool operator==(const DrivePulley&) const = default;
};

// The numbers of a drive as the rows give them, one entry per pulley, and the
// start-reverse flag. Tools that move pulleys work on a copy.
struct Drive {
  std::vector<DrivePulley> pulleys;
  int startReverse = 0;
  int count() const { return static_cast<int>(pulleys.size()); }
  size_t size() const { return pulleys.size(); }
  const DrivePulley& operator[](size_t i) const { return pulleys[i]; }
  DrivePulley& operator[](size_t i) { return pulleys[i]; }
  Point2 centre(size_t i) const { return pulleys[i].centre; }
  // The pulley's circle as drawn: the radius's magnitude.
  Circle circle(size_t i) const { return {pulleys[i].centre, std::abs(pulleys[i].r)}; }
  void add(Point2 centre, double r, int cross = 0) { pulleys.push_back({centre, r, cross}); }
  bool operator==(const Drive&) const = default;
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
