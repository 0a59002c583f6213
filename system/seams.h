#pragma once
// The places where the program meets the user outside its windows' own
// drawing: message boxes, the beep and opening a document. The window layer
// installs the real ones; tests install recorders.
#include <QString>
#include <functional>

namespace kelmo {

enum class MsgKind { Plain, Critical };

struct Seams {
  std::function<void(MsgKind, const QString& text, const QString& caption)> message;
  std::function<void()> beep;
  // Whether a program took the document.
  std::function<bool(const QString& path)> openDocument;
  // A yes/no question; true for yes.
  std::function<bool(const QString& text, const QString& caption)> ask;
};

Seams& seams();

// A line longer than a box can show in reasonable time (a pasted path of a
// million characters) keeps its first and last kMsgLineKeep characters.
inline constexpr qsizetype kMsgLineKeep = 100;
QString shorten_Lines(const QString& text);

// A modal message box with an OK button; the caption is the application
// title unless one is given. Long lines are shortened in the middle.
void msg_Box(MsgKind kind, const QString& text, const QString& caption = QString());
void beep();
bool ask_Yes(const QString& text, const QString& caption = QString());

}  // namespace kelmo
