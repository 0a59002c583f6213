#include "geometry/clearance.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/belt.h"

namespace kelmo {

std::string pul_No(int number) {
  // Each decimal digit as its full-width form, U+FF10 + d (so 10 is "１０").
  const std::string digits = std::to_string(number);
  std::string out;
  for (char c : digits) {
    if (c == '-') {
      out += "－";
      continue;
    }
    const char32_t cp = U'\uFF10' + static_cast<char32_t>(c - '0');
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::vector<Pulley> get_Pulleys(const PulleyTable& rows, int n) {
  return pulleys_Of(read_Drive(rows, n));
}

std::vector<Pulley> pulleys_Of(const Drive& d) {
  std::vector<Pulley> p(static_cast<size_t>(d.count()));
  for (size_t i = 0; i < p.size(); ++i) p[i] = {d[i].centre.x, d[i].centre.y, std::abs(d[i].r)};
  return p;
}

std::string chk_Lines(const std::vector<Pulley>& p) {
  std::string msg;
  const int n = static_cast<int>(p.size());
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      const double d = cal_Cen_d(p[i].X, p[i].Y, p[j].X, p[j].Y);
      const std::string J = pul_No(j + 1), I = pul_No(i + 1);
      if (d + p[j].R <= p[i].R) msg += "円" + J + " は 円" + I + " に含まれています。\r\n";
      if (d <= p[j].R + p[i].R) msg += "円" + J + " と 円" + I + " は接触しています。\r\n";
    }
  }
  return msg;
}

bool chk_Belt(const PulleyTable& rows, int n, std::string& msg_Chk,
              const std::function<void()>& pump) {
  const std::string msg = chk_Lines(get_Pulleys(rows, n));
  if (!msg.empty()) msg_Chk = msg;
  if (pump) pump();
  return msg.empty();
}

}  // namespace kelmo
