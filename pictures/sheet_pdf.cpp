#include "pictures/sheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>
#include <algorithm>

#include "pictures/belt_picture.h"

namespace kelmo {

namespace {

constexpr int kDriveObject = QTextFormat::UserObject + 1;
constexpr int kWidth = QTextFormat::UserProperty + 1;
constexpr int kHeight = QTextFormat::UserProperty + 2;

// The drive drawn where the page has its picture, with the painter the page
// is drawn with: lines and numbers stay vectors in a PDF, sharp at any zoom,
// and no picture is rendered and compressed for it.
class DriveObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  DriveObject(const Drive& drive, const BeltPath& path, QObject* parent)
      : QObject(parent), drive_(drive), path_(path) {}

  QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
    return {format.doubleProperty(kWidth), format.doubleProperty(kHeight)};
  }

  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                  const QTextFormat&) override {
    // In the picture's own pixels, as the picture file would have them,
    // scaled into the place the page gives it.
    const QSize size = picture_Size(drive_);
    painter->save();
    painter->translate(rect.topLeft());
    painter->scale(rect.width() / size.width(), rect.height() / size.height());
    painter->setClipRect(QRect(QPoint(0, 0), size));
    paint_Drive(*painter, size, drive_, path_, Background::White);
    painter->restore();
  }

 private:
  Drive drive_;
  BeltPath path_;
};

// The picture the HTML names (kSheetPicture) put in as the drive drawn at
// its width: whether the page has it.
bool draw_Picture_In(QTextDocument& doc, const Drive& drive, const BeltPath& path) {
  const QSize size = picture_Size(drive);
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isImageFormat()) continue;
      const QTextImageFormat image = f.charFormat().toImageFormat();
      if (image.name() != QLatin1String(kSheetPicture) || size.isEmpty()) continue;
      const double width = image.width() > 0 ? image.width() : size.width();
      QTextCharFormat object;
      object.setObjectType(kDriveObject);
      object.setProperty(kWidth, width);
      object.setProperty(kHeight, width * size.height() / size.width());
      doc.documentLayout()->registerHandler(kDriveObject, new DriveObject(drive, path, &doc));
      QTextCursor c(&doc);
      c.setPosition(f.position());
      c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
      c.insertText(QString(QChar::ObjectReplacementCharacter), object);
      return true;
    }
  }
  return false;
}

}  // namespace

void sheet_Document(QTextDocument& doc, const QString& html, const Drive& drive,
                    const BeltPath& path) {
  // The same font in every program that lays the pages out, so that the
  // window's pages and kelmo-belt's break alike: 10 pt at 96 to the inch.
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(13);
  doc.setDefaultFont(font);
  doc.setHtml(html);
  // A page without the picture's place still gets the picture it names.
  if (!draw_Picture_In(doc, drive, path)) {
    doc.addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(kSheetPicture)),
                    QImage::fromData(png_Bytes(drive, path, Background::White)));
  }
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

#include "sheet_pdf.moc"
