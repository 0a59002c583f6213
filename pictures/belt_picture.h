#pragma once
// Pictures of the drive: pulleys, their numbers and the belt, in the drawing
// window's colours, as SVG or PNG.
#include <QPointF>
#include <QSize>
#include <QString>
#include <mutex>

#include "files/text_file.h"
#include "geometry/belt_path.h"
#include "pictures/picture_map.h"

class QPainter;

namespace kelmo {

enum class Background { Black, White };

// Draws the drive into `size` pixels of the painter, whole and centred.
void paint_Drive(QPainter& painter, QSize size, const Drive& drive, const BeltPath& path,
                 Background background);
// The same through a map of the caller's (a view zoomed and panned), the
// lines and numbers as thick and as large as for `size`.
void paint_Drive(QPainter& painter, QSize size, const PictureMap& map, const Drive& drive,
                 const BeltPath& path, Background background);

// An SVG's extent in model units (mm): the drive's box and a small margin.
struct SvgExtent {
  double x, y, width, height;  // y: the bottom, Y up
};
SvgExtent svg_Extent(const Drive& drive);

// The files' bytes; the SVG in millimetres, one model unit one millimetre,
// its viewBox in model units (y downwards: -Y).
QByteArray svg_Bytes(const Drive& drive, const BeltPath& path, Background background);
QByteArray png_Bytes(const Drive& drive, const BeltPath& path, Background background);

// Held while text is laid out off the window's thread (kelmo-belt's batch
// draws on several): Qt's fonts, fontconfig and HarfBuzz fill shared caches
// as they go. An SVG lays out its numbers once each and draws copies of
// the outlines, so its drawing runs beside others without it.
std::mutex& text_Lock();

// What a picture's first drawing needs and keeps (the fonts, the numbers'
// outlines), made now: on a thread of its own, the first SVG of a batch
// need not wait for all of it.
void warm_Pictures();

WriteError wrt_Svg(const QString& file, const Drive& drive, const BeltPath& path,
                   Background background);
WriteError wrt_Png(const QString& file, const Drive& drive, const BeltPath& path,
                   Background background);

}  // namespace kelmo
