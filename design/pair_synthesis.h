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

struct PairCandidate {
  double driverSize = 0, drivenSize = 0;          // tooth counts, or datum diameters
  double driverDiameter = 0, drivenDiameter = 0;  // pitch or datum
  double beltLength = 0;
  std::optional<double> beltTeeth;
  double center = 0;
  double ratioError = 0;  // the pair's ratio over the one asked, less 1
  double score = 0;       // |ratio error| + |centre departure| / centre asked: lower is better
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

// The room a profile's pulleys need between their pitch circles.
double pair_Gap(const Profiles& profiles, const StockSeries& series);

// The candidates from `sizes` (pitch > 0: tooth counts of that pitch; 0:
// datum diameters) and the stock belts of `series`, best first, at most
// `request.most`; one belt per pair of pulleys, none whose pulleys come
// closer than `request.gap`.
std::vector<PairCandidate> pair_Candidates(const PairRequest& request,
                                           const std::vector<double>& sizes,
                                           const StockSeries& series);

}  // namespace kelmo
