// The design window's datasheet: the drive shown, as kelmo-belt sheet
// writes it, saved as PDF or HTML or printed through the print dialog.
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include "messages/datasheet.h"
#include "messages/headings.h"
#include "pictures/sheet_pdf.h"
#include "system/translate.h"
#include "ui/frm_Design/frm_Design.h"

namespace kelmo {

void FrmDesign::cmd_Sheet_Click() {
  const QString name = QFileInfo(layoutFile_).fileName();
  export_As(
      kelmo::tr("データシートを保存"),
      kelmo::tr("PDF・HTML (*.[Pp][Dd][Ff] *.[Hh][Tt][Mm] *.[Hh][Tt][Mm][Ll])"), "pdf",
      [this, name](const QString& file) {
        const SheetBuild b = build_Sheet(layout_Now(), name);
        if (!b.sheet) return WriteError::Io;
        const Sheet& s = *b.sheet;
        const QString suffix = QFileInfo(file).suffix().toLower();
        if (suffix == "html" || suffix == "htm") {
          return wrt_Bytes(
              file,
              sheet_Html(s, sheet_Svg_Address(s.drive, s.design.path), kSheetPictureMm).toUtf8());
        }
        return wrt_Bytes(
            file, sheet_Pdf(sheet_Html(s, QString::fromLatin1(kSheetPicture), kSheetPictureMm),
                            s.drive, s.design.path));
      });
}

void FrmDesign::cmd_Print_Click() {
  ref_Design();
  const SheetBuild b = build_Sheet(layout_Now(), QFileInfo(layoutFile_).fileName());
  if (!b.sheet) return;
  QTextDocument doc;
  sheet_Document(doc, sheet_Html(*b.sheet, QString::fromLatin1(kSheetPicture), kSheetPictureMm),
                 b.sheet->drive, b.sheet->design.path);
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setDocName(msg::sheet_Title());
  QPrintPreviewDialog preview(&printer, this);
  preview.setWindowTitle(kelmo::tr("データシートの印刷プレビュー"));
  connect(&preview, &QPrintPreviewDialog::paintRequested, this,
          [&doc](QPrinter* p) { print_Sheet(doc, *p); });
  preview.exec();
}

}  // namespace kelmo
