#pragma once
// Whether a control's caption is drawn whole: the room it lacks, in pixels.
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace kelmo {

// A caption as it is drawn: the access key's mark is not.
inline QString drawn_Caption(const QString& caption) {
  QString t = caption;
  return t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace('\x01', '&');
}

// 0 when the caption of `w` (a button, check box or label of one line) is
// drawn whole; the pixels it lacks otherwise.
inline int caption_Lacking(QWidget* w) {
  const QFontMetrics fm(w->font());
  const QStyle* style = w->style();
  if (auto* b = qobject_cast<QPushButton*>(w)) {
    const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    return std::max(0, fm.horizontalAdvance(drawn_Caption(b->text())) + frame - w->width());
  }
  if (auto* c = qobject_cast<QCheckBox*>(w); c && !c->text().isEmpty()) {
    const int box = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                    style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    return std::max(0, fm.horizontalAdvance(drawn_Caption(c->text())) + box - w->width());
  }
  if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap()) {
    return std::max(0, fm.horizontalAdvance(l->text()) - w->width());
  }
  return 0;
}

}  // namespace kelmo
