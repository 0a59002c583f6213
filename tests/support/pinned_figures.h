#pragma once
// Figures of a built-in table as text, for golden tests that name the row
// whose cell changed.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace kelmo {

// Each figure to ten significant digits, spaced.
inline std::string figures(const std::vector<double>& values) {
  std::string out;
  char buf[32];
  for (const double v : values) {
    std::snprintf(buf, sizeof buf, "%s%.10g", out.empty() ? "" : " ", v);
    out += buf;
  }
  return out;
}

inline std::string figures(std::initializer_list<double> values) {
  return figures(std::vector<double>(values));
}

// A long list by its count, its ends and its sum: a changed entry shows.
inline std::string summed(const std::vector<double>& values) {
  double sum = 0;
  for (const double v : values) sum += v;
  if (values.empty()) return "none";
  return figures({static_cast<double>(values.size()), values.front(), values.back(), sum});
}

}  // namespace kelmo
