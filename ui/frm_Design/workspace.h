#pragma once
// What the design window's workspace was last left as: its size, the split
// between the picture and the panels, and the tab shown. Kept in the
// user's configuration folder beside the recent layouts.
#include <QByteArray>
#include <QSize>
#include <optional>

namespace kelmo {

struct WorkspaceState {
  QSize size;
  QByteArray split;  // as QSplitter saves it
  int tab = 0;
};

std::optional<WorkspaceState> red_Workspace();
void wrt_Workspace(const WorkspaceState& state);

}  // namespace kelmo
