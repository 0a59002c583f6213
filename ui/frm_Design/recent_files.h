#pragma once
// The layouts opened or saved lately, newest first, kept for the user in
// their configuration folder (beside nothing of the program's own).
#include <QString>
#include <QStringList>

#include "files/text_file.h"

namespace kelmo {

inline constexpr int kRecentMax = 8;

QString recent_List_File();
QStringList recent_Files();
// `file` to the front of the list; how the list's file was written.
WriteError add_Recent_File(const QString& file);

}  // namespace kelmo
