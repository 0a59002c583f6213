#pragma once
// The places where the program meets the user outside its windows' own
// drawing: message boxes, the beep and opening a document. The window layer
// installs the real ones; tests install recorders.
#include <QString>
#include <functional>

enum class MsgKind { Plain, Critical };

struct Seams {
  std::function<void(MsgKind, const QString& text)> message;
  std::function<void()> beep;
  std::function<void(const QString& path)> openDocument;
};

Seams& seams();

// A modal message box, caption the application title.
void msg_Box(MsgKind kind, const QString& text);
void beep();
