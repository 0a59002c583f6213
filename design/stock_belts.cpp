#include "design/stock_belts.h"

#include <algorithm>
#include <cctype>

#include "design/ribbed.h"
#include "geometry/timing.h"

namespace kelmo {

namespace {

std::vector<double> divided(std::initializer_list<double> lengths, double pitch) {
  std::vector<double> teeth;
  for (double l : lengths) teeth.push_back(l / pitch);
  return teeth;
}

// A series of loops by pitch length in mm, kept as tooth counts, and one by
// tooth count: at the pitch the geometry's list gives the profile.
StockSeries loops(const char* name, std::initializer_list<double> lengths) {
  const double pitch = listed_Pitch(name).pitch;
  return {name, pitch, divided(lengths, pitch)};
}
StockSeries counted(const char* name, std::vector<double> teeth) {
  return {name, listed_Pitch(name).pitch, std::move(teeth)};
}

// The R40 preferred numbers from `from` to `to`: the datum lengths of the
// narrow (SP) V-belt series, the inside lengths of the classical ones.
std::vector<double> r40(double from, double to) {
  static const double decade[] = {1000, 1060, 1120, 1180, 1250, 1320, 1400, 1500, 1600, 1700,
                                  1800, 1900, 2000, 2120, 2240, 2360, 2500, 2650, 2800, 3000,
                                  3150, 3350, 3550, 3750, 4000, 4250, 4500, 4750, 5000, 5300,
                                  5600, 6000, 6300, 6700, 7100, 7500, 8000, 8500, 9000, 9500};
  std::vector<double> out;
  for (double scale : {0.1, 1.0, 10.0}) {
    for (double d : decade) {
      const double v = d * scale;
      if (v >= from && v <= to) out.push_back(v);
    }
  }
  return out;
}

// HTD 3M loops by tooth count (pitch length / 3 mm: 37 teeth is the 111 mm loop).
const std::vector<double>& htd3m_Teeth() {
  static const std::vector<double> teeth = {
      37,  43,  47,  48,  49,  50,  53,  56,  58,  59,  60,  62,  64,  65,  67,  68,  69,  70,
      71,  72,  73,  75,  76,  78,  80,  81,  82,  83,  84,  85,  86,  87,  88,  89,  90,  92,
      94,  95,  96,  97,  98,  99,  100, 102, 104, 106, 108, 110, 112, 113, 115, 116, 119, 121,
      125, 128, 130, 131, 135, 137, 140, 149, 152, 155, 158, 160, 162, 163, 165, 167, 170, 173,
      175, 177, 179, 184, 188, 190, 192, 193, 197, 200, 202, 204, 211, 213, 215, 218, 223, 228,
      237, 245, 250, 257, 268, 280, 294, 315, 320, 327, 334, 350, 354, 375, 397, 415, 421};
  return teeth;
}

// The R40 numbers as classical V-belts' inside lengths, given as datum
// lengths: the inside length and the section's difference (A 30, B 40,
// C 58 mm), so that every V-belt section is on the datum basis.
// A range, least first, then the difference.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::vector<double> classical(double from, double to, double datumLess) {
  std::vector<double> out = r40(from, to);
  for (double& l : out) l += datumLess;
  return out;
}

std::string folded(const std::string& s) {
  std::string out;
  for (const char c : s) {
    if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// The V-ribbed sections' effective lengths, as their table has them.
std::vector<StockSeries> with_Ribbed(std::vector<StockSeries> all) {
  for (const RibbedSection& r : ribbed_Sections()) all.push_back({r.name, 0, r.lengths});
  return all;
}

}  // namespace

const std::vector<StockSeries>& stock_Series() {
  static const std::vector<StockSeries> all = with_Ribbed({
      // Closed loops by pitch length in mm, as sold for printers and small
      // machines (610 and 852 mm among them), kept as tooth counts.
      loops("GT2", {100,  110,  112,  122,  134,  140,  158,  160,  180, 188, 200, 202, 210, 220,
                    232,  240,  250,  252,  258,  266,  280,  286,  288, 300, 304, 310, 320, 330,
                    348,  350,  356,  360,  368,  376,  380,  390,  400, 410, 420, 428, 434, 440,
                    450,  460,  480,  488,  494,  500,  510,  520,  540, 550, 560, 566, 580, 590,
                    600,  610,  620,  640,  660,  670,  696,  700,  710, 720, 750, 752, 760, 780,
                    800,  810,  820,  826,  840,  852,  860,  880,  900, 920, 940, 950, 980, 1000,
                    1040, 1060, 1100, 1164, 1200, 1220, 1300, 1400, 1524}),
      // 3MGT loops come in the pitch lengths of HTD 3M ones.
      counted("GT3", htd3m_Teeth()),
      counted("HTD 3M", htd3m_Teeth()),
      loops("HTD 5M", {255,  270,  295,  300,  305,  320,  325,  330,  340,  350,  360,  365,  375,
                       385,  400,  410,  420,  425,  450,  460,  475,  500,  525,  535,  550,  560,
                       565,  575,  600,  610,  615,  635,  640,  655,  670,  700,  710,  740,  750,
                       765,  790,  800,  835,  850,  860,  890,  900,  935,  950,  980,  1000, 1025,
                       1035, 1050, 1100, 1125, 1135, 1195, 1200, 1270, 1350, 1380, 1420, 1500, 1595,
                       1690, 1790, 1800, 1870, 1895, 1945, 2000, 2100, 2250, 2350, 2525}),
      loops("HTD 8M", {288,  320,  352,  384,  416,  424,  440,  456,  480,  512,  536,  544,  560,
                       576,  600,  608,  632,  640,  656,  680,  720,  760,  776,  800,  840,  856,
                       880,  896,  920,  960,  1000, 1040, 1064, 1080, 1120, 1128, 1160, 1200, 1224,
                       1248, 1280, 1304, 1360, 1392, 1400, 1424, 1440, 1480, 1512, 1584, 1600, 1680,
                       1696, 1728, 1760, 1800, 1840, 1896, 2000, 2080, 2104, 2200, 2240, 2272, 2400,
                       2504, 2600, 2800, 2904, 3048, 3200, 3280, 3600, 4000, 4400}),
      loops("HTD 14M",
            {966,  1092, 1190, 1400, 1568, 1610, 1750, 1890, 1960, 2002, 2100, 2198, 2310, 2450,
             2590, 2800, 3150, 3360, 3500, 3850, 4326, 4578, 4956, 5320, 5740, 6160, 6860}),
      loops("T5",
            {165, 180, 200, 215, 220, 225, 245, 250, 255, 260, 270, 275,  280,  295,  300,  305,
             325, 330, 340, 345, 355, 365, 375, 390, 400, 410, 420, 425,  440,  455,  460,  475,
             480, 490, 500, 510, 525, 545, 550, 560, 575, 600, 610, 630,  640,  660,  690,  700,
             720, 750, 780, 800, 815, 840, 850, 880, 900, 940, 990, 1075, 1100, 1140, 1215, 1380}),
      loops("T10",
            {260,  370,  400,  410,  440,  450,  500,  530,  560,  610,  630,  660,  680,  690,
             700,  720,  750,  780,  810,  840,  880,  890,  900,  920,  960,  970,  980,  1000,
             1010, 1050, 1080, 1100, 1140, 1150, 1200, 1210, 1240, 1250, 1300, 1320, 1350, 1390,
             1400, 1420, 1460, 1500, 1560, 1610, 1750, 1780, 1880, 1960, 2250}),
      counted("MXL", {45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105,
                      110, 115, 120, 125, 130, 135, 140, 150, 160, 170, 180, 190, 200,
                      210, 220, 230, 240, 250, 260, 280, 300, 320, 340, 360, 380, 400}),
      counted("XL",
              {30,  35,  40,  45,  48,  50,  52,  55,  57,  60,  63,  65,  67,  70,  75,  78,
               80,  85,  88,  90,  95,  98,  100, 105, 110, 113, 115, 120, 123, 125, 128, 130,
               136, 140, 143, 150, 155, 160, 170, 180, 190, 200, 210, 220, 225, 230, 240, 250}),
      counted("L",
              {33, 36, 40,  42,  45,  48,  50,  52,  56,  60,  64,  68,  72,  75,  80,  84,  86, 90,
               94, 98, 100, 105, 110, 116, 120, 124, 128, 136, 140, 150, 160, 170, 180, 190, 200}),
      {"SPZ", 0, r40(630, 3550)},
      {"SPA", 0, r40(800, 4500)},
      {"SPB", 0, r40(1250, 8000)},
      {"SPC", 0, r40(2000, 12500)},
      {"A", 0, classical(630, 5000, 30)},
      {"B", 0, classical(1000, 8000, 40)},
      {"C", 0, classical(1600, 12500, 58)},
      // The classical Z and D sections' datum lengths, as sizing has had them.
      {"Z", 0, {405, 475, 530, 625, 700, 780, 920, 1080, 1330, 1420, 1540}},
      {"D",
       0,
       {2740, 3100, 3330, 3730, 4080, 4620, 5400, 6100, 6840, 7620, 8410, 9140, 10700, 12200, 13700,
        15200}},
      // T2.5 loops by pitch length in mm, round lengths of the small range
      // such loops come in (typical; the maker's catalogue rules).
      loops("T2.5", {120, 145, 160, 180, 200, 230, 245, 265, 285, 305, 330, 380, 420, 480, 500, 600,
                     650, 780, 950}),
  });
  return all;
}

const StockSeries* find_Series(const std::vector<StockSeries>& all, const std::string& name) {
  for (const StockSeries& s : all) {
    if (folded(s.name) == folded(name)) return &s;
  }
  return nullptr;
}

// Size, then pitch, as the stock lists give them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void add_Stock(std::vector<StockSeries>& all, const std::string& name, double size, double pitch) {
  auto it = std::find_if(all.begin(), all.end(),
                         [&](const StockSeries& s) { return folded(s.name) == folded(name); });
  if (it == all.end()) {
    all.push_back({name, pitch, {}});
    it = all.end() - 1;
  }
  auto& sizes = it->sizes;
  const auto at = std::lower_bound(sizes.begin(), sizes.end(), size);
  if (at == sizes.end() || *at != size) sizes.insert(at, size);
}

std::vector<StockChoice> nearest_Stock(const StockSeries& series, double present, int each,
                                       const std::function<FitResult(double)>& fit) {
  std::vector<StockChoice> out;
  const auto& sizes = series.sizes;
  const auto split = std::lower_bound(sizes.begin(), sizes.end(), present,
                                      [&](double s, double l) { return series.length(s) < l; });
  const auto choose = [&](double size, bool below) {
    StockChoice c;
    c.length = series.length(size);
    if (series.pitch > 0) c.teeth = size;
    c.below = below;
    if (fit) {
      c.fit = fit(c.length);
      const FitResult& r = *c.fit;
      c.inRange = r.status == FitResult::Solved && r.t >= r.range.lo && r.t <= r.range.hi;
    }
    out.push_back(c);
  };
  int taken = 0;
  for (auto it = split; it != sizes.begin() && taken < each; ++taken) choose(*--it, true);
  taken = 0;
  for (auto it = split; it != sizes.end() && taken < each; ++it, ++taken) choose(*it, false);
  return out;
}

}  // namespace kelmo
