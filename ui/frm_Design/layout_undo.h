#pragma once
// The design window's changes to the layout as steps to undo and redo: a
// fit or a tooth count applied, a layout opened. A step puts back only what
// it changed, so that an edit made in the input window since it stays.
#include <QUndoCommand>
#include <functional>

#include "files/layout_file.h"

namespace kelmo {

// `now` with what went from `from` to `to` set as in `to`; `to` whole when
// the rows are no longer the same in number.
Layout merged_Layout(const Layout& now, const Layout& from, const Layout& to);

class LayoutStep : public QUndoCommand {
 public:
  struct Sides {
    std::function<Layout()> read;              // the layout as it stands
    std::function<void(const Layout&)> write;  // into the input window and this one
  };
  LayoutStep(const QString& text, Layout before, Layout after, Sides sides);
  void undo() override;
  void redo() override;  // the first time, the change is already made

 private:
  Layout before_, after_;
  Sides sides_;
  bool made_ = false;
};

}  // namespace kelmo
