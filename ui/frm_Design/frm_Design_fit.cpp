// The design window's fit: 求める finds the position, 適用 types it in.
#include <cmath>

#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/drive_panel.h"
#include "ui/frm_Design/fit_panel.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/frm_Design/stock_panel.h"
#include "ui/frm_Design/teeth_panel.h"
#include "ui/frm_Design/tensioner_panel.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"

namespace kelmo {

std::optional<double> FrmDesign::fit_Target() {
  const std::optional<double> p = pitch();
  if (fitPanel_->by_Teeth() && p && std::isfinite(*p)) return fitPanel_->teeth() * *p;
  const QString text = fitPanel_->target_Text();
  const double target = val_Num(text.toStdString());
  if (text.trimmed().isEmpty() || !(target > 0)) {
    fitPanel_->show_Text(kelmo::tr("目標の長さに正の数を入力してください。"));
    return std::nullopt;
  }
  return target;
}

void FrmDesign::cmd_Solve_Click() {
  ref_Design();
  if (!drive_) return;
  const int m = fitPanel_->pulley();
  const std::optional<double> target = fit_Target();
  if (!target) return;
  const FitMove move = fitPanel_->move();
  if (move.swing && (!fitPanel_->pivot_Given() || move.pivot == drive_->centre(m))) {
    fitPanel_->show_Text(
        kelmo::tr("支点の X と Y を、動かすプーリの中心とは別の点で入力してください。"));
    return;
  }
  const FitResult r = fit_Move(*drive_, m, move, *target);
  fitPanel_->show_Result(r, m, *target, move.swing);
  if (r.status == FitResult::Solved || r.status == FitResult::OutOfReach ||
      r.status == FitResult::NoExactFit || r.status == FitResult::PastEnd) {
    shownFit_ = ShownFit{r, m, move};
    ref_View();
  }
  if (r.status == FitResult::Solved) {
    fit_ = r;
    fitDrive_ = *drive_;
    fitPulley_ = m;
  }
  fitPanel_->enable_Apply(r.status == FitResult::Solved);
}

void FrmDesign::cmd_Apply_Click() {
  if (!fit_) return;
  const DesignReading now = read_Design_Rows();
  if (now.drive != fitDrive_) {
    clear_Fit();
    fitPanel_->show_Text(kelmo::tr("配置が変わりました。もう一度「求める」を押してください。"));
    return;
  }
  const FitResult r = *fit_;
  const int m = fitPulley_;
  InputRows rows;
  if (r.unchanged) {
    fitPanel_->show_Text(kelmo::tr("ベルトはすでに目標の長さです。変更はありません。"));
    return;
  }
  const Layout before = layout_Now();
  // A coordinate the move leaves alone keeps its text as typed.
  if (!r.textX.empty()) rows.setTextX(m, r.textX);
  if (!r.textY.empty()) rows.setTextY(m, r.textY);
  const QString done =
      kelmo::tr("適用しました: %1 を X %2, Y %3 に移しました。")
          .arg(msg::pulley_Name(m), QString::fromStdString(rows.textX(m)).trimmed(),
               QString::fromStdString(rows.textY(m)).trimmed());
  // As the random command ends: the pulleys drawn anew, then calculated.
  emit program().calculateRequested();
  ref_Design();
  record(kelmo::tr("%1 の移動").arg(msg::pulley_Name(m)), before);
  applied_ = done;
  fitPanel_->show_Text(done);
}

void FrmDesign::cmd_Center_Click() {
  ref_Design();
  if (!drive_ || drive_->count() != 2) return;
  const std::optional<double> target = fit_Target();
  if (!target) return;
  // Pulley 2 along the line of centres: the centre distance for the target.
  const FitMove move{false, center_Direction(*drive_), {0, 0}};
  const FitResult r = fit_Move(*drive_, 1, move, *target);
  fitPanel_->show_Result(r, 1, *target);
  if (r.status == FitResult::Solved || r.status == FitResult::OutOfReach) {
    shownFit_ = ShownFit{r, 1, move};
    ref_View();
  }
  if (r.status == FitResult::Solved) {
    fitPanel_->show_Text(
        kelmo::tr("軸間距離 %1\n")
            .arg(QString::fromStdString(typed_Num(distance(r.centre(), drive_->centre(0))))) +
        fitPanel_->text());
    fit_ = r;
    fitDrive_ = *drive_;
    fitPulley_ = 1;
  }
  fitPanel_->enable_Apply(r.status == FitResult::Solved);
}

void FrmDesign::cmd_Teeth_Click() {
  const std::optional<double> p = pitch();
  const int k = teethPanel_->pulley();
  InputRows rows;
  if (!p || !std::isfinite(*p) || k < 0 || k >= rows.rowsPresent()) return;
  const int z = teethPanel_->teeth();
  // The radius in as many digits as it takes to read back as itself.
  const std::string r = exact_Num(pitch_Radius(z, *p));
  const Layout before = layout_Now();
  rows.setTextR(k, r);
  emit program().calculateRequested();
  ref_Design();
  record(kelmo::tr("%1 の歯数").arg(msg::pulley_Name(k)), before);
  applied_ = kelmo::tr("適用しました: %1 を %2 歯（半径 %3）にしました。")
                 .arg(msg::pulley_Name(k))
                 .arg(z)
                 .arg(QString::fromStdString(r));
  fitPanel_->show_Text(applied_);
}

void FrmDesign::cmd_Tension_Click() {
  ref_Design();
  if (!drive_) return;
  const FitMove move = fitPanel_->move();
  if (!fitPanel_->swing() || !fitPanel_->pivot_Given()) {
    tensionerPanel_->show_Text(
        kelmo::tr("「支点で振る」を選び、支点の X と Y を入力してください。"));
    return;
  }
  const std::optional<double> target = fit_Target();
  const auto typed = tensionerPanel_->typed();
  if (!target || !typed) return;
  TensionerInput in;
  in.pulley = fitPanel_->pulley();
  in.driver = drivePanel_->settings().driver - 1;
  in.pivot = move.pivot;
  in.spring = typed->spring;
  in.length = *target;
  in.tolerance = typed->tolerance;
  in.stretch = typed->stretch;
  const Tensioner t = solve_Tensioner(*drive_, in);
  tensionerPanel_->show(t);
  shownTravel_.reset();
  if (t.reason == Tensioner::None) {
    shownTravel_ = ShownTravel{in.pulley, in.pivot, t.shortest.armAngle, t.longest.armAngle};
    springTension_ = t.nominal.tension;
  }
  ref_View();
}

void FrmDesign::cmd_Use_Tension_Click() {
  // The drive's figures at the spring's tension, as kelmo-belt tensioner gives them.
  DriveSettings s = drivePanel_->settings();
  if (s.driver == 0) s.driver = 1;
  s.tension = QString::fromStdString(typed_Num(springTension_));
  drivePanel_->set_Settings(s);
  ref_Design();
  tensionerPanel_->enable_Use(false);
}

void FrmDesign::cmd_Stock_Click() {
  ref_Design();
  const StockSeries* series = stockPanel_->chosen();
  if (!drive_ || !series || !std::isfinite(design_.path.total)) return;
  const int m = fitPanel_->pulley();
  const FitMove move = fitPanel_->move();
  const Drive drive = *drive_;
  const auto fit = [&](double target) { return fit_Move(drive, m, move, target); };
  stockPanel_->show_Choices(nearest_Stock(*series, design_.path.total, 2, fit), move.swing);
}

}  // namespace kelmo
