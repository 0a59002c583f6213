// The design window's undo and redo: each change it makes to the layout a
// step, the input window following each step back and forth.
#include <QAction>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <tuple>

#include "system/translate.h"
#include "ui/frm_Design/frm_Design.h"
#include "ui/frm_Design/layout_undo.h"
#include "ui/frm_Design/named.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"

namespace kelmo {

namespace {

bool same_Design(const DesignSettings& a, const DesignSettings& b) {
  Layout x, y;
  x.design = a;
  y.design = b;
  return layout_Json(x) == layout_Json(y);
}

}  // namespace

void FrmDesign::make_Undo(QBoxLayout* row) {
  undo_ = new QUndoStack(this);
  QAction* undo = undo_->createUndoAction(this, kelmo::tr("元に戻す"));
  QAction* redo = undo_->createRedoAction(this, kelmo::tr("やり直す"));
  undo->setShortcut(QKeySequence::Undo);
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // Arrows, as small as the row needs on a small screen; the names say which step.
  for (const auto& [action, name, icon] : {std::tuple{undo, "cmd_Undo", QStyle::SP_ArrowBack},
                                           std::tuple{redo, "cmd_Redo", QStyle::SP_ArrowForward}}) {
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    auto* b = named(new QToolButton(this), name, action->text());
    action->setIcon(style()->standardIcon(icon));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const auto name_Of = [b, a = action] {
      b->setAccessibleName(a->text());
      b->setToolTip(a->text() + QStringLiteral(" (") +
                    a->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    };
    connect(action, &QAction::changed, b, name_Of);
    name_Of();
    row->addWidget(b);
  }
}

Layout FrmDesign::layout_Now() const {
  Layout l = layout_Of(InputRows());
  l.design = design_Settings();
  return l;
}

void FrmDesign::record(const QString& what, const Layout& before) {
  Layout after = layout_Now();
  if (layout_Json(after) == layout_Json(before)) return;
  const auto write = [this](const Layout& l) {
    // As 開く puts a layout in: the input window takes the rows.
    emit program().layoutOpened(l);
    if (!same_Design(l.design, design_Settings())) set_Design_Settings(l.design);
    calculate_If_Clear();
    clear_Fit();
    ref_Design();
  };
  undo_->push(
      new LayoutStep(what, before, std::move(after), {[this] { return layout_Now(); }, write}));
}

void FrmDesign::calculate_If_Clear() {
  ref_Design();
  if (drive_ && design_.path.noCase == 0 && std::isfinite(design_.path.total)) {
    emit program().resultRefreshRequested();
  }
}

}  // namespace kelmo
