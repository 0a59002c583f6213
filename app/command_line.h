#pragma once
// Kelmo's command line: Kelmo [FILE], beside the toolkit's own options
// (-platform, -session, ...), which the application takes out first.
// --help and --version are answered on the terminal before any window (or
// display) is needed.
#include <QString>
#include <QStringList>

namespace kelmo {

struct StartRequest {
  QString file;  // a layout file or a CSV table to open, or empty
};

// Answers --help and --version (and ends the process) before the
// application is made; without a display, also refuses a command line that
// start_Request would refuse. Anything else is left for start_Request.
void answer_Help_Or_Version(int argc, char** argv);

// The request in the arguments the application left; ends the process with
// Qt's parser's message and status 2 on a command line it cannot take.
StartRequest start_Request(const QStringList& arguments);

}  // namespace kelmo
