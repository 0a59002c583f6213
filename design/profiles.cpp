#include "design/profiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "design/stock_belts.h"
#include "geometry/angles.h"
#include "geometry/timing.h"

namespace kelmo {

namespace {

// Names compare as the stock lists compare them: case and blanks ignored.
std::string key(const std::string& s) {
  std::string out;
  for (const char c : s) {
    if (c != ' ') out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  }
  return out;
}

template <class T>
const T* find_In(const std::vector<T>& all, const std::string& name) {
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const T& p) { return key(p.name) == key(name); });
  return it == all.end() ? nullptr : &*it;
}

template <class T>
void put_In(std::vector<T>& all, const T& p) {
  const auto it =
      std::find_if(all.begin(), all.end(), [&](const T& q) { return key(q.name) == key(p.name); });
  if (it == all.end()) {
    all.push_back(p);
  } else {
    *it = p;
  }
}

bool positive(double v) { return std::isfinite(v) && v > 0; }

std::string list_Fault(const std::vector<double>& list, bool required) {
  if (required && list.empty()) return "list";

  for (size_t i = 0; i < list.size(); ++i) {
    if (!positive(list[i]) || (i > 0 && !(list[i] > list[i - 1]))) return "list";
  }
  return {};
}

// The datum lengths of a section: its stock list's.
std::vector<double> lengths_Of(const std::string& name) {
  if (const StockSeries* s = find_Series(stock_Series(), name)) return s->sizes;
  return {};
}

// Rating constants: each section's refitted to a published table of
// standard-grade belts as a conservative envelope (the four constants by
// least squares on the relative error, then scaled so that no table point is
// exceeded), the table read at our datum diameter, at belt speeds up to the
// section's limit. The ratio's constant cr is held under the same maker's
// additions for the ratio. Margins: our rating over the table's.
//  - SPZ: Gates Super HC 3V (the nearest narrow section; tabled by the
//    sheave's outside diameter, here read at the datum diameter, about 4 mm
//    smaller: on the safe side), as the open vbelts package transcribes it
//    (super_hc_3v_pb.csv): 108 points, 70 to 240 mm, 200 to 5000 rpm:
//    0.984 to 1.000. cr from SPA's by similarity (cube of the top width).
//  - SPA, SPB: a maker's DIN 7753 narrow wrapped-belt table (Oleostatic Gold,
//    "Pb (kW) referred to datum diameter"): SPA 188 points, 90 to 250 mm,
//    100 to 5000 rpm: 0.982 to 1.000; SPB 163 points, 140 to 400 mm, 100 to
//    4600 rpm: 0.994 to 1.000. cr under that table's ratio additions.
//  - SPC: the same table, which covers 50 to 600 rpm only (77 points, 224 to
//    630 mm: 0.996 to 1.000): above it the loss term is the fit's, which
//    lies within 4 % of SPB's scaled by similarity; marked an estimate.
std::vector<VSection> narrow_Sections() {
  return {
      {.name = "SPZ",
       .topWidth = 9.7,
       .height = 8,
       .datumOffset = 2.0,
       .mass = 0.074,
       .minDatum = 63,
       .maxSpeed = 40,
       .refLength = 1600,
       .c1 = 1.205,
       .c2 = 1.9615,
       .c3 = 2.0574e-4,
       .c4 = 0.17333,
       .lengths = lengths_Of("SPZ"),
       .cr = 1.33},
      {.name = "SPA",
       .topWidth = 12.7,
       .height = 10,
       .datumOffset = 2.75,
       .mass = 0.123,
       .minDatum = 90,
       .maxSpeed = 40,
       .refLength = 2500,
       .c1 = 2.3971,
       .c2 = 5.5268,
       .c3 = 4.8289e-4,
       .c4 = 0.29,
       .lengths = lengths_Of("SPA"),
       .cr = 3.0},
      {.name = "SPB",
       .topWidth = 16.3,
       .height = 13,
       .datumOffset = 3.5,
       .mass = 0.195,
       .minDatum = 140,
       .maxSpeed = 40,
       .refLength = 3550,
       .c1 = 3.8336,
       .c2 = 12.059,
       .c3 = 7.3901e-4,
       .c4 = 0.46492,
       .lengths = lengths_Of("SPB"),
       .cr = 4.8},
      {.name = "SPC",
       .topWidth = 22,
       .height = 18,
       .datumOffset = 4.8,
       .mass = 0.377,
       .minDatum = 224,
       .maxSpeed = 40,
       .refLength = 5600,
       .c1 = 7.1379,
       .c2 = 33.172,
       .c3 = 1.3943e-3,
       .c4 = 0.85405,
       .lengths = lengths_Of("SPC"),
       .cr = 11.8,
       .ratingEstimated = true},
  };
}

// Classical. B: refitted as above to Gates's Hi-Power II B table
// (hi_power_b_pb.csv, datum diameters; 52 points, 125 to 240 mm, 200 to
// 4400 rpm: 0.980 to 1.000), cr the RMA/MPTA c2 (its additions 66 to
// 88 % of that maker's). C, D: the RMA/MPTA classical constants
// (Machinery's Handbook), below Gates's Hi-Power II tables everywhere
// (C 25 points, 180 to 400 mm: 0.79 to 0.98; D 25 points, 300 to
// 600 mm: 0.83 to 0.90). A: the table (hipower_a_power_class.csv) has
// 65 and 70 mm only: c1, c2 fitted there (13 points: 0.75 to 1.00),
// c3, c4 and cr the RMA/MPTA ones; an estimate above 70 mm. Z: no
// table; A's constants by similarity on the top width (c1, c3, c4 as
// its square, c2 and cr as its cube), taken at 60 %; an estimate.
std::vector<VSection> classical_Sections() {
  return {
      {.name = "Z",
       .topWidth = 10,
       .height = 6,
       .datumOffset = 2.0,
       .mass = 0.06,
       .minDatum = 50,
       .maxSpeed = 30,
       .refLength = 1000,
       .c1 = 0.32324,
       .c2 = 0.46999,
       .c3 = 7.6638e-5,
       .c4 = 0.053578,
       .lengths = lengths_Of("Z"),
       .cr = 0.366,
       .ratingEstimated = true},
      {.name = "A",
       .topWidth = 13,
       .height = 8,
       .datumOffset = 2.75,
       .mass = 0.11,
       .minDatum = 75,
       .maxSpeed = 30,
       .refLength = 1700,
       .c1 = 0.91046,
       .c2 = 1.721,
       .c3 = 2.1586e-4,
       .c4 = 0.15091,
       .lengths = lengths_Of("A"),
       .cr = 1.342,
       .ratingEstimated = true},
      {.name = "B",
       .topWidth = 17,
       .height = 11,
       .datumOffset = 3.5,
       .mass = 0.19,
       .minDatum = 125,
       .maxSpeed = 30,
       .refLength = 2240,
       .c1 = 1.9622,
       .c2 = 5.2854,
       .c3 = 4.8188e-4,
       .c4 = 0.35875,
       .lengths = lengths_Of("B"),
       .cr = 3.520},
      {.name = "C",
       .topWidth = 22,
       .height = 14,
       .datumOffset = 4.8,
       .mass = 0.33,
       .minDatum = 200,
       .maxSpeed = 30,
       .refLength = 3750,
       .c1 = 2.786,
       .c2 = 9.788,
       .c3 = 7.460e-4,
       .c4 = 0.5214,
       .lengths = lengths_Of("C"),
       .cr = 9.788},
      {.name = "D",
       .topWidth = 32,
       .height = 19,
       .datumOffset = 8.1,
       .mass = 0.66,
       .minDatum = 355,
       .maxSpeed = 30,
       .refLength = 6100,
       .c1 = 5.922,
       .c2 = 34.72,
       .c3 = 1.522e-3,
       .c4 = 1.064,
       .lengths = lengths_Of("D"),
       .cr = 34.72},
  };
}

// Dimensions: ISO 4184; datum offset: ISO 4183 (b min); masses, least
// diameters, speed limits and reference lengths: typical catalogue figures.
std::vector<VSection> v_Sections() {
  std::vector<VSection> all = narrow_Sections();
  for (VSection& s : classical_Sections()) all.push_back(std::move(s));
  for (VSection& s : all) s.minBack = v_Min_Back(s.minDatum);
  return all;
}

// Pitches and least tooth counts from the geometry's list; pitch-line
// differentials: ISO 5296 (MXL, XL, L), DIN 7721 (T), the makers' figures
// for GT and HTD (ISO 13050 for the HTD shapes). Thickness and mass: rounded
// figures of the order the makers publish for glass-cord belts.
// The allowable working tension per mm of width at low speed (the sizing
// lowers it with the belt speed, `sync_Allowable`):
//  - MXL, XL, L: held under the ANSI/RMA IP-24 ratings as Machinery's
//    Handbook (29th ed.) gives them (a public transcription: MXL's torque
//    d (2.63 - 3.21e-3 d²) lbf·in for 0.25 in; XL, L d r (K1 - K2 (d r)²) hp
//    for the widest width, 0.38 in and 1.00 in), taken per mm of that width.
//    Our capacity is that of a two-pulley drive (the tight span at the
//    allowable, less the centrifugal part, over 1.125 of the pull), at
//    10 to 60 teeth and 100 to 10000 rpm up to the ratings' 33 m/s: over the
//    rating MXL 0.71 to 0.99 (182 points), XL 0.45 to 0.99 (178), L 0.57 to
//    1.00 (166). The earlier figures (8, 18, 45) were 1.5 to 4 times the
//    ratings.
//  - T, GT and HTD: no rating table with readable figures was found; of the
//    order the makers publish, estimates.
// The axial stiffness EA per mm of width (stiffnessPerWidth): estimates of our
// own for glass-cord rubber belts, kept well below the specific spring rates
// published for steel-cord polyurethane belts of the same pitch (Elatech's
// catalogue: HTD 3M 8000, T5 9000, HTD 5M 22000 N per mm of width), glass
// cords stretching more than steel; low on purpose, so that stiffness and
// the carriage's frequency come out on the low side.
// The profiles held under a published rating (see above).
std::vector<SyncProfile> rated_Sync() {
  return {
      {.name = "MXL",
       .pld = 0.254,
       .thickness = 1.14,
       .toothHeight = 0.51,
       .massPerWidth = 0.0008,
       .tensionPerWidth = 4.1,
       .maxSpeed = 50,
       .widths = {3.2, 4.8, 6.4, 7.9, 9.5},
       .stiffnessPerWidth = 1000},
      {.name = "XL",
       .pld = 0.254,
       .thickness = 2.3,
       .toothHeight = 1.27,
       .massPerWidth = 0.0024,
       .tensionPerWidth = 5.9,
       .maxSpeed = 50,
       .widths = {6.4, 7.9, 9.5},
       .stiffnessPerWidth = 2000},
      {.name = "L",
       .pld = 0.381,
       .thickness = 3.6,
       .toothHeight = 1.91,
       .massPerWidth = 0.0036,
       .tensionPerWidth = 10.8,
       .maxSpeed = 50,
       .widths = {12.7, 19.1, 25.4, 38.1, 50.8},
       .stiffnessPerWidth = 3500},
  };
}

// The trapezoidal metric teeth (T).
std::vector<SyncProfile> trapezoidal_Sync() {
  return {
      {.name = "T2.5",
       .pld = 0.3,
       .thickness = 1.3,
       .toothHeight = 0.7,
       .massPerWidth = 0.0015,
       .tensionPerWidth = 6,
       .maxSpeed = 50,
       .widths = {4, 6, 10},
       .stiffnessPerWidth = 1500,
       .ratingEstimated = true},
      {.name = "T5",
       .pld = 0.5,
       .thickness = 2.2,
       .toothHeight = 1.2,
       .massPerWidth = 0.0024,
       .tensionPerWidth = 15,
       .maxSpeed = 50,
       .widths = {6, 10, 16, 25, 32, 50},
       .stiffnessPerWidth = 3500,
       .ratingEstimated = true},
      {.name = "T10",
       .pld = 1.0,
       .thickness = 4.5,
       .toothHeight = 2.5,
       .massPerWidth = 0.0048,
       .tensionPerWidth = 30,
       .maxSpeed = 50,
       .widths = {10, 16, 25, 32, 50, 75, 100},
       .stiffnessPerWidth = 7000,
       .ratingEstimated = true},
  };
}

// The curvilinear GT teeth.
std::vector<SyncProfile> gt_Sync() {
  return {
      {.name = "GT2",
       .pld = 0.254,
       .thickness = 1.52,
       .toothHeight = 0.75,
       .massPerWidth = 0.0012,
       .tensionPerWidth = 10,
       .maxSpeed = 40,
       .widths = {3, 6, 9, 12, 15},
       .stiffnessPerWidth = 1500,
       .ratingEstimated = true},
      {.name = "GT3",
       .pld = 0.381,
       .thickness = 2.41,
       .toothHeight = 1.14,
       .massPerWidth = 0.0020,
       .tensionPerWidth = 15,
       .maxSpeed = 40,
       .widths = {6, 9, 12, 15},
       .stiffnessPerWidth = 2500,
       .ratingEstimated = true},
  };
}

// The curvilinear HTD teeth.
std::vector<SyncProfile> htd_Sync() {
  return {
      {.name = "HTD 3M",
       .pld = 0.381,
       .thickness = 2.4,
       .toothHeight = 1.17,
       .massPerWidth = 0.0024,
       .tensionPerWidth = 10,
       .maxSpeed = 40,
       .widths = {6, 9, 15},
       .stiffnessPerWidth = 2500,
       .ratingEstimated = true},
      {.name = "HTD 5M",
       .pld = 0.5715,
       .thickness = 3.8,
       .toothHeight = 2.06,
       .massPerWidth = 0.0038,
       .tensionPerWidth = 20,
       .maxSpeed = 40,
       .widths = {9, 15, 25},
       .stiffnessPerWidth = 5000,
       .ratingEstimated = true},
      {.name = "HTD 8M",
       .pld = 0.686,
       .thickness = 5.6,
       .toothHeight = 3.36,
       .massPerWidth = 0.0060,
       .tensionPerWidth = 45,
       .maxSpeed = 40,
       .widths = {20, 30, 50, 85},
       .stiffnessPerWidth = 8000,
       .ratingEstimated = true},
      {.name = "HTD 14M",
       .pld = 1.397,
       .thickness = 10,
       .toothHeight = 6.02,
       .massPerWidth = 0.0097,
       .tensionPerWidth = 90,
       .maxSpeed = 40,
       .widths = {40, 55, 85, 115, 170},
       .stiffnessPerWidth = 14000,
       .ratingEstimated = true},
  };
}

// The profiles whose ratings are our estimates.
std::vector<SyncProfile> estimated_Sync() {
  std::vector<SyncProfile> all = trapezoidal_Sync();
  for (const std::vector<SyncProfile>& family : {gt_Sync(), htd_Sync()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

std::vector<SyncProfile> sync_Profiles() {
  std::vector<SyncProfile> all = rated_Sync();
  for (SyncProfile& s : estimated_Sync()) all.push_back(std::move(s));
  for (SyncProfile& s : all) {
    const BeltPitch& listed = listed_Pitch(s.name);
    s.pitch = listed.pitch;
    s.minTeeth = listed.minTeeth;
    s.minBack = sync_Min_Back(s.pitch, s.minTeeth);
  }
  return all;
}

// Flat belts by Shigley's method (Mechanical Engineering Design, 9th ed.,
// section 17-2): the allowable Fa per width times the pulley factor Cp of
// table 17-4 (by the pulley's diameter, the bands' lower ends in inches) and
// the velocity factor Cv.
//  - polyamide: A-3 of table 17-2 (Fa 100 lbf/in, 0.13 in thick, 0.042
//    lbf/in³, f = 0.8); Cp its row of table 17-4 (none below 4.5 in, where
//    the book does not use it: leather's least, 0.5, instead); Cv = 1, as
//    the book has it for polyamide.
//  - leather: single ply, 11/64 in, the lower of the book's single-ply
//    allowables (30 lbf/in; table 17-2), at the heavier end of its weight
//    range (0.045 lbf/in³), f = 0.4; Cp leather's row of table 17-4; Cv an
//    estimate of our own (figure 17-9 not read): falling to 0.7 at 30 m/s.
//  - rubber: no published figure at hand: leather's allowable, Cp and Cv,
//    with typical textbook mass and friction (an estimate).
std::vector<FlatMaterial> flat_Materials() {
  // Widths from the R20 preferred numbers, as flat-belt pulleys are made.
  const std::vector<double> kFlatWidths{20,  25,  32,  40,  50,  63,  71,  80,  90,  100,
                                        112, 125, 140, 160, 180, 200, 224, 250, 280, 315};
  constexpr double kLbfPerIn = 4.4482216152605 / 25.4;
  const std::vector<PulleyFactor> kLeather{{0, 0.5},     {114.3, 0.6}, {228.6, 0.7},
                                           {355.6, 0.8}, {457.2, 0.9}, {800.2, 1.0}};
  const std::vector<PulleyFactor> kPolyamideA3{{0, 0.5},      {114.3, 0.70}, {228.6, 0.87},
                                               {355.6, 0.94}, {457.2, 0.96}, {800.2, 1.0}};
  return {
      {.name = "polyamide",
       .tensionPerWidth = 100 * kLbfPerIn,
       .massPerWidth = 0.003838,
       .mu = 0.8,
       .thickness = 3.3,
       .maxSpeed = 50,
       .widths = kFlatWidths,
       .pulleyFactors = kPolyamideA3,
       .velocityFactorAtMax = 1},
      {.name = "leather",
       .tensionPerWidth = 30 * kLbfPerIn,
       .massPerWidth = 0.0054,
       .mu = 0.4,
       .thickness = 4.4,
       .maxSpeed = 30,
       .widths = kFlatWidths,
       .pulleyFactors = kLeather,
       .velocityFactorAtMax = 0.7},
      {.name = "rubber",
       .tensionPerWidth = 30 * kLbfPerIn,
       .massPerWidth = 0.0055,
       .mu = 0.35,
       .thickness = 4.8,
       .maxSpeed = 25,
       .widths = kFlatWidths,
       .pulleyFactors = kLeather,
       .velocityFactorAtMax = 0.7},
  };
}

}  // namespace

// A flat pulley on the back bends the belt the other way, which it stands
// less well. V belts: the 1.5 times the small sheave that the V-belt makers'
// installation guides ask (ContiTech's and Goodyear's maintenance manuals),
// taken at the section's least datum diameter. Synchronous belts: an
// estimate of our own of the order the makers ask, 1.3 times the least
// inside pulley.
double v_Min_Back(double minDatum) { return 1.5 * minDatum; }
double sync_Min_Back(double pitch, int minTeeth) { return 1.3 * minTeeth * pitch / dbl_PI; }

const Profiles& builtin_Profiles() {
  static const Profiles all{v_Sections(), sync_Profiles(), flat_Materials(), ribbed_Sections()};
  return all;
}

const VSection* find_V(const Profiles& all, const std::string& name) {
  return find_In(all.v, name);
}
const SyncProfile* find_Sync(const Profiles& all, const std::string& name) {
  return find_In(all.sync, name);
}
const FlatMaterial* find_Flat(const Profiles& all, const std::string& name) {
  return find_In(all.flat, name);
}
const RibbedSection* find_Ribbed(const Profiles& all, const std::string& name) {
  return find_In(all.ribbed, name);
}

std::string v_Fault(const VSection& s) {
  if (s.name.empty()) return "name";
  for (double v : {s.topWidth, s.height, s.datumOffset, s.mass, s.minDatum, s.maxSpeed, s.refLength,
                   s.c1, s.c2, s.c3, s.c4, s.minBack}) {
    if (!positive(v)) return "value";
  }
  if (!(std::isfinite(s.cr) && s.cr >= 0)) return "value";
  if (!(s.datumOffset < s.height && s.height < s.topWidth * 1.5)) return "shape";
  return list_Fault(s.lengths, true);
}

std::string sync_Fault(const SyncProfile& s) {
  if (s.name.empty()) return "name";
  for (double v : {s.pitch, s.pld, s.thickness, s.toothHeight, s.massPerWidth, s.tensionPerWidth,
                   s.maxSpeed, s.minBack}) {
    if (!positive(v)) return "value";
  }
  if (s.minTeeth < 3 || !(s.backOffset() > 0)) return "shape";
  if (s.stiffnessPerWidth != 0 &&
      !(std::isfinite(s.stiffnessPerWidth) && s.stiffnessPerWidth >= kMinStiffnessPerWidth)) {
    return "value";
  }
  return list_Fault(s.widths, true);
}

std::string flat_Fault(const FlatMaterial& s) {
  if (s.name.empty()) return "name";
  for (double v : {s.tensionPerWidth, s.massPerWidth, s.mu, s.thickness, s.maxSpeed}) {
    if (!positive(v)) return "value";
  }
  if (!(positive(s.velocityFactorAtMax) && s.velocityFactorAtMax <= 1)) return "value";
  for (size_t i = 0; i < s.pulleyFactors.size(); ++i) {
    const PulleyFactor& f = s.pulleyFactors[i];
    if (!(positive(f.factor) && f.factor <= 1 && std::isfinite(f.fromDiameter)) ||
        (i > 0 && !(f.fromDiameter > s.pulleyFactors[i - 1].fromDiameter))) {
      return "list";
    }
  }
  return list_Fault(s.widths, true);
}

void put_Profile(Profiles& all, const VSection& s) { put_In(all.v, s); }
void put_Profile(Profiles& all, const SyncProfile& s) { put_In(all.sync, s); }
void put_Profile(Profiles& all, const FlatMaterial& s) { put_In(all.flat, s); }
void put_Profile(Profiles& all, const RibbedSection& s) { put_In(all.ribbed, s); }

std::vector<std::string> profile_Names(const Profiles& all) {
  std::vector<std::string> names;
  for (const auto& p : all.v) names.push_back(p.name);
  for (const auto& p : all.sync) names.push_back(p.name);
  for (const auto& p : all.flat) names.push_back(p.name);
  for (const auto& p : all.ribbed) names.push_back(p.name);
  return names;
}

std::vector<StockSeries> with_Sections(std::vector<StockSeries> all, const Profiles& profiles) {
  for (const VSection& v : profiles.v) {
    if (!v.lengths.empty() && find_Series(all, v.name) == nullptr) {
      all.push_back({v.name, 0, v.lengths});
    }
  }
  return all;
}

}  // namespace kelmo
