#pragma once
// Values of an INI file in the form Qt's settings files give them
// (key=value lines under [section] headers; a size as @Size(w h), bytes as
// @ByteArray(...) with backslash escapes), read and written without the
// toolkit's settings class, which would follow a link and rename over
// whatever it names and read a file of any size or kind.
#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace kelmo {

// The text of a value: escapes undone, quotes taken off. Nothing when it
// is no value (an escape cut short, a quote left open, a list).
std::optional<QByteArray> ini_Unescaped(QByteArrayView value);
// The bytes escaped so that both this reader and Qt's read them back.
QByteArray ini_Escaped(QByteArrayView bytes);

std::optional<QByteArray> ini_Byte_Array(QByteArrayView value);
QByteArray ini_Byte_Array_Value(QByteArrayView bytes);
std::optional<QSize> ini_Size(QByteArrayView value);
QByteArray ini_Size_Value(QSize size);

}  // namespace kelmo
