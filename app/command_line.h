#pragma once
// Kelmo's command line: Kelmo [--language ja|en] [FILE], beside the toolkit's own options
// (-platform, -session, ...), which the application takes out first.
// --help and --version are answered on the terminal before any window (or
// display) is needed.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

#include "ui/shared/language.h"

namespace kelmo {

struct StartRequest {
  QString file;                      // a layout file or a CSV table to open, or empty
  std::optional<Language> language;  // the windows' language for this run, when given
};

// The windows' language of a start: the one the command line gives, else
// the lasting choice, else Japanese.
Language start_Language(const StartRequest& request);

// Answers --help and --version (and ends the process) before the
// application is made; without a display, also refuses a command line that
// start_Request would refuse, and else ends with status 2, saying that no
// display was found. Anything else is left for start_Request.
void answer_Help_Or_Version(int argc, char** argv);

// While the application object is made: a display named but not reached
// (the toolkit's fatal end, an abort) ends the program with status 2 and
// the same words instead.
class DisplayWatch {
 public:
  DisplayWatch();
  ~DisplayWatch();
  DisplayWatch(const DisplayWatch&) = delete;
  DisplayWatch& operator=(const DisplayWatch&) = delete;

 private:
  QtMessageHandler previous_;
};

// The request in the arguments the application left; ends the process with
// Qt's parser's message and status 2 on a command line it cannot take.
StartRequest start_Request(const QStringList& arguments);

}  // namespace kelmo
