#include "files/seams.h"

#include <cstdio>

Seams& seams() {
  static Seams s;
  return s;
}

void msg_Box(MsgKind kind, const QString& text, const QString& caption) {
  if (seams().message) {
    seams().message(kind, text, caption);
  } else {
    std::fprintf(stderr, "Kelmo: %s\n", text.toUtf8().constData());
  }
}

void beep() {
  if (seams().beep) seams().beep();
}

bool ask_Yes(const QString& text, const QString& caption) {
  return seams().ask ? seams().ask(text, caption) : false;
}
