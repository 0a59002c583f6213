// kelmo-belt sheet: the drive's datasheet as the design window writes it,
// a PDF or, for a name ending in .html or .htm, an HTML file.
#include "cli/commands.h"
#include "messages/datasheet.h"
#include "pictures/picture_module.h"
#include "system/translate.h"

int run_Sheet(const Layout& layout, const QString& name, const QString& file, bool sizeAsked,
              Out& o) {
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  const kelmo::SheetBuild b = kelmo::build_Sheet(layout, name);
  if (sizeAsked && b.sheet && b.sheet->sizingRefused) {
    o.say(b.sheet->sizingProblem);
    return kUsage;
  }
  const PictureModule& pictures = picture_Module();
  const bool html = file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
                    file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
  QByteArray bytes;
  bool drawn = false;
  if (b.sheet && pictures) {
    const kelmo::Sheet& s = *b.sheet;
    if (html) {
      QString address;
      drawn = pictures.sheet_Svg(&s.drive, &s.design.path, &address);
      bytes = kelmo::sheet_Html(s, address, kSheetPictureMm).toUtf8();
    } else {
      const QString page =
          kelmo::sheet_Html(s, QString::fromLatin1(kSheetPicture), kSheetPictureMm);
      drawn = pictures.sheet_Pdf(&page, &s.drive, &s.design.path, &bytes);
    }
  }
  if (!drawn) {
    o.say(kelmo::tr("図を描く部品 %1 が見つからないか、図を描けませんでした。")
              .arg(QString::fromLatin1(kPictureModule)));
    return kUsage;
  }
  return put_Output(file, bytes, o);
}
