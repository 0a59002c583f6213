// The drive analysis against closed forms of the two-pulley drive, and the
// balances any drive must keep.
#include "design/drive_analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>

#include "geometry/belt_path.h"
#include "support/random_drive.h"
#include "support/two_pulleys.h"

using namespace kelmo;

namespace {

constexpr double kPi = std::numbers::pi;

Drive two(double r1, double x2, double r2, int cross = 0) { return two_Pulleys(r1, x2, r2, cross); }

DriveLoad load(double rpm, double kw, double ts) {
  DriveLoad l;
  l.rpm = rpm;
  l.powerKw = kw;
  l.tension = ts;
  return l;
}

DriveAnalysis analyse(const Drive& d, const DriveLoad& l) {
  return kelmo::analyse_Drive(d, belt_Path(d), l);
}

}  // namespace

TEST(DriveAnalysis, TwoPulleysMatchTheClosedForms) {
  const double r1 = 40, r2 = 90, c = 300, ts = 800;
  const Drive d = two(r1, c, r2);
  DriveLoad l = load(1450, 3, ts);
  l.mu = 0.35;
  const DriveAnalysis a = analyse(d, l);
  ASSERT_EQ(a.reason, DriveAnalysis::None);
  const double v = 1450 * 2 * kPi / 60 * r1 / 1000, fe = 3000 / v;
  EXPECT_NEAR(a.beltSpeed, v, 1e-12 * v);
  EXPECT_NEAR(a.effectivePull, fe, 1e-12 * fe);
  EXPECT_NEAR(a.pulleys[1].rpm, 1450 * r1 / r2, 1e-9);
  EXPECT_NEAR(a.pulleys[0].torque, fe * r1 / 1000, 1e-9);
  EXPECT_NEAR(a.pulleys[1].torque, fe * r2 / 1000, 1e-9);
  // Both spans are as long: tight and slack sit Fe/2 either side of Ts.
  const double t1 = ts + fe / 2, t2 = ts - fe / 2;
  std::vector<double> spans{a.spans[0].tension, a.spans[1].tension};
  std::sort(spans.begin(), spans.end());
  EXPECT_NEAR(spans[0], t2, 1e-9);
  EXPECT_NEAR(spans[1], t1, 1e-9);
  // Both shafts carry the same load.
  const double sinA = (r2 - r1) / c, cos2 = 1 - sinA * sinA;
  const double hub = std::sqrt((t1 + t2) * (t1 + t2) * cos2 + (t1 - t2) * (t1 - t2) * sinA * sinA);
  EXPECT_NEAR(a.pulleys[0].hubMagnitude, hub, 1e-9 * hub);
  EXPECT_NEAR(a.pulleys[1].hubMagnitude, hub, 1e-9 * hub);
  // The small pulley, with the smaller wrap, sets the slip limit.
  const double theta = kPi - 2 * std::asin(sinA), e = std::exp(0.35 * theta);
  ASSERT_TRUE(a.minimumTension);
  EXPECT_EQ(a.minimumPulley, 0);
  EXPECT_NEAR(*a.minimumTension, fe / 2 * (e + 1) / (e - 1), 1e-9 * fe);
  EXPECT_TRUE(a.runs());
  // Below the limit the small pulley slips, and the drive does not run.
  l.tension = *a.minimumTension * 0.99;
  const DriveAnalysis low = analyse(d, l);
  ASSERT_FALSE(low.warnings.empty());
  EXPECT_EQ(low.warnings[0].kind, Warning::Slips);
  EXPECT_EQ(low.warnings[0].pulley, 0);
  EXPECT_FALSE(low.runs());
}

TEST(DriveAnalysis, TheTightSideArrivesAtTheDriverInEitherSense) {
  const Drive d = two(40, 300, 40);
  for (const bool cw : {false, true}) {
    DriveLoad l = load(1000, 2, 500);
    l.clockwise = cw;
    const DriveAnalysis a = analyse(d, l);
    ASSERT_EQ(a.reason, DriveAnalysis::None);
    EXPECT_EQ(a.pulleys[0].clockwise, cw);
    EXPECT_EQ(a.pulleys[1].clockwise, cw) << "an open belt turns both pulleys one way";
    const int tight = a.travelsForward ? 1 : 0;  // the span arriving at pulley 1
    EXPECT_GT(a.spans[tight].tension, a.spans[1 - tight].tension) << cw;
    EXPECT_NEAR(a.spans[tight].tension - a.spans[1 - tight].tension, a.effectivePull, 1e-9);
  }
}

TEST(DriveAnalysis, ACrossedBeltTurnsTheOtherPulleyTheOtherWay) {
  const Drive d = two(40, 300, 60, 1);
  const DriveAnalysis a = analyse(d, load(1200, 1, 400));
  ASSERT_EQ(a.reason, DriveAnalysis::None);
  EXPECT_NE(a.pulleys[0].clockwise, a.pulleys[1].clockwise);
  EXPECT_NEAR(a.pulleys[1].rpm, 800, 1e-9);
  // A crossed belt wraps both pulleys alike: both limits are the same.
  EXPECT_NEAR(*a.pulleys[0].slipTension, *a.pulleys[1].slipTension, 1e-9);
}

TEST(DriveAnalysis, ShaftLoadsBalanceOnAnyDrive) {
  std::mt19937_64 rng(2812);
  int checked = 0;
  for (int trial = 0; trial < 300; ++trial) {
    Drive d = random_Drive(rng, 2 + static_cast<int>(rng() % 9));
    for (DrivePulley& p : d.pulleys) p.cross = static_cast<int>(rng() & 1);
    const BeltPath path = belt_Path(d);
    DriveLoad l = load(900, 1.5, 350);
    l.driver = static_cast<int>(rng() % static_cast<unsigned>(d.count()));
    l.clockwise = (rng() & 1) != 0;
    l.share.assign(static_cast<size_t>(d.count()), 0.0);
    l.share[static_cast<size_t>((l.driver + 1) % d.count())] = 70;
    l.share[static_cast<size_t>((l.driver + d.count() - 1) % d.count())] += 30;
    const DriveAnalysis a = kelmo::analyse_Drive(d, path, l);
    if (a.reason == DriveAnalysis::OddCrossings) continue;
    ASSERT_EQ(a.reason, DriveAnalysis::None) << trial;
    ++checked;
    double sx = 0, sy = 0, scale = 0, weighted = 0, length = 0;
    for (const kelmo::PulleyLoad& p : a.pulleys) {
      sx += p.hubLoad.x;
      sy += p.hubLoad.y;
      scale += p.hubMagnitude;
    }
    EXPECT_LE(std::hypot(sx, sy), 1e-12 * scale) << trial;
    // The belt keeps its length: the spans' mean tension is the installation tension.
    for (int i = 0; i < d.count(); ++i) {
      weighted +=
          a.spans[static_cast<size_t>(i)].tension * path.spans[static_cast<size_t>(i)].length;
      length += path.spans[static_cast<size_t>(i)].length;
    }
    EXPECT_NEAR(weighted / length, 350, 1e-9) << trial;
    // Speeds follow the radii; a crossed segment reverses the sense.
    for (int k = 0; k < d.count(); ++k) {
      EXPECT_NEAR(a.pulleys[static_cast<size_t>(k)].rpm * d[k].r, 900 * d[l.driver].r,
                  1e-9 * 900 * 60);
      const int next = (k + 1) % d.count();
      EXPECT_EQ(a.pulleys[static_cast<size_t>(k)].clockwise !=
                    a.pulleys[static_cast<size_t>(next)].clockwise,
                path.spans[static_cast<size_t>(k)].crossed)
          << trial << " pulley " << k;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(DriveAnalysis, AnIdlerTurnsAndPassesTheTensionOn) {
  // A serpentine: driver, idler, driven pulley.
  Drive d = drive_Of({0, 150, 300}, {0, 80, 0}, {50, 15, 75}, {0, 0, 0});
  DriveLoad l = load(3000, 4, 600);
  l.share = {0, 0, 100};
  const DriveAnalysis a = analyse(d, l);
  ASSERT_EQ(a.reason, DriveAnalysis::None);
  EXPECT_NEAR(a.pulleys[1].rpm, 3000.0 * 50 / 15, 1e-9);
  EXPECT_EQ(a.pulleys[1].torque, 0);
  EXPECT_FALSE(a.pulleys[1].slipTension) << "an idler takes no power and cannot slip";
  EXPECT_DOUBLE_EQ(a.spans[0].tension, a.spans[1].tension) << "the idler's two spans";
  EXPECT_NEAR(std::abs(a.spans[2].tension - a.spans[1].tension), a.effectivePull, 1e-9);
}

TEST(DriveAnalysis, MassAddsTheCentrifugalPartAndGivesFrequencies) {
  const Drive d = two(50, 400, 50);
  DriveLoad l = load(3000, 2, 300);
  const DriveAnalysis bare = analyse(d, l);
  l.mass = 0.12;
  const DriveAnalysis heavy = analyse(d, l);
  const double v = heavy.beltSpeed, mv2 = 0.12 * v * v;
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(heavy.spans[i].tension, bare.spans[i].tension + mv2, 1e-9);
    ASSERT_TRUE(heavy.spans[i].frequency);
    EXPECT_NEAR(*heavy.spans[i].frequency, std::sqrt(300 / 0.12) / (2 * 0.4), 1e-9);
    EXPECT_FALSE(bare.spans[i].frequency);
  }
  // Shaft loads and the slip limit leave the centrifugal part out.
  EXPECT_NEAR(heavy.pulleys[0].hubMagnitude, bare.pulleys[0].hubMagnitude, 1e-9);
  EXPECT_NEAR(*heavy.minimumTension, *bare.minimumTension, 1e-9);
}

TEST(DriveAnalysis, AVGrooveGripsByMuOverTheSineOfHalfItsAngle) {
  const Drive d = two(40, 300, 40);
  DriveLoad flat = load(1500, 2, 500);
  flat.mu = 0.3 / std::sin(19 * kPi / 180);
  DriveLoad v = load(1500, 2, 500);
  v.kind = BeltKind::V;
  v.mu = 0.3;
  v.grooveDeg = 38;
  EXPECT_NEAR(*analyse(d, v).minimumTension, *analyse(d, flat).minimumTension, 1e-9);
  v.kind = BeltKind::Timing;
  EXPECT_FALSE(analyse(d, v).minimumTension) << "a timing belt does not slip";
}

TEST(DriveAnalysis, ASpanBelowZeroTensionIsWarned) {
  DriveLoad l = load(1000, 5, 10);
  l.kind = BeltKind::Timing;
  const DriveAnalysis a = analyse(two(40, 300, 40), l);
  ASSERT_EQ(a.warnings.size(), 1u);
  EXPECT_EQ(a.warnings[0].kind, Warning::SlackSpan);
  EXPECT_LT(a.warnings[0].value, 0);
}

TEST(DriveAnalysis, InputsItCannotUseAreRefusedWithTheirReason) {
  const auto with = [](auto change) {
    DriveLoad l = load(1000, 1, 300);
    change(l);
    return l;
  };
  Drive zero = two(40, 300, 40);
  zero[1].r = 0;
  Drive odd = drive_Of({0, 200, 100}, {0, 0, 150}, {30, 30, 30}, {1, 0, 0});
  const PulleyNumber none;  // the reason names no pulley
  const struct {
    const char* name;
    Drive drive;
    DriveLoad load;
    DriveAnalysis::Reason want;
    PulleyNumber pulley;
  } cases[] = {
      {"no such driver", two(40, 300, 40), with([](DriveLoad& l) { l.driver = 2; }),
       DriveAnalysis::BadDriver, none},
      {"a segment left out", two(40, 300, 40, 2), load(1000, 1, 300), DriveAnalysis::NotClosed,
       none},
      {"an odd number of crossed segments", odd, load(1000, 1, 300), DriveAnalysis::OddCrossings,
       none},
      {"a point pulley", zero, load(1000, 1, 300), DriveAnalysis::ZeroRadius, 1},
      {"no speed", two(40, 300, 40), with([](DriveLoad& l) { l.rpm = 0; }), DriveAnalysis::NoSpeed,
       none},
      {"a NaN power", two(40, 300, 40), with([](DriveLoad& l) { l.powerKw = NAN; }),
       DriveAnalysis::BadPower, none},
      {"a negative tension", two(40, 300, 40), with([](DriveLoad& l) { l.tension = -1; }),
       DriveAnalysis::BadTension, none},
      {"the driver takes power off", two(40, 300, 40), with([](DriveLoad& l) {
         l.share = {50, 50};
       }),
       DriveAnalysis::DriverShare, 0},
      {"shares of 90 %", two(40, 300, 40), with([](DriveLoad& l) {
         l.share = {0, 90};
       }),
       DriveAnalysis::SharesNot100, none},
      {"a negative share", two(40, 300, 40), with([](DriveLoad& l) {
         l.share = {0, -100};
       }),
       DriveAnalysis::BadShare, 1},
      {"no friction", two(40, 300, 40), with([](DriveLoad& l) { l.mu = 0; }), DriveAnalysis::BadMu,
       none},
      {"a flat groove", two(40, 300, 40), with([](DriveLoad& l) {
         l.kind = BeltKind::V;
         l.grooveDeg = 180;
       }),
       DriveAnalysis::BadGroove, none},
      {"no mass", two(40, 300, 40), with([](DriveLoad& l) { l.mass = 0.0; }),
       DriveAnalysis::BadMass, none},
  };
  for (const auto& c : cases) {
    const DriveAnalysis a = analyse(c.drive, c.load);
    EXPECT_EQ(a.reason, c.want) << c.name;
    EXPECT_EQ(a.pulley, c.pulley) << c.name;
    EXPECT_TRUE(a.pulleys.empty()) << c.name;
  }
}

TEST(DriveAnalysis, EveryResultIsANumberOrTheInputIsNamed) {
  using Input = DriveAnalysis::Input;
  const auto with = [](double rpm, double kw, double ts, std::optional<double> mass) {
    DriveLoad l = load(rpm, kw, ts);
    l.mass = mass;
    return l;
  };
  const struct {
    const char* name;
    DriveLoad load;
    Input input;  // None: analysed
  } cases[] = {
      {"a speed beyond the numbers", with(1e308, 5, 800, 0.2), Input::Speed},
      {"a speed next to nothing", with(1e-300, 5, 800, 0.2), Input::Speed},
      {"a power beyond the numbers", with(1000, 1e308, 800, 0.2), Input::Power},
      {"a mass beyond the numbers", with(1000, 5, 800, 1e308), Input::Mass},
      {"a tension beyond the numbers", with(1000, 5, 1e308, 0.2), Input::Tension},
      {"a tiny speed without power", with(1e-300, 0, 800, 0.2), Input::None},
      {"ordinary", with(1000, 5, 800, 0.2), Input::None},
  };
  for (const auto& c : cases) {
    const DriveAnalysis a = analyse(two(40, 300, 90), c.load);
    if (c.input != Input::None) {
      EXPECT_EQ(a.reason, DriveAnalysis::Beyond) << c.name;
      EXPECT_EQ(a.input, c.input) << c.name;
      EXPECT_TRUE(a.pulleys.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(a.reason, DriveAnalysis::None) << c.name;
    EXPECT_TRUE(std::isfinite(a.beltSpeed) && std::isfinite(a.effectivePull)) << c.name;
    for (const auto& p : a.pulleys) {
      EXPECT_TRUE(std::isfinite(p.hubDirectionDeg) && std::isfinite(p.torque)) << c.name;
    }
    for (const auto& s : a.spans) EXPECT_TRUE(std::isfinite(s.tension)) << c.name;
  }
}

TEST(DriveAnalysis, ABeltFasterThanAnyBeltIsWarned) {
  // 40 mm at 30,000 rpm: 125.7 m/s.
  const DriveAnalysis fast = analyse(two(40, 300, 90), load(30000, 5, 800));
  ASSERT_EQ(fast.reason, DriveAnalysis::None);
  const auto too = std::find_if(fast.warnings.begin(), fast.warnings.end(),
                                [](const Warning& w) { return w.kind == Warning::TooFast; });
  ASSERT_NE(too, fast.warnings.end());
  EXPECT_NEAR(too->value, 30000 * 2 * M_PI / 60 * 0.04, 1e-9);
  EXPECT_EQ(too->limit, kelmo::kMaxBeltSpeed);
  for (const Warning& w : analyse(two(40, 300, 90), load(3000, 5, 800)).warnings) {
    EXPECT_NE(w.kind, Warning::TooFast);
  }
}

// Each input check at its edge, taken: a pulley of half a millimetre, shares
// for the first pulleys only (the rest idlers), a groove just short of flat,
// no power, no tension, a timing belt's friction of 0; the belt speed limit
// exactly, and a little past it told.
TEST(DriveAnalysis, EachCheckAtItsEdge) {
  Drive small = two(40, 300, 40);
  small[1].r = 0.5;
  const Drive three = drive_Of({0, 200, 100}, {0, 0, 150}, {30, 30, 30}, {0, 0, 0});
  const double limitRpm = kelmo::kMaxBeltSpeed * 60000 / (2 * kPi * 40);
  const auto with = [](double rpm, auto change) {
    DriveLoad l = load(rpm, 1, 300);
    change(l);
    return l;
  };
  const auto same = [](DriveLoad&) {};
  const struct {
    const char* name;
    Drive drive;
    DriveLoad load;
    bool tooFast;
  } cases[] = {
      {"half a millimetre of radius", small, with(1000, same), false},
      {"shares for the first two of three", three,
       with(1000,
            [](DriveLoad& l) {
              l.share = {0, 100};
            }),
       false},
      {"a groove of 179.9°", two(40, 300, 40),
       with(1000,
            [](DriveLoad& l) {
              l.kind = BeltKind::V;
              l.grooveDeg = 179.9;
            }),
       false},
      {"no power", two(40, 300, 40), with(1000, [](DriveLoad& l) { l.powerKw = 0; }), false},
      {"no tension", two(40, 300, 40), with(1000, [](DriveLoad& l) { l.tension = 0; }), false},
      {"a timing belt's friction of 0", two(40, 300, 40),
       with(1000,
            [](DriveLoad& l) {
              l.kind = BeltKind::Timing;
              l.mu = 0;
            }),
       false},
      {"the speed limit", two(40, 300, 40), with(limitRpm, same), false},
      {"past the speed limit", two(40, 300, 40), with(limitRpm * 1.0001, same), true},
  };
  for (const auto& c : cases) {
    const DriveAnalysis a = analyse(c.drive, c.load);
    ASSERT_EQ(a.reason, DriveAnalysis::None) << c.name;
    const bool told = std::any_of(a.warnings.begin(), a.warnings.end(),
                                  [](const Warning& w) { return w.kind == Warning::TooFast; });
    EXPECT_EQ(told, c.tooFast) << c.name;
  }
}

// Below 132° of wrap at a friction of 0.3 the grip e^(mu theta) - 1 is less
// than 1: the least tension still follows Euler-Eytelwein, no endless one.
// With the power shared over three pulleys, each span's tension steps by its
// pulley's share in the belt's own sense, either way round.
TEST(DriveAnalysis, SmallWrapsAndSharedPowerByHand) {
  const double r1 = 5, r2 = 30, c = 40;
  const DriveAnalysis small = analyse(two(r1, c, r2), load(1450, 0.1, 800));
  ASSERT_EQ(small.reason, DriveAnalysis::None);
  const double theta = kPi - 2 * std::asin((r2 - r1) / c), e = std::exp(0.3 * theta);
  ASSERT_LT(e - 1, 1);
  ASSERT_TRUE(small.minimumTension);
  const double fe = small.effectivePull;
  EXPECT_NEAR(*small.minimumTension, fe / 2 * (e + 1) / (e - 1), 1e-9 * fe);

  const Drive three = drive_Of({0, 200, 100}, {0, 0, 150}, {30, 30, 30}, {0, 0, 0});
  for (const bool clockwise : {false, true}) {
    DriveLoad l = load(1000, 2, 500);
    l.clockwise = clockwise;
    l.share = {0, 40, 60};
    const DriveAnalysis a = analyse(three, l);
    ASSERT_EQ(a.reason, DriveAnalysis::None);
    for (int k = 0; k < 3; ++k) {
      // The span onto pulley k and the one off it, as the belt runs.
      const int before = (k + 2) % 3;
      const int onto = a.travelsForward ? before : k, off = a.travelsForward ? k : before;
      const double step = k == 0 ? -a.effectivePull : l.share[size_t(k)] / 100 * a.effectivePull;
      EXPECT_NEAR(a.spans[size_t(off)].tension - a.spans[size_t(onto)].tension, step, 1e-9)
          << clockwise << " " << k;
    }
  }
}

// A slack span is one below 0 N, a hair above it is none; of two pulleys
// alike the first is named the one that slips first.
TEST(DriveAnalysis, SlackAndSlipAtTheirEdges) {
  const Drive d = two(40, 300, 40);
  for (const double over : {0.5, -0.5}) {
    DriveLoad l = load(1000, 1, 0);
    l.kind = BeltKind::Timing;
    l.tension = analyse(d, l).effectivePull / 2 + over;
    const DriveAnalysis a = analyse(d, l);
    const bool slack = std::any_of(a.warnings.begin(), a.warnings.end(),
                                   [](const Warning& w) { return w.kind == Warning::SlackSpan; });
    EXPECT_EQ(slack, over < 0) << over;
  }
  const DriveAnalysis alike = analyse(d, load(1000, 1, 300));
  ASSERT_TRUE(alike.minimumTension);
  EXPECT_EQ(*alike.pulleys[0].slipTension, *alike.pulleys[1].slipTension);
  EXPECT_EQ(alike.minimumPulley, 0);
}
