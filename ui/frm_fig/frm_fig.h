#pragma once
// The drawing window: the pulleys and the belt drawn to scale.
#include <vector>

#include "ui/platform/platform.h"
#include "ui/platform/surface.h"

namespace kelmo {

class FrmFig : public Form {
  Q_OBJECT
 public:
  FrmFig();
  void form_Load();
  // The show-pulleys command's moves: keep a normal window on the screen.
  void keep_On_Screen();

  Surface* surface;
  ControlArray<Label> lbl_No;

 protected:
  void form_Resize() override;
};

inline FormRef<FrmFig> frm_fig;

// Clears the window and draws the pulleys with their numbers; nothing while
// the window is not shown.
void drw_Pul();
// Draws the belt pieces of a calculation over the picture.
void drw_Blt(const std::vector<double>& open, const std::vector<double>& cross);

}  // namespace kelmo
