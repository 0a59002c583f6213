#pragma once
// A second start with a file hands it to the running copy through a local
// socket of the user's own, beside the single-instance lock.
#include <QString>
#include <functional>

// The socket of the copy that runs the program of `dir`.
QString handoff_Socket(const QString& dir);

// The running copy takes `file` (made absolute); false when no copy
// answered within a few seconds.
bool hand_Over(const QString& dir, const QString& file);

// The running copy listens; `open` is called with each file handed over.
void listen_For_Files(const QString& dir, std::function<void(const QString&)> open);
