#pragma once
// What kelmo-belt says when an input cannot be read or standard output not
// written, the same from a single command and from a batch.
#include <QString>

namespace kelmo {

// `file` cannot be read, with the system's reason.
QString unreadable(const QString& file, const QString& reason);
// Standard output took no write, with the reason.
QString output_Failed(const QString& reason);

}  // namespace kelmo
