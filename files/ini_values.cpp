#include "files/ini_values.h"

#include <QList>

namespace kelmo {

namespace {

bool is_Hex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hex_Value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return (c | 0x20) - 'a' + 10;
}

char simple_Escape(char c) {
  switch (c) {
    case 'a':
      return '\a';
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    case 'v':
      return '\v';
    case '"':
    case '?':
    case '\'':
    case '\\':
      return c;
    default:
      return 0;
  }
}

// A \x or \0 escape at `i` (its letter or first digit): all the digits that
// follow are taken, as Qt takes them. False when the value is beyond a byte.
bool number_Escape(QByteArrayView v, qsizetype& i, QByteArray& out) {
  const bool hex = v[i] == 'x';
  if (hex) ++i;
  int value = 0;
  qsizetype digits = 0;
  for (; i < v.size() && (hex ? is_Hex(v[i]) : (v[i] >= '0' && v[i] <= '7')); ++i, ++digits) {
    value = value * (hex ? 16 : 8) + (hex ? hex_Value(v[i]) : v[i] - '0');
    if (value > 0xff) return false;
  }
  if (digits == 0) return false;
  out += static_cast<char>(value);
  return true;
}

// The escape after a backslash, at `i`; false when it is none.
bool take_Escape(QByteArrayView v, qsizetype& i, QByteArray& out) {
  if (i >= v.size()) return false;
  if (const char plain = simple_Escape(v[i])) {
    out += plain;
    ++i;
    return true;
  }
  return (v[i] == 'x' || (v[i] >= '0' && v[i] <= '7')) && number_Escape(v, i, out);
}

}  // namespace

std::optional<QByteArray> ini_Unescaped(QByteArrayView value) {
  const QByteArrayView v = value.trimmed();
  QByteArray out;
  bool quoted = false;
  for (qsizetype i = 0; i < v.size();) {
    const char c = v[i];
    // An unquoted comma makes a list of values, which none of these is.
    const bool fault = (c == ',' && !quoted) || (c == '\\' && !take_Escape(v, ++i, out));
    if (fault) return std::nullopt;
    if (c == '"') {
      quoted = !quoted;
      ++i;
    } else if (c != '\\') {
      out += c;
      ++i;
    }
  }
  if (quoted) return std::nullopt;
  return out;
}

QByteArray ini_Escaped(QByteArrayView bytes) {
  QByteArray out;
  bool quotes = false;
  bool digitNext = false;  // a hex digit after a number escape would join it
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    quotes = quotes || c == ';' || c == ',' || c == '=';
    if (digitNext && is_Hex(c)) {
      out += "\\x" + QByteArray::number(u, 16);
      continue;
    }
    digitNext = false;
    const char* named = nullptr;
    switch (c) {
      case '\a':
        named = "\\a";
        break;
      case '\b':
        named = "\\b";
        break;
      case '\f':
        named = "\\f";
        break;
      case '\n':
        named = "\\n";
        break;
      case '\r':
        named = "\\r";
        break;
      case '\t':
        named = "\\t";
        break;
      case '\v':
        named = "\\v";
        break;
      case '"':
        named = "\\\"";
        break;
      case '\\':
        named = "\\\\";
        break;
      default:
        break;
    }
    if (named) {
      out += named;
    } else if (u == 0) {
      out += "\\0";
      digitNext = true;
    } else if (u <= 0x1f || u >= 0x7f) {
      out += "\\x" + QByteArray::number(u, 16);
      digitNext = true;
    } else {
      out += c;
    }
  }
  if (quotes || out.startsWith(' ') || out.endsWith(' ')) out = '"' + out + '"';
  return out;
}

std::optional<QByteArray> ini_Byte_Array(QByteArrayView value) {
  const auto text = ini_Unescaped(value);
  if (!text || !text->startsWith("@ByteArray(") || !text->endsWith(')')) return std::nullopt;
  return text->sliced(11, text->size() - 12);
}

QByteArray ini_Byte_Array_Value(QByteArrayView bytes) {
  QByteArray text("@ByteArray(");
  text.append(bytes).append(')');
  return ini_Escaped(text);
}

std::optional<QSize> ini_Size(QByteArrayView value) {
  const auto text = ini_Unescaped(value);
  if (!text || !text->startsWith("@Size(") || !text->endsWith(')')) return std::nullopt;
  const QList<QByteArray> parts = text->sliced(6, text->size() - 7).split(' ');
  if (parts.size() != 2) return std::nullopt;
  bool okW = false;
  bool okH = false;
  const QSize size(parts[0].toInt(&okW), parts[1].toInt(&okH));
  if (!okW || !okH) return std::nullopt;
  return size;
}

QByteArray ini_Size_Value(QSize size) {
  return "@Size(" + QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) +
         ')';
}

}  // namespace kelmo
