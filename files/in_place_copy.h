#pragma once
// The record kept in the state folder while a file is written where it
// stands: which file it is for, and its content before and after the
// write. It is read back from whatever a kill, a disk or a user left
// there, so every length in it is checked against the bytes present.
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace kelmo {

// A file as the system knows it. Device and inode numbers are used again
// by later files; the birth time tells such a file apart (0 where the file
// system keeps none).
struct FileIdentity {
  std::uint64_t device = 0, inode = 0;
  std::int64_t bornSec = 0;
  std::uint32_t bornNsec = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The same file: the numbers alike, and the birth times where both are known.
bool same_File(const FileIdentity& a, const FileIdentity& b);

struct InPlaceCopy {
  QByteArray path;  // the file's absolute path, as the writer named it
  FileIdentity file;
  QByteArray old;   // the content before the write
  QByteArray made;  // the content the write was putting in its place
  bool operator==(const InPlaceCopy&) const = default;
};

// The copy's bytes: a first line naming the kind, then the file's path, its
// identity, the old and the new content's lengths and hashes, and the two
// contents. The first line is written last, once the rest is on the disk
// (copy_Mark_Size() bytes that read as zeros until then).
QByteArray copy_Bytes(const InPlaceCopy& copy);
qsizetype copy_Mark_Size();

enum class CopyState {
  Whole,    // a copy to go by
  Cut,      // not marked finished: its file was not touched yet
  Foreign,  // damaged, or of an older kind: nothing to go by
};

struct CopyRead {
  CopyState state = CopyState::Foreign;
  InPlaceCopy copy;  // when Whole
};

CopyRead parse_Copy(QByteArrayView bytes);

}  // namespace kelmo
