#include "support/ui_fixture.h"

#include "support/memory_table.h"

namespace kelmo {

void UiTest::enter(const std::vector<MemRow>& rows, int rev) {
  FrmInput& f = in();
  set_Text(f.txt_Num, QString::number(rows.size()));
  f.cmd_Num_Input_Click();
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i);
    set_Text(f.txt_X[r], QString::fromStdString(rows[i].x));
    set_Text(f.txt_Y[r], QString::fromStdString(rows[i].y));
    set_Text(f.txt_R[r], QString::fromStdString(rows[i].r));
    f.chk_Crs[r]->set_Value(rows[i].crs);
  }
  f.chk_Rev->set_Value(rev);
}

}  // namespace kelmo
