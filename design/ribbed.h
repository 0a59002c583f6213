#pragma once
// V-ribbed (poly-V) belts, sections PH, PJ, PK, PL, PM (ISO 9982, DIN 7867),
// as sizing needs them. The dimensions are the standards' typical figures;
// the rating is held under the ANSI/RMA IP-26 ratings where they cover the
// section, an estimate of our own below the makers' ratings elsewhere (see
// ribbed.cpp). Millimetres, kg/m, N, m/s, kW.
#include <string>
#include <vector>

namespace kelmo {

struct RibbedSection {
  std::string name;
  double ribPitch = 0;   // the distance between ribs
  double ribHeight = 0;  // the groove's depth (least), as deep as a rib reaches
  double height = 0;     // the belt's overall height
  // The belt's effective line above the pulley's outside (effective)
  // diameter: outside = effective-line diameter - 2 × it.
  double lineOffset = 0;
  // From the effective line to the belt's back: where a flat back pulley
  // runs, its diameter the effective line's less 2 × it.
  double backOffset = 0;
  double massPerRib = 0;  // kg/m for each rib
  double minGrooved = 0;  // the least outside diameter of a grooved pulley
  double minBack = 0;     // the least diameter of a flat pulley on the belt's back
  double maxSpeed = 0;    // m/s
  // The rating per rib: the effective pull a rib carries on a large pulley,
  // less for bending on small ones, less the centrifugal part.
  double pullPerRib = 0;        // N
  double refLength = 0;         // the effective length at which the length factor is 1
  double grooveMu = 0;          // the ribs in their grooves: the wedge's effective friction
  double backMu = 0;            // the flat back on a smooth pulley
  std::vector<double> lengths;  // stock effective lengths, ascending
  std::vector<int> ribCounts;   // the rib counts made, ascending
  // No published rating was had to hold the rating under: ours, and says so.
  bool ratingEstimated = true;
};

// The built-in sections: typical values, to be checked against the maker's
// catalogue; PH's, PJ's and PK's ratings are estimates.
std::vector<RibbedSection> ribbed_Sections();

// What is wrong with a section's figures; empty when they are sound.
std::string ribbed_Fault(const RibbedSection& s);

// The rating of one rib in kW at effective-line diameter `d` mm and `rpm`,
// before the wrap and length factors (0 where it carries nothing).
double rib_Rating(const RibbedSection& s, double d, double rpm);
// The length factor, never above 1: (L / Lref)^0.09 below Lref, 1 above.
double rib_Length_Factor(double length, double refLength);
// The least rib count made that is at or above `need`; 0 when none is.
int standard_Ribs(const RibbedSection& s, double need);

}  // namespace kelmo
