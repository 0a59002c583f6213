#pragma once
// The program's controls: check boxes with a grey value, labels that size
// to their caption, text boxes and buttons, and control arrays.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace kelmo {

// A check box with the values 0 clear, 1 ticked, 2 grey. A click toggles
// between 0 and 1; a grey box clicked becomes clear. 2 is set only by code.
class CheckBox : public QCheckBox {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent);
  int value() const;
  void set_Value(int v);

 protected:
  void nextCheckState() override;
};

// A label; with auto size on, it takes the size of its caption.
class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent, bool autoSize);
  void set_Caption(const QString& caption);

 private:
  bool autoSize_;
};

// Text box helpers: setting the text puts the caret at the start.
void set_Text(QLineEdit* box, const QString& text);
QLineEdit* new_TextBox(QWidget* parent, const char* name, Qt::Alignment align);
QPushButton* new_Button(QWidget* parent, const char* name, const QString& caption);

// Element i of a control array takes element 0's settings.
void copy_Settings(const QWidget* from, QWidget* to);

// A control array: element 0 from the layout, further elements created with
// element 0's settings, hidden, and destroyed again. Index as in the program.
template <class T>
class ControlArray {
 public:
  using Factory = std::function<T*(QWidget* parent)>;
  ControlArray(const char* name, Factory make) : name_(name), make_(std::move(make)) {}

  T* element0(QWidget* parent) {
    T* e = make_(parent);
    e->setObjectName(QStringLiteral("%1(0)").arg(name_));
    items_.assign(1, e);
    return e;
  }
  // Element i must not be present.
  T* load(int i) {
    if (static_cast<int>(items_.size()) <= i) items_.resize(i + 1);
    T* e = make_(items_[0]->parentWidget());
    e->setObjectName(QStringLiteral("%1(%2)").arg(name_).arg(i));
    copy_Settings(items_[0], e);
    e->hide();
    items_[i] = e;
    return e;
  }
  void unload(int i) {
    delete items_.at(i).data();
    while (items_.size() > 1 && items_.back().isNull()) items_.pop_back();
  }
  T* operator[](int i) const { return items_.at(i).data(); }
  // The highest index present.
  int ubound() const { return static_cast<int>(items_.size()) - 1; }

 private:
  QString name_;
  Factory make_;
  std::vector<QPointer<T>> items_;
};

}  // namespace kelmo
