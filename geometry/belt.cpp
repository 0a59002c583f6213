#include "geometry/belt.h"

#include <algorithm>

#include "geometry/angles.h"
#include "geometry/number_text.h"

int rows_For(const PulleyTable& rows, int n) { return std::clamp(n, 0, rows.rowsPresent()); }

AngleTable cal_Angles(const PulleyTable& rows, int n) {
  n = rows_For(rows, n);
  AngleTable t;
  t.open.resize(n);
  t.cross.resize(n);
  t.Lo.resize(n);
  t.Lc.resize(n);
  bool clockwise = rows.startReverse() == 1;
  for (int i = 0; i < n; ++i) {
    const int k = next_Index(i, n);
    const double Xk = val_Num(rows.textX(k)), Yk = val_Num(rows.textY(k));
    const double Xi = val_Num(rows.textX(i)), Yi = val_Num(rows.textY(i));
    const double Rk = val_Num(rows.textR(k)), Ri = val_Num(rows.textR(i));

    const double theta = cal_Kaku_rad(Xk, Yk, Xi, Yi);
    const double D = cal_Cen_d(Xk, Yk, Xi, Yi);
    const double dR = Rk - Ri;
    const double sR = Rk + Ri;
    t.Lo[i] = n_Sqr(D, dR);
    t.Lc[i] = n_Sqr(D, sR);
    const double alpha = cal_Xatn(dR, t.Lo[i]);
    const double beta = cal_Xatn(sR, t.Lc[i]);

    if (rows.cross(i) == 1) clockwise = !clockwise;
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

double cal_Sum(const PulleyTable& rows, const AngleTable& table,
               const std::function<void()>& onNoCase) {
  // The rows may have fewer rows now than the table was made for.
  const int n = std::min(table.count(), rows.rowsPresent());
  const double twoPi = 2 * dbl_PI, minusTwoPi = -2 * dbl_PI;
  const auto& open = table.open;
  const auto& cross = table.cross;
  double total = 0;
  bool clockwise = rows.startReverse() == 1;
  for (int i = 0; i < n; ++i) {
    const int a = rows.cross(i);
    if (a == 1) clockwise = !clockwise;
    const int t = next_Index(i, table.count()) < n ? next_Index(i, table.count()) : 0;
    const double Rt = val_Num(rows.textR(t));
    const int b = rows.cross(t);

    double straight = 0, phi = 0;
    if (a == 0 && b == 0) {
      straight = table.Lo[i];
      phi = clockwise ? cal_Add_K(minusTwoPi, cal_Add_K(-open[t], open[i]))
                      : cal_Add_K(open[t], -open[i]);
    } else if (a == 1 && b == 0) {
      straight = table.Lc[i];
      const double f = clockwise ? cal_Add_K(cross[i], -dbl_PI) : cal_Add_K(cross[i], dbl_PI);
      const double g = clockwise ? cal_Add_K(open[t], -f) : cal_Add_K(-open[t], f);
      phi = cal_Add_K(twoPi, -g);
    } else if (a == 0 && b == 1) {
      straight = table.Lo[i];
      phi = clockwise ? cal_Add_K(-cross[t], open[i])
                      : cal_Add_K(cal_Add_K(twoPi, cross[t]), -open[i]);
    } else if (a == 1 && b == 1) {
      straight = table.Lc[i];
      phi = clockwise ? cal_Add_K(dbl_PI, cal_Add_K(-cross[t], cross[i]))
                      : cal_Add_K(-dbl_PI, cal_Add_K(cross[t], -cross[i]));
    } else {
      if (onNoCase) onNoCase();
      continue;
    }
    total = total + straight;
    total = total + std::abs(phi) * Rt;
  }
  return total;
}
