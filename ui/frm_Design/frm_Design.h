#pragma once
// The belt design window: wrap angles, timing-belt teeth, the position of
// one pulley for a belt of a given length, and the belt path for CAD and
// pictures. It reads the rows anew on every change, as the commands do.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUndoStack>
#include <functional>
#include <memory>
#include <optional>

#include "design/drive_analysis.h"
#include "design/drive_design.h"
#include "design/sizing.h"
#include "files/layout_file.h"
#include "files/text_file.h"
#include "geometry/belt_fit.h"
#include "ui/platform/platform.h"

namespace kelmo {

class LengthsPanel;
class FitPanel;
class TensionerPanel;
class ExportsPanel;
class FilesPanel;
class DrivePanel;
class SizingPanel;
class TeethPanel;
class DriveView;
struct ViewMarks;
class StockPanel;
class SheetPanel;
class OpenPanel;
struct ShownAxis;

class FrmDesign : public Form {
  Q_OBJECT
 public:
  FrmDesign();
  ~FrmDesign() override;
  void form_Load();
  // Beside the main window (its outer rectangle in twips) without covering
  // it: on its right, below it or on its left, the first the screen has
  // room for.
  void place_Beside(const QRectF& main);

  // Reads the rows and shows what they give.
  void ref_Design();
  void cmd_Solve_Click();
  void cmd_Apply_Click();
  void cmd_Center_Click();       // two pulleys: the centre distance for the target
  void cmd_Teeth_Click();        // the pitch radius of a tooth count into the input window
  void cmd_Stock_Click();        // the stock belts nearest the belt, each fitted as asked
  void cmd_Tension_Click();      // the tensioner's arm and the tension its spring sets
  void cmd_Use_Tension_Click();  // that tension typed in as the drive's installation tension
  void cmd_Dxf_Click();
  void cmd_Svg_Click();
  void cmd_Png_Click();
  // The drive's datasheet: saved as PDF or HTML, or printed after a preview.
  void cmd_Sheet_Click();
  void cmd_Print_Click();
  // The drive written to a file the user names, with a message if it fails.
  void export_As(const QString& title, const QString& filter, const QString& suffix,
                 const std::function<WriteError(const QString&)>& write);
  void cmd_Open_Click();  // a layout file, a CSV table or a DXF sketch into the rows
  // A layout file or CSV table into the rows and these settings; a refusal
  // as 開く gives it.
  void open_File(const QString& file);
  // A DXF sketch's circles, chosen in a dialog, into the rows: an undoable step.
  void open_Sketch(const QString& file);
  void cmd_Save_Click();  // the rows and these settings into a layout file

  DesignSettings design_Settings() const;
  void set_Design_Settings(const DesignSettings& settings);

  QString belt_Type() const;  // as layout files name it
  // The pitch chosen, or nothing for a flat or V belt; NaN for a typed
  // pitch that is no positive number.
  std::optional<double> pitch() const;

  // The rows and these settings as a layout file holds them.
  Layout layout_Now() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  // Tab and Shift+Tab go round the window's order, the hidden tabs passed over.
  bool focusNextPrevChild(bool next) override;

 private:
  DriveView* view = nullptr;  // the drive's picture
  QSplitter* split;           // the picture and the panels
  QTabWidget* tabs;           // the panels
  // A tab of its own for a panel: its controls' parent is the layout's widget.
  QBoxLayout* add_Tab(const QString& title, const char* name);
  void save_Workspace() const;
  void restore_Workspace(const QSize& room);
  // A change this window made to the layout, from `before` to as it stands,
  // as a step to undo; the main window calculates after each step back and
  // forth, as after the change itself.
  void record(const QString& what, const Layout& before);
  // The main window's result calculated anew where it shows one, for a
  // layout that gives a belt: one the calculation would refuse is told in
  // this window instead of in a box unasked for.
  void calculate_If_Clear();
  void make_Undo(QBoxLayout* row);  // the stack, its keys and its buttons
  void make_Keys();                 // the tabs changed and the window closed from the keyboard
  QUndoStack* undo_ = nullptr;
  void connect_Controls();
  void ref_Later();
  void clear_Fit();
  void ref_Drive();  // the drive panel's figures for the drive shown
  void ref_View();   // the picture, with the fit's way and the warnings marked
  void view_Tips(ViewMarks& marks) const;  // the figures under the pointer
  // The target length the fit panel asks for, or nothing (the reason shown).
  std::optional<double> fit_Target();
  // The last 求める with a range to show: how the pulley was to move.
  struct ShownFit {
    FitResult fit;
    int pulley = 0;
    FitMove move;
  };
  std::optional<ShownFit> shownFit_;
  // The last tensioner answered: its arm's travel, drawn on the picture.
  struct ShownTravel {
    int pulley = 0;
    Point2 pivot;
    double from = 0, to = 0;  // degrees: the shortest belt's angle, the longest's
  };
  std::optional<ShownTravel> shownTravel_;
  double springTension_ = 0;  // the tension of the last tensioner answered
  std::unique_ptr<TensionerPanel> tensionerPanel_;
  std::unique_ptr<LengthsPanel> lengths_;
  std::unique_ptr<DrivePanel> drivePanel_;
  std::unique_ptr<SizingPanel> sizingPanel_;
  std::unique_ptr<TeethPanel> teethPanel_;
  std::unique_ptr<StockPanel> stockPanel_;
  std::unique_ptr<SheetPanel> sheetPanel_;
  std::unique_ptr<OpenPanel> openPanel_;
  // The open belt shown in its stead: the view's marks for it.
  void open_Marks(const ShownAxis& axis, ViewMarks& marks) const;
  // The open belt the picture shows, when it shows one (the exports draw it).
  std::optional<ShownAxis> shown_Axis() const;
  std::optional<DriveAnalysis> analysis_;
  std::optional<Sizing> sizing_;  // its warnings marked in the picture
  std::unique_ptr<FitPanel> fitPanel_;
  std::unique_ptr<ExportsPanel> exports_;
  std::unique_ptr<FilesPanel> files_;
  // The drive shown, when the rows give one, and what it gives.
  std::optional<Drive> drive_;
  DriveDesign design_;
  // The last answer of 求める, for 適用, and the drive it was found for.
  std::optional<FitResult> fit_;
  Drive fitDrive_;
  int fitPulley_ = 0;
  bool refPending_ = false;
  bool teethSet_ = false;  // the tooth target has been offered once
  QString applied_;        // what the last 適用 did, shown until the next change
  QString layoutFile_;     // the layout last opened or saved: the exports' names
  // The layout file last opened, as the window then showed it and as its
  // bytes were: saved with no change since, it is written as it was read.
  struct Opened {
    QByteArray shown, bytes;
  };
  std::optional<Opened> opened_;
  QByteArray savedJson_;  // the layout as last opened or saved
  // The title names the layout file, marked with * while it has changes
  // not saved.
  void show_Title();
  // Where a file the user names is offered: beside the layout, named after it.
  QString suggested(const QString& suffix) const;
  void remember(const QString& file);
  // A file the window keeps for itself (the workspace, the recent list)
  // that could not be written: told once a run, not at every save.
  static void tell_Kept_File(WriteError e, const QString& file);
};

inline FormRef<FrmDesign> frm_Design;

// The rows as the design reads them: the drive, or why there is none.
struct DesignReading {
  std::optional<Drive> drive;
  QString problem;
};
DesignReading read_Design_Rows();

}  // namespace kelmo
