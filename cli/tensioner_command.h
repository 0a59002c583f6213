#pragma once
// kelmo-belt tensioner: an automatic tensioner's arm angle and the belt
// tension its spring sets, at the belt's nominal, shortest and longest length.
#include <QCommandLineParser>

#include "cli/commands.h"
#include "files/layout_file.h"

namespace kelmo {

int tensioner_Command(const QCommandLineParser& p, const Layout& layout, Out& o);

}  // namespace kelmo
