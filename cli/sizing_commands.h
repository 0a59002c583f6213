#pragma once
// kelmo-belt size and pair: a drive sized from its design power, and
// two-pulley drives for a speed ratio.
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include "cli/commands.h"
#include "files/layout_file.h"

namespace kelmo {

// The sizing of a layout's drive: the number of V belts or the width, the
// pulleys' diameters, the installation values.
int run_Size(const Layout& layout, const DriveSettings& drive, const SizingSettings& sizing,
             bool json, Out& o, const UserLists& lists = {});

int size_Command(const QCommandLineParser& p, const Layout& layout, Out& o);

// The file's sizing settings with the command line's options over them.
SizingSettings sizing_Options(const QCommandLineParser& p, SizingSettings s);

struct PairRequestText {
  QString ratio, center, profile;
  QString write;  // the best candidate's layout to this file ("-": standard output), or empty
  bool json = false;
  UserLists lists;
};
int run_Pair(const PairRequestText& request, Out& o);
// pair --ratio R --center C --profile NAME: --center is a flag for solve,
// so the distance arrives as the one argument after the command.
int pair_Command(const QCommandLineParser& p, const QStringList& args, Out& o);

}  // namespace kelmo
