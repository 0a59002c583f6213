#include "ui/frm_Design/workspace.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "files/ini_values.h"
#include "files/user_file.h"
#include "system/translate.h"

namespace kelmo {

QString workspace_File() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Kelmo/design-window.ini"));
}

WorkspaceRead red_Workspace() {
  WorkspaceRead r;
  const QString file = workspace_File();
  const UserFile f = red_User_File(file, kWorkspaceMax);
  if (f.problem == UserFile::Problem::Missing) return r;
  if (f.problem != UserFile::Problem::None) {
    r.problems << user_File_Problem(file, f.problem);
    return r;
  }
  WorkspaceState s;
  bool sized = false;
  BadLines bad;
  QByteArray section;
  const QList<QByteArray> lines = f.bytes.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
    // The last line of a file cut short is no line.
    if (f.cut && i == lines.size() - 1) break;
    if (line.startsWith('[') && line.endsWith(']')) {
      section = line.mid(1, line.size() - 2);
      continue;
    }
    const qsizetype eq = line.indexOf('=');
    const QByteArray key = eq < 0 ? QByteArray() : line.left(eq).trimmed();
    const QByteArrayView value = QByteArrayView(line).sliced(eq + 1);
    bool ok = section == "workspace";
    if (ok && key == "size") {
      const auto size = ini_Size(value);
      ok = size && size->isValid();
      if (ok) s.size = *size;
      sized = sized || ok;
    } else if (ok && key == "split") {
      const auto split = ini_Byte_Array(value);
      ok = split.has_value();
      if (ok) s.split = *split;
    } else if (ok && key == "tab") {
      const auto tab = ini_Unescaped(value);
      if (tab) s.tab = tab->toInt(&ok);
      ok = tab && ok;
    } else {
      // Other sections and keys are another program's or a later one's.
      ok = eq > 0;
    }
    if (!ok) bad.add(i + 1);
  }
  if (!bad.empty()) {
    r.problems << bad_Lines_Told(file, bad, kelmo::tr("[workspace] の size、split、tab"));
  }
  if (f.cut) r.problems << user_File_Cut(file, kWorkspaceMax);
  if (sized) r.state = s;
  return r;
}

WriteError wrt_Workspace(const WorkspaceState& state) {
  const QString file = workspace_File();
  QDir().mkpath(QFileInfo(file).absolutePath());
  const QByteArray bytes = "[workspace]\nsize=" + ini_Size_Value(state.size) +
                           "\nsplit=" + ini_Byte_Array_Value(state.split) +
                           "\ntab=" + QByteArray::number(state.tab) + '\n';
  return wrt_Bytes(file, bytes);
}

}  // namespace kelmo
