#pragma once
// A drive's datasheet, the same from the design window and kelmo-belt: the
// layout, the picture, lengths and wraps, the fit asked for, the drive
// analysis and the sizing, as HTML that a browser shows and Qt lays out on A4 pages.
#include <QString>
#include <QStringList>
#include <optional>

#include "design/drive_analysis.h"
#include "design/drive_design.h"
#include "design/sizing.h"
#include "files/layout_file.h"
#include "files/sizing_settings.h"

namespace kelmo {

struct Sheet {
  QString name;  // the layout's file name, or empty
  Layout layout;
  Drive drive;
  DriveDesign design;
  std::optional<double> pitch;
  std::optional<DriveAnalysis> analysis;  // with the drive's inputs all given
  QString analysisProblem;                // why there is none, when they are given
  // The inputs the analysis took; the tension the sizing's unless one is typed.
  std::optional<DriveLoad> load;
  bool tensionFromSizing = false;
  // The sizing, when a profile and the drive's speed and power are given.
  bool sizingAsked = false;
  SizingRead sizingInput;
  std::optional<Sizing> sizing;
  QString sizingProblem;       // why there is none, when asked
  bool sizingRefused = false;  // for the sizing's inputs, or a drive that cannot be sized
  Sizing::Reason sizingReason = Sizing::None;
};

struct SheetBuild {
  std::optional<Sheet> sheet;
  QString problem;  // when the rows give no belt
};
// The sheet of a layout's rows and its design window settings.
// `profiles`: the user's lists of profiles to read (none given: the
// default places).
SheetBuild build_Sheet(const Layout& layout, const QString& name, const QStringList& profiles = {});

// The sheet's HTML; `picture` is the picture's address (an image of the
// drive drawn on white as picture_Size gives it), shown to a round scale
// at most `pictureWidthMm` wide on the page.
QString sheet_Html(const Sheet& sheet, const QString& picture, double pictureWidthMm);

// The round scale (1, 2 or 5 times a power of ten, model mm per page mm) at
// which a picture of the drive is at most `widthMm` wide, and that width.
struct SheetScale {
  double modelPerPage = 1;
  double widthMm = 0;
};
SheetScale sheet_Scale(const Drive& drive, double widthMm);

}  // namespace kelmo
