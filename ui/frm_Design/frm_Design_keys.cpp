// The design window from the keyboard: one Tab cycle through the top row,
// the picture and the tab shown; the tabs changed and the window closed as
// in other tabbed programs.
#include <QAbstractButton>
#include <QShortcut>
#include <QTabBar>

#include "ui/frm_Design/frm_Design.h"

namespace kelmo {

void FrmDesign::make_Keys() {
  const auto step = [this](int by) {
    const int n = tabs->count();
    tabs->setCurrentIndex((tabs->currentIndex() + by + n) % n);
  };
  const std::pair<QKeySequence, int> turns[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
      {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto& [key, by] : turns) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, [step, by = by] { step(by); });
  }
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this), &QShortcut::activated, this,
          &QWidget::hide);
}

namespace {

// A group of radio buttons takes the focus once, at the one chosen.
bool passed_In_Group(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  if (!b || !b->autoExclusive() || b->isChecked()) return false;
  for (const auto* other :
       b->parentWidget()->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (other != b && other->autoExclusive() && other->isChecked()) return true;
  }
  return false;
}

}  // namespace

bool FrmDesign::focusNextPrevChild(bool next) {
  std::vector<QWidget*> stops;
  for (QWidget* w : tab_Stops()) {
    if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !passed_In_Group(w)) {
      stops.push_back(w);
    }
  }
  // The stop that has the focus, or holds the control that has it (a spin
  // box's text, a table's editor).
  const QWidget* now = focusWidget();
  auto at = stops.end();
  for (const QWidget* w = now; w && at == stops.end() && w != this; w = w->parentWidget()) {
    at = std::find(stops.begin(), stops.end(), w);
  }
  if (stops.empty() || at == stops.end()) return Form::focusNextPrevChild(next);
  const auto n = static_cast<std::ptrdiff_t>(stops.size());
  const std::ptrdiff_t i = ((at - stops.begin()) + (next ? 1 : n - 1)) % n;
  stops[static_cast<size_t>(i)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

}  // namespace kelmo
