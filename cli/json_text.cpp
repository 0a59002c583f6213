#include "cli/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kelmo {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Past the string that starts at `i` (its opening quote).
qsizetype skip_String(const QByteArray& t, qsizetype i) {
  for (++i; i < t.size(); ++i) {
    if (t[i] == '\\') {
      ++i;
    } else if (t[i] == '"') {
      return i + 1;
    }
  }
  return i;
}

// Past the value that starts at `i`: a string, an object or array with all
// it holds, or a number or word up to the next comma, bracket or blank.
qsizetype skip_Value(const QByteArray& t, qsizetype i) {
  if (i < t.size() && t[i] == '"') return skip_String(t, i);
  int depth = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '"') {
      i = skip_String(t, i) - 1;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (depth == 0 && (c == ',' || blank(c))) {
      return i;
    }
  }
  return i;
}

qsizetype skip_Blanks(const QByteArray& t, qsizetype i) {
  while (i < t.size() && blank(t[i])) ++i;
  return i;
}

}  // namespace

// The text, then the key looked up in it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
std::optional<QByteArray> member_Text(const QByteArray& t, const QByteArray& key) {
  std::optional<QByteArray> found;
  qsizetype i = skip_Blanks(t, 0);
  if (i >= t.size() || t[i] != '{') return found;
  for (i = skip_Blanks(t, i + 1); i < t.size() && t[i] == '"';) {
    const qsizetype keyEnd = skip_String(t, i);
    // The key as the parser reads it (escapes undone).
    const QString name =
        QJsonDocument::fromJson("[" + t.mid(i, keyEnd - i) + "]").array().at(0).toString();
    const qsizetype start = skip_Blanks(t, skip_Blanks(t, keyEnd) + 1);  // past the colon
    const qsizetype end = skip_Value(t, start);
    if (name == QString::fromUtf8(key)) found = t.mid(start, end - start);
    i = skip_Blanks(t, end);
    if (i < t.size() && t[i] == ',') i = skip_Blanks(t, i + 1);
  }
  return found;
}

}  // namespace kelmo
