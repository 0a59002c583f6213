#include "design/sizing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "design/string_frequency.h"
#include "geometry/angles.h"

namespace kelmo {

namespace {

constexpr double kHpToKw = 0.745699872;
constexpr double kInch = 25.4;
// More V belts than this side by side call for the next section.
constexpr int kMaxBelts = 6;
// Beyond these no drive is sized: more V belts than the number a user may
// ask for, a width ten times the widest stock one.
constexpr double kMostBelts = 100;
constexpr double kMostStockWidths = 10;
// The static tension of a new V belt over a run-in one.
constexpr double kNewOverRunIn = 1.3;
// Timing belts: the installation tension over the least that keeps every
// span taut, so that the slack side keeps a quarter of its share.
constexpr double kTimingTensionFactor = 1.25;
// The deflection method: 16 mm per metre of span.
constexpr double kDeflectionPerLength = 0.016;

bool finite_Positive(double v) { return std::isfinite(v) && v > 0; }

// The next section of the same family (narrow or classical).
std::string next_Section(const std::string& name) {
  static const std::vector<std::vector<std::string>> families = {
      {"SPZ", "SPA", "SPB", "SPC"}, {"Z", "A", "B", "C", "D"}, {"PH", "PJ", "PK", "PL", "PM"}};
  for (const auto& f : families) {
    for (size_t i = 0; i + 1 < f.size(); ++i) {
      if (f[i] == name) return f[i + 1];
    }
  }
  return {};
}

// The least width of `widths` at or above `need`; nothing when all are below.
std::optional<double> least_Width(const std::vector<double>& widths, double need) {
  for (double w : widths) {
    if (w >= need * (1 - 1e-12)) return w;
  }
  return std::nullopt;
}

}  // namespace

double service_Factor(Duty duty, bool highTorqueDriver, double hoursPerDay) {
  // Rows: light, medium, heavy, very heavy; columns: up to 10, 10 to 16,
  // over 16 hours a day; normal-torque drivers, then high-torque ones.
  static const double table[2][4][3] = {
      {{1.0, 1.1, 1.2}, {1.1, 1.2, 1.3}, {1.2, 1.3, 1.4}, {1.3, 1.4, 1.5}},
      {{1.1, 1.2, 1.3}, {1.2, 1.3, 1.4}, {1.4, 1.5, 1.6}, {1.5, 1.6, 1.8}}};
  const int column = hoursPerDay <= 10 ? 0 : hoursPerDay <= 16 ? 1 : 2;
  return table[highTorqueDriver ? 1 : 0][static_cast<int>(duty)][column];
}

// Small pitches: "service factors between 1.5 and 2.0 are generally
// recommended when designing small pitch synchronous drives" (Gates's and
// SDP/SI's timing-belt selection procedures, step 1). The table's factor plus
// 0.5 gives 1.5 for the lightest duty and more for the heavier.
bool small_Pitch(const SyncProfile& s) { return s.toothHeight <= 1.3 + 1e-9; }

double service_Factor(Duty duty, bool highTorqueDriver, double hoursPerDay,
                      const SyncProfile* profile) {
  const double base = service_Factor(duty, highTorqueDriver, hoursPerDay);
  if (!profile || !small_Pitch(*profile)) return base;
  return std::max(1.5, base + kSmallPitchAddition);
}

// The speed-ratio factor Kr by ratio band (an estimate standing for the
// RMA/MPTA table): with the B constants it adds 66 to 88 % of what Gates's
// Hi-Power II B table adds for the ratio (the sizing tests).
double ratio_Factor(double ratio) {
  static const double upper[] = {1.01, 1.04, 1.07, 1.10, 1.14, 1.20, 1.27, 1.39, 1.64, 2.00};
  static const double factor[] = {1.0000, 1.0112, 1.0226, 1.0344, 1.0463, 1.0586,
                                  1.0711, 1.0840, 1.0972, 1.1106, 1.1236};
  size_t i = 0;
  while (i < std::size(upper) && ratio > upper[i] + 0.005) ++i;
  return factor[i];
}

// The arc-of-contact factor: Shigley's curve fit to the makers' table
// (Shigley's Mechanical Engineering Design, 8th ed., table 17-13 footnote;
// 0.944 at 156.5° in the solution of its problem 17-18).
double wrap_Factor(double wrapDeg) {
  const double t = std::min(wrapDeg, 180.0);
  return std::max(0.0, 0.143543 + 0.007468 * t - 0.000015052 * t * t);
}

// The length factor: a power law of our own, the exponent for short belts
// set so that it stays under a maker's published length-correction table
// for classical belts (Browning's, A 26 to A 48 and B 35 to B 48 need 0.242
// or more; the tests), above the reference length within 1 % of it.
double length_Factor(double length, double refLength) {
  const double r = length / refLength;
  return std::pow(r, r < 1 ? 0.25 : 0.18);
}

// The rating formula's inputs, in its order.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
Rating v_Rating(const VSection& s, double d, double rpm, double ratio) {
  const double din = d / kInch, r = rpm / 1000, x = din * r;
  if (!(x > 0)) return {0, 0};
  const double basic = x * (s.c1 - s.c2 / din - s.c3 * x * x - s.c4 * std::log10(x));
  const double added = s.ratio_Constant() * r * (1 - 1 / ratio_Factor(ratio));
  return {basic * kHpToKw, added * kHpToKw};
}

double mesh_Factor(double teethInMesh) {
  const double z = std::floor(teethInMesh + 1e-9);
  return z >= 6 ? 1 : std::max(0.0, 1 - 0.2 * (6 - z));
}

double sync_Allowable(const SyncProfile& s, double speed) {
  const double v = std::clamp(speed / s.maxSpeed, 0.0, 1.0);
  return s.tensionPerWidth * (1 - 0.5 * v);
}

double pulley_Factor(const FlatMaterial& m, double d) {
  double cp = m.pulleyFactors.empty() ? 1 : m.pulleyFactors.front().factor;
  for (const PulleyFactor& f : m.pulleyFactors) {
    if (d >= f.fromDiameter - 1e-9) cp = f.factor;
  }
  return cp;
}

double velocity_Factor(const FlatMaterial& m, double speed) {
  const double v = std::clamp(speed / m.maxSpeed, 0.0, 1.0);
  return 1 - (1 - m.velocityFactorAtMax) * v;
}

BeltPath laid_Path(const Drive& d, BeltPath path) {
  for (size_t k = 0; k < path.arcs.size() && k < d.pulleys.size(); ++k) {
    ArcPath& a = path.arcs[k];
    if (d[k].r < 0 && a.fits) {
      // The sum pass counted the arc's angle times the signed radius.
      path.total += 2 * dbl_PI * -d[k].r;
      a.clockwise = !a.clockwise;
      a.wrap = 2 * dbl_PI - a.wrap;
      a.length = a.wrap * -d[k].r;
    }
  }
  return path;
}

std::vector<bool> back_Pulleys(const Drive& d, const BeltPath& path) {
  return back_Pulleys(laid_Path(d, path));
}

namespace {

// One sizing: the drive, the first analysis at the design power (no
// installation tension, no mass), and the figures every kind needs.
class Sizer {
 public:
  Sizer(const Drive& d, const BeltPath& path, const DriveLoad& load, const SizingInput& in,
        const DriveAnalysis& a0, Sizing& s)
      : d_(d),
        path_(path),
        load_(load),
        in_(in),
        a0_(a0),
        s_(s),
        n_(d.size()),
        driver_(static_cast<size_t>(load.driver)),
        laid_(laid_Path(d, path)),
        back_(back_Pulleys(laid_)),
        speed_(a0.beltSpeed),
        fe_(a0.effectivePull) {
    // The spans' tensions about their mean: the tight side's rise, the
    // slack side's fall.
    rise_ = fall_ = -std::numeric_limits<double>::infinity();
    for (const SpanLoad& sl : a0.spans) {
      rise_ = std::max(rise_, sl.tension);
      fall_ = std::max(fall_, -sl.tension);
    }
    s.pulleys.assign(n_, SizedPulley{});
    for (size_t k = 0; k < n_; ++k) {
      pulley(k).back = is_Back(k);
      pulley(k).smooth = is_Back(k) || is_Marked_Smooth(k);
      pulley(k).pitchDiameter = diameter(k);
    }
  }
  void v_Belts(const VSection& vs);
  void ribbed(const RibbedSection& rs);
  void timing(const SyncProfile& sp);
  void flat(const FlatMaterial& fm);
  // The width chosen from the standard ones, the margin, the tension, the mass.
  void width(const std::vector<double>& widths, double massPerWidth, bool timing);
  void install(double maxSpeed, const DriveLoad& atDesign);
  void check_Tight_Side(double allowed);

 private:
  // The least rating per belt over the powered pulleys, and the count it needs.
  void rate(const std::function<Rating(double, double, double)>& rating, double lengthFactor);
  // A wedge belt's installation tension (the makers' formula) and its mass.
  void wedge_Tension(double mass);
  SizedPulley& pulley(size_t k) { return s_.pulleys[k]; }
  const PulleyLoad& loaded(size_t k) const { return a0_.pulleys[k]; }
  bool is_Back(size_t k) const { return back_[k]; }
  bool is_Marked_Smooth(size_t k) const { return k < in_.smooth.size() && in_.smooth[k]; }
  // Each pulley on the belt's back below the profile's least diameter there.
  void check_Back(double minBack) {
    for (size_t k = 0; k < n_; ++k) {
      const SizedPulley& p = pulley(k);
      if (p.back && p.outsideDiameter < minBack - 1e-9) {
        warn(SizingWarning::BelowMinBack, k, p.outsideDiameter, minBack);
      }
    }
  }
  double diameter(size_t k) const { return 2 * std::abs(d_[k].r); }
  double wrap(size_t k) const { return laid_.arcs[k].wrap; }
  double wrap_Deg(size_t k) const { return wrap(k) * 180 / dbl_PI; }
  void warn(SizingWarning::Kind kind, PulleyNumber k, double value = 0, double limit = 0,
            std::string next = {}) {
    s_.warnings.push_back({kind, k, value, limit, std::move(next)});
  }
  // The pulley the driver's speed ratio is taken to: the one taking most power.
  PulleyNumber most_Driven() const;
  // The drive cannot be sized: the belt carries nothing at pulley `k`.
  void no_Capacity(PulleyNumber k) {
    warn(SizingWarning::NoCapacity, k);
    if (s_.reason == Sizing::None) {
      s_.reason = Sizing::NoCapacity;
      failed_ = k;
    }
  }
  // After the pulleys' loop: a refusal names the pulley that failed.
  bool refused() {
    if (s_.reason == Sizing::NoCapacity) s_.limiting = failed_;
    return s_.reason != Sizing::None;
  }
  void too_Large(double need) {
    if (s_.reason == Sizing::None) {
      s_.reason = Sizing::TooLarge;
      s_.need = need;
    }
  }

  const Drive& d_;
  const BeltPath& path_;
  const DriveLoad& load_;
  const SizingInput& in_;
  const DriveAnalysis& a0_;
  Sizing& s_;
  const size_t n_;
  const PulleyNumber driver_;  // analysed: a pulley of the drive
  const BeltPath laid_;        // the wraps as the belt lies
  const std::vector<bool> back_;
  const double speed_, fe_;
  double rise_, fall_;
  double mass_ = 0;        // kg/m of one belt, or of the whole width
  double tensionRun_ = 0;  // per belt
  double newFactor_ = 1;
  int belts_ = 1;
  PulleyNumber failed_;  // the first pulley at which the belt carries nothing
};

PulleyNumber Sizer::most_Driven() const {
  PulleyNumber most;
  for (size_t k = 0; k < n_; ++k) {
    if (PulleyNumber(k) != load_.driver && (!most || loaded(k).pull > loaded(*most).pull)) {
      most = k;
    }
  }
  return most;
}

void Sizer::rate(const std::function<Rating(double, double, double)>& rating, double kl) {
  const PulleyNumber mostDriven = most_Driven();
  s_.powerPerBelt = std::numeric_limits<double>::infinity();
  for (size_t k = 0; k < n_; ++k) {
    const double pull = loaded(k).pull;
    if (!(pull > 0)) continue;
    // A face without a groove (on the back, or marked smooth) has no rating.
    if (pulley(k).smooth) {
      warn(SizingWarning::BackPowered, k);
      continue;
    }
    const PulleyNumber other = PulleyNumber(k) == load_.driver ? mostDriven : driver_;
    const double dk = diameter(k), dOther = other ? diameter(*other) : dk;
    const Rating r = rating(dk, loaded(k).rpm, std::max(dk, dOther) / std::min(dk, dOther));
    const double kw = wrap_Factor(wrap_Deg(k));
    const double perBelt = (r.basic + r.added) * kw * kl / pull;
    if (!(perBelt > 0) || !std::isfinite(perBelt)) {
      no_Capacity(k);
      continue;
    }
    if (perBelt < s_.powerPerBelt) {
      s_.powerPerBelt = perBelt;
      s_.limiting = k;
      s_.basicPower = r.basic;
      s_.ratioPower = r.added;
      s_.wrapFactor = kw;
      s_.lengthFactor = kl;
    }
  }
  if (refused()) return;
  if (s_.limiting.has_value()) {
    const double need = s_.designPower / s_.powerPerBelt;
    if (!(need <= kMostBelts)) return too_Large(need);
    s_.beltsNeeded = std::max(1, static_cast<int>(std::ceil(need - 1e-9)));
  } else {
    s_.powerPerBelt = 0;
  }
}

void Sizer::v_Belts(const VSection& vs) {
  rate([&](double d, double rpm, double ratio) { return v_Rating(vs, d, rpm, ratio); },
       length_Factor(laid_.total, vs.refLength));
  belts_ = s_.belts = in_.belts.value_or(std::max(1, s_.beltsNeeded));
  s_.margin = belts_ * s_.powerPerBelt / s_.designPower - 1;
  if (in_.belts && s_.limiting.has_value() && s_.margin < -1e-12) {
    warn(SizingWarning::Overloaded, s_.limiting, belts_, s_.designPower / s_.powerPerBelt);
  }
  if (s_.beltsNeeded > kMaxBelts) {
    warn(SizingWarning::TooManyBelts, {}, s_.beltsNeeded, kMaxBelts, next_Section(vs.name));
  }
  for (size_t k = 0; k < n_; ++k) {
    SizedPulley& p = pulley(k);
    p.outsideDiameter = p.pitchDiameter + (p.back ? -2 : 2) * vs.datumOffset;
    if (!p.back && p.pitchDiameter < vs.minDatum) {
      warn(SizingWarning::BelowMinDiameter, k, p.pitchDiameter, vs.minDatum);
    }
  }
  check_Back(vs.minBack);
  wedge_Tension(vs.mass);
}

void Sizer::wedge_Tension(double mass) {
  mass_ = mass;
  const double kTheta = s_.limiting.has_value() ? s_.wrapFactor : 1;
  tensionRun_ = kTheta > 0 ? 500 * (2.5 - kTheta) / kTheta * s_.designPower / (belts_ * speed_) +
                                 mass_ * speed_ * speed_
                           : 0;
  newFactor_ = kNewOverRunIn;
}

// A ribbed belt as a V belt of as many ribs as it needs, each rib rated; the
// count the next one made, the ribs' figures per rib.
void Sizer::ribbed(const RibbedSection& rs) {
  s_.ribbed = true;
  s_.grooveMu = rs.grooveMu;
  s_.backMu = rs.backMu;
  rate(
      [&](double d, double rpm, double) {
        return Rating{rib_Rating(rs, d, rpm), 0};
      },
      rib_Length_Factor(laid_.total, rs.refLength));
  const int made = standard_Ribs(rs, s_.beltsNeeded);
  belts_ = s_.belts = in_.belts.value_or(made > 0 ? made : std::max(1, s_.beltsNeeded));
  s_.margin = belts_ * s_.powerPerBelt / s_.designPower - 1;
  if (in_.belts && s_.limiting.has_value() && s_.margin < -1e-12) {
    warn(SizingWarning::Overloaded, s_.limiting, belts_, s_.designPower / s_.powerPerBelt);
  }
  if (made == 0) {
    warn(SizingWarning::TooManyBelts, {}, s_.beltsNeeded, rs.ribCounts.back(),
         next_Section(rs.name));
  }
  for (size_t k = 0; k < n_; ++k) {
    SizedPulley& p = pulley(k);
    p.outsideDiameter = p.pitchDiameter - 2 * (p.back ? rs.backOffset : rs.lineOffset);
    // The least is an outside diameter; told on the effective line, as the layout has it.
    const double least = rs.minGrooved + 2 * rs.lineOffset;
    if (!p.smooth && p.pitchDiameter < least - 1e-9) {
      warn(SizingWarning::BelowMinDiameter, k, p.pitchDiameter, least);
    }
  }
  check_Back(rs.minBack);
  wedge_Tension(rs.massPerRib);
}

void Sizer::timing(const SyncProfile& sp) {
  double capacity = std::numeric_limits<double>::infinity();
  const double allowed = sync_Allowable(sp, speed_);
  for (size_t k = 0; k < n_; ++k) {
    const double pull = loaded(k).pull;
    const double teeth = diameter(k) * dbl_PI / sp.pitch;
    // The tooth rules as the design holds them: every pulley not marked smooth.
    if (!is_Marked_Smooth(k) && teeth < sp.minTeeth - 1e-9) {
      warn(SizingWarning::BelowMinTeeth, k, teeth, sp.minTeeth);
    }
    if (!(pull > 0)) continue;
    if (pulley(k).smooth) {
      warn(SizingWarning::BackPowered, k);
      continue;
    }
    const double inMesh = teeth * wrap(k) / (2 * dbl_PI);
    const double q = mesh_Factor(inMesh) * allowed - sp.massPerWidth * speed_ * speed_;
    if (!(q > 0)) {
      no_Capacity(k);
      continue;
    }
    if (q / pull < capacity) {
      capacity = q / pull;
      s_.limiting = k;
    }
  }
  s_.capacityPerWidth = s_.limiting.has_value() ? capacity : 0;
  // The teeth carry each pulley's pull; the tight span, at the
  // installation tension, must stay within the allowable tension too.
  const double tightSide = allowed - sp.massPerWidth * speed_ * speed_;
  s_.widthNeeded = s_.limiting.has_value() ? fe_ / capacity : 0;
  if (tightSide > 0) {
    s_.widthNeeded = std::max(s_.widthNeeded, (kTimingTensionFactor * fall_ + rise_) / tightSide);
  } else if (!s_.limiting) {
    no_Capacity({});
  }
  if (refused()) return;
  for (size_t k = 0; k < n_; ++k) {
    SizedPulley& p = pulley(k);
    // On the back, the belt's back; a smooth pulley inside, the teeth's tips.
    const double offset = p.back ? sp.backOffset() : sp.pld + (p.smooth ? sp.toothHeight : 0);
    p.outsideDiameter = p.pitchDiameter - 2 * offset;
  }
  check_Back(sp.minBack);
  width(sp.widths, sp.massPerWidth, true);
}

void Sizer::flat(const FlatMaterial& fm) {
  s_.limiting = a0_.minimumPulley;
  // Cp at the smallest pulley the belt bends round, on its back too.
  double cp = 1;
  for (size_t k = 0; k < n_; ++k) cp = std::min(cp, pulley_Factor(fm, diameter(k)));
  s_.pulleyFactor = cp;
  s_.velocityFactor = velocity_Factor(fm, speed_);
  const double q = fm.tensionPerWidth * cp * s_.velocityFactor - fm.massPerWidth * speed_ * speed_;
  const double tight = a0_.minimumTension ? *a0_.minimumTension + rise_ : 0;
  if (!(q > 0) || !std::isfinite(tight)) {
    no_Capacity(s_.limiting);
    refused();
    return;
  }
  s_.capacityPerWidth = q;
  s_.widthNeeded = tight / q;
  for (size_t k = 0; k < n_; ++k)
    pulley(k).outsideDiameter = pulley(k).pitchDiameter - fm.thickness;
  width(fm.widths, fm.massPerWidth, false);
}

void Sizer::width(const std::vector<double>& widths, double massPerWidth, bool timing) {
  if (!(s_.widthNeeded <= kMostStockWidths * widths.back())) return too_Large(s_.widthNeeded);
  if (in_.width) {
    s_.width = *in_.width;
  } else if (const auto w = least_Width(widths, s_.widthNeeded)) {
    s_.width = *w;
  } else {
    s_.width = std::ceil(s_.widthNeeded);
    warn(SizingWarning::BeyondStock, {}, s_.widthNeeded, widths.back());
  }
  s_.margin = s_.widthNeeded > 0 ? s_.width / s_.widthNeeded - 1 : 0;
  if (in_.width && s_.capacityPerWidth > 0 && s_.margin < -1e-12) {
    warn(SizingWarning::Overloaded, s_.limiting, s_.width, s_.widthNeeded);
  }
  mass_ = massPerWidth * s_.width;
  // Timing: every span kept taut with a margin; flat: the tight side at
  // the allowable tension, as the textbook sets it.
  tensionRun_ = timing ? kTimingTensionFactor * fall_ : s_.width * s_.capacityPerWidth - rise_;
}

void Sizer::install(double maxSpeed, const DriveLoad& atDesign) {
  if (speed_ > maxSpeed * (1 + 1e-9)) warn(SizingWarning::TooFast, {}, speed_, maxSpeed);
  // Per belt; the drive as a whole carries `belts_` of them.
  Installation& inst = s_.installation;
  inst.tensionRunIn = std::max(0.0, tensionRun_);
  inst.tensionNew = inst.tensionRunIn * newFactor_;
  int longest = 0;
  const int spans = d_.count();
  for (int i = 0; i < spans; ++i) {
    SpanInstallation si;
    si.segment = i;
    si.length = path_.spans[static_cast<size_t>(i)].length;
    const double l = si.length / 1000;
    if (l > 0 && mass_ > 0) {
      si.frequencyNew = string_Frequency(inst.tensionNew, mass_, l);
      si.frequencyRunIn = string_Frequency(inst.tensionRunIn, mass_, l);
    }
    if (si.length > path_.spans[static_cast<size_t>(longest)].length) longest = i;
    inst.spans.push_back(si);
  }
  inst.deflectionSpan =
      in_.deflectionSpan >= 0 && in_.deflectionSpan < spans ? in_.deflectionSpan : longest;
  inst.deflection =
      kDeflectionPerLength * path_.spans[static_cast<size_t>(inst.deflectionSpan)].length;
  // A taut string pushed sideways at its middle: F = 4 T δ / L.
  inst.deflectionForce = 4 * inst.tensionNew * kDeflectionPerLength;
  inst.deflectionForceRunIn = 4 * inst.tensionRunIn * kDeflectionPerLength;

  // The shafts at rest (no power) and running at the design power, both at
  // the run-in tension of all the belts.
  DriveLoad run = atDesign;
  run.tension = inst.tensionRunIn * belts_;
  run.mass = mass_ * belts_;
  s_.analysis = analyse_Drive(d_, path_, run);
  s_.installed = run;
  s_.installed.powerKw = load_.powerKw;
  DriveLoad rest = run;
  rest.powerKw = 0;
  const DriveAnalysis still = analyse_Drive(d_, path_, rest);
  for (size_t k = 0; k < n_; ++k) {
    pulley(k).shaftLoadRunning = s_.analysis.pulleys[k].hubMagnitude;
    pulley(k).shaftLoadRest = still.pulleys[k].hubMagnitude;
  }
}

void Sizer::check_Tight_Side(double allowed) {
  double tight = 0;
  for (const SpanLoad& sl : s_.analysis.spans) tight = std::max(tight, sl.tension);
  if (tight > allowed) warn(SizingWarning::TightSide, {}, tight, allowed);
}

// Why the inputs cannot be sized, before any analysis.
Sizing::Reason input_Fault(const SizingInput& in, bool known, bool v) {
  if (!known) return Sizing::UnknownProfile;
  if (v && in.width) return Sizing::WidthForV;
  if (!v && in.belts) return Sizing::BeltsForWidth;
  if (!(std::isfinite(in.serviceFactor) && in.serviceFactor >= 0.5 && in.serviceFactor <= 3)) {
    return Sizing::BadServiceFactor;
  }
  if (in.belts && *in.belts < 1) return Sizing::BadBelts;
  if (in.width && !finite_Positive(*in.width)) return Sizing::BadWidth;
  return Sizing::None;
}

}  // namespace

Sizing size_Drive(const Drive& d, const BeltPath& path, const DriveLoad& load,
                  const SizingInput& in, const Profiles& profiles) {
  Sizing s;
  s.profile = in.profile;
  const VSection* vs = find_V(profiles, in.profile);
  const SyncProfile* sp = find_Sync(profiles, in.profile);
  const FlatMaterial* fm = find_Flat(profiles, in.profile);
  const RibbedSection* rs = find_Ribbed(profiles, in.profile);
  // A ribbed belt is sized by its count of ribs, as V belts by theirs.
  s.reason = input_Fault(in, vs || sp || fm || rs, vs != nullptr || rs != nullptr);
  if (s.reason != Sizing::None) return s;
  s.kind = vs || rs ? BeltKind::V : sp ? BeltKind::Timing : BeltKind::Flat;
  s.designPower = load.powerKw * in.serviceFactor;
  DriveLoad dl = load;
  dl.kind = s.kind;
  if (fm) dl.mu = fm->mu;
  // The ribs' effective friction as a wedge of the drive's groove angle.
  if (rs) dl.mu = rs->grooveMu * std::sin(dl.grooveDeg / 2 * dbl_PI / 180);
  dl.powerKw = s.designPower;
  dl.mass.reset();
  dl.tension = 0;
  const DriveAnalysis a0 = analyse_Drive(d, path, dl);
  if (a0.reason != DriveAnalysis::None || !(s.designPower > 0)) {
    s.reason = a0.reason != DriveAnalysis::None ? Sizing::Analysis : Sizing::NoPower;
    s.analysis = a0;
    return s;
  }
  Sizer sizer(d, path, load, in, a0, s);
  if (vs) sizer.v_Belts(*vs);
  if (sp) sizer.timing(*sp);
  if (fm) sizer.flat(*fm);
  if (s.reason != Sizing::None) {
    s.analysis = a0;
    return s;
  }
  if (rs) sizer.ribbed(*rs);
  sizer.install(vs ? vs->maxSpeed : sp ? sp->maxSpeed : fm ? fm->maxSpeed : rs->maxSpeed, dl);
  if (sp) sizer.check_Tight_Side(sync_Allowable(*sp, s.analysis.beltSpeed) * s.width);
  s.ratingEstimated = vs   ? vs->ratingEstimated
                      : sp ? sp->ratingEstimated
                           : rs && rs->ratingEstimated;
  return s;
}

Sizing size_Drive(const Drive& d, const DriveDesign& design, const DriveLoad& load, SizingInput in,
                  const Profiles& profiles) {
  in.smooth.clear();
  for (const PulleyFigures& f : design.pulleys) in.smooth.push_back(f.smooth);
  return size_Drive(d, design.path, load, in, profiles);
}

}  // namespace kelmo
