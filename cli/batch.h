#pragma once
// kelmo-belt batch: JSON Lines of requests, one result a line in the order
// of the requests, the work spread over every core this process may use.
#include <QByteArray>
#include <QStringList>
#include <functional>

#include "cli/commands.h"

// A request run as the command line would run its arguments (without the
// program's name), `input` standing for standard input.
using RunRequest = std::function<int(const QStringList& args, const QByteArray* input, Out& o)>;

// Each line {"args": [...], "layout": {...} | "csv": "..."}; the results go
// to o.out as {"line": N, "status": S, "stdout": "...", "stderr": "..."}.
int run_Batch(const QByteArray& lines, Out& o, const RunRequest& run);
