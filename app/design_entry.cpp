#include "app/design_entry.h"

#include <QShortcut>

#include "system/translate.h"
#include "ui/frm_Design/frm_Design.h"

namespace kelmo {

void open_Design() {
  FrmDesign& d = frm_Design();
  d.show();
  d.raise();
  d.activateWindow();
}

void open_Layout_File(const QString& file) {
  open_Design();
  frm_Design().open_File(file);
}

void popup_Design_Menu(QWidget* on, QPoint at, QMenu* menu) {
  if (!menu) {
    menu = new QMenu(on);
  } else {
    menu->addSeparator();
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* item = menu->addAction(kelmo::tr("ベルト設計(&B)...\t") +
                                  kDesignKey.toString(QKeySequence::NativeText));
  item->setObjectName("mnu_Design");
  QObject::connect(item, &QAction::triggered, open_Design);
  menu->popup(on->mapToGlobal(at));
}

void add_Design_Shortcut(QWidget* owner) {
  auto* key = new QShortcut(kDesignKey, owner);
  key->setObjectName("key_Design");
  // Every window of the program; none while a modal box blocks them.
  key->setContext(Qt::ApplicationShortcut);
  QObject::connect(key, &QShortcut::activated, open_Design);
}

}  // namespace kelmo
