#include "design/pair_synthesis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "design/sizing.h"
#include "geometry/angles.h"
#include "geometry/belt_path.h"

namespace kelmo {

bool better_Pair(const PairCandidate& a, const PairCandidate& b) {
  const double step = 0.005;
  const double sa = std::floor(a.score / step), sb = std::floor(b.score / step);
  if (sa != sb) return sa < sb;
  if (a.driverSize != b.driverSize) return a.driverSize < b.driverSize;
  return a.score < b.score;
}

double open_Length(double r1, double r2, double c) {
  // Equal pulleys: straight spans from any centre distance on, touching included.
  const double beta = r2 == r1 ? 0 : std::asin((r2 - r1) / c);
  return 2 * c * std::cos(beta) + dbl_PI * (r1 + r2) + 2 * beta * (r2 - r1);
}

std::optional<double> open_Center(double r1, double r2, double length) {
  // The length grows with the centre distance from the touching one on.
  double lo = std::abs(r2 - r1), hi = length;
  if (!(open_Length(r1, r2, lo) < length)) return std::nullopt;
  for (int i = 0; i < 200 && hi - lo > 1e-12 * hi; ++i) {
    const double mid = (lo + hi) / 2;
    (open_Length(r1, r2, mid) < length ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// A range, least first.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<double> pulley_Sizes(double pitch, int minTeeth, int maxTeeth, double minDatum) {
  std::vector<double> sizes;
  if (pitch > 0) {
    for (int z = minTeeth; z <= maxTeeth; ++z) sizes.push_back(z);
    return sizes;
  }
  // The datum diameters of ISO 4183 (R40 numbers, as sheaves are made).
  static const double datum[] = {50,  56,  63,  71,   75,   80,   85,   90,   95,   100, 106,
                                 112, 118, 125, 132,  140,  150,  160,  170,  180,  190, 200,
                                 212, 224, 236, 250,  265,  280,  300,  315,  335,  355, 375,
                                 400, 425, 450, 475,  500,  530,  560,  600,  630,  670, 710,
                                 750, 800, 900, 1000, 1120, 1250, 1400, 1600, 1800, 2000};
  for (double v : datum) {
    if (v >= minDatum) sizes.push_back(v);
  }
  return sizes;
}

double pair_Gap(const Profiles& profiles, const StockSeries& series) {
  // Sheaves reach past their datum circles to their rims by the datum
  // offset; a timing pulley's flanges rise above its teeth about a belt's
  // height, past the pitch circle by the height less the pitch-line
  // differential.
  if (const VSection* v = find_V(profiles, series.name)) return 2 * v->datumOffset;
  if (const SyncProfile* sp = find_Sync(profiles, series.name)) {
    return 2 * std::max(0.0, sp->thickness - sp->pld);
  }
  return 0;
}

std::vector<double> pair_Sizes(const Profiles& profiles, const StockSeries& series) {
  const SyncProfile* sync = find_Sync(profiles, series.name);
  const VSection* v = find_V(profiles, series.name);
  // Ribbed pulleys by their effective-line diameters, from the least grooved one.
  if (const RibbedSection* r = find_Ribbed(profiles, series.name)) {
    return pulley_Sizes(0, 0, kMaxPairTeeth, r->minGrooved + 2 * r->lineOffset);
  }
  if (!sync && !v) return {};
  return pulley_Sizes(series.pitch, sync ? sync->minTeeth : 0, kMaxPairTeeth, v ? v->minDatum : 0);
}

std::vector<PairCandidate> pair_Candidates(const PairRequest& q, const std::vector<double>& sizes,
                                           const StockSeries& series) {
  std::vector<PairCandidate> out;
  if (!(q.ratio > 0) || !(q.center > 0) || series.sizes.empty()) return out;
  const auto diameter = [&](double size) {
    return series.pitch > 0 ? size * series.pitch / dbl_PI : size;
  };
  for (double s1 : sizes) {
    // Only the driven sizes whose ratio lies within the tolerance.
    const double lo = s1 * q.ratio * (1 - q.ratioTolerance),
                 hi = s1 * q.ratio * (1 + q.ratioTolerance);
    for (auto it = std::lower_bound(sizes.begin(), sizes.end(), lo); it != sizes.end() && *it <= hi;
         ++it) {
      const double s2 = *it;
      PairCandidate c;
      c.driverSize = s1;
      c.drivenSize = s2;
      c.driverDiameter = diameter(s1);
      c.drivenDiameter = diameter(s2);
      c.ratioError = s2 / s1 / q.ratio - 1;
      const double r1 = c.driverDiameter / 2, r2 = c.drivenDiameter / 2;
      // The belts whose centre distance lies within the tolerance: their
      // lengths lie between those of the two ends.
      const double cLo = q.center * (1 - q.centerTolerance),
                   cHi = q.center * (1 + q.centerTolerance);
      const double lLo = cLo > std::abs(r2 - r1) ? open_Length(r1, r2, cLo) : 0;
      if (!(cHi > std::abs(r2 - r1))) continue;
      const double lHi = open_Length(r1, r2, cHi);
      bool found = false;
      for (double size : series.sizes) {
        const double length = series.length(size);
        if (length < lLo * (1 - 1e-12) || length > lHi * (1 + 1e-12)) continue;
        const auto center = open_Center(r1, r2, length);
        if (!center || std::abs(*center - q.center) > q.centerTolerance * q.center ||
            !(*center > r1 + r2 + q.gap)) {
          continue;
        }
        const double score = std::abs(c.ratioError) + std::abs(*center - q.center) / q.center;
        if (!found || score < c.score) {
          found = true;
          c.score = score;
          c.center = *center;
          c.beltLength = length;
          c.beltTeeth = series.pitch > 0 ? std::optional<double>(size) : std::nullopt;
        }
      }
      if (found) out.push_back(c);
    }
  }
  std::stable_sort(out.begin(), out.end(), better_Pair);
  if (static_cast<int>(out.size()) > q.most) out.resize(static_cast<size_t>(std::max(0, q.most)));
  return out;
}

bool better_Sized_Pair(const PairCandidate& a, const PairCandidate& b) {
  if (a.size && b.size) {
    const PairSize &x = *a.size, &y = *b.size;
    if (x.beyondStock != y.beyondStock) return y.beyondStock;
    if (x.belts != y.belts) return x.belts < y.belts;
    if (x.width != y.width) return x.width < y.width;
    if (x.margin != y.margin) return x.margin > y.margin;
  }
  return better_Pair(a, b);
}

namespace {

// The candidate's drive sized for the load: nothing when it cannot be, or
// when it runs too fast or on a pulley below the profile's least.
std::optional<PairSize> size_Pair(const PairCandidate& c, const PairLoad& load,
                                  const Profiles& profiles, const std::string& name) {
  Drive d;
  d.add({0, 0}, c.driverDiameter / 2);
  d.add({c.center, 0}, c.drivenDiameter / 2);
  DriveLoad dl;
  dl.rpm = load.rpm;
  dl.powerKw = load.powerKw;
  SizingInput in;
  in.profile = name;
  in.serviceFactor = load.serviceFactor;
  const Sizing s = size_Drive(d, belt_Path(d), dl, in, profiles);
  if (s.reason != Sizing::None) return std::nullopt;
  PairSize out;
  for (const SizingWarning& w : s.warnings) {
    switch (w.kind) {
      case SizingWarning::TooFast:
      case SizingWarning::BelowMinDiameter:
      case SizingWarning::BelowMinTeeth:
      case SizingWarning::NoCapacity:
        return std::nullopt;
      case SizingWarning::BeyondStock:
        out.beyondStock = true;
        break;
      default:
        break;
    }
  }
  out.belts = s.kind == BeltKind::V ? s.beltsNeeded : 0;
  out.width = s.kind == BeltKind::V ? 0 : s.width;
  out.margin = s.margin;
  out.beltSpeed = s.analysis.beltSpeed;
  out.designPower = s.designPower;
  return out;
}

}  // namespace

std::vector<PairCandidate> design_Pairs(const PairDesign& design, const Profiles& profiles,
                                        const StockSeries& series) {
  const std::vector<double> sizes = pair_Sizes(profiles, series);
  PairRequest q = design.request;
  q.gap = pair_Gap(profiles, series) + std::max(0.0, design.clearance);
  if (!design.load) return pair_Candidates(q, sizes, series);
  const int most = q.most;
  q.most = std::numeric_limits<int>::max();
  std::vector<PairCandidate> all = pair_Candidates(q, sizes, series), out;
  for (PairCandidate& c : all) {
    c.size = size_Pair(c, *design.load, profiles, series.name);
    if (c.size) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), better_Sized_Pair);
  if (static_cast<int>(out.size()) > most) out.resize(static_cast<size_t>(std::max(0, most)));
  return out;
}

}  // namespace kelmo
