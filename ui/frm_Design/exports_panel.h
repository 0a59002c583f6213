#pragma once
// The design window's last row: refresh, the exports of the drive and the
// picture, and closing the window.
#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <functional>

#include "ui/platform/controls.h"

namespace kelmo {

class ExportsPanel {
 public:
  enum Action { Update, Dxf, Svg, Png, Close };
  ExportsPanel(QWidget* page, QBoxLayout* body);
  void on(Action action, const std::function<void()>& run);
  void enable_Exports(bool on);  // with a drive to write
  bool white() const { return chk_White->isChecked(); }
  void show_Written(const QString& text) { lbl_Written->set_Caption(text); }

 private:
  QPushButton *cmd_Update, *cmd_Dxf, *cmd_Svg, *cmd_Png, *cmd_Close;
  QCheckBox* chk_White;
  Label* lbl_Written;  // the file last written, named
};

}  // namespace kelmo
