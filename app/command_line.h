#pragma once
// Kelmo's command line: Kelmo [FILE]. --help and --version are answered on
// the terminal before any window (or display) is needed.
#include <QString>

struct StartRequest {
  QString file;  // a layout file or a CSV table to open, or empty
};

// Ends the process after --help, --version or a command line it cannot
// take (with the usual message of Qt's parser).
StartRequest parse_Command_Line(int argc, char** argv);
