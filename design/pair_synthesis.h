#pragma once
// Two-pulley drives for a speed ratio and an approximate centre distance:
// pulley pairs from a series of sizes, each with the stock belt that brings
// its centre distance nearest the one asked, best first.
#include <optional>
#include <vector>

#include "design/profiles.h"
#include "design/stock_belts.h"

namespace kelmo {

struct PairRequest {
  double ratio = 1;               // driver speed / driven speed = driven diameter / driver diameter
  double center = 0;              // mm, approximate
  int most = 10;                  // candidates to return
  double ratioTolerance = 0.03;   // the ratio error allowed, as a fraction
  double centerTolerance = 0.25;  // the centre distance's departure allowed, as a fraction
  double gap = 0;  // the least room between the pitch circles: the pulleys stay apart
};

// What a pair is sized for: the driver's speed and power and the service factor.
struct PairLoad {
  double rpm = 0, powerKw = 0, serviceFactor = 1;
};

// A candidate sized for the load: the V belts or the width it needs.
struct PairSize {
  int belts = 0;             // V belts: the least number that carries the design power
  double width = 0;          // timing belts: the least stock width (mm)
  double margin = 0;         // beyond the need, as a fraction
  double beltSpeed = 0;      // m/s
  double designPower = 0;    // kW
  bool beyondStock = false;  // wider than the widest stock width
};

struct PairCandidate {
  double driverSize = 0, drivenSize = 0;          // tooth counts, or datum diameters
  double driverDiameter = 0, drivenDiameter = 0;  // pitch or datum
  double beltLength = 0;
  std::optional<double> beltTeeth;
  double center = 0;
  double ratioError = 0;  // the pair's ratio over the one asked, less 1
  double score = 0;       // |ratio error| + |centre departure| / centre asked: lower is better
  std::optional<PairSize> size;  // with a load
};

// The order of the list: by score in steps of 0.5 % (closer than that
// makes no difference on a drive with take-up), then the smaller pulleys.
bool better_Pair(const PairCandidate& a, const PairCandidate& b);

// The open belt's length around two pulleys of radii r1, r2 at centre
// distance c, and the centre distance for a length (nothing when none).
double open_Length(double r1, double r2, double c);
std::optional<double> open_Center(double r1, double r2, double length);

// The pulley sizes a profile offers: tooth counts from `minTeeth` to
// `maxTeeth` for a pitch, else the standard datum diameters from `minDatum`.
std::vector<double> pulley_Sizes(double pitch, int minTeeth, int maxTeeth, double minDatum);

// The largest tooth count offered for a pulley.
inline constexpr int kMaxPairTeeth = 150;
// The sizes the profile named as `series` offers: nothing when `profiles`
// hold no V section or timing profile of that name.
std::vector<double> pair_Sizes(const Profiles& profiles, const StockSeries& series);

// The room a profile's pulleys need between their pitch circles: twice what
// one reaches beyond it (a sheave's rim, a timing pulley's flange).
double pair_Gap(const Profiles& profiles, const StockSeries& series);

// The candidates from `sizes` (pitch > 0: tooth counts of that pitch; 0:
// datum diameters) and the stock belts of `series`, best first, at most
// `request.most`; one belt per pair of pulleys, none whose pulleys come
// closer than `request.gap`.
std::vector<PairCandidate> pair_Candidates(const PairRequest& request,
                                           const std::vector<double>& sizes,
                                           const StockSeries& series);

// With a load: a candidate sized is better for fewer belts or a narrower
// width, then for more margin, then as `better_Pair` has it.
bool better_Sized_Pair(const PairCandidate& a, const PairCandidate& b);

// The pairs a designer chooses from: the profile's sizes (`pair_Sizes`) kept
// apart by its gap (`pair_Gap`) and `clearance` mm more, ordered by
// `better_Pair`; with a load every candidate sized for it, those the profile
// cannot carry, runs too fast for or that fall below its least pulley left
// out, and ordered by `better_Sized_Pair`. At most `request.most`.
struct PairDesign {
  PairRequest request;
  double clearance = 0;
  std::optional<PairLoad> load;
};
std::vector<PairCandidate> design_Pairs(const PairDesign& design, const Profiles& profiles,
                                        const StockSeries& series);

}  // namespace kelmo
