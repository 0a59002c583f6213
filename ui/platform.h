#pragma once
// The window platform layer: twips geometry, the program's controls, control
// arrays, windows loaded on first reference, and the seams through which the
// windows meet the user (message boxes, beep, file dialog).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

// --- Twips (1/1440 inch) through the screen's logical DPI -----------------
double tw_Per_Px();
int to_Px(double twips);
double to_Tw(int px);

// Control geometry in the parent's inner area, kept exactly in twips.
double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void set_Left(QWidget* w, double twips);
void set_Top(QWidget* w, double twips);
void set_Width(QWidget* w, double twips);
void set_Height(QWidget* w, double twips);
void place(QWidget* w, double left, double top, double width, double height);

double screen_Width();
double screen_Height();
// The primary screen's area that windows may take (without panels), pixels.
QRect available_Area();

// --- Controls ----------------------------------------------------------------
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

// --- Windows -------------------------------------------------------------------
// A window of the program: modeless, its close box unloads it.
class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(const char* name);

  // The outer rectangle (with the frame), in twips.
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  void set_Left(double twips);
  void set_Top(double twips);
  void set_Height(double twips);
  // The inner area.
  double ScaleWidth() const;
  double ScaleHeight() const;
  void set_Inner(double left, double top, double width, double height);

  // A control's geometry; the window's own names would hide the free functions.
  static double Left(const QWidget* w) { return ::Left(w); }
  static double Top(const QWidget* w) { return ::Top(w); }
  static double Width(const QWidget* w) { return ::Width(w); }
  static double Height(const QWidget* w) { return ::Height(w); }
  static void set_Left(QWidget* w, double t) { ::set_Left(w, t); }
  static void set_Top(QWidget* w, double t) { ::set_Top(w, t); }
  static void set_Width(QWidget* w, double t) { ::set_Width(w, t); }
  static void set_Height(QWidget* w, double t) { ::set_Height(w, t); }

  enum State { Normal, Minimized, Maximized };
  State state() const;

  // The tab order: controls in the order the user meets them.
  void tab_Append(QWidget* w);
  void tab_Remove(QWidget* w);
  void set_TabIndex(QWidget* w, int index);  // beyond the end makes it last
  int tab_Index(const QWidget* w) const;
  void apply_Tabs();

 protected:
  virtual void form_Resize() {}
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Moves the window the least that puts it whole on the screen's available
  // area.
  void fit_On_Screen();
  // A fixed single border: only the program sizes the window.
  void set_Fixed_Border() { fixedBorder_ = true; }

 private:
  QMargins frame() const;
  mutable QMargins expected_;  // the frame to come, before the window manager's arrives
  mutable bool expectedKnown_ = false;
  bool shownOnce_ = false;
  bool fixedBorder_ = false;
  QSize outer_;  // the outer size the resize handler last saw
  std::vector<QPointer<QWidget>> tabs_;
};

// A window created, with its load handler run, at its first reference.
template <class T>
class FormRef {
 public:
  T& operator()() {
    if (!form_) {
      form_ = new T;  // deletes itself when unloaded (close box)
      form_->form_Load();
    }
    return *form_;
  }
  bool loaded() const { return !form_.isNull(); }
  void unload() { delete form_.data(); }

 private:
  QPointer<T> form_;
};

// --- The user's side -------------------------------------------------------
// Real message boxes, beep and document opening for the seams.
void install_Platform();

struct FileDialogRequest {
  QString title;
  QStringList filters;  // "name (patterns)"
  QString defaultSuffix;
  bool createPrompt = false;
  // A save dialog: any name in an existing folder, an existing file replaced
  // only when the user agrees.
  bool save = false;
};
// The file dialog in its open style; an empty name when the user cancels.
std::function<QString(QWidget* owner, const FileDialogRequest&)>& file_Dialog_Seam();
QString show_File_Dialog(QWidget* owner, const FileDialogRequest& request);
// Whether the dialog may close with that name: its folder must exist, and a
// file that does not exist is taken only when the user agrees to create it.
bool accept_File_Name(const QString& path, const FileDialogRequest& request);

// How many of the program's modal dialogs (message boxes, questions, the
// file dialog) are running now.
int modal_Depth();

// Let pending window events run.
void do_Events();

// The program's icon.
QIcon app_Icon();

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
