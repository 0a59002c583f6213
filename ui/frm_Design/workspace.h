#pragma once
// What the design window's workspace was last left as: its size, the split
// between the picture and the panels, and the tab shown. Kept in the
// user's configuration folder beside the recent layouts, in a small file
// read and written as the user's other files are: only an ordinary file (a
// link to one written through), at most kWorkspaceMax bytes of it read.
#include <QByteArray>
#include <QSize>
#include <QStringList>
#include <optional>

#include "files/text_file.h"

namespace kelmo {

struct WorkspaceState {
  QSize size;
  QByteArray split;  // as QSplitter saves it
  int tab = 0;
};

struct WorkspaceRead {
  std::optional<WorkspaceState> state;  // nothing without a size
  QStringList problems;                 // what could not be read, naming the file
};

inline constexpr qint64 kWorkspaceMax = 64 * 1024;

QString workspace_File();
WorkspaceRead red_Workspace();
WriteError wrt_Workspace(const WorkspaceState& state);

}  // namespace kelmo
