#pragma once
// The design window's sizing panel: the profile and service factor (typed
// or from the duty table), the size to fit; the belts or width needed, the
// pulleys' diameters and the installation values they give.
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "design/pair_synthesis.h"
#include "design/sizing.h"
#include "files/layout_file.h"
#include "ui/frm_Design/warning_text.h"
#include "ui/platform/controls.h"

namespace kelmo {

class SizingPanel {
 public:
  SizingPanel(QWidget* page, QBoxLayout* body);

  SizingSettings settings() const;
  void set_Settings(const SizingSettings& settings);
  // The profiles to offer (the built-in ones and the user's), and the lines
  // of the user's file that could not be read.
  void set_Profiles(const Profiles& profiles, const QStringList& problems = {});
  // Called when the user changes an input.
  void on_Change(std::function<void()> changed);

  // Called with the two-pulley layout of the candidate chosen.
  void on_Pair(std::function<void(const Layout&)> chosen);

  // The sizing of the drive shown for the drive panel's inputs, or nothing
  // when there is no drive or no profile chosen.
  std::optional<Sizing> show(const Drive* drive, const DriveDesign& design,
                             const DriveSettings& drive_Settings, bool pitched);

  Label *lbl_Size_Head, *lbl_Profile, *lbl_Ks, *lbl_Duty, *lbl_Hours, *lbl_Size_Width,
      *lbl_Size_Belts, *lbl_Sizing, *lbl_Sizing_Note, *lbl_Span, *lbl_Pair_Ratio, *lbl_Pair_Center,
      *lbl_Pair;
  WarningText* lbl_Sizing_Warn;
  QComboBox *cmb_Profile, *cmb_Duty, *cmb_Span;
  QLineEdit *txt_Ks, *txt_Hours, *txt_Size_Width, *txt_Size_Belts, *txt_Pair_Ratio,
      *txt_Pair_Center;
  QTableWidget *grd_Sized, *grd_Install, *grd_Pair;
  QPushButton *cmd_Pair, *cmd_Pair_Apply;

 private:
  void make_Fields(QWidget* page);   // the head, the profile and what it is sized for
  void make_Answer(QWidget* page);   // the answer, its table and the span it measures
  void make_Pair(QWidget* page);     // the search for a pair of pulleys
  void make_Install(QWidget* page);  // the tension meter's frequencies
  void lay_Out(QBoxLayout* body);
  void set_Spans(int count);
  void find_Pairs();  // the candidates for the ratio and centre typed
  Profiles profiles_;
  DriveSettings drive_;  // the drive panel's, as last shown: the pairs are sized for them
  std::vector<PairCandidate> pairs_;
  QString pairProfile_;
  bool pairPitched_ = false;
  bool filling_ = false;
};

}  // namespace kelmo
