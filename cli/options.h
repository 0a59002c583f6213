#pragma once
// The options more than one of kelmo-belt's commands reads, and the way a
// command refuses what it was given.
#include <QCommandLineParser>
#include <QString>
#include <optional>

#include "cli/commands.h"
#include "files/drive_settings.h"
#include "geometry/belt_path.h"

namespace kelmo {

// The message on standard error; the usage exit code.
int fail(Out& o, const QString& message);

// The refusals of options that several commands read, each worded once.
QString pulley_Out_Of_Range(int count);  // --pulley beyond pulleys 1 .. count
QString moved_Pulley_Missing();          // no --pulley N for the pulley to move
QString teeth_Out_Of_Range();            // --teeth no whole number within the targets
QString driver_Out_Of_Range(int count);  // --driver beyond pulleys 1 .. count
QString pitch_Not_A_Number();            // --pitch no number
// What needs a timing belt's pitch (an option or a command) found none.
QString pitch_Missing(const QString& what);

// The option `name` as a number, nothing when it is not given; `*bad` set
// when it is no finite number.
std::optional<double> number(const QCommandLineParser& p, const char* name, bool* bad);

// The service factor typed and the table's duty or hours beside it: the
// message, since one of them would go unused.
std::optional<QString> service_Factor_Conflict(const QCommandLineParser& p);

// --pivot X,Y: the point, or the message when it is no such pair.
std::optional<QString> pivot_Option(const QCommandLineParser& p, std::optional<Point2>& pivot);

// --length L or --teeth Z, exactly one of them: the message when it is not so
// (`*bad` set for a length that is no number).
std::optional<QString> target_Options(const QCommandLineParser& p, std::optional<double>& length,
                                      std::optional<long long>& teeth, bool* bad);

// --profiles FILE and --belts-file FILE (or, with `beltsFile`, stock's
// older --belts FILE): the files named, or the default places; the message
// when one named is not there.
std::optional<QString> user_Lists(const QCommandLineParser& p, UserLists& lists,
                                  bool beltsFile = false);
// The messages of reading them, and whether the command ends there.
bool told_Lists(const UserLists& lists, const QStringList& problems, Out& o);

// The drive command's settings: the file's, with the options over them;
// without `needDriver` a drive with no driver chosen passes.
std::optional<QString> drive_Settings(const QCommandLineParser& p, int rows, DriveSettings& s,
                                      bool needDriver = true);

}  // namespace kelmo
