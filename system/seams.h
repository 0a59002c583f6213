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
  // Hands the document to a program that shows it, without waiting for
  // it; `failed` is called, now or later, when none could show it.
  std::function<void(const QString& path, std::function<void()> failed)> openDocument;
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
// While no one is there to answer a box (the program ending on a signal or
// at a logout), the messages go to standard error instead of waiting for a
// click that never comes.
void set_Unattended(bool unattended);
void beep();
bool ask_Yes(const QString& text, const QString& caption = QString());

}  // namespace kelmo
