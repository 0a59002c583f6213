#include "design/ribbed.h"

#include <cmath>

#include "geometry/angles.h"

namespace kelmo {

namespace {

bool positive(double v) { return std::isfinite(v) && v > 0; }

std::vector<int> counts(int from, int to) {
  std::vector<int> out;
  for (int k = from; k <= to; ++k) out.push_back(k);
  return out;
}

// The inch series of effective lengths that the makers stock in PJ, PK
// and PL (14 in to 98 in, as 356 mm to 2489 mm).
const std::vector<double>& inch_Lengths() {
  static const std::vector<double> all{356,  406,  483,  559,  610,  660,  711,  762,  813,  864,
                                       914,  965,  1016, 1092, 1168, 1219, 1295, 1397, 1473, 1549,
                                       1651, 1752, 1854, 1956, 2083, 2210, 2337, 2489};
  return all;
}

std::vector<double> from_Inch(double from, double to, std::vector<double> more = {}) {
  std::vector<double> out;
  for (double l : inch_Lengths()) {
    if (l >= from && l <= to) out.push_back(l);
  }
  out.insert(out.end(), more.begin(), more.end());
  return out;
}

}  // namespace

// Rib pitch, groove depth (least), belt height: ISO 9982 / DIN 7867
// (the height as the standards' approximate figure). The effective line's
// offset, mass per rib, least diameters and speed limits: typical figures
// of the makers' design manuals (PH 0.006 kg/m and 50 m/s as PIX states
// them for RMA IP-26). The flat back pulley: about 1.5 times the least
// grooved one, as for V belts.
//
// The rating: no maker's rating table for the ribbed sections could be
// read to check it against, so every section's rating is an estimate, set
// low on purpose: PK carries 0.9 kW per rib at 100 mm and 3000 rpm and
// 0.62 kW at 50 mm and 6000 rpm, about half of what the makers' PK tables
// are commonly quoted at; the other sections scale with the rib's section.
// Friction: an effective 0.5 for the ribs in their grooves (a wedge of 40°
// with a rubber's 0.17 to 0.2, as the serpentine design guides take it)
// and 0.25 for the flat back on a smooth steel pulley.
std::vector<RibbedSection> ribbed_Sections() {
  return {
      {"PH",
       1.60,
       1.33,
       3,
       0.8,
       0.006,
       13,
       20,
       50,
       20,
       1000,
       0.5,
       0.25,
       {559,  610,  660,  711,  762,  813,  864,  914,  965,  1016, 1092, 1168,
        1219, 1295, 1397, 1473, 1549, 1651, 1752, 1854, 1956, 2083, 2155},
       counts(2, 20)},
      {"PJ", 2.34, 2.06, 4, 1.2, 0.009, 20, 32, 50, 35, 1200, 0.5, 0.25, from_Inch(356, 2489),
       counts(2, 20)},
      {"PK", 3.56, 3.45, 6, 1.5, 0.019, 45, 70, 50, 80, 1500, 0.5, 0.25,
       from_Inch(610, 2489, {2550, 2650, 2750, 2845}), counts(3, 20)},
      {"PL",
       4.70,
       4.92,
       10,
       3.0,
       0.054,
       75,
       112,
       40,
       180,
       2500,
       0.5,
       0.25,
       {954,  1075, 1270, 1333, 1371, 1524, 1562, 1613, 1664, 1715, 1764, 1803, 1841, 1943, 1981,
        2019, 2096, 2134, 2197, 2235, 2324, 2362, 2476, 2515, 2705, 2743, 2845, 2921, 3051, 3124,
        3251, 3322, 3454, 3525, 3627, 3734, 4089, 4191, 4470, 4622, 5029, 5588, 6147, 6655},
       counts(4, 40)},
      {"PM",
       9.40,
       10.03,
       17,
       4.0,
       0.16,
       180,
       280,
       30,
       450,
       3600,
       0.5,
       0.25,
       {2286, 2387, 2540, 2692, 2845, 3100, 3327, 3404, 3607, 3835,  4064,  4318,
        4521, 4623, 5029, 5410, 6045, 6630, 7595, 8535, 9150, 10700, 13800, 15200},
       counts(2, 30)},
  };
}

std::string ribbed_Fault(const RibbedSection& s) {
  if (s.name.empty()) return "name";
  for (double v : {s.ribPitch, s.ribHeight, s.height, s.lineOffset, s.massPerRib, s.minGrooved,
                   s.minBack, s.maxSpeed, s.pullPerRib, s.refLength, s.grooveMu, s.backMu}) {
    if (!positive(v)) return "value";
  }
  if (!(s.backOffset() > 0)) return "shape";
  if (s.lengths.empty() || s.ribCounts.empty()) return "list";
  for (size_t i = 0; i < s.lengths.size(); ++i) {
    if (!positive(s.lengths[i]) || (i > 0 && !(s.lengths[i] > s.lengths[i - 1]))) return "list";
  }
  for (size_t i = 0; i < s.ribCounts.size(); ++i) {
    if (s.ribCounts[i] < 1 || (i > 0 && s.ribCounts[i] <= s.ribCounts[i - 1])) return "list";
  }
  return {};
}

// P = v (F (1 - dmin / 2d) - m v²): a rib bent round the least pulley keeps
// half its pull, one on a large pulley nearly all of it.
double rib_Rating(const RibbedSection& s, double d, double rpm) {
  if (!(d > 0 && rpm > 0)) return 0;
  const double v = d / 1000 * dbl_PI * rpm / 60;
  const double pull = s.pullPerRib * (1 - s.minGrooved / (2 * d)) - s.massPerRib * v * v;
  return pull > 0 ? pull * v / 1000 : 0;
}

double rib_Length_Factor(double length, double refLength) {
  return length >= refLength ? 1 : std::pow(length / refLength, 0.09);
}

int standard_Ribs(const RibbedSection& s, double need) {
  for (int k : s.ribCounts) {
    if (k >= need - 1e-9) return k;
  }
  return 0;
}

}  // namespace kelmo
