#pragma once
// Belt length: the angle pass and the sum pass, run by the calculate command
// with the belt drawing between them.
#include <functional>
#include <vector>

#include "geometry/pulley_table.h"

// Per segment, indexed by its first pulley.
struct AngleTable {
  std::vector<double> open;   // open angle, 0 .. 2 pi
  std::vector<double> cross;  // crossed angle, 0 .. 2 pi
  std::vector<double> Lo;     // open tangent length
  std::vector<double> Lc;     // crossed tangent length
  int count() const { return static_cast<int>(open.size()); }
};

// The angle pass over rows 0 .. n - 1. A count beyond the rows present is cut
// to them, a count below 0 taken as 0: absent rows are never addressed.
AngleTable cal_Angles(const PulleyTable& rows, int n);

// The sum pass. `onNoCase` is called once for each segment whose cross flags
// fit no case; that segment adds nothing and the pass goes on.
double cal_Sum(const PulleyTable& rows, const AngleTable& table,
               const std::function<void()>& onNoCase);

// The number of rows that a reader may address for a count.
int rows_For(const PulleyTable& rows, int n);
