#pragma once
// kelmo-belt size and pair: a drive sized from its design power, and
// two-pulley drives for a speed ratio.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

#include "cli/commands.h"
#include "files/layout_file.h"

namespace kelmo {

// The sizing of a layout's drive: the number of V belts or the width, the
// pulleys' diameters, the installation values.
int run_Size(const Layout& layout, const DriveSettings& drive, const SizingSettings& sizing,
             bool json, Out& o, const UserLists& lists = {});

int size_Command(const QCommandLineParser& p, const Layout& layout, Out& o);

// The file's sizing settings `s` with the command line's options over them;
// the message when the options contradict each other. An old spelling is
// told on `o`.
std::optional<QString> sizing_Options(const QCommandLineParser& p, SizingSettings& s, Out& o);

struct PairRequestText {
  QString ratio, center, profile;
  QString write;  // the best candidate's layout to this file ("-": standard output), or empty
  bool json = false;
  QString clearance;      // mm between the pulleys beyond their rims or flanges, or empty
  QString rpm, power;     // the driver's speed and power to size each candidate for, or empty
  SizingSettings sizing;  // the service factor's options (the profile is `profile`)
  UserLists lists;
};
int run_Pair(const PairRequestText& request, Out& o);
// pair --ratio R --distance C --profile NAME [--rpm R --power KW ...]. The
// old spelling --center C (a switch for solve, the distance the argument
// after the command) still works, told on standard error.
int pair_Command(const QCommandLineParser& p, const QStringList& args, Out& o);

}  // namespace kelmo
