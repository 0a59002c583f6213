#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

#include "files/services.h"

StartRequest parse_Command_Line(int argc, char** argv) {
  StartRequest r;
  bool options = false;
  for (int i = 1; i < argc; ++i) options = options || argv[i][0] == '-';
  if (!options) {
    if (argc > 2) {
      std::fputs("Kelmo: one file at most (Kelmo --help shows the usage)\n", stderr);
      std::exit(2);
    }
    if (argc == 2) r.file = QFile::decodeName(argv[1]);
    return r;
  }
  // The parser needs an application object; the windows' one is made after.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Kelmo"));
  QCoreApplication::setApplicationVersion(app_Version());
  QCommandLineParser p;
  p.setApplicationDescription(QStringLiteral(
      "Belt length around 2 to 10 pulleys, with a Japanese window.\n"
      "FILE, a Kelmo layout (.kelmo) or a CSV table of X, Y, R[, cross], is opened in the belt "
      "design window; given while Kelmo runs, it is handed to the running copy."));
  p.addHelpOption();
  p.addVersionOption();
  p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a layout file or CSV table"),
                          QStringLiteral("[FILE]"));
  p.process(core);  // --help, --version and errors end here
  const QStringList files = p.positionalArguments();
  if (files.size() > 1) {
    std::fputs("Kelmo: one file at most (Kelmo --help shows the usage)\n", stderr);
    std::exit(2);
  }
  if (!files.isEmpty()) r.file = files.first();
  return r;
}
