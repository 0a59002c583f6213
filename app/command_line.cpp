#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "system/services.h"

namespace kelmo {

namespace {

void describe(QCommandLineParser& p) {
  p.setApplicationDescription(QStringLiteral(
      "Belt length around 2 to 10 pulleys, with a Japanese window.\n"
      "FILE, a Kelmo layout (.kelmo) or a CSV table of X, Y, R[, cross], is opened in the belt "
      "design window; a DXF sketch (.dxf) opens there the dialog that takes its circles as the "
      "pulleys; given while Kelmo runs, it is handed to the running copy."));
  p.addHelpOption();
  p.addVersionOption();
  p.addOption(
      {QStringLiteral("language"),
       QStringLiteral("The windows' language for this run: ja (Japanese, the default) or "
                      "en (English); without it, the one chosen in the belt design window."),
       QStringLiteral("ja|en")});
  p.addPositionalArgument(QStringLiteral("FILE"),
                          QStringLiteral("a layout file, CSV table or DXF sketch"),
                          QStringLiteral("[FILE]"));
}

// What --help or --version printed must have reached its reader (a full
// disk, a closed output), as for every other output of the program.
void check_Standard_Output() {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "Kelmo: could not write the standard output (%s)\n", std::strerror(errno));
    std::_Exit(2);
  }
}

bool display_Named(int argc, char** argv) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return true;
  }
  for (int i = 1; i < argc; ++i) {
    for (const char* o : {"-platform", "--platform", "-display", "--display"}) {
      if (std::strncmp(argv[i], o, std::strlen(o)) == 0) return true;
    }
  }
  return false;
}

[[noreturn]] void no_Display() {
  std::fprintf(stderr,
               "Kelmo: no display was found (DISPLAY or WAYLAND_DISPLAY names none that can be "
               "reached); Kelmo's windows need a graphical session\n");
  std::fflush(stderr);
  std::_Exit(2);
}

QtMessageHandler& watched_Previous() {
  static QtMessageHandler previous = nullptr;
  return previous;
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
  // The parser needs an application object; the windows' one needs a display.
  if (asked) {
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kelmo"));
    QCoreApplication::setApplicationVersion(app_Version());
    QCommandLineParser p;
    describe(p);
    std::atexit(check_Standard_Output);
    p.process(core);  // --help and --version end here
  }
  // Without a display the toolkit would end the program before the
  // arguments are read: a command line it cannot take is told first, then
  // that there is no display.
  if (!display_Named(argc, argv)) {
    {
      QCoreApplication core(argc, argv);
      (void)start_Request(QCoreApplication::arguments());
    }
    no_Display();
  }
}

DisplayWatch::DisplayWatch() {
  previous_ = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // The toolkit's end when no platform could start: it would abort.
        if (type == QtFatalMsg) no_Display();
        if (watched_Previous()) watched_Previous()(type, context, text);
      });
  watched_Previous() = previous_;
}

DisplayWatch::~DisplayWatch() {
  qInstallMessageHandler(previous_);
  watched_Previous() = nullptr;
}

StartRequest start_Request(const QStringList& arguments) {
  QCommandLineParser p;
  describe(p);
  if (!p.parse(arguments)) refuse(p.errorText());
  const QStringList files = p.positionalArguments();
  if (files.size() > 1) refuse(QStringLiteral("one file at most"));
  StartRequest r;
  if (!files.isEmpty()) r.file = files.first();
  if (p.isSet(QStringLiteral("language"))) {
    const QString code = p.value(QStringLiteral("language"));
    r.language = language_Of_Code(code);
    if (!r.language) refuse(QStringLiteral("the language is ja or en, not %1").arg(code));
  }
  return r;
}

Language start_Language(const StartRequest& request) {
  return request.language.value_or(chosen_Language().value_or(Language::Japanese));
}

}  // namespace kelmo
