#pragma once
// The datasheet's pages: the HTML laid out on A4 with the drive's picture,
// for a PDF file or a printer; and the picture as the HTML file holds it.
#include <QByteArray>
#include <QString>

#include "geometry/belt_path.h"
#include "pictures/picture_module.h"

class QTextDocument;
class QPagedPaintDevice;

namespace kelmo {

// The document of the pages, the picture (on white) in it.
void sheet_Document(QTextDocument& doc, const QString& html, const Drive& drive,
                    const BeltPath& path);
QByteArray sheet_Pdf(const QString& html, const Drive& drive, const BeltPath& path);
// The document's pages onto a PDF or a printer, each headed with the
// document's title and numbered "n / N" at its foot.
void print_Sheet(QTextDocument& doc, QPagedPaintDevice& device);
// The picture as an SVG data address, for the HTML file.
QString sheet_Svg_Address(const Drive& drive, const BeltPath& path);

}  // namespace kelmo
