#include "ui/frm_Design/language_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "system/translate.h"
#include "ui/frm_Design/named.h"
#include "ui/shared/language.h"

namespace kelmo {

QToolButton* new_Language_Menu(QWidget* parent) {
  auto* button =
      named(new QToolButton(parent), "cmd_Language", kelmo::tr("表示する言語（次の起動から）"));
  button->setText(kelmo::tr("言語"));
  button->setToolTip(kelmo::tr("窓の言語を選びます。次の起動から使われます。"));
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  menu->setObjectName("mnu_Language");
  auto* group = new QActionGroup(menu);
  const Language shown = chosen_Language().value_or(run_Language());
  for (const Language language : {Language::Japanese, Language::English}) {
    QAction* a = menu->addAction(language_Name(language));
    a->setObjectName(QStringLiteral("act_Language_") + language_Code(language));
    a->setCheckable(true);
    a->setChecked(language == shown);
    group->addAction(a);
    QObject::connect(a, &QAction::triggered, menu, [language] { choose_Language(language); });
  }
  button->setMenu(menu);
  return button;
}

}  // namespace kelmo
