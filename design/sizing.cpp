#include "design/sizing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/angles.h"

namespace kelmo {

namespace {

constexpr double kHpToKw = 0.745699872;
constexpr double kInch = 25.4;
// More V belts than this side by side call for the next section.
constexpr int kMaxBelts = 6;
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
  static const std::vector<std::vector<std::string>> families = {{"SPZ", "SPA", "SPB", "SPC"},
                                                                 {"Z", "A", "B", "C", "D"}};
  for (const auto& f : families) {
    for (size_t i = 0; i + 1 < f.size(); ++i) {
      if (f[i] == name) return f[i + 1];
    }
  }
  return {};
}

// The basic rating and the ratio's added power, kW, per belt.
struct Rating {
  double basic, added;
};
Rating v_Parts(const VSection& s, double d, double rpm, double ratio) {
  const double din = d / kInch, r = rpm / 1000, x = din * r;
  if (!(x > 0)) return {0, 0};
  const double basic = x * (s.c1 - s.c2 / din - s.c3 * x * x - s.c4 * std::log10(x));
  const double added = s.c2 * r * (1 - 1 / ratio_Factor(ratio));
  return {basic * kHpToKw, added * kHpToKw};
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

double ratio_Factor(double ratio) {
  static const double upper[] = {1.01, 1.04, 1.07, 1.10, 1.14, 1.20, 1.27, 1.39, 1.64, 2.00};
  static const double factor[] = {1.0000, 1.0112, 1.0226, 1.0344, 1.0463, 1.0586,
                                  1.0711, 1.0840, 1.0972, 1.1106, 1.1236};
  size_t i = 0;
  while (i < std::size(upper) && ratio > upper[i] + 0.005) ++i;
  return factor[i];
}

double wrap_Factor(double wrapDeg) {
  const double t = std::min(wrapDeg, 180.0);
  return std::max(0.0, 0.143543 + 0.007468 * t - 0.000015052 * t * t);
}

double length_Factor(double length, double refLength) { return std::pow(length / refLength, 0.18); }

double v_Rating(const VSection& s, double d, double rpm, double ratio) {
  const Rating r = v_Parts(s, d, rpm, ratio);
  return r.basic + r.added;
}

double mesh_Factor(double teethInMesh) {
  const double z = std::floor(teethInMesh + 1e-9);
  return z >= 6 ? 1 : std::max(0.0, 1 - 0.2 * (6 - z));
}

std::vector<bool> back_Pulleys(const Drive& d, int driver) {
  const int n = d.count();
  std::vector<bool> back(static_cast<size_t>(n), false);
  if (driver < 0 || driver >= n) return back;
  const bool driverSide = d.R[static_cast<size_t>(driver)] < 0;
  for (int k = 0; k < n; ++k)
    back[static_cast<size_t>(k)] = (d.R[static_cast<size_t>(k)] < 0) != driverSide;
  return back;
}

Sizing size_Drive(const Drive& d, const BeltPath& path, const DriveLoad& load,
                  const SizingInput& in, const Profiles& profiles) {
  Sizing s;
  s.profile = in.profile;
  const VSection* vs = find_V(profiles, in.profile);
  const SyncProfile* sp = find_Sync(profiles, in.profile);
  const FlatMaterial* fm = find_Flat(profiles, in.profile);
  if (!vs && !sp && !fm) {
    s.reason = Sizing::UnknownProfile;
    return s;
  }
  if (!(std::isfinite(in.serviceFactor) && in.serviceFactor >= 0.5 && in.serviceFactor <= 3)) {
    s.reason = Sizing::BadServiceFactor;
    return s;
  }
  if (in.belts && *in.belts < 1) {
    s.reason = Sizing::BadBelts;
    return s;
  }
  if (in.width && !finite_Positive(*in.width)) {
    s.reason = Sizing::BadWidth;
    return s;
  }
  s.kind = vs ? BeltKind::V : sp ? BeltKind::Timing : BeltKind::Flat;
  s.designPower = load.powerKw * in.serviceFactor;
  DriveLoad dl = load;
  dl.kind = s.kind;
  if (fm) dl.mu = fm->mu;
  dl.powerKw = s.designPower;
  dl.mass.reset();
  dl.tension = 0;
  const DriveAnalysis a0 = analyse_Drive(d, path, dl);
  if (a0.reason != DriveAnalysis::None) {
    s.reason = Sizing::Analysis;
    s.analysis = a0;
    return s;
  }
  if (!(s.designPower > 0)) {
    s.reason = Sizing::NoPower;
    s.analysis = a0;
    return s;
  }
  const int n = d.count();
  const auto at = [](auto& v, int k) -> auto& { return v[static_cast<size_t>(k)]; };
  const double speed = a0.beltSpeed, fe = a0.effectivePull;
  const std::vector<bool> back = back_Pulleys(d, load.driver);
  const auto is_Back = [&](int k) { return back[static_cast<size_t>(k)]; };
  // The spans' tensions about their mean: the tight side's rise, the slack side's fall.
  double rise = -std::numeric_limits<double>::infinity(), fall = rise;
  for (const SpanLoad& sl : a0.spans) {
    rise = std::max(rise, sl.tension);
    fall = std::max(fall, -sl.tension);
  }
  const auto wrap_Of = [&](int k) { return at(path.arcs, k).wrap * 180 / dbl_PI; };
  const auto diameter = [&](int k) { return 2 * std::abs(at(d.R, k)); };

  double mass = 0;        // kg/m of one belt, or of the whole width
  double tensionRun = 0;  // per belt
  double newFactor = 1;
  int belts = 1;
  s.pulleys.assign(static_cast<size_t>(n), SizedPulley{});
  for (int k = 0; k < n; ++k) {
    SizedPulley& p = at(s.pulleys, k);
    p.back = is_Back(k);
    p.pitchDiameter = diameter(k);
  }

  if (vs) {
    // The pulley taking the most power, for the driver's speed ratio.
    int mostDriven = -1;
    for (int k = 0; k < n; ++k) {
      if (k != load.driver &&
          (mostDriven < 0 || at(a0.pulleys, k).pull > at(a0.pulleys, mostDriven).pull)) {
        mostDriven = k;
      }
    }
    s.powerPerBelt = std::numeric_limits<double>::infinity();
    for (int k = 0; k < n; ++k) {
      const double pull = at(a0.pulleys, k).pull;
      if (!(pull > 0) || is_Back(k)) continue;
      const int other = k == load.driver ? mostDriven : load.driver;
      const double dk = diameter(k), dOther = other >= 0 ? diameter(other) : dk;
      const Rating r =
          v_Parts(*vs, dk, at(a0.pulleys, k).rpm, std::max(dk, dOther) / std::min(dk, dOther));
      const double kw = wrap_Factor(wrap_Of(k)), kl = length_Factor(path.total, vs->refLength);
      const double perBelt = (r.basic + r.added) * kw * kl / pull;
      if (!(perBelt > 0) || !std::isfinite(perBelt)) {
        s.warnings.push_back({SizingWarning::NoCapacity, k, 0, 0, {}});
        continue;
      }
      if (perBelt < s.powerPerBelt) {
        s.powerPerBelt = perBelt;
        s.limiting = k;
        s.basicPower = r.basic;
        s.ratioPower = r.added;
        s.wrapFactor = kw;
        s.lengthFactor = kl;
      }
    }
    if (s.limiting >= 0) {
      s.beltsNeeded = static_cast<int>(std::ceil(s.designPower / s.powerPerBelt - 1e-9));
      s.beltsNeeded = std::max(1, s.beltsNeeded);
    } else {
      s.powerPerBelt = 0;
    }
    belts = in.belts.value_or(std::max(1, s.beltsNeeded));
    s.belts = belts;
    s.margin = s.designPower > 0 ? belts * s.powerPerBelt / s.designPower - 1 : 0;
    if (in.belts && s.limiting >= 0 && s.margin < -1e-12) {
      s.warnings.push_back({SizingWarning::Overloaded,
                            s.limiting,
                            static_cast<double>(belts),
                            s.designPower / s.powerPerBelt,
                            {}});
    }
    if (s.beltsNeeded > kMaxBelts) {
      s.warnings.push_back({SizingWarning::TooManyBelts, -1, static_cast<double>(s.beltsNeeded),
                            kMaxBelts, next_Section(vs->name)});
    }
    for (int k = 0; k < n; ++k) {
      SizedPulley& p = at(s.pulleys, k);
      p.outsideDiameter = p.pitchDiameter + (p.back ? -2 : 2) * vs->datumOffset;
      if (!p.back && p.pitchDiameter < vs->minDatum) {
        s.warnings.push_back(
            {SizingWarning::BelowMinDiameter, k, p.pitchDiameter, vs->minDatum, {}});
      }
    }
    mass = vs->mass;
    const double kTheta = s.limiting >= 0 ? s.wrapFactor : 1;
    tensionRun = kTheta > 0 ? 500 * (2.5 - kTheta) / kTheta * s.designPower / (belts * speed) +
                                  mass * speed * speed
                            : 0;
    newFactor = kNewOverRunIn;
  } else if (sp) {
    double capacity = std::numeric_limits<double>::infinity();
    for (int k = 0; k < n; ++k) {
      const double pull = at(a0.pulleys, k).pull;
      const double teeth = diameter(k) * dbl_PI / sp->pitch;
      if (!is_Back(k) && teeth < sp->minTeeth - 1e-9) {
        s.warnings.push_back({SizingWarning::BelowMinTeeth, k, teeth, double(sp->minTeeth), {}});
      }
      if (!(pull > 0) || is_Back(k)) continue;
      const double inMesh = teeth * at(path.arcs, k).wrap / (2 * dbl_PI);
      const double q = mesh_Factor(inMesh) * sp->tensionPerWidth - sp->massPerWidth * speed * speed;
      if (!(q > 0)) {
        s.warnings.push_back({SizingWarning::NoCapacity, k, 0, 0, {}});
        continue;
      }
      if (q / pull < capacity) {
        capacity = q / pull;
        s.limiting = k;
      }
    }
    s.capacityPerWidth = s.limiting >= 0 ? capacity : 0;
    // The teeth carry each pulley's pull; the tight span, at the
    // installation tension, must stay within the allowable tension too.
    const double tightSide = sp->tensionPerWidth - sp->massPerWidth * speed * speed;
    s.widthNeeded = s.limiting >= 0 ? fe / capacity : 0;
    if (tightSide > 0) {
      s.widthNeeded = std::max(s.widthNeeded, (kTimingTensionFactor * fall + rise) / tightSide);
    }
    for (int k = 0; k < n; ++k) {
      SizedPulley& p = at(s.pulleys, k);
      p.outsideDiameter = p.pitchDiameter - 2 * (p.back ? sp->backOffset() : sp->pld);
    }
  } else {
    s.limiting = a0.minimumPulley;
    const double q = fm->tensionPerWidth - fm->massPerWidth * speed * speed;
    const double tight = a0.minimumTension ? *a0.minimumTension + rise : 0;
    if (!(q > 0) || !std::isfinite(tight)) {
      s.warnings.push_back({SizingWarning::NoCapacity, s.limiting, 0, 0, {}});
    } else {
      s.capacityPerWidth = q;
      s.widthNeeded = tight / q;
    }
    for (int k = 0; k < n; ++k) {
      SizedPulley& p = at(s.pulleys, k);
      p.outsideDiameter = p.pitchDiameter - fm->thickness;
    }
  }

  if (sp || fm) {
    const std::vector<double>& widths = sp ? sp->widths : fm->widths;
    if (in.width) {
      s.width = *in.width;
    } else if (const auto w = least_Width(widths, s.widthNeeded)) {
      s.width = *w;
    } else {
      s.width = std::ceil(s.widthNeeded);
      s.warnings.push_back({SizingWarning::BeyondStock, -1, s.widthNeeded, widths.back(), {}});
    }
    s.margin = s.widthNeeded > 0 ? s.width / s.widthNeeded - 1 : 0;
    if (in.width && s.capacityPerWidth > 0 && s.margin < -1e-12) {
      s.warnings.push_back({SizingWarning::Overloaded, s.limiting, s.width, s.widthNeeded, {}});
    }
    mass = (sp ? sp->massPerWidth : fm->massPerWidth) * s.width;
    // Timing: every span kept taut with a margin; flat: the tight side at
    // the allowable tension, as the textbook sets it.
    tensionRun = sp ? kTimingTensionFactor * fall : s.width * s.capacityPerWidth - rise;
  }

  const double maxSpeed = vs ? vs->maxSpeed : sp ? sp->maxSpeed : fm->maxSpeed;
  if (speed > maxSpeed) s.warnings.push_back({SizingWarning::TooFast, -1, speed, maxSpeed, {}});

  // Installation: per belt; the drive as a whole carries `belts` of them.
  Installation& inst = s.installation;
  inst.tensionRunIn = std::max(0.0, tensionRun);
  inst.tensionNew = inst.tensionRunIn * newFactor;
  int longest = 0;
  for (int i = 0; i < n; ++i) {
    SpanInstallation si;
    si.segment = i;
    si.length = at(path.spans, i).length;
    const double l = si.length / 1000;
    if (l > 0 && mass > 0) {
      si.frequencyNew = std::sqrt(inst.tensionNew / mass) / (2 * l);
      si.frequencyRunIn = std::sqrt(inst.tensionRunIn / mass) / (2 * l);
    }
    if (si.length > at(path.spans, longest).length) longest = i;
    inst.spans.push_back(si);
  }
  inst.deflectionSpan =
      in.deflectionSpan >= 0 && in.deflectionSpan < n ? in.deflectionSpan : longest;
  const double span = at(path.spans, inst.deflectionSpan).length;
  inst.deflection = kDeflectionPerLength * span;
  // A taut string pushed sideways at its middle: F = 4 T δ / L.
  inst.deflectionForce = 4 * inst.tensionNew * kDeflectionPerLength;
  inst.deflectionForceRunIn = 4 * inst.tensionRunIn * kDeflectionPerLength;

  // The shafts at rest (no power) and running at the design power, both at
  // the run-in tension of all the belts.
  DriveLoad run = dl;
  run.tension = inst.tensionRunIn * belts;
  run.mass = mass * belts;
  s.analysis = analyse_Drive(d, path, run);
  DriveLoad rest = run;
  rest.powerKw = 0;
  const DriveAnalysis still = analyse_Drive(d, path, rest);
  for (int k = 0; k < n; ++k) {
    at(s.pulleys, k).shaftLoadRunning = at(s.analysis.pulleys, k).hubMagnitude;
    at(s.pulleys, k).shaftLoadRest = at(still.pulleys, k).hubMagnitude;
  }
  if (sp) {
    double tight = 0;
    for (const SpanLoad& sl : s.analysis.spans) tight = std::max(tight, sl.tension);
    const double allowed = sp->tensionPerWidth * s.width;
    if (tight > allowed) s.warnings.push_back({SizingWarning::TightSide, -1, tight, allowed, {}});
  }
  return s;
}

}  // namespace kelmo
