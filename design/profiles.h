#pragma once
// Belt profiles as sizing needs them: V-belt sections, synchronous profiles
// and flat-belt materials. The built-in figures are typical values, each
// table saying where it comes from; the maker's catalogue rules.
// Millimetres, kg/m, N, m/s.
#include <string>
#include <vector>

#include "design/ribbed.h"
#include "design/stock_belts.h"

namespace kelmo {

// A V-belt section (ISO 4184 / DIN 7753 narrow, ISO 4184 / DIN 2215
// classical) with the constants of its power rating:
//   P1 [hp] = x (c1 - c2 / d - c3 x^2 - c4 log10 x),  x = d [in] · n [1000 rpm]
// (the RMA/MPTA form), plus cr · n (1 - 1 / Kr) for the speed ratio.
struct VSection {
  std::string name;
  double topWidth = 0, height = 0;
  double datumOffset = 0;  // the groove's top above the datum line: outside = datum + 2 × it
  double mass = 0;         // kg/m
  double minDatum = 0;     // the least datum diameter
  double maxSpeed = 0;     // m/s
  double refLength = 0;    // the datum length at which the length factor is 1
  double c1 = 0, c2 = 0, c3 = 0, c4 = 0;
  std::vector<double> lengths;  // datum lengths, ascending
  double minBack = 0;           // the least diameter of a flat pulley on the back (typical)
  // The speed ratio's constant; 0: c2, as the RMA/MPTA form has it.
  double cr = 0;
  // No published table covers the rating over the section's practical range:
  // it is an estimate of our own on the safe side, and says so.
  bool ratingEstimated = false;
  double ratio_Constant() const { return cr > 0 ? cr : c2; }
};

// The usual least diameters of a pulley on the belt's back, when a profile
// gives none: 1.5 times a V section's least datum diameter; 1.3 times the
// pitch diameter of a synchronous profile's least tooth count.
double v_Min_Back(double minDatum);
double sync_Min_Back(double pitch, int minTeeth);

// A synchronous profile (ISO 5296 for MXL, XL, L; ISO 17396 / DIN 7721 for
// T; the makers' curvilinear GT and HTD, ISO 13050).
struct SyncProfile {
  std::string name;
  double pitch = 0;
  double pld = 0;        // pitch-line differential: outside = pitch diameter - 2 × it
  double thickness = 0;  // the belt's overall height, teeth included
  double toothHeight = 0;
  int minTeeth = 0;
  double massPerWidth = 0;     // kg/m per mm of width
  double tensionPerWidth = 0;  // the allowable working tension, N per mm of width
  double maxSpeed = 0;
  std::vector<double> widths;  // standard widths, ascending
  // The belt's axial stiffness EA, N per mm of width (the force that would
  // stretch it by its own length); 0: not known.
  double stiffnessPerWidth = 0;
  double minBack = 0;  // the least diameter of a flat pulley on the back (typical)
  // The allowable tension was checked against no published rating table.
  bool ratingEstimated = false;
  // From the pitch line to the belt's back: where a smooth idler runs.
  double backOffset() const { return thickness - toothHeight - pld; }
};

// The pulley-size factor Cp of a flat belt from a pulley diameter up.
struct PulleyFactor {
  double fromDiameter = 0;  // mm
  double factor = 1;
};

// A flat belt by material. The allowable tension at a pulley of diameter d
// and the belt speed v is Fa · Cp(d) · Cv(v) (Shigley's flat-belt method).
struct FlatMaterial {
  std::string name;
  double tensionPerWidth = 0;  // the allowable working tension Fa, N per mm of width
  double massPerWidth = 0;     // kg/m per mm of width
  double mu = 0;
  double thickness = 0;
  double maxSpeed = 0;
  std::vector<double> widths;  // stock widths, ascending
  // Cp by pulley diameter, ascending; below the first entry its factor too.
  // None: Cp = 1 (a user's material, its allowable taken as corrected).
  std::vector<PulleyFactor> pulleyFactors;
  // Cv at the speed limit, falling straight from 1 at rest; 1: no fall.
  double velocityFactorAtMax = 1;
};

// No belt stretches as easily as this, N per mm of width: a smaller EA is
// taken for a slip of the units.
inline constexpr double kMinStiffnessPerWidth = 100;

struct Profiles {
  std::vector<VSection> v;
  std::vector<SyncProfile> sync;
  std::vector<FlatMaterial> flat;
  std::vector<RibbedSection> ribbed;  // V-ribbed (poly-V) sections
};

// The built-in profiles: typical values, to be checked against the maker's
// catalogue.
const Profiles& builtin_Profiles();

// Profiles by name, case and blanks ignored; nothing when there is none.
const VSection* find_V(const Profiles& all, const std::string& name);
const SyncProfile* find_Sync(const Profiles& all, const std::string& name);
const FlatMaterial* find_Flat(const Profiles& all, const std::string& name);
const RibbedSection* find_Ribbed(const Profiles& all, const std::string& name);

// What is wrong with a profile's figures (a value not above 0, a list not
// ascending, a stiffness given below any belt's); empty when they are sound.
std::string v_Fault(const VSection& s);
std::string sync_Fault(const SyncProfile& s);
std::string flat_Fault(const FlatMaterial& s);

// A profile added, or put in place of the one of the same name.
void put_Profile(Profiles& all, const VSection& s);
void put_Profile(Profiles& all, const SyncProfile& s);
void put_Profile(Profiles& all, const FlatMaterial& s);
void put_Profile(Profiles& all, const RibbedSection& s);

// Every profile's name: V sections, then synchronous, then flat, then ribbed.
std::vector<std::string> profile_Names(const Profiles& all);

// The stock series `all` with one for every V section of `profiles` that
// has none, on the section's datum lengths: a section added to the
// profiles has a stock list as it has a sizing.
std::vector<StockSeries> with_Sections(std::vector<StockSeries> all, const Profiles& profiles);

}  // namespace kelmo
