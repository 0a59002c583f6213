#pragma once
// The design window's first panel: the belt type and pitch, the belt's
// length and teeth, the warnings, and the tables per pulley and per span.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <vector>

#include "design/drive_design.h"
#include "ui/frm_Design/warning_text.h"
#include "ui/platform/controls.h"

namespace kelmo {

class LengthsPanel {
 public:
  // The controls are children of `page`; the rows of the panel go into
  // `top` (type and pitch, beside what the window adds) and `body`.
  LengthsPanel(QWidget* page, QBoxLayout* top, QBoxLayout* body);

  QString belt_Type() const;  // as layout files name it
  // The pitch chosen, or nothing for a flat or V belt; NaN for a typed
  // pitch that is no positive number.
  std::optional<double> pitch() const;
  void set_Belt_Type(const QString& type, const QString& pitch);
  bool custom_Pitch() const;

  void show_Kind(bool toothed);
  void show_Problem(const QString& text);
  void show_Design(const DriveDesign& design);
  void show_Note(const QString& text);  // a problem, in the fault's colour
  // The pulleys marked smooth (no teeth) in the table's last column, from 1;
  // `changed` runs when the user marks or clears one.
  std::vector<int> smooth() const { return smooth_; }
  void set_Smooth(const std::vector<int>& smooth) { smooth_ = smooth; }
  void on_Smooth(std::function<void()> changed) { smoothChanged_ = std::move(changed); }

  QString pitch_Text() const { return txt_Pitch->text(); }
  // A pulley's or a span's row chosen, as a click on the picture asks.
  void select(bool span, int row);
  // Called with the row the user chooses in either table, -1 when none is.
  void on_Select(const std::function<void(bool span, int row)>& chosen);
  // Called when the user chooses another belt type, or edits the pitch.
  void on_Type_Change(const std::function<void()>& changed);
  void on_Pitch_Edit(const std::function<void()>& edited);

 private:
  Label *lbl_Type, *lbl_Pitch, *lbl_Note, *lbl_Total;
  WarningText* lbl_Check;
  QComboBox* cmb_Type;
  QLineEdit* txt_Pitch;
  QTableWidget *grd_Pul, *grd_Seg;

 private:
  std::vector<int> smooth_;
  std::function<void()> smoothChanged_;
};

// The warnings of a design, a line each, as the window and kelmo-belt say
// them.
QStringList warning_Lines(const DriveDesign& design);

}  // namespace kelmo
