#pragma once
// Sequential text files in code page 932 (Shift-JIS): no byte-order mark,
// CR LF after every line written.
#include <QString>
#include <QStringList>
#include <optional>

namespace kelmo {

struct ReadLines {
  QStringList lines;
  bool cut = false;  // the file went on beyond the bytes read
};

// Every line of a file, line ends removed and nothing trimmed. CR LF, a lone
// CR and a lone LF all end a line; text after the last line end is a line
// too. At most maxBytes are read: then the unfinished last line is dropped
// and `cut` is set. Nothing when the file cannot be opened or read, or is
// no ordinary file (the open never waits on a named pipe).
std::optional<ReadLines> red_Lines(const QString& path, qint64 maxBytes);
std::optional<QStringList> red_Lines(const QString& path);

// The bytes of a text file of lines: code page 932, CR LF after each line.
// Nothing when a line cannot be held; `badLine` gets its index.
std::optional<QByteArray> cp932_Lines(const QStringList& lines, int* badLine = nullptr);

enum class WriteError { None, Unencodable, Io, NotAFile };

// Replaces the file whole: the old file stays as it was unless the new one
// was written completely. A symbolic link to a file is followed; a target
// that is not an ordinary file (a device, a pipe, a socket, a folder, or a
// link to one) is left alone.
// A file with other hard links, or in a folder that cannot take a new file,
// is written where it stands instead (its old bytes put back if that fails).
// `badLine` gets the index of a line that code page 932 cannot hold.
WriteError wrt_Lines(const QString& path, const QStringList& lines, int* badLine = nullptr);

// The same for a file's whole content as it stands.
WriteError wrt_Bytes(const QString& path, const QByteArray& bytes);

// Why the last write of this thread failed with Io, in the system's words
// ("No space left on device"); empty when it is not known.
QString write_Reason();
// The line that tells a reason, to follow a message ("\r\n理由: REASON"),
// or nothing for no reason.
QString write_Reason_Line(const QString& reason);

}  // namespace kelmo
