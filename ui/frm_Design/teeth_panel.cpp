#include "ui/frm_Design/teeth_panel.h"

#include <algorithm>

#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

TeethPanel::TeethPanel(QWidget* page, QBoxLayout* body) {
  lbl_Teeth_Of = new_Label(page, "lbl_Teeth_Of", kelmo::tr("歯数で半径を決める(&H)"));
  cmb_Teeth_Of = named(new QComboBox(page), "cmb_Teeth_Of", kelmo::tr("歯数を決めるプーリ"));
  lbl_Teeth_Of->setBuddy(cmb_Teeth_Of);
  spn_Pulley_Teeth = named(new QSpinBox(page), "spn_Pulley_Teeth", kelmo::tr("プーリの歯数"));
  spn_Pulley_Teeth->setRange(1, 100000);
  spn_Pulley_Teeth->setValue(20);
  spn_Pulley_Teeth->setSuffix(kelmo::tr(" 歯"));
  cmd_Teeth = named(new_Button(page, "cmd_Teeth", kelmo::tr("半径に適用(&E)")), "cmd_Teeth",
                    kelmo::tr("歯数からピッチ円の半径を座標入力に適用"));
  auto* row = new FlowLayout;
  row->add_Group({lbl_Teeth_Of, cmb_Teeth_Of});
  row->add_Group({spn_Pulley_Teeth, cmd_Teeth});
  body->addLayout(row);
}

void TeethPanel::on_Apply(const std::function<void()>& apply) {
  QObject::connect(cmd_Teeth, &QPushButton::clicked, cmd_Teeth, [apply] { apply(); });
}

void TeethPanel::set_Pulleys(int count, bool pitched) {
  if (cmb_Teeth_Of->count() != count) {
    const int keep = std::max(cmb_Teeth_Of->currentIndex(), 0);
    cmb_Teeth_Of->clear();
    for (int k = 0; k < count; ++k) cmb_Teeth_Of->addItem(msg::pulley_Name(k));
    cmb_Teeth_Of->setCurrentIndex(std::min(keep, count - 1));
  }
  for (QWidget* w :
       std::initializer_list<QWidget*>{lbl_Teeth_Of, cmb_Teeth_Of, spn_Pulley_Teeth, cmd_Teeth}) {
    w->setEnabled(pitched && count > 0);
  }
}

}  // namespace kelmo
