#pragma once
// The program's windows: modeless, placed in twips, loaded at their first
// reference; and the pending events let run.
#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/platform/twips.h"

namespace kelmo {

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
  static double Left(const QWidget* w) { return kelmo::Left(w); }
  static double Top(const QWidget* w) { return kelmo::Top(w); }
  static double Width(const QWidget* w) { return kelmo::Width(w); }
  static double Height(const QWidget* w) { return kelmo::Height(w); }
  static void set_Left(QWidget* w, double t) { kelmo::set_Left(w, t); }
  static void set_Top(QWidget* w, double t) { kelmo::set_Top(w, t); }
  static void set_Width(QWidget* w, double t) { kelmo::set_Width(w, t); }
  static void set_Height(QWidget* w, double t) { kelmo::set_Height(w, t); }

  enum State { Normal, Minimized, Maximized };
  State state() const;

  // The tab order: controls in the order the user meets them.
  void tab_Append(QWidget* w);
  void tab_Remove(QWidget* w);
  void set_TabIndex(QWidget* w, int index);  // beyond the end makes it last
  int tab_Index(const QWidget* w) const;
  std::vector<QWidget*> tab_Stops() const;  // the order as it stands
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

// A window created, with its load handler run, at its first reference. The
// program's start-up gives each window its wiring (its place beside the
// others, the signals and menus by which the windows meet), run right after
// the load handler.
template <class T>
class FormRef {
 public:
  T& operator()() {
    if (!form_) {
      form_ = new T;  // deletes itself when unloaded (close box)
      form_->form_Load();
      if (wire_) wire_(*form_);
    }
    return *form_;
  }
  bool loaded() const { return !form_.isNull(); }
  void unload() { delete form_.data(); }
  void set_Wiring(std::function<void(T&)> wire) { wire_ = std::move(wire); }

 private:
  QPointer<T> form_;
  std::function<void(T&)> wire_;
};

// Let pending window events run.
void do_Events();

// The program's icon.
QIcon app_Icon();

}  // namespace kelmo
