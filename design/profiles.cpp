#include "design/profiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "design/stock_belts.h"
#include "geometry/angles.h"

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

// Narrow sections. Rating constants (estimates): SPZ and SPB carry the
// constants given as the RMA/MPTA ones for the narrow sections of nearly the
// same top width (3V, 5V; the V-belt horsepower formula of Machinery's
// Handbook, not checked against a copy of it); SPA and SPC are scaled from
// 3V and 5V by similarity on the top width (c1, c3, c4 as its square, c2 as
// its cube), which reproduces 5V from 3V to a few percent. Against a maker's
// published ratings (Gates Super HC 3V, the sizing tests) the 3V constants
// rate 3 to 35 % higher, most at the smallest pulleys; the 5V ones rate 13 %
// above Mott's chart reading in his example 7-1.
// Dimensions: ISO 4184; datum offset: ISO 4183 (b min); masses, least
// diameters, speed limits and reference lengths: typical catalogue figures.
std::vector<VSection> v_Sections() {
  std::vector<VSection> all{
      {"SPZ", 9.7, 8, 2.0, 0.074, 63, 40, 1600, 1.1691, 1.5295, 1.5229e-4, 0.1596,
       lengths_Of("SPZ")},
      {"SPA", 12.7, 10, 2.75, 0.123, 90, 40, 2500, 2.089, 3.654, 2.722e-4, 0.2852,
       lengths_Of("SPA")},
      {"SPB", 16.3, 13, 3.5, 0.195, 140, 40, 3550, 3.3038, 7.7810, 3.6432e-4, 0.43343,
       lengths_Of("SPB")},
      {"SPC", 22, 18, 4.8, 0.377, 224, 40, 5600, 6.325, 20.61, 6.975e-4, 0.8298, lengths_Of("SPC")},
      // Classical (estimates as above): A, B, C, D the constants given as
      // the RMA/MPTA classical ones (Machinery's Handbook); Z scaled from A.
      // They rate B and C 5 to 22 % below Gates's Hi-Power II tables.
      {"Z", 10, 6, 2.0, 0.06, 50, 30, 1000, 0.5055, 0.611, 1.442e-4, 0.1008, lengths_Of("Z")},
      {"A", 13, 8, 2.75, 0.11, 75, 30, 1700, 0.8542, 1.342, 2.436e-4, 0.1703, lengths_Of("A")},
      {"B", 17, 11, 3.5, 0.19, 125, 30, 2240, 1.506, 3.520, 4.193e-4, 0.2931, lengths_Of("B")},
      {"C", 22, 14, 4.8, 0.33, 200, 30, 3750, 2.786, 9.788, 7.460e-4, 0.5214, lengths_Of("C")},
      {"D", 32, 19, 8.1, 0.66, 355, 30, 6100, 5.922, 34.72, 1.522e-3, 1.064, lengths_Of("D")},
  };
  for (VSection& s : all) s.minBack = v_Min_Back(s.minDatum);
  return all;
}

// Pitches and least tooth counts as the geometry's list has them; pitch-line
// differentials: ISO 5296 (MXL, XL, L), DIN 7721 (T), the makers' figures
// for GT and HTD (ISO 13050 for the HTD shapes). Thickness, mass and the
// allowable working tension per mm of width: rounded figures of the order
// the makers publish for glass-cord belts at low speed.
std::vector<SyncProfile> sync_Profiles() {
  std::vector<SyncProfile> all{
      {"MXL", 2.032, 0.254, 1.14, 0.51, 10, 0.0008, 8, 50, {3.2, 4.8, 6.4, 7.9, 9.5}},
      {"XL", 5.08, 0.254, 2.3, 1.27, 10, 0.0024, 18, 50, {6.4, 7.9, 9.5}},
      {"L", 9.525, 0.381, 3.6, 1.91, 10, 0.0036, 45, 50, {12.7, 19.1, 25.4, 38.1, 50.8}},
      {"T2.5", 2.5, 0.3, 1.3, 0.7, 10, 0.0015, 6, 50, {4, 6, 10}},
      {"T5", 5, 0.5, 2.2, 1.2, 10, 0.0024, 15, 50, {6, 10, 16, 25, 32, 50}},
      {"T10", 10, 1.0, 4.5, 2.5, 12, 0.0048, 30, 50, {10, 16, 25, 32, 50, 75, 100}},
      {"GT2", 2, 0.254, 1.52, 0.75, 12, 0.0012, 10, 40, {3, 6, 9, 12, 15}},
      {"GT3", 3, 0.381, 2.41, 1.14, 12, 0.0020, 15, 40, {6, 9, 12, 15}},
      {"HTD 3M", 3, 0.381, 2.4, 1.17, 10, 0.0024, 10, 40, {6, 9, 15}},
      {"HTD 5M", 5, 0.5715, 3.8, 2.06, 14, 0.0038, 20, 40, {9, 15, 25}},
      {"HTD 8M", 8, 0.686, 5.6, 3.36, 22, 0.0060, 45, 40, {20, 30, 50, 85}},
      {"HTD 14M", 14, 1.397, 10, 6.02, 28, 0.0097, 90, 40, {40, 55, 85, 115, 170}},
  };
  for (SyncProfile& s : all) s.minBack = sync_Min_Back(s.pitch, s.minTeeth);
  return all;
}

// Polyamide A-3: Shigley's Mechanical Engineering Design, table 17-2
// (allowable 100 lbf/in, 0.13 in thick, 0.042 lbf/in³, f = 0.8); the others
// typical textbook figures.
std::vector<FlatMaterial> flat_Materials() {
  // Widths from the R20 preferred numbers, as flat-belt pulleys are made.
  const std::vector<double> kFlatWidths{20,  25,  32,  40,  50,  63,  71,  80,  90,  100,
                                        112, 125, 140, 160, 180, 200, 224, 250, 280, 315};
  return {
      {"polyamide", 17.51, 0.003838, 0.8, 3.3, 50, kFlatWidths},
      {"leather", 7, 0.0042, 0.4, 4.4, 30, kFlatWidths},
      {"rubber", 9, 0.0055, 0.35, 4.8, 25, kFlatWidths},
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
  static const Profiles all{v_Sections(), sync_Profiles(), flat_Materials()};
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

std::string v_Fault(const VSection& s) {
  if (s.name.empty()) return "name";
  for (double v : {s.topWidth, s.height, s.datumOffset, s.mass, s.minDatum, s.maxSpeed, s.refLength,
                   s.c1, s.c2, s.c3, s.c4, s.minBack}) {
    if (!positive(v)) return "value";
  }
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
  return list_Fault(s.widths, true);
}

std::string flat_Fault(const FlatMaterial& s) {
  if (s.name.empty()) return "name";
  for (double v : {s.tensionPerWidth, s.massPerWidth, s.mu, s.thickness, s.maxSpeed}) {
    if (!positive(v)) return "value";
  }
  return list_Fault(s.widths, true);
}

void put_Profile(Profiles& all, const VSection& s) { put_In(all.v, s); }
void put_Profile(Profiles& all, const SyncProfile& s) { put_In(all.sync, s); }
void put_Profile(Profiles& all, const FlatMaterial& s) { put_In(all.flat, s); }

std::vector<std::string> profile_Names(const Profiles& all) {
  std::vector<std::string> names;
  for (const auto& p : all.v) names.push_back(p.name);
  for (const auto& p : all.sync) names.push_back(p.name);
  for (const auto& p : all.flat) names.push_back(p.name);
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
