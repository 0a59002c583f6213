#pragma once
// The pulley input window: its controls are the pulley table.
#include <array>
#include <cstdint>

#include "files/layout_file.h"
#include "geometry/pulley_table.h"
#include "ui/platform/platform.h"
#include "ui/shared/input_rows.h"

namespace kelmo {

class FrmInput : public Form, public PulleyTable {
  Q_OBJECT
 public:
  FrmInput();
  void form_Load();

  void ini_Frm();
  void cmd_Num_Input_Click();  // the apply step
  void cmd_OK_Click();
  void cmd_Can_Click();
  void put_Bak();
  void get_Bak();
  // A layout file's drive typed in as the user would: the count applied,
  // then the rows' texts and flags, then the count box as the file keeps it.
  void take_Layout(const Layout& layout);

  // The pulley table.
  std::string countText() const override;
  int startReverse() const override;
  int rowsPresent() const override;
  std::string textX(int row) const override;
  std::string textY(int row) const override;
  std::string textR(int row) const override;
  int cross(int row) const override;
  void setTextX(int row, const std::string& text) override;
  void setTextY(int row, const std::string& text) override;
  void setTextR(int row, const std::string& text) override;

  QLineEdit* txt_Num;
  QPushButton* cmd_Num_Input;
  CheckBox* chk_Rev;
  ControlArray<QLineEdit> txt_X, txt_Y, txt_R;
  ControlArray<CheckBox> chk_Crs;
  ControlArray<Label> lbl_Input;
  Label *lbl_Num, *lbl_X, *lbl_Y, *lbl_R, *Label1;
  QPushButton *cmd_OK, *cmd_Can;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void txt_Num_KeyDown(int& keyCode);
  void name_Row(int row);
  void watch_Box(QLineEdit* box);
  void watch_Flag(CheckBox* box);
  int bak_Last() const;  // the last row put_Bak and get_Bak walk

  // The backup store for Cancel.
  QString bak_Num;
  int16_t bak_Rev = 0;
  std::array<QString, 21> bak_X, bak_Y, bak_R;
  std::array<int16_t, 21> bak_Crs{};
};

inline FormRef<FrmInput> frm_Input;

}  // namespace kelmo
