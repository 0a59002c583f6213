#pragma once
// Closed belts as makers stock them: typical series per profile (tooth
// counts for timing belts, datum lengths for V belts), and the stock belts
// nearest a drive's present length with the fit each would need.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/belt_fit.h"

namespace kelmo {

struct StockSeries {
  std::string name;           // as the window and kelmo-belt name the profile
  double pitch = 0;           // mm; 0: a V belt, its sizes datum lengths
  std::vector<double> sizes;  // tooth counts, or datum lengths in mm; ascending
  double length(double size) const { return pitch > 0 ? size * pitch : size; }
};

// The built-in series: typical values, to be checked against the maker's
// catalogue.
const std::vector<StockSeries>& stock_Series();

// A series by name (case and blanks ignored), or nothing.
const StockSeries* find_Series(const std::vector<StockSeries>& all, const std::string& name);

// `size` added to the series named (made, with `pitch`, when there is none).
void add_Stock(std::vector<StockSeries>& all, const std::string& name, double size, double pitch);

struct StockChoice {
  double length = 0;
  std::optional<double> teeth;   // timing belts
  bool below = false;            // shorter than the present belt
  std::optional<FitResult> fit;  // with a pulley to move
  bool inRange = false;          // the fit lies within the adjustment range
};

// Up to `each` stock belts below the present length and `each` at or above
// it, nearest first on either side (below first); each fitted by `fit` when
// one is given.
std::vector<StockChoice> nearest_Stock(const StockSeries& series, double present, int each,
                                       const std::function<FitResult(double)>& fit = {});

}  // namespace kelmo
