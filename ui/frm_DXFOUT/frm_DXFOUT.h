#pragma once
// The drawing-file output dialog: confirm or choose the DXF path, write it.
#include "ui/platform/platform.h"

namespace kelmo {

class FrmDxfOut : public Form {
  Q_OBJECT
 public:
  FrmDxfOut();
  void form_Load();

  void cmd_DXFOUT_B_Click();  // browse
  void cmd_DXFOUT_Y_Click();  // output
  void cmd_DXFOUT_N_Click();  // cancel

  QPushButton *cmd_DXFOUT_B, *cmd_DXFOUT_Y, *cmd_DXFOUT_N;
  QLineEdit* txt_DXFOUT;
  Label* lbl_DXFOUT;
};

inline FormRef<FrmDxfOut> frm_DXFOUT;

}  // namespace kelmo
