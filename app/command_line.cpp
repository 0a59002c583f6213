#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "files/services.h"

namespace {

void describe(QCommandLineParser& p) {
  p.setApplicationDescription(QStringLiteral(
      "Belt length around 2 to 10 pulleys, with a Japanese window.\n"
      "FILE, a Kelmo layout (.kelmo) or a CSV table of X, Y, R[, cross], is opened in the belt "
      "design window; given while Kelmo runs, it is handed to the running copy."));
  p.addHelpOption();
  p.addVersionOption();
  p.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("a layout file or CSV table"),
                          QStringLiteral("[FILE]"));
}

[[noreturn]] void refuse(const QString& message) {
  std::fprintf(stderr, "Kelmo: %s (Kelmo --help shows the usage)\n",
               message.toLocal8Bit().constData());
  std::exit(2);
}

}  // namespace

void answer_Help_Or_Version(int argc, char** argv) {
  bool asked = false;
  for (int i = 1; i < argc; ++i) {
    for (const char* o : {"-h", "--help", "--help-all", "-v", "--version"}) {
      asked = asked || std::strcmp(argv[i], o) == 0;
    }
  }
  if (!asked) return;
  // The parser needs an application object; the windows' one needs a display.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Kelmo"));
  QCoreApplication::setApplicationVersion(app_Version());
  QCommandLineParser p;
  describe(p);
  p.process(core);  // --help and --version end here
}

StartRequest start_Request(const QStringList& arguments) {
  QCommandLineParser p;
  describe(p);
  if (!p.parse(arguments)) refuse(p.errorText());
  const QStringList files = p.positionalArguments();
  if (files.size() > 1) refuse(QStringLiteral("one file at most"));
  StartRequest r;
  if (!files.isEmpty()) r.file = files.first();
  return r;
}
