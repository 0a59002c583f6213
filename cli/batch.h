#pragma once
// kelmo-belt batch: JSON Lines of requests, one result a line in the order
// of the requests, the work spread over every core this process may use.
// A stream: each result is written as soon as it and all before it are
// done, while later lines are still being read, and only a bounded window
// of lines is held at a time.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "cli/commands.h"

namespace kelmo {

// A request run as the command line would run its arguments (without the
// program's name), `input` standing for standard input.
using RunRequest = std::function<int(const QStringList& args, const QByteArray* input, Out& o)>;

// Where the results go: false when they could not be written (the reason
// in `reason`).
using WriteResults = std::function<bool(const QByteArray& bytes, QString& reason)>;

// Each line {"args": [...], "layout": {...} | "csv": "...", "id": any}; the
// results are written by `write` as {"id": ..., "line": N, "status": S,
// "stdout": "...", "stderr": "..."} ("id" only when the request has one).
// The lines are read from `fd` until its end. kDone when every line has
// status 0, kRefused when one has another, kUsage when the batch itself
// could not go on (its input unreadable, its output not written).
int run_Batch(int fd, Out& o, const RunRequest& run, const WriteResults& write);

// The lines of `file` ("-": standard input), the results on standard output.
int run_Batch_File(const QString& file, Out& o, const RunRequest& run);

}  // namespace kelmo
