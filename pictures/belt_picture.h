#pragma once
// Pictures of the drive: pulleys, their numbers and the belt, in the drawing
// window's colours, as SVG or PNG.
#include <QSize>
#include <QString>

#include "files/text_file.h"
#include "geometry/belt_path.h"

class QPainter;

enum class Background { Black, White };

// The picture's size in pixels for a drive: 1000 wide, the height following
// the drive's shape (kept between 300 and 1500).
QSize picture_Size(const Drive& drive);

// Draws the drive into `size` pixels of the painter, whole and centred.
void paint_Drive(QPainter& painter, QSize size, const Drive& drive, const BeltPath& path,
                 Background background);

// The files' bytes.
QByteArray svg_Bytes(const Drive& drive, const BeltPath& path, Background background);
QByteArray png_Bytes(const Drive& drive, const BeltPath& path, Background background);

WriteError wrt_Svg(const QString& file, const Drive& drive, const BeltPath& path,
                   Background background);
WriteError wrt_Png(const QString& file, const Drive& drive, const BeltPath& path,
                   Background background);
