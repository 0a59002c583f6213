#include "files/open_settings.h"

namespace kelmo {

std::vector<std::pair<const char*, QString*>> open_Fields(OpenSettings& s) {
  return {{"ends", &s.ends}, {"allowance", &s.allowance}, {"travel", &s.travel}, {"from", &s.from},
          {"to", &s.to},     {"step", &s.step},           {"mass", &s.mass}};
}

QJsonObject open_Json(const OpenSettings& s) {
  OpenSettings copy = s;
  return given_Json(open_Fields(copy));
}

}  // namespace kelmo
