#include "geometry/number_text.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace kelmo {

namespace {

// Decodes one UTF-8 sequence at s[i]; returns its length, or 0 when it is not
// a well-formed sequence (the byte is then kept as it is).
size_t utf8_At(const std::string& s, size_t i, char32_t& cp) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  return len;
}

char ascii_For(char32_t cp) {
  if (cp >= U'\uFF10' && cp <= U'\uFF19') return static_cast<char>('0' + (cp - U'\uFF10'));
  switch (cp) {
    case U'\uFF0B':
      return '+';
    case U'\uFF0D':
    case U'\u2212':
      return '-';
    case U'\uFF0E':
      return '.';
    case U'\uFF25':
      return 'E';
    case U'\uFF45':
      return 'e';
    case U'\u3000':
      return ' ';
    default:
      return 0;
  }
}

bool is_Digit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of s that is a number: sign, digits with one point,
// exponent. Returns its length and whether it holds a mantissa digit.
size_t scan_Number(const std::string& s, bool& hasDigit) {
  size_t i = 0;
  hasDigit = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool point = false;
  while (i < s.size()) {
    if (is_Digit(s[i])) {
      hasDigit = true;
    } else if (s[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++i;
  }
  if (hasDigit && i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && is_Digit(s[j])) {
      while (j < s.size() && is_Digit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// strtod in the C locale, whatever locale the program runs in.
double c_Strtod(const std::string& s) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(s.c_str(), nullptr, c);
}

}  // namespace

std::string fold_Width(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = utf8_At(text, i, cp);
    if (len == 0) {
      out += text[i++];
      continue;
    }
    const char a = len > 1 ? ascii_For(cp) : 0;
    if (a != 0) {
      out += a;
    } else {
      out.append(text, i, len);
    }
    i += len;
  }
  return out;
}

double val_Num(const std::string& text) {
  std::string s;
  for (char c : fold_Width(text)) {
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  }
  bool hasDigit = false;
  const size_t len = scan_Number(s, hasDigit);
  if (!hasDigit) return 0.0;
  return c_Strtod(s.substr(0, len));
}

bool is_Num(const std::string& text) {
  const std::string s = fold_Width(text);
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  size_t b = 0, e = s.size();
  while (b < e && blank(s[b])) ++b;
  while (e > b && blank(s[e - 1])) --e;
  const std::string core = s.substr(b, e - b);
  bool hasDigit = false;
  return !core.empty() && scan_Number(core, hasDigit) == core.size() && hasDigit;
}

namespace {

// The text of x to `places` significant digits (1 to 17), correctly
// rounded, trailing zeros dropped; with a leading blank or minus sign.
std::string digits_Text(double x, int places) {
  if (std::isnan(x)) return " NaN";
  if (std::isinf(x)) return x < 0 ? "-INF" : " INF";
  std::string out(1, std::signbit(x) && x != 0 ? '-' : ' ');
  if (x == 0) return out + "0";
  // d.ddd…e±X
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*e", places - 1, std::fabs(x));
  std::string digits(1, buf[0]);
  if (places > 1) digits.append(buf + 2, static_cast<size_t>(places - 1));
  const int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
  // Near the largest double the rounding can go beyond it, and the text would
  // read back as infinite: keep the largest 15 digits that still read back.
  if (places == 15 && exp10 == 308 && digits > "179769313486231") digits = "179769313486231";
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  // Appended piece by piece: GCC 12 at -O3 takes `"." + string` for an
  // overlapping copy (-Wrestrict), a known false alarm.
  if (exp10 >= 15 || exp10 < -5) {
    out += digits[0];
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    return out.append(e);
  }
  if (exp10 < 0) {
    return out.append("0.").append(static_cast<size_t>(-exp10 - 1), '0').append(digits);
  }
  const size_t intLen = static_cast<size_t>(exp10) + 1;
  if (digits.size() <= intLen) return out.append(digits).append(intLen - digits.size(), '0');
  return out.append(digits, 0, intLen).append(1, '.').append(digits, intLen);
}

}  // namespace

std::string shw_Num(double x) { return digits_Text(x, 15); }

std::string digits_Num(double x, int places) {
  std::string s = digits_Text(x, std::clamp(places, 1, 17));
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

std::string exact_Num(double x) {
  for (int places = 1; places < 17; ++places) {
    std::string s = digits_Num(x, places);
    if (val_Num(s) == x) return s;
  }
  return digits_Num(x, 17);
}

int16_t cnv_Int(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::nearbyint(x);  // the default rounding mode: halves to even
  if (r <= std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (r >= std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(r);
}

int next_Index(int i, int n) { return i + 1 == n ? 0 : i + 1; }

std::optional<CountProblem> cnt_Problem(int count, int rows, bool allowNone) {
  if (count > rows) return CountProblem::BeyondRows;
  if (count < 1 && !allowNone) return CountProblem::NoPulleys;
  return std::nullopt;
}

std::string typed_Num(double x) {
  std::string s = shw_Num(x);
  if (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

}  // namespace kelmo
