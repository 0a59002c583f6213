#pragma once
// Replacing an ordinary file whole: the new bytes go to a temporary beside
// it, reach the disk and are renamed over the old file, so a kill at any
// moment leaves the old file or the new one.
#include <QByteArray>
#include <QString>

namespace kelmo {

// The temporary of `file`: ".NAME.kelmo-new" in the same folder. It has one
// fixed name, held by a lock while a write uses it: a writer killed leaves
// at most this one file, which the next write of the same file takes over,
// and two writers of one file wait for each other instead of tearing it.
QString replace_Temporary(const QString& file);

// Writes `bytes` as the new content of `file` (no link: the caller gives
// the file itself). The old file keeps its permissions; a new one gets the
// user's usual ones. False with the system's reason when it fails; the old
// file is then as it was and no temporary is left.
bool replace_File(const QString& file, const QByteArray& bytes, QString& reason);

}  // namespace kelmo
