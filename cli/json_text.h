#pragma once
// A member of a JSON object as its text in the document, byte for byte: a
// number stays as written (12345678901234567890123, -0, 1.10), which a
// parsed value, a double, cannot keep.
#include <QByteArray>
#include <optional>

namespace kelmo {

// The text of member `key` of the object that `document` holds (valid JSON,
// as QJsonDocument took it), without the blanks around it; the last one
// when the key repeats, as QJsonDocument keeps. None when it has no such
// member.
std::optional<QByteArray> member_Text(const QByteArray& document, const QByteArray& key);

}  // namespace kelmo
