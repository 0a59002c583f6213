#pragma once
// Writing a file where it stands (a file with other hard links, or in a
// folder that cannot take a new file) without a moment at which a kill
// loses it: the old and the new bytes are first kept, synced, in the
// user's state folder, and that copy goes only once the new bytes are
// synced. The copy is locked while its writer lives; other writers of the
// same file wait for it. The next run that touches the file (by any of its
// names) puts the old or the new content back whole, but only while the
// file is the one the copy was made for and holds what the write left.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace kelmo {

// $XDG_STATE_HOME/Kelmo, or ~/.local/state/Kelmo.
QString state_Folder();

// A copy of a write in place that was cut short, found and gone by (the
// file put right) or found stale and removed.
struct Recovered {
  QString file;          // the file mended, or the one a stale copy was made for
  bool newKept = false;  // the new bytes had been written whole
  // A copy found but not gone by, and removed: the file was changed since
  // the write (or is another file that took its number), or the copy is
  // damaged or of an older kind.
  enum class Unused { No, FileChanged, CopyUnreadable };
  Unused unused = Unused::No;
};

// Told of every file put right; set once by each program (a message box,
// a line on standard error). Called on the thread that touched the file.
void set_Recovery_Notice(std::function<void(const Recovered&)> notice);

// Before a file is read or written: a write in place of it that was cut
// short is put right (and told); a writer of it still at work is waited
// for. False when a copy of it is kept but could not be put back (the file
// must not be trusted then).
bool recover_File(const QString& path);
// Why a file is not read or written when recover_File is false.
QString not_Recovered();

enum class InPlaceResult { Written, Failed, NotAFile };
// Writes `bytes` over the file at `path`, keeping its old bytes until the
// new ones are on the disk; a failed write leaves the old content. Another
// writer of the same file (by any name) is waited for.
InPlaceResult write_In_Place(const QString& path, const QByteArray& bytes);

}  // namespace kelmo
