#include "pictures/sheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

#include "pictures/belt_picture.h"

namespace kelmo {

void sheet_Document(QTextDocument& doc, const QString& html, const Drive& drive,
                    const BeltPath& path) {
  doc.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kSheetPicture)),
                  QImage::fromData(png_Bytes(drive, path, Background::White)));
  // The same font in every program that lays the pages out, so that the
  // window's pages and kelmo-belt's break alike: 10 pt at 96 to the inch.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(13);
  doc.setDefaultFont(font);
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
    print_Sheet(doc, pdf);
  }
  return bytes;
}

void print_Sheet(QTextDocument& doc, QPagedPaintDevice& device) {
  QPainter p(&device);
  if (!p.isActive()) return;
  // The document's pixels onto the device's page: as QTextDocument::print
  // scales it, with a band above and below each page for its heading and
  // its number.
  const QSizeF page(device.width(), device.height());
  const QSizeF docPage = doc.pageSize();
  const double band = 18;  // document pixels, about 5 mm
  const double scale =
      std::min(page.width() / docPage.width(), page.height() / (docPage.height() + 2 * band));
  const int pages = doc.pageCount();
  const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
  // About 8 pt at the document's 96 pixels to the inch.
  QFont font = doc.defaultFont();
  font.setPixelSize(11);
  for (int k = 0; k < pages; ++k) {
    if (k > 0) device.newPage();
    p.save();
    p.scale(scale, scale);
    p.setFont(font);
    p.drawText(QRectF(0, 0, docPage.width(), band), Qt::AlignLeft | Qt::AlignTop, title);
    p.drawText(QRectF(0, docPage.height() + band, docPage.width(), band),
               Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(k + 1).arg(pages));
    // Page k of the document, and only it.
    p.translate(0, band - k * docPage.height());
    const QRectF shown(0, k * docPage.height(), docPage.width(), docPage.height());
    p.setClipRect(shown);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    doc.documentLayout()->draw(&p, context);
    p.restore();
  }
}

QString sheet_Svg_Address(const Drive& drive, const BeltPath& path) {
  return QStringLiteral("data:image/svg+xml;base64,") +
         QString::fromLatin1(svg_Bytes(drive, path, Background::White).toBase64());
}

}  // namespace kelmo
