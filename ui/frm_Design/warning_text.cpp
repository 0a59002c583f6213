#include "ui/frm_Design/warning_text.h"

#include <QPainter>
#include <numeric>

#include "ui/frm_Design/named.h"

namespace kelmo {

WarningText::WarningText(QWidget* parent) : Label(parent, false) {}

WarningText* new_Warning_Text(QWidget* parent, const char* name) {
  return named(new WarningText(parent), name);
}

void WarningText::show_Lines(const QStringList& lines, const std::vector<Severity>& levels,
                             const QString& separator) {
  lines_ = lines;
  levels_ = levels;
  levels_.resize(static_cast<size_t>(lines.size()), Severity::Note);
  set_Caption(lines.join(separator));
  updateGeometry();
  update();
}

void WarningText::show_Problem(const QString& text) {
  show_Lines(text.isEmpty() ? QStringList() : QStringList{text}, {Severity::Fault});
}

std::vector<int> WarningText::line_Heights(int width) const {
  const QFontMetrics fm(font());
  const int flags = Qt::AlignLeft | (wordWrap() ? Qt::TextWordWrap : 0);
  std::vector<int> out;
  for (const QString& line : lines_) {
    out.push_back(fm.boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), flags, line).height());
  }
  return out;
}

int WarningText::heightForWidth(int width) const {
  const QMargins m = contentsMargins();
  const std::vector<int> h = line_Heights(width - m.left() - m.right() - 2 * margin());
  const int own = std::accumulate(h.begin(), h.end(), 0) + m.top() + m.bottom() + 2 * margin();
  return std::max(Label::heightForWidth(width), own);
}

void WarningText::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect r = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
  const std::vector<int> heights = line_Heights(r.width());
  const int total = std::accumulate(heights.begin(), heights.end(), 0);
  int y = r.top();
  if (alignment() & Qt::AlignVCenter) y += std::max(0, (r.height() - total) / 2);
  if (alignment() & Qt::AlignBottom) y += std::max(0, r.height() - total);
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap() ? Qt::TextWordWrap : 0);
  p.setFont(font());
  for (qsizetype k = 0; k < lines_.size(); ++k) {
    const QColor c = severity_Text_Colour(levels_[static_cast<size_t>(k)]);
    p.setPen(c.isValid() ? c : palette().color(QPalette::WindowText));
    const int h = heights[static_cast<size_t>(k)];
    p.drawText(QRect(r.left(), y, r.width(), h), flags, lines_[k]);
    y += h;
  }
}

}  // namespace kelmo
