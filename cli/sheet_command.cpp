// kelmo-belt sheet: the drive's datasheet as the design window writes it,
// a PDF or, for a name ending in .html or .htm, an HTML file.
#include <algorithm>
#include <iterator>

#include "cli/commands.h"
#include "cli/options.h"
#include "cli/sizing_commands.h"
#include "files/drive_settings.h"
#include "files/sizing_settings.h"
#include "messages/datasheet.h"
#include "messages/sizing_messages.h"
#include "pictures/picture_module.h"
#include "system/translate.h"

namespace kelmo {

// The layout's name, then the file written.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
int run_Sheet(const Layout& layout, const QString& name, const QString& file, bool sizeAsked,
              Out& o, const UserLists& lists) {
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  const SheetBuild b = build_Sheet(layout, name, lists.profiles);
  if (sizeAsked && b.sheet && b.sheet->sizingRefused) {
    o.say(b.sheet->sizingProblem);
    return cannot_Size(b.sheet->sizingReason) ? kRefused : kUsage;
  }
  const PictureModule& pictures = picture_Module();
  const bool html = file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) ||
                    file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive);
  QByteArray bytes;
  bool drawn = false;
  if (b.sheet && pictures) {
    const Sheet& s = *b.sheet;
    if (html) {
      QString address;
      drawn = pictures.sheet_Svg(&s.drive, &s.design.path, &address);
      bytes = sheet_Html(s, address, kSheetPictureMm).toUtf8();
    } else {
      const QString page = sheet_Html(s, QString::fromLatin1(kSheetPicture), kSheetPictureMm);
      drawn = pictures.sheet_Pdf(&page, &s.drive, &s.design.path, &bytes);
    }
  }
  if (!drawn) {
    o.say(picture_Failed());
    return kUsage;
  }
  return put_Output(file, bytes, o);
}

namespace {

const char* const kDriveOptions[] = {"driver", "rpm",  "power", "tension", "share", "cw",
                                     "ccw",    "kind", "mu",    "groove",  "mass"};

}  // namespace

int sheet_Command(const QCommandLineParser& p, Layout& layout, const QString& name,
                  const QString& file, Out& o) {
  // The drive's inputs as the file has them, the options over them.
  const bool driveAsked = std::any_of(std::begin(kDriveOptions), std::end(kDriveOptions),
                                      [&p](const char* option) { return p.isSet(option); });
  DriveSettings& s = layout.design.drive;
  if (driveAsked) {
    if (const auto problem = drive_Settings(p, static_cast<int>(layout.rows.size()), s)) {
      return fail(o, *problem);
    }
  }
  // The sizing's likewise; options that cannot be read are refused as size refuses them.
  SizingSettings& z = layout.design.sizing;
  SizingSettings given = z;
  if (const auto problem = sizing_Options(p, given, o)) return fail(o, *problem);
  const bool sizeAsked = given != z;
  if (sizeAsked) {
    const SizingRead sized = sizing_Input(given);
    if (sized.problem != SizingRead::None) {
      return fail(o, msg::sizing_Input_Problem(sized.problem));
    }
    z = given;
  }
  UserLists lists;
  if (const auto problem = user_Lists(p, lists)) return fail(o, *problem);
  return run_Sheet(layout, name, file, sizeAsked, o, lists);
}

}  // namespace kelmo
