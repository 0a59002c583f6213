#include "geometry/clearance.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/belt.h"
#include "geometry/pulley_number.h"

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

std::vector<ClashPair> clash_List(const std::vector<Pulley>& p) {
  std::vector<ClashPair> out;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      const double d = cal_Cen_d(p[i].X, p[i].Y, p[j].X, p[j].Y);
      if (d + p[j].R <= p[i].R) out.push_back({ClashPair::Inside, j, i});
      if (d <= p[j].R + p[i].R) out.push_back({ClashPair::Touch, j, i});
    }
  }
  return out;
}

namespace {

// One finding as the check words it, without its line end.
std::string clash_Text(const ClashPair& c) {
  std::string text = c.kind == ClashPair::Touch ? kTouchLine : kInsideLine;
  const auto put = [&text](const char* mark, size_t pulley) {
    text.replace(text.find(mark), 2, pul_No(PulleyNumber(pulley).shown()));
  };
  put("%1", c.a);
  put("%2", c.b);
  return text;
}

std::string lines_Of(const std::vector<ClashPair>& clashes) {
  std::string msg;
  for (const ClashPair& c : clashes) msg += clash_Text(c) + "\r\n";
  return msg;
}

}  // namespace

std::string chk_Lines(const std::vector<Pulley>& p) { return lines_Of(clash_List(p)); }

bool chk_Belt(const PulleyTable& rows, int n, std::string& msg_Chk,
              const std::function<void()>& pump, std::vector<ClashPair>* found) {
  const std::vector<ClashPair> clashes = clash_List(get_Pulleys(rows, n));
  if (!clashes.empty()) {
    msg_Chk = lines_Of(clashes);
    if (found) *found = clashes;
  }
  if (pump) pump();
  return clashes.empty();
}

}  // namespace kelmo
