#pragma once
// The layouts opened or saved lately, newest first, kept for the user in
// their configuration folder (beside nothing of the program's own).
#include <QString>
#include <QStringList>

namespace kelmo {

inline constexpr int kRecentMax = 8;

QStringList recent_Files();
// `file` to the front of the list.
void add_Recent_File(const QString& file);

}  // namespace kelmo
