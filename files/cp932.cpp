#include "files/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kelmo {

namespace {
constexpr char kCodePage[] = "windows-31j";

// Qt's table for this code page swaps three ASCII control codes (1A, 1C, 7F),
// so ASCII never goes through it.
bool is_Ascii(uchar b) { return b < 0x80; }
bool is_Lead(uchar b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool is_Trail(uchar b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
}  // namespace

QString cp932_Decode(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  QStringDecoder icu(kCodePage);
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n;) {
    const auto b = static_cast<uchar>(bytes[i]);
    if (is_Ascii(b)) {
      out += QChar(b);
      ++i;
      continue;
    }
    qsizetype len = 1;
    if (is_Lead(b)) {
      // A lead byte without its trail byte stands alone; the next byte is
      // read again as a character of its own.
      if (i + 1 >= n || !is_Trail(static_cast<uchar>(bytes[i + 1]))) {
        out += QChar::ReplacementCharacter;
        ++i;
        continue;
      }
      len = 2;
    }
    const QString ch = icu.decode(bytes.sliced(i, len));
    // The table marks what it cannot map with U+001A or U+FFFD.
    if (icu.hasError() || ch.size() != 1 || ch[0].unicode() < 0x80 ||
        ch[0] == QChar::ReplacementCharacter) {
      out += QChar::ReplacementCharacter;
      icu = QStringDecoder(kCodePage);
    } else {
      out += ch;
    }
    i += len;
  }
  return out;
}

std::optional<QByteArray> cp932_Encode(QStringView text) {
  QByteArray out;
  out.reserve(text.size() * 2);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n;) {
    if (text[i].unicode() < 0x80) {
      out += static_cast<char>(text[i].unicode());
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < n && text[j].unicode() >= 0x80) ++j;
    QStringEncoder icu(kCodePage);
    const QByteArray run = icu.encode(text.sliced(i, j - i));
    if (!icu.isValid() || icu.hasError()) return std::nullopt;
    out += run;
    i = j;
  }
  // Characters the code page only approximates would read back as others.
  if (cp932_Decode(out) != text) return std::nullopt;
  return out;
}

}  // namespace kelmo
