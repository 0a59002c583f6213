#pragma once
// A second start with a file hands it to the running copy through a local
// socket of the user's own, beside the single-instance lock.
#include <QString>
#include <functional>

class QObject;

namespace kelmo {

// The socket of the copy that runs the program of `dir`.
QString handoff_Socket(const QString& dir);

// The running copy takes `file` (made absolute); false when no copy
// answered within a few seconds.
bool hand_Over(const QString& dir, const QString& file);

// How long a connection may stay without handing a file over, and how many
// may be open at once: whoever holds connections open cannot keep the
// next hand-over out.
inline constexpr int kHandoffSilentMs = 2000;
inline constexpr int kHandoffConnectionsMax = 16;

// The running copy listens; `open` is called with each file handed over.
// Files handed over while an earlier one is still being opened (its message
// box open) wait; of several waiting, the last handed over is opened, and
// one message names how many others were passed over. Something other than
// the user's own socket at the socket's path is left alone and reported.
// The listener, owned by the application (tests end it).
QObject* listen_For_Files(const QString& dir, std::function<void(const QString&)> open);

}  // namespace kelmo
