#include "ui/frm_Design/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "system/seams.h"
#include "system/translate.h"
#include "ui/frm_Design/named.h"
#include "ui/shared/program.h"

namespace kelmo {

QToolButton* new_Language_Menu(QWidget* parent) {
  auto* button = named(new QToolButton(parent), "cmd_Language", kelmo::tr("表示する言語"));
  button->setText(kelmo::tr("言語"));
  button->setToolTip(kelmo::tr("表示する言語（次に起動したときから）"));
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  menu->setObjectName("mnu_Language");
  menu->setAccessibleName(kelmo::tr("表示する言語"));
  auto* group = new QActionGroup(menu);
  const QString shown = shown_Language();
  for (const LanguageName& l : kLanguages) {
    const QString code = QString::fromLatin1(l.code);
    const QString name = QString::fromUtf8(l.name);
    QAction* a = menu->addAction(name);
    a->setObjectName(QStringLiteral("act_Language_%1").arg(code));
    a->setCheckable(true);
    a->setChecked(code == shown);
    group->addAction(a);
    QObject::connect(a, &QAction::triggered, menu, [code, name] {
      emit program().languageChosen(code);
      msg_Box(MsgKind::Plain, kelmo::tr("次に起動したときから %1 で表示します。").arg(name));
    });
  }
  button->setMenu(menu);
  return button;
}

}  // namespace kelmo
