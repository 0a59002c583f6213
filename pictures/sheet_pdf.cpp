#include "pictures/sheet_pdf.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include "pictures/belt_picture.h"

namespace kelmo {

void sheet_Document(QTextDocument& doc, const QString& html, const Drive& drive,
                    const BeltPath& path) {
  doc.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kSheetPicture)),
                  QImage::fromData(png_Bytes(drive, path, Background::White)));
  doc.setHtml(html);
  // An A4 page inside margins of 15 mm, in the HTML's pixels (96 to the
  // inch): the printer scales it to its own page.
  const double px = 96 / 25.4;
  doc.setPageSize(QSizeF(180 * px, 267 * px));
}

QByteArray sheet_Pdf(const QString& html, const Drive& drive, const BeltPath& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("ベルト駆動のデータシート"));
    pdf.setCreator(QStringLiteral("Kelmo"));
    QTextDocument doc;
    sheet_Document(doc, html, drive, path);
    doc.print(&pdf);
  }
  return bytes;
}

QString sheet_Svg_Address(const Drive& drive, const BeltPath& path) {
  return QStringLiteral("data:image/svg+xml;base64,") +
         QString::fromLatin1(svg_Bytes(drive, path, Background::White).toBase64());
}

}  // namespace kelmo
