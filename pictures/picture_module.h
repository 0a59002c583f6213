#pragma once
// kelmo-belt draws pictures through a module loaded only when a picture is
// asked for, so that its other commands start without the GUI and SVG
// libraries. These are the module's entry points and the loader.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "geometry/belt_path.h"

namespace kelmo {

// The module's file name, and where it lies relative to kelmo-belt: beside
// it in the build, in the library folder once installed.
inline constexpr const char* kPictureModule = "kelmo-pictures.so";

// The datasheet's picture: its address in the HTML the pages are laid out
// from, and its width on the page.
inline constexpr const char* kSheetPicture = "kelmo-drive.png";
inline constexpr double kSheetPictureMm = 170;

extern "C" {
// An application that can draw (fonts, no display).
using MakeGuiApp = QCoreApplication* (*)(int* argc, char** argv);
// What the first picture needs made ahead (the fonts): for a thread of its
// own while the first requests run.
using WarmOf = void (*)();
// The SVG of a drive; false when it could not be drawn.
using SvgOf = bool (*)(const Drive* drive, const BeltPath* path, bool white, QByteArray* out);
// The datasheet's PDF from its HTML, the picture drawn into it; and the
// picture's address for the HTML file.
using SheetPdfOf = bool (*)(const QString* html, const Drive* drive, const BeltPath* path,
                            QByteArray* out);
using SheetSvgOf = bool (*)(const Drive* drive, const BeltPath* path, QString* out);
}

struct PictureModule {
  MakeGuiApp make_App = nullptr;
  WarmOf warm = nullptr;
  SvgOf svg = nullptr;
  SheetPdfOf sheet_Pdf = nullptr;
  SheetSvgOf sheet_Svg = nullptr;
  explicit operator bool() const { return make_App && warm && svg && sheet_Pdf && sheet_Svg; }
};

// Loaded once; empty when the module is not there.
const PictureModule& picture_Module();

}  // namespace kelmo
