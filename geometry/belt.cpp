#include "geometry/belt.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/number_text.h"

namespace kelmo {

int rows_For(const PulleyTable& rows, int n) { return std::clamp(n, 0, rows.rowsPresent()); }

Drive read_Drive(const PulleyTable& rows, int n) {
  n = rows_For(rows, n);
  Drive d;
  d.startReverse = rows.startReverse();
  for (int i = 0; i < n; ++i) {
    d.add({val_Num(rows.textX(i)), val_Num(rows.textY(i))}, val_Num(rows.textR(i)), rows.cross(i));
  }
  return d;
}

AngleTable cal_Angles(const PulleyTable& rows, int n) { return cal_Angles(read_Drive(rows, n)); }

AngleTable cal_Angles(const Drive& d) {
  const int n = d.count();
  AngleTable t;
  t.open.resize(n);
  t.cross.resize(n);
  t.Lo.resize(n);
  t.Lc.resize(n);
  bool clockwise = d.startReverse == 1;
  for (int i = 0; i < n; ++i) {
    const int k = next_Index(i, n);
    const double theta = cal_Kaku_rad(From{d.centre(i)}, To{d.centre(k)});
    const double D = cal_Cen_d(From{d.centre(i)}, To{d.centre(k)});
    const double dR = d[k].r - d[i].r;
    const double sR = d[k].r + d[i].r;
    t.Lo[i] = n_Sqr(D, dR);
    t.Lc[i] = n_Sqr(D, sR);
    const double alpha = cal_Xatn(dR, t.Lo[i]);
    const double beta = cal_Xatn(sR, t.Lc[i]);

    if (d[i].cross == 1) clockwise = !clockwise;
    if (clockwise) {
      t.open[i] = cal_Add_K(cal_Add_K(alpha, theta), dbl_PI / 2);
      t.cross[i] = cal_Add_K(cal_Add_K(beta, theta), dbl_PI * -0.5);
    } else {
      t.open[i] = cal_Add_K(cal_Add_K(-alpha, theta), dbl_PI * -0.5);
      t.cross[i] = cal_Add_K(cal_Add_K(-beta, theta), dbl_PI / 2);
    }
  }
  return t;
}

// Segment and pulley, then their flags, as the sum pass reads them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::optional<SumStep> sum_Step(const AngleTable& table, int i, int t, int a, int b,
                                bool clockwise) {
  const double twoPi = 2 * dbl_PI, minusTwoPi = -2 * dbl_PI;
  const auto& open = table.open;
  const auto& cross = table.cross;
  if (a == 0 && b == 0) {
    return SumStep{table.Lo[i], clockwise ? cal_Add_K(minusTwoPi, cal_Add_K(-open[t], open[i]))
                                          : cal_Add_K(open[t], -open[i])};
  }
  if (a == 1 && b == 0) {
    const double f = clockwise ? cal_Add_K(cross[i], -dbl_PI) : cal_Add_K(cross[i], dbl_PI);
    const double g = clockwise ? cal_Add_K(open[t], -f) : cal_Add_K(-open[t], f);
    return SumStep{table.Lc[i], cal_Add_K(twoPi, -g)};
  }
  if (a == 0 && b == 1) {
    return SumStep{table.Lo[i], clockwise ? cal_Add_K(-cross[t], open[i])
                                          : cal_Add_K(cal_Add_K(twoPi, cross[t]), -open[i])};
  }
  if (a == 1 && b == 1) {
    return SumStep{table.Lc[i], clockwise ? cal_Add_K(dbl_PI, cal_Add_K(-cross[t], cross[i]))
                                          : cal_Add_K(-dbl_PI, cal_Add_K(cross[t], -cross[i]))};
  }
  return std::nullopt;
}

double cal_Sum(const PulleyTable& rows, const AngleTable& table,
               const std::function<void()>& onNoCase) {
  // The rows may have fewer rows now than the table was made for.
  const int n = std::min(table.count(), rows.rowsPresent());
  double total = 0;
  bool clockwise = rows.startReverse() == 1;
  for (int i = 0; i < n; ++i) {
    const int a = rows.cross(i);
    if (a == 1) clockwise = !clockwise;
    const int t = next_Index(i, table.count()) < n ? next_Index(i, table.count()) : 0;
    const double Rt = val_Num(rows.textR(t));
    const auto step = sum_Step(table, i, t, a, rows.cross(t), clockwise);
    if (!step) {
      if (onNoCase) onNoCase();
      continue;
    }
    total = total + step->straight;
    total = total + std::abs(step->phi) * Rt;
  }
  return total;
}

// The angle table's two angles of one segment, open first.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
SpanEnds span_Ends(double open, double cross, int crossFlag) {
  // An open tangent touches both pulleys at the same angle; a crossed one
  // touches the next pulley opposite.
  if (crossFlag == 1) return {true, cross, cross - dbl_PI};
  return {false, open, open};
}

}  // namespace kelmo
