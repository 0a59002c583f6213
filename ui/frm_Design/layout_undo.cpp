#include "ui/frm_Design/layout_undo.h"

namespace kelmo {

namespace {

QByteArray design_Json(const DesignSettings& d) {
  Layout l;
  l.design = d;
  return layout_Json(l);
}

}  // namespace

Layout merged_Layout(const Layout& now, const Layout& from, const Layout& to) {
  if (now.rows.size() != from.rows.size() || from.rows.size() != to.rows.size()) return to;
  Layout out = now;
  if (from.count != to.count) out.count = to.count;
  if (from.startReverse != to.startReverse) out.startReverse = to.startReverse;
  for (size_t i = 0; i < to.rows.size(); ++i) {
    const LayoutRow &a = from.rows[i], &b = to.rows[i];
    LayoutRow& o = out.rows[i];
    if (a.x != b.x) o.x = b.x;
    if (a.y != b.y) o.y = b.y;
    if (a.r != b.r) o.r = b.r;
    if (a.cross != b.cross) o.cross = b.cross;
  }
  if (design_Json(from.design) != design_Json(to.design)) out.design = to.design;
  return out;
}

LayoutStep::LayoutStep(const QString& text, Layout before, Layout after, Sides sides)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      sides_(std::move(sides)) {}

void LayoutStep::undo() { sides_.write(merged_Layout(sides_.read(), after_, before_)); }

void LayoutStep::redo() {
  if (made_) sides_.write(merged_Layout(sides_.read(), before_, after_));
  made_ = true;
}

}  // namespace kelmo
