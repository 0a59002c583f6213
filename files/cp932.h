#pragma once
// Code page 932 (Shift-JIS) as the program's text files hold it. The bytes
// 00-7F are ASCII both ways; everything else goes through Qt's converter.
#include <QByteArray>
#include <QString>
#include <optional>

namespace kelmo {

// Bytes that are not valid code page 932 become U+FFFD; nothing is dropped.
QString cp932_Decode(QByteArrayView bytes);

// The bytes of a text, or nothing when the code page cannot hold every
// character of it exactly (what it only approximates counts as not held).
std::optional<QByteArray> cp932_Encode(QStringView text);

}  // namespace kelmo
