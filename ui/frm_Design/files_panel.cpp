#include "ui/frm_Design/files_panel.h"

#include "ui/frm_Design/named.h"

FilesPanel::FilesPanel(QWidget* page, QBoxLayout* top) {
  cmd_Open = named(new_Button(page, "cmd_Open", QStringLiteral("開く(&O)...")), "cmd_Open",
                   QStringLiteral("配置ファイルを開く"));
  cmd_Save = named(new_Button(page, "cmd_Save", QStringLiteral("保存(&V)...")), "cmd_Save",
                   QStringLiteral("配置ファイルに保存"));
  top->addSpacing(12);
  top->addWidget(cmd_Open);
  top->addWidget(cmd_Save);
}
