#include "ui/frm_Design/workspace.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kelmo {

namespace {

QString settings_File() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Kelmo/design-window.ini"));
}

}  // namespace

std::optional<WorkspaceState> red_Workspace() {
  const QSettings s(settings_File(), QSettings::IniFormat);
  const QSize size = s.value(QStringLiteral("workspace/size")).toSize();
  if (!size.isValid()) return std::nullopt;
  return WorkspaceState{size, s.value(QStringLiteral("workspace/split")).toByteArray(),
                        s.value(QStringLiteral("workspace/tab"), 0).toInt()};
}

void wrt_Workspace(const WorkspaceState& state) {
  QSettings s(settings_File(), QSettings::IniFormat);
  s.setValue(QStringLiteral("workspace/size"), state.size);
  s.setValue(QStringLiteral("workspace/split"), state.split);
  s.setValue(QStringLiteral("workspace/tab"), state.tab);
}

}  // namespace kelmo
