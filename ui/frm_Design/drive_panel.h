#pragma once
// The design window's drive panel: the driver, power, belt and installation
// tension; the speeds, tensions and shaft loads they give.
#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "design/drive_analysis.h"
#include "files/layout_file.h"
#include "ui/frm_Design/warning_text.h"
#include "ui/platform/controls.h"

namespace kelmo {

class DrivePanel {
 public:
  DrivePanel(QWidget* page, QBoxLayout* body);

  // The pulleys to choose from; the driver and the shares kept where they can be.
  void set_Pulleys(int count);
  // What is typed; nothing typed gives no settings at all.
  DriveSettings settings() const;
  void set_Settings(const DriveSettings& settings);
  // Called when the user changes an input.
  void on_Change(std::function<void()> changed);

  // The analysis of the drive shown, or why there is none; nothing when the
  // drive is not there or the inputs are not all given.
  // `sized`: the sizing's installed drive, whose tension stands for one not typed.
  std::optional<DriveAnalysis> show(const Drive* drive, const BeltPath& path, bool pitched,
                                    const std::optional<DriveLoad>& sized = {});

  // A pulley's or a span's row made current, as a click on the picture asks.
  void select(bool span, int row);
  // Called with the row the user makes current in either table, -1 when none is.
  void on_Select(const std::function<void(bool span, int row)>& chosen);
  // The least wrap an idler should have, as typed.
  QString idler_Wrap() const { return txt_IdlerWrap->text(); }
  void set_Idler_Wrap(const QString& text) { set_Text(txt_IdlerWrap, text); }

 private:
  void make_Fields(QWidget* page);  // the head and what the drive is analysed for
  void make_Answer(QWidget* page);  // the tables and the answer
  void lay_Out(QBoxLayout* body);
  void clear_Figures();  // the last drive's figures and warnings
  // μ where the belt grips by friction, the groove's angle for a V belt.
  void enable_Belt_Fields(bool pitched);
  Label *lbl_Drive_Head, *lbl_Driver, *lbl_Rpm, *lbl_Power, *lbl_Tension, *lbl_Kind, *lbl_Mu,
      *lbl_Groove, *lbl_Mass, *lbl_Drive, *lbl_IdlerWrap;
  WarningText* lbl_Drive_Warn;
  QComboBox *cmb_Driver, *cmb_Kind;
  QCheckBox* chk_Cw;
  QLineEdit *txt_Rpm, *txt_Power, *txt_Tension, *txt_Mu, *txt_Groove, *txt_Mass, *txt_IdlerWrap;
  QTableWidget *grd_Load, *grd_Span;
  QString share(int row) const;
  bool filling_ = false;
  std::vector<QString> shares_;  // kept for rows not shown
};

}  // namespace kelmo
