#pragma once
// The design window's controls as its panels make them: named, and where
// the caption does not say enough, named for screen readers too.
#include <QString>
#include <QWidget>

#include "ui/platform/controls.h"

namespace kelmo {

template <class W>
W* named(W* w, const char* name, const QString& accessible = QString()) {
  w->setObjectName(name);
  if (!accessible.isEmpty()) w->setAccessibleName(accessible);
  return w;
}

inline Label* new_Label(QWidget* parent, const char* name, const QString& caption) {
  Label* lbl = named(new Label(parent, false), name);
  lbl->set_Caption(caption);
  return lbl;
}

// A box for a number, set to the right, with the hint it shows while empty.
// Accessible name, then hint, as every box is made.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
inline QLineEdit* new_Number_Box(QWidget* parent, const char* name, const QString& accessible,
                                 const QString& hint) {
  QLineEdit* t = named(new_TextBox(parent, name, Qt::AlignRight), name, accessible);
  t->setPlaceholderText(hint);
  return t;
}

}  // namespace kelmo
