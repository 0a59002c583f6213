#pragma once
// The design window's last row: refresh, the exports of the drive and the
// picture, and closing the window.
#include <QCheckBox>
#include <QLayout>
#include <QPushButton>

#include "ui/platform/controls.h"

class ExportsPanel {
 public:
  ExportsPanel(QWidget* page, QBoxLayout* body);
  QPushButton *cmd_Update, *cmd_Dxf, *cmd_Svg, *cmd_Png, *cmd_Close;
  QCheckBox* chk_White;
  Label* lbl_Written;  // the file last written, named
};
