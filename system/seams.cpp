#include "system/seams.h"

#include <QStringList>
#include <cstdio>

namespace kelmo {

Seams& seams() {
  static Seams s;
  return s;
}

QString shorten_Lines(const QString& text) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  for (QString& line : lines) {
    if (line.size() > 2 * kMsgLineKeep + 40) {
      line = line.left(kMsgLineKeep) + QStringLiteral(" … ") + line.right(kMsgLineKeep);
    }
  }
  return lines.join(QStringLiteral("\r\n"));
}

namespace {
bool unattended_ = false;
}  // namespace

void set_Unattended(bool unattended) { unattended_ = unattended; }

// Text before caption, as every message box takes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void msg_Box(MsgKind kind, const QString& text, const QString& caption) {
  const QString shown = shorten_Lines(text);
  if (seams().message && !unattended_) {
    seams().message(kind, shown, caption);
  } else {
    std::fprintf(
        stderr, "Kelmo: %s\n",
        QString(shown).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8().constData());
  }
}

void beep() {
  if (seams().beep) seams().beep();
}

bool ask_Yes(const QString& text, const QString& caption) {
  return seams().ask ? seams().ask(shorten_Lines(text), caption) : false;
}

}  // namespace kelmo
