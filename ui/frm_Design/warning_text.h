#pragma once
// A label of warnings, one a line, each line in its grade's colour (red for
// a fault, orange for a caution, a note in the window's own); its text stays
// the plain lines, as screen readers and copies take it.
#include <QStringList>
#include <vector>

#include "ui/frm_Design/severity.h"
#include "ui/platform/controls.h"

namespace kelmo {

class WarningText : public Label {
 public:
  explicit WarningText(QWidget* parent);
  // The lines joined by `separator` as the text, each with its grade.
  void show_Lines(const QStringList& lines, const std::vector<Severity>& levels,
                  const QString& separator = QStringLiteral("\n"));
  // One line, a problem that stops the figures: a fault.
  void show_Problem(const QString& text);
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::vector<int> line_Heights(int width) const;
  QStringList lines_;
  std::vector<Severity> levels_;
};

WarningText* new_Warning_Text(QWidget* parent, const char* name);

}  // namespace kelmo
