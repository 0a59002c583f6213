#pragma once
// The main window: the result box and the commands.
#include <memory>

#include "random/random_search.h"
#include "ui/platform/platform.h"

namespace kelmo {

class FrmMnu : public Form {
  Q_OBJECT
 public:
  FrmMnu();
  void form_Load();

  // Public operations.
  bool chk_Belt();

  void cmd_Input_Click();
  void cmd_disp_Click();
  void cmd_Cal_Click();
  // The calculate step once the rows are written anew (the random command,
  // the design window's 適用): the pulleys drawn, then calculated.
  void draw_And_Calculate();
  void mk_DXF_Click();
  void cmd_rnd_Click();
  void cmd_About_Click();
  void cmd_HLP_Click();

  QLineEdit* txt_Res;
  QPushButton *cmd_Input, *cmd_disp, *cmd_Cal, *mk_DXF, *cmd_rnd, *cmd_About, *cmd_HLP;
  Label* lbl_Res;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Busy;
  bool stop_Rnd_ = false;  // Escape during a random run
  int busy_ = 0;           // commands running that let events run
  bool closePending_ = false;
  std::unique_ptr<RndSearch> search_;  // the random command's workers, made at its first run
};

inline FormRef<FrmMnu> frm_Mnu;

// The end asked from outside (a signal, the session manager): open modal
// boxes are closed first, then the main window closes as its close box does.
void close_From_Outside();

}  // namespace kelmo
