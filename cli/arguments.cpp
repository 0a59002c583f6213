#include "cli/arguments.h"

#include <QRegularExpression>

namespace kelmo {

namespace {

bool negative_Number(const QString& a) {
  static const QRegularExpression number(QStringLiteral("^-(\\d|\\.\\d|inf|nan)"),
                                         QRegularExpression::CaseInsensitiveOption);
  return number.match(a).hasMatch();
}

}  // namespace

QStringList normal_Arguments(const QStringList& args, const QSet<QString>& valued) {
  QStringList options, positional;
  if (!args.isEmpty()) options << args.front();
  bool ended = false;  // past a "--": all positional
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const bool command = positional.isEmpty();
    if (ended || a == QLatin1String("-") || !a.startsWith(QLatin1Char('-')) || negative_Number(a)) {
      positional << a;
      continue;
    }
    if (a == QLatin1String("--")) {
      ended = true;
      continue;
    }
    const bool pair = !command && positional.front() == QLatin1String("pair");
    if (pair && a.startsWith(QLatin1String("--center="))) {
      options << QStringLiteral("--center");
      positional << a.mid(9);
      continue;
    }
    const QString name = a.startsWith(QLatin1String("--")) ? a.mid(2) : a.mid(1);
    const bool joined = name.contains(QLatin1Char('='));
    if (!joined && i + 1 < args.size() && valued.contains(name)) {
      options << a + QLatin1Char('=') + args[++i];
    } else {
      options << a;
    }
  }
  return options + QStringList{QStringLiteral("--")} + positional;
}

}  // namespace kelmo
