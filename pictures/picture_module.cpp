// The module's entry points: built into kelmo-pictures.so only.
#include "pictures/picture_module.h"

#include <QFont>
#include <QGuiApplication>

#include "pictures/belt_picture.h"
#include "pictures/sheet_pdf.h"

using kelmo::Background;
using kelmo::BeltPath;
using kelmo::Drive;

extern "C" {

__attribute__((visibility("default"))) QCoreApplication* kelmo_make_gui_app(int* argc,
                                                                            char** argv) {
  auto* app = new QGuiApplication(*argc, argv);
  // The application's font, made now on this thread: every painter starts
  // from it, on whichever thread it draws.
  QGuiApplication::font();
  return app;
}

__attribute__((visibility("default"))) void kelmo_warm_pictures() { kelmo::warm_Pictures(); }

__attribute__((visibility("default"))) bool kelmo_svg(const Drive* drive, const BeltPath* path,
                                                      bool white, QByteArray* out) {
  *out = kelmo::svg_Bytes(*drive, *path, white ? Background::White : Background::Black);
  return !out->isEmpty();
}

__attribute__((visibility("default"))) bool kelmo_sheet_pdf(const QString* html, const Drive* drive,
                                                            const BeltPath* path, QByteArray* out) {
  // A page of laid-out text: one at a time.
  const std::scoped_lock lock(kelmo::text_Lock());
  *out = kelmo::sheet_Pdf(*html, *drive, *path);
  return !out->isEmpty();
}

__attribute__((visibility("default"))) bool kelmo_sheet_svg(const Drive* drive,
                                                            const BeltPath* path, QString* out) {
  *out = kelmo::sheet_Svg_Address(*drive, *path);
  return !out->isEmpty();
}
}
