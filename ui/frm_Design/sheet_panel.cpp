#include "ui/frm_Design/sheet_panel.h"

#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

SheetPanel::SheetPanel(QWidget* page, QBoxLayout* body) {
  lbl_Sheet = new_Label(page, "lbl_Sheet",
                        kelmo::tr("配置、図、長さと巻き付け角、位置合わせ、回転数・張力・"
                                  "軸荷重、ベルトの選定（断面・歯形を選んだとき）を A4 に"
                                  "まとめます。"));
  lbl_Sheet->setWordWrap(true);
  cmd_Sheet = named(new_Button(page, "cmd_Sheet", kelmo::tr("PDF・HTMLで保存(&B)...")), "cmd_Sheet",
                    kelmo::tr("データシートをPDFかHTMLで保存"));
  cmd_Print = named(new_Button(page, "cmd_Print", kelmo::tr("印刷(&J)...")), "cmd_Print",
                    kelmo::tr("データシートを印刷（プレビュー付き）"));
  body->addWidget(lbl_Sheet);
  auto* row = new FlowLayout;
  row->add_Group({cmd_Sheet});
  row->add_Group({cmd_Print});
  body->addLayout(row);
}

void SheetPanel::on_Save(const std::function<void()>& save) {
  QObject::connect(cmd_Sheet, &QPushButton::clicked, cmd_Sheet, [save] { save(); });
}

void SheetPanel::on_Print(const std::function<void()>& print) {
  QObject::connect(cmd_Print, &QPushButton::clicked, cmd_Print, [print] { print(); });
}

void SheetPanel::enable(bool on) {
  cmd_Sheet->setEnabled(on);
  cmd_Print->setEnabled(on);
}

}  // namespace kelmo
