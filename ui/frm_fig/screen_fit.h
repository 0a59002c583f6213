#pragma once
// The picture's scaling: pulley coordinates to the drawing window's inner area.
#include <optional>
#include <vector>

#include "geometry/plane.h"

namespace kelmo {

struct WorldPulley {
  double x, w, r;  // w is minus Y (the y axis flipped); r with its sign
};

struct ScreenPulley {
  double X, Y, R;  // twips of the inner area, Y growing downwards
};

struct ScreenFit {
  int m;  // margin, twips
  double s, offX, offY;
  std::vector<ScreenPulley> pulleys;
};

// Nothing when the usable area or the world box is empty (or not finite).
std::optional<ScreenFit> fit_Pulleys(const std::vector<WorldPulley>& world, double innerWidth,
                                     double innerHeight, double outerHeight);

// The screen point at angle theta on a pulley.
using ScreenPoint = Point2;
ScreenPoint at_Angle(const ScreenPulley& p, double theta);

}  // namespace kelmo
