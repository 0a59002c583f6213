#pragma once
// The settings file: the drawing file's path between runs.
#include <QString>

namespace kelmo {

// The first line of the settings file.
QString ini_Header();

// Reads fil_Ini and sets fil_Dxf; one plain message per line that is
// neither empty nor the header. A damaged file (many such lines, or far
// larger than two lines) draws a few of them and one message that it is
// damaged; its lines are still read to the end of what a settings file
// holds, so a header and path after the junk are taken.
void red_Ini();
// The same from another settings file (the one beside a read-only
// program); the messages name that file.
void red_Ini_From(const QString& file);

// Replaces fil_Ini with the header and fil_Dxf. On failure the old file
// stays as it was and the user is told; returns whether it was written. A
// path that the file cannot hold (see ini_Storable) leaves it as it is.
bool wrt_Ini();

// The settings file holds one path per line: a path with CR or LF cannot be kept.
bool has_Line_Break(const QString& path);
// Whether the settings file can hold a path so that it reads back the same:
// one line, in code page 932.
bool ini_Storable(const QString& path);

// At most this many lines draw the read-error message at start.
inline constexpr int kIniBadLinesShown = 10;
// The most of the settings file that is read.
inline constexpr qint64 kIniMaxBytes = 64 * 1024;

}  // namespace kelmo
