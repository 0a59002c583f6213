#include "design/ribbed.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "geometry/angles.h"

namespace kelmo {

namespace {

bool positive(double v) { return std::isfinite(v) && v > 0; }

// A range, least first.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<int> counts(int from, int to) {
  std::vector<int> out;
  for (int k = from; k <= to; ++k) out.push_back(k);
  return out;
}

// The stock effective lengths by section: Optibelt's RB range (see below).
const std::vector<double>& stock_Lengths(const std::string& section) {
  static const std::pair<std::string, std::vector<double>> all[] = {
      {"PH", {698,  735,  762,  813,  886,  955,  965,  975,  990,  1016, 1080, 1092, 1096,
              1194, 1200, 1222, 1230, 1262, 1270, 1285, 1290, 1301, 1309, 1316, 1321, 1333,
              1439, 1475, 1600, 1854, 1895, 1915, 1930, 1956, 1992, 2083, 2155}},
      {"PJ",
       {280,  330,  356,  362,  381,  406,  414,  432,  457,  483,  508,  559,  584,  610,  660,
        711,  723,  737,  762,  813,  836,  864,  914,  955,  965,  1016, 1092, 1105, 1110, 1123,
        1130, 1150, 1168, 1194, 1200, 1222, 1244, 1262, 1270, 1285, 1301, 1309, 1316, 1321, 1333,
        1355, 1371, 1397, 1428, 1439, 1475, 1549, 1600, 1651, 1663, 1752, 1780, 1854, 1895, 1910,
        1915, 1930, 1956, 1965, 1981, 1992, 2083, 2155, 2210, 2337, 2489}},
      {"PK", {630,  648,  698,  730,  775,  800,  812,  830,  865,  875,  890,  913,  920,
              940,  954,  962,  990,  1015, 1080, 1090, 1125, 1150, 1165, 1190, 1200, 1222,
              1230, 1245, 1270, 1285, 1290, 1321, 1330, 1345, 1371, 1397, 1439, 1460, 1520,
              1560, 1570, 1600, 1655, 1690, 1755, 1854, 1885, 1930, 1956, 1980, 2030, 2050,
              2080, 2120, 2145, 2170, 2235, 2255, 2362, 2460, 2515, 2845}},
      {"PL", {954,  991,  1075, 1194, 1270, 1333, 1371, 1397, 1422, 1562, 1613, 1664,
              1715, 1764, 1803, 1841, 1943, 1981, 2020, 2070, 2096, 2134, 2197, 2235,
              2324, 2362, 2476, 2515, 2705, 2743, 2845, 2895, 2921, 2997, 3086, 3124,
              3289, 3327, 3492, 3696, 4051, 4191, 4470, 4622, 5029, 5385, 6096}},
      {"PM", {2286, 2388, 2515, 2693, 2832, 2921, 3010, 3124, 3327, 3531,  3734,  4089,  4191, 4470,
              4648, 5029, 5410, 6121, 6883, 7646, 8408, 9169, 9931, 10693, 12217, 13741, 15266}},
  };
  for (const auto& [name, lengths] : all) {
    if (name == section) return lengths;
  }
  throw std::out_of_range("no stock lengths for " + section);
}

// Rib pitch and least groove depth, the least effective (outside) diameter
// of a grooved pulley: ISO 9982 / DIN 7867. The offsets of the effective
// line above the pulley's outside diameter (hb) and below the belt's back
// (hr), the belt's height, the mass per rib and the speed limit: the makers'
// profile tables, ContiTech's CONTI-V MULTIRIB table 1 and Optibelt's RB
// manual, as a public transcription gives them (github, a FEAD designer's
// fead-belts.js). hb is ContiTech's, the ISO nominal for PH, PJ, PL, PM
// (Optibelt: 0.80, 1.25, 1.60, 3.50, 5.00); hr is ContiTech's, the larger
// for PK (Optibelt 1.1), so that a back pulley's diameter to turn comes out
// the smaller; PL is the trimmed profile (7.5 mm, 0.037 kg/m). Masses: the
// two makers agree. Speed limits: the lower of the two makers'. The flat
// back pulley's least diameter: about 1.5 times the least grooved one, as
// for V belts (an estimate). Stock lengths: Optibelt's RB range as the same
// transcription lists it (ContiTech's ranges agree at the ends).
//
// The rating (the pull per rib, the last figure but four):
//  - PL, PM: held under the ANSI/RMA IP-26 ratings of the L and M sections
//    (the same rib pitches) as Machinery's Handbook (29th ed.) gives them, per
//    rib d r (K1 / (d r)^0.09 - K2 / d - K3 (d r)²) hp (L: 0.5761, 0.8987,
//    1.018e-4; M: 1.975, 6.597, 3.922e-4; a public transcription), the
//    formula read at the pulley's outside diameter, below the pitch
//    diameter it takes (on the safe side), from the least diameter to four
//    times it, 200 to 10000 rpm up to the speed limit (33 m/s at most). Our
//    rating over it: PL 0.50 to 1.00 (109 points; the pull was 180 N, up to
//    1.29 times the rating), PM 0.44 to 0.64 (56 points).
//  - PH, PJ, PK: no rating table with readable figures was found; estimates,
//    set low on purpose: PK carries 0.89 kW per rib at 100 mm and 3000 rpm
//    and 0.61 kW at 50 mm and 6000 rpm, about half of what the makers' PK
//    tables are commonly quoted at; PH and PJ scale with the rib's section.
//    IP-26's J (PJ's pitch) is not taken: it rates next to nothing at PJ's
//    least diameter, which this form cannot follow.
// Friction: an effective 0.5 for the ribs in their grooves (a wedge of 40°
// with a rubber's 0.17, as the serpentine design guides take it) and 0.25
// for the flat back on a smooth steel pulley (estimates).

// PH, PJ and PK, whose ratings are our estimates.
std::vector<RibbedSection> estimated_Ribbed() {
  return {
      {.name = "PH",
       .ribPitch = 1.60,
       .ribHeight = 1.33,
       .height = 2.7,
       .lineOffset = 0.8,
       .backOffset = 1.0,
       .massPerRib = 0.005,
       .minGrooved = 13,
       .minBack = 20,
       .maxSpeed = 60,
       .pullPerRib = 20,
       .refLength = 1000,
       .grooveMu = 0.5,
       .backMu = 0.25,
       .lengths = stock_Lengths("PH"),
       .ribCounts = counts(2, 20)},
      {.name = "PJ",
       .ribPitch = 2.34,
       .ribHeight = 2.06,
       .height = 3.8,
       .lineOffset = 1.2,
       .backOffset = 1.1,
       .massPerRib = 0.009,
       .minGrooved = 20,
       .minBack = 32,
       .maxSpeed = 60,
       .pullPerRib = 35,
       .refLength = 1200,
       .grooveMu = 0.5,
       .backMu = 0.25,
       .lengths = stock_Lengths("PJ"),
       .ribCounts = counts(2, 20)},
      {.name = "PK",
       .ribPitch = 3.56,
       .ribHeight = 3.45,
       .height = 5.0,
       .lineOffset = 1.5,
       .backOffset = 1.5,
       .massPerRib = 0.021,
       .minGrooved = 45,
       .minBack = 70,
       .maxSpeed = 50,
       .pullPerRib = 80,
       .refLength = 1500,
       .grooveMu = 0.5,
       .backMu = 0.25,
       .lengths = stock_Lengths("PK"),
       .ribCounts = counts(3, 20)},
  };
}

// PL and PM, held under IP-26's L and M.
std::vector<RibbedSection> rated_Ribbed() {
  return {
      {.name = "PL",
       .ribPitch = 4.70,
       .ribHeight = 4.92,
       .height = 7.5,
       .lineOffset = 3.0,
       .backOffset = 1.5,
       .massPerRib = 0.037,
       .minGrooved = 75,
       .minBack = 112,
       .maxSpeed = 40,
       .pullPerRib = 149,
       .refLength = 2500,
       .grooveMu = 0.5,
       .backMu = 0.25,
       .lengths = stock_Lengths("PL"),
       .ribCounts = counts(4, 40),
       .ratingEstimated = false},
      {.name = "PM",
       .ribPitch = 9.40,
       .ribHeight = 10.03,
       .height = 14.5,
       .lineOffset = 4.0,
       .backOffset = 2.0,
       .massPerRib = 0.120,
       .minGrooved = 180,
       .minBack = 280,
       .maxSpeed = 30,
       .pullPerRib = 450,
       .refLength = 3600,
       .grooveMu = 0.5,
       .backMu = 0.25,
       .lengths = stock_Lengths("PM"),
       .ribCounts = counts(2, 30),
       .ratingEstimated = false},
  };
}

}  // namespace

std::vector<RibbedSection> ribbed_Sections() {
  std::vector<RibbedSection> all = estimated_Ribbed();
  for (RibbedSection& s : rated_Ribbed()) all.push_back(std::move(s));
  return all;
}

std::string ribbed_Fault(const RibbedSection& s) {
  if (s.name.empty()) return "name";
  for (double v :
       {s.ribPitch, s.ribHeight, s.height, s.lineOffset, s.backOffset, s.massPerRib, s.minGrooved,
        s.minBack, s.maxSpeed, s.pullPerRib, s.refLength, s.grooveMu, s.backMu}) {
    if (!positive(v)) return "value";
  }
  if (!(s.ribHeight < s.height && s.lineOffset + s.backOffset < s.height)) return "shape";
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
