#pragma once
// The design window's row for pulleys by tooth count: the pulley, its
// teeth, and the button that types the pitch radius into the input window.
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "ui/platform/controls.h"

namespace kelmo {

class TeethPanel {
 public:
  TeethPanel(QWidget* page, QBoxLayout* body);
  // The pulleys to choose from; all of it only with a pitch.
  void set_Pulleys(int count, bool pitched);
  int pulley() const { return cmb_Teeth_Of->currentIndex(); }
  int teeth() const { return spn_Pulley_Teeth->value(); }
  // Called on the button that types the radius in.
  void on_Apply(const std::function<void()>& apply);

 private:
  Label* lbl_Teeth_Of;
  QComboBox* cmb_Teeth_Of;
  QSpinBox* spn_Pulley_Teeth;
  QPushButton* cmd_Teeth;
};

}  // namespace kelmo
