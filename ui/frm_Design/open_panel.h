#pragma once
// The design window's open-belt panel: a linear axis's belt from clamp A
// round the pulleys to clamp B, its length to buy and wraps, and along the
// carriage's travel the stiffness and frequencies, as a table and a plot.
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <vector>

#include "design/open_axis.h"
#include "design/profiles.h"
#include "files/layout_file.h"
#include "ui/platform/controls.h"

namespace kelmo {

// Stiffness and the carriage's frequency against position.
class AxisPlot : public QWidget {
 public:
  explicit AxisPlot(QWidget* parent);
  void set_Positions(std::vector<AxisPosition> positions);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<AxisPosition> positions_;
};

// The axis the panel's inputs give on a drive, and its figures.
struct ShownAxis {
  AxisInput input;
  AxisDesign design;
};

class OpenPanel {
 public:
  OpenPanel(QWidget* page, QBoxLayout* body);

  OpenSettings settings() const;
  void set_Settings(const OpenSettings& settings);
  void set_Profiles(const Profiles& profiles);
  void set_Pulleys(int count);
  // Called when the user changes an input.
  void on_Change(std::function<void()> changed);
  // Whether the picture shows the open belt.
  bool shown() const { return chk_Open->isChecked(); }

  // The axis for the drive (nothing: none), its figures shown; nothing when
  // the mode is off or the inputs give none (the reason shown).
  std::optional<ShownAxis> show(const Drive* drive, std::optional<double> pitch,
                                const std::vector<int>& smooth);

  QCheckBox* chk_Open;
  Label *lbl_Ends, *lbl_Allowance, *lbl_Travel, *lbl_From, *lbl_To, *lbl_Step, *lbl_Open_Driver,
      *lbl_Open_Profile, *lbl_Open_Width, *lbl_Open_Mass, *lbl_Open_Tension, *lbl_Open,
      *lbl_Open_Warn;
  QLineEdit *txt_Ends, *txt_Allowance, *txt_Travel, *txt_From, *txt_To, *txt_Step, *txt_Open_Width,
      *txt_Open_Mass, *txt_Open_Tension;
  QComboBox *cmb_Open_Driver, *cmb_Open_Profile;
  QTableWidget *grd_Open_Pulleys, *grd_Open_Sweep;
  AxisPlot* plt_Open;

 private:
  void make_Fields(QWidget* page);  // the switch, the axis and its belt
  void make_Answer(QWidget* page);  // the answer, its warnings, tables and plot
  void lay_Out(QBoxLayout* body);
  // The inputs as the design takes them, or the reason they give none.
  std::optional<AxisInput> input(const Drive& drive, std::optional<double> pitch,
                                 const std::vector<int>& smooth, QString& problem) const;
  void show_Design(const ShownAxis& axis);
  void clear(const QString& problem);
  Profiles profiles_;
  bool filling_ = false;
};

}  // namespace kelmo
