#pragma once
// An open belt's axis settings in a layout file's design settings, under
// "open": the texts as typed, each written only when given.
#include <QJsonObject>
#include <optional>
#include <utility>
#include <vector>

#include "files/layout_file.h"

namespace kelmo {

// The settings' fields by their names in a layout file.
std::vector<std::pair<const char*, QString*>> open_Fields(OpenSettings& s);
// Only the fields given.
QJsonObject open_Json(const OpenSettings& s);

// A list of `count` finite numbers separated by commas ("AX,AY,BX,BY"), or
// nothing.
std::optional<std::vector<double>> number_List(const QString& text, int count);

}  // namespace kelmo
