#pragma once
// The design window's fit panel: the pulley to move, the direction and the
// target length or tooth count; the answer and the way to apply it.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "geometry/belt_fit.h"
#include "geometry/timing.h"
#include "ui/platform/controls.h"

class FitPanel {
 public:
  FitPanel(QWidget* page, QBoxLayout* body);

  // The pulleys to choose from, the choice kept where it can be.
  void set_Pulleys(int count);
  // The tooth targets offered: the counts below and above the present
  // length; the box takes the one above the first time.
  void offer_Teeth(bool shown, const NearCounts& counts, bool first);
  void enable_Teeth(bool on);
  // The answer of 求める in words: t a displacement, or with `swing` an
  // angle about the pivot.
  void show_Result(const FitResult& result, int pulley, double target, bool swing = false);
  // The move asked for: along the direction, or swung about the pivot.
  bool swing() const { return opt_Pivot->isChecked(); }

  Label *lbl_Fit_Head, *lbl_Move, *lbl_Dir, *lbl_Fit;
  QComboBox* cmb_Move;
  QLineEdit *txt_Dir, *txt_Target, *txt_PivotX, *txt_PivotY;
  QPushButton *cmd_DirX, *cmd_DirY, *cmd_Below, *cmd_Above, *cmd_Solve, *cmd_Apply, *cmd_Center;
  QRadioButton *opt_Len, *opt_Teeth, *opt_Line, *opt_Pivot;
  QSpinBox* spn_Teeth;
};
