#pragma once
// The command line put in the form the parser reads without a doubt.
#include <QSet>
#include <QString>
#include <QStringList>

namespace kelmo {

// `args` (the program's name first) with every option that takes a value
// (`valued`, the names without dashes) joined to the argument after it, so
// that a negative number after an option is read as its value, a negative
// number standing alone kept as a positional argument rather than read as
// short options (pair's old `--center -5`, whose value is positional), and
// pair's old `--center=C` read as `--center C`. The options keep their order, the positional
// arguments theirs, after a "--".
QStringList normal_Arguments(const QStringList& args, const QSet<QString>& valued);

}  // namespace kelmo
