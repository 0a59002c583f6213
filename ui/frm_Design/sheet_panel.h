#pragma once
// The design window's datasheet tab: the drive on one or two A4 pages,
// saved as PDF or HTML, or printed after a preview.
#include <QLayout>
#include <QPushButton>
#include <functional>

#include "ui/platform/controls.h"

namespace kelmo {

class SheetPanel {
 public:
  SheetPanel(QWidget* page, QBoxLayout* body);
  void on_Save(const std::function<void()>& save);
  void on_Print(const std::function<void()>& print);
  void enable(bool on);  // with a drive to write

 private:
  Label* lbl_Sheet;
  QPushButton *cmd_Sheet, *cmd_Print;
};

}  // namespace kelmo
