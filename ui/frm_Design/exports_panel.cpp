#include "ui/frm_Design/exports_panel.h"

#include <array>

#include "system/translate.h"
#include "ui/frm_Design/language_menu.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

ExportsPanel::ExportsPanel(QWidget* page, QBoxLayout* body) {
  const auto button = [page](const char* name, const QString& caption,
                             const QString& accessible = QString()) {
    return named(new_Button(page, name, caption), name, accessible);
  };
  cmd_Update = button("cmd_Update", kelmo::tr("更新(&U)"));
  cmd_Dxf = button("cmd_Dxf", kelmo::tr("DXF出力(&D)..."), kelmo::tr("ベルトの経路をDXF出力"));
  cmd_Svg = button("cmd_Svg", kelmo::tr("SVG出力(&G)..."), kelmo::tr("図をSVG出力"));
  cmd_Png = button("cmd_Png", kelmo::tr("PNG出力(&N)..."), kelmo::tr("図をPNG出力"));
  chk_White = named(new QCheckBox(kelmo::tr("白い背景(&W)"), page), "chk_White",
                    kelmo::tr("図の背景を白にする"));
  cmd_Close = button("cmd_Close", kelmo::tr("閉じる"));
  auto* row = new QHBoxLayout;
  for (QWidget* w :
       std::initializer_list<QWidget*>{cmd_Update, cmd_Dxf, cmd_Svg, cmd_Png, chk_White}) {
    row->addWidget(w);
  }
  lbl_Written = new_Label(page, "lbl_Written", QString());
  lbl_Written->setAccessibleName(kelmo::tr("書き出したファイル"));
  lbl_Written->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // In the row itself: the picture keeps the height.
  row->addWidget(lbl_Written, 1);
  // The language beside 閉じる: the top row is full on a small scaled screen.
  row->addWidget(new_Language_Menu(page));
  row->addWidget(cmd_Close);
  body->addLayout(row);
}

void ExportsPanel::on(Action action, const std::function<void()>& run) {
  QPushButton* b = std::array{cmd_Update, cmd_Dxf, cmd_Svg, cmd_Png, cmd_Close}[action];
  QObject::connect(b, &QPushButton::clicked, b, [run] { run(); });
}

void ExportsPanel::enable_Exports(bool on) {
  for (QPushButton* b : {cmd_Dxf, cmd_Svg, cmd_Png}) b->setEnabled(on);
}

}  // namespace kelmo
