#include "ui/frm_fig/screen_fit.h"

#include <cmath>
#include <cstdint>

namespace kelmo {

// The inner width and height, as a form gives them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::optional<ScreenFit> fit_Pulleys(const std::vector<WorldPulley>& world, double innerWidth,
                                     double innerHeight, double outerHeight) {
  double minX = 1.79E+308, minW = 1.79E+308, maxX = -1.79E+308, maxW = -1.79E+308;
  for (const WorldPulley& p : world) {
    if (minX > p.x - p.r) minX = p.x - p.r;
    if (maxX < p.x + p.r) maxX = p.x + p.r;
    if (minW > p.w - p.r) minW = p.w - p.r;
    if (maxW < p.w + p.r) maxW = p.w + p.r;
  }
  ScreenFit fit;
  const double half = (outerHeight - innerHeight) / 2;
  fit.m = std::isfinite(half) && std::fabs(half) < INT32_MAX
              ? static_cast<int>(std::nearbyint(half))
              : 0;
  const double usableW = innerWidth - 2.0 * fit.m, usableH = innerHeight - 2.0 * fit.m;
  if (usableW <= 0 || usableH <= 0) return std::nullopt;
  const double worldW = std::fabs(maxX - minX), worldH = std::fabs(maxW - minW);
  // No rows leave the extremes at their start: their difference is infinite.
  if (worldW == 0 || worldH == 0 || !std::isfinite(worldW) || !std::isfinite(worldH)) {
    return std::nullopt;
  }
  fit.s = usableH / usableW > worldH / worldW ? usableW / worldW : usableH / worldH;
  fit.offX = (innerWidth - fit.s * worldW) / 2;
  fit.offY = (innerHeight - fit.s * worldH) / 2;
  for (const WorldPulley& p : world) {
    fit.pulleys.push_back(
        {fit.s * (p.x - minX) + fit.offX, fit.s * (p.w - minW) + fit.offY, std::fabs(fit.s * p.r)});
  }
  return fit;
}

ScreenPoint at_Angle(const ScreenPulley& p, double theta) {
  return {p.X + p.R * std::cos(theta), p.Y - p.R * std::sin(theta)};
}

}  // namespace kelmo
