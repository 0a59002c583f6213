#include "ui/platform/controls.h"

#include <limits>

#include "ui/platform/twips.h"

namespace kelmo {

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) { setTristate(true); }

int CheckBox::value() const {
  switch (checkState()) {
    case Qt::Checked:
      return 1;
    case Qt::PartiallyChecked:
      return 2;
    default:
      return 0;
  }
}

void CheckBox::set_Value(int v) {
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::nextCheckState() {
  setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

Label::Label(QWidget* parent, bool autoSize) : QLabel(parent), autoSize_(autoSize) {}

void Label::set_Caption(const QString& caption) {
  setText(caption);
  if (!autoSize_) return;
  adjustSize();
  // The size now comes from the caption, not from the layout.
  setProperty("twWidth", QVariant());
  setProperty("twHeight", QVariant());
}

void set_Text(QLineEdit* box, const QString& text) {
  box->setText(text);
  box->setCursorPosition(0);
}

QLineEdit* new_TextBox(QWidget* parent, const char* name, Qt::Alignment align) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  // The boxes take any text; Qt's default would cut a long paste silently.
  box->setMaxLength(std::numeric_limits<int>::max());
  box->setAlignment(align | Qt::AlignVCenter);
  return box;
}

QPushButton* new_Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

void copy_Settings(const QWidget* from, QWidget* to) {
  to->setFont(from->font());
  to->setPalette(from->palette());
  to->setStyleSheet(from->styleSheet());
  to->setAttribute(Qt::WA_TranslucentBackground, from->testAttribute(Qt::WA_TranslucentBackground));
  to->setAutoFillBackground(from->autoFillBackground());
  if (auto* a = qobject_cast<const QLineEdit*>(from)) {
    qobject_cast<QLineEdit*>(to)->setAlignment(a->alignment());
  }
  if (auto* a = qobject_cast<const QLabel*>(from)) {
    qobject_cast<QLabel*>(to)->setAlignment(a->alignment());
  }
  place(to, Left(from), Top(from), Width(from), Height(from));
}

}  // namespace kelmo
