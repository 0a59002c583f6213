#pragma once
// The design window's fit panel: the pulley to move, the direction and the
// target length or tooth count; the answer and the way to apply it.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "design/stock_belts.h"
#include "geometry/belt_fit.h"
#include "geometry/timing.h"
#include "ui/platform/controls.h"

namespace kelmo {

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

  // The question as typed.
  int pulley() const { return cmb_Move->currentIndex(); }
  void set_Pulley(int k);
  FitMove move() const;      // the direction and the pivot read as numbers
  bool pivot_Given() const;  // both of the pivot's coordinates typed
  bool by_Teeth() const { return opt_Teeth->isChecked(); }
  int teeth() const { return spn_Teeth->value(); }
  // The tooth count as a layout keeps it: 0 while none has been chosen (the
  // box then shows only the count offered).
  int chosen_Teeth() const { return teethChosen_ || by_Teeth() ? spn_Teeth->value() : 0; }
  QString target_Text() const;
  QString direction_Text() const;
  // The direction and the target length; a tooth count of 0 keeps the box's.
  void set_Question(const QString& direction, const QString& length, int teeth);
  void set_By_Teeth(bool on);  // by the teeth where they can be asked for
  // A stock belt as the target: by its teeth where they can be, else its length.
  void take_Stock(const StockChoice& choice);

  // The answer's words, and the buttons that can act on the rows shown.
  void show_Text(const QString& text);
  QString text() const;
  void enable(bool solve, bool center);
  void enable_Apply(bool on);

  // Called when the question changes (its last answer is stale), and on the buttons.
  void on_Question_Change(const std::function<void()>& changed);
  void on_Solve(const std::function<void()>& solve);
  void on_Apply(const std::function<void()>& apply);
  void on_Center(const std::function<void()>& center);

 private:
  void make_Way(QWidget* page);     // the head, the pulley and its direction
  void make_Swing(QWidget* page);   // along the direction or about a pivot
  void make_Target(QWidget* page);  // the length or the tooth count
  void make_Answer(QWidget* page);  // the buttons and the answer
  void lay_Out(QBoxLayout* body);
  void link_Controls();  // the quick buttons, and typing that picks its option
  Label *lbl_Fit_Head, *lbl_Move, *lbl_Dir, *lbl_Fit;
  QComboBox* cmb_Move;
  QLineEdit *txt_Dir, *txt_Target, *txt_PivotX, *txt_PivotY;
  QPushButton *cmd_DirX, *cmd_DirY, *cmd_Below, *cmd_Above, *cmd_Solve, *cmd_Apply, *cmd_Center;
  QRadioButton *opt_Len, *opt_Teeth, *opt_Line, *opt_Pivot;
  QSpinBox* spn_Teeth;
  bool teethChosen_ = false;  // set by the user, a file, a stock belt or a quick button
};

}  // namespace kelmo
