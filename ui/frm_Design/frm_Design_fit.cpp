// The design window's fit: 求める finds the position, 適用 types it in.
#include <cmath>

#include "geometry/number_text.h"
#include "messages/messages.h"
#include "ui/frm_Design/fit_panel.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"

void FrmDesign::cmd_Solve_Click() {
  ref_Design();
  if (!drive_) return;
  const int m = cmb_Move->currentIndex();
  const std::optional<double> p = pitch();
  const bool byTeeth = opt_Teeth->isChecked() && p && std::isfinite(*p);
  const double target =
      byTeeth ? spn_Teeth->value() * *p : val_Num(txt_Target->text().toStdString());
  const double deg = val_Num(txt_Dir->text().toStdString());
  if (!byTeeth && (txt_Target->text().trimmed().isEmpty() || !(target > 0))) {
    lbl_Fit->set_Caption(QStringLiteral("目標の長さに正の数を入力してください。"));
    return;
  }
  const FitResult r = fit_Belt(*drive_, m, deg, target);
  fitPanel_->show_Result(r, m, target);
  if (r.status == FitResult::Solved) {
    fit_ = r;
    fitDrive_ = *drive_;
    fitPulley_ = m;
  }
  cmd_Apply->setEnabled(r.status == FitResult::Solved);
}

void FrmDesign::cmd_Apply_Click() {
  if (!fit_) return;
  const DesignReading now = read_Design_Rows();
  if (now.drive != fitDrive_) {
    clear_Fit();
    lbl_Fit->set_Caption(
        QStringLiteral("配置が変わりました。もう一度「求める」を押してください。"));
    return;
  }
  const FitResult r = *fit_;
  const int m = fitPulley_;
  InputRows rows;
  rows.setTextX(m, typed_Num(r.X));
  rows.setTextY(m, typed_Num(r.Y));
  const QString done = QStringLiteral("適用しました: %1 を X %2, Y %3 に移しました。")
                           .arg(kelmo::msg::pulley_name(m), QString::fromStdString(typed_Num(r.X)),
                                QString::fromStdString(typed_Num(r.Y)));
  // As the random command ends: the pulleys drawn anew, then calculated.
  emit program().calculateRequested();
  ref_Design();
  applied_ = done;
  lbl_Fit->set_Caption(done);
}
