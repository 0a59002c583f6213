#pragma once
// Opening a document with the desktop's opener (xdg-open), which is run
// without waiting for it: its end is watched, and an opener that ends
// without showing the document (no browser: it exits with a status other
// than 0), or that cannot be started, is told through `failed`.
#include <QString>
#include <functional>

namespace kelmo {

void open_With_Desktop(const QString& path, std::function<void()> failed);

}  // namespace kelmo
