#pragma once
// The design window's automatic tensioner, beside the pivot fit: the
// spring's preload, free angle and rate, the stops, the belt length's
// tolerance and stretch; the arm's angle and the tension it sets.
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "design/tensioner.h"
#include "ui/platform/controls.h"

namespace kelmo {

class TensionerPanel {
 public:
  TensionerPanel(QWidget* page, QBoxLayout* body);

  // The spring and the lengths' spread as typed; nothing (and the message
  // shown) where a box holds no number. The stops are optional.
  struct Typed {
    TensionerSpring spring;
    double tolerance = 0, stretch = 0;
  };
  std::optional<Typed> typed();
  // The answer, or why there is none.
  void show(const Tensioner& t);
  void show_Text(const QString& text);
  QString text() const;
  void on_Solve(const std::function<void()>& solve);
  // 初張力に使う: the tension found, for the drive's figures.
  void on_Use(const std::function<void()>& use);
  void enable_Use(bool on);

 private:
  Label *lbl_Spring_Head, *lbl_Torque, *lbl_Free, *lbl_Rate, *lbl_Stops, *lbl_Spread,
      *lbl_Spring_Result;
  QLineEdit *txt_Torque, *txt_Free, *txt_Rate, *txt_StopLo, *txt_StopHi, *txt_Tolerance,
      *txt_Stretch;
  QPushButton *cmd_Tension, *cmd_Use_Tension;
};

}  // namespace kelmo
