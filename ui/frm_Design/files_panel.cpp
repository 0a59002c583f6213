#include "ui/frm_Design/files_panel.h"

#include "system/translate.h"
#include "ui/frm_Design/named.h"
#include "ui/frm_Design/recent_files.h"
#include "ui/frm_Design/window_texts.h"

namespace kelmo {

FilesPanel::FilesPanel(QWidget* page, QBoxLayout* top) {
  cmd_Open = named(new_Button(page, "cmd_Open", kelmo::tr("開く(&O)...")), "cmd_Open",
                   open_Layout_Title());
  cmd_Save = named(new_Button(page, "cmd_Save", kelmo::tr("保存(&V)...")), "cmd_Save",
                   save_Layout_Title());
  cmd_Recent = named(new QToolButton(page), "cmd_Recent", kelmo::tr("最近使った配置ファイル"));
  cmd_Recent->setText(kelmo::tr("最近(&E)"));
  cmd_Recent->setPopupMode(QToolButton::InstantPopup);
  mnu_Recent = new QMenu(cmd_Recent);
  mnu_Recent->setObjectName("mnu_Recent");
  cmd_Recent->setMenu(mnu_Recent);
  top->addSpacing(12);
  top->addWidget(cmd_Open);
  top->addWidget(cmd_Recent);
  top->addWidget(cmd_Save);
}

void FilesPanel::show_Recent(const std::function<void(const QString&)>& open) {
  mnu_Recent->clear();
  const QStringList files = recent_Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString& file = files[i];
    QAction* a = mnu_Recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(file));
    QObject::connect(a, &QAction::triggered, mnu_Recent, [open, file] { open(file); });
  }
  cmd_Recent->setEnabled(!files.isEmpty());
}

void FilesPanel::on_Open(const std::function<void()>& open) {
  QObject::connect(cmd_Open, &QPushButton::clicked, cmd_Open, [open] { open(); });
}

void FilesPanel::on_Save(const std::function<void()>& save) {
  QObject::connect(cmd_Save, &QPushButton::clicked, cmd_Save, [save] { save(); });
}

}  // namespace kelmo
