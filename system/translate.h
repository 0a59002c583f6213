#pragma once
// A text in its reader's language. The program's texts are written in
// Japanese; kelmo-belt installs translations under a locale that is not
// Japanese, the windows never do, so there a text stays as written.
#include <QCoreApplication>
#include <QString>

namespace kelmo {
inline QString tr(const char* source) { return QCoreApplication::translate("kelmo", source); }
}  // namespace kelmo
