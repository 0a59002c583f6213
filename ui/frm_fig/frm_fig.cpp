#include "ui/frm_fig/frm_fig.h"

#include "geometry/belt.h"
#include "geometry/globals.h"
#include "geometry/number_text.h"
#include "system/translate.h"
#include "ui/frm_fig/screen_fit.h"
#include "ui/shared/input_rows.h"

namespace kelmo {

namespace {

const QColor kWhite(255, 255, 255), kYellow(255, 255, 0), kRed(255, 0, 0);

Label* number_Label(QWidget* parent) {
  auto* l = new Label(parent, true);
  QFont font(QStringLiteral("ＭＳ 明朝"));
  font.setPointSizeF(20.25);
  font.setWeight(QFont::Normal);
  l->setFont(font);
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, kWhite);
  l->setPalette(p);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

// The fit transform over the rows present that the count reaches.
std::optional<ScreenFit> fit_Rows(const FrmFig& f) {
  const InputRows rows;
  const int n = rows_For(rows, int_Cnt);
  std::vector<WorldPulley> world;
  for (int i = 0; i < n; ++i) {
    world.push_back({val_Num(rows.textX(i)), -val_Num(rows.textY(i)), val_Num(rows.textR(i))});
  }
  return fit_Pulleys(world, f.ScaleWidth(), f.ScaleHeight(), f.Height());
}

}  // namespace

FrmFig::FrmFig() : Form("frm_fig"), lbl_No("lbl_No", number_Label) {
  setWindowTitle(kelmo::tr("ベルトの表示"));
  resize(to_Px(5340), to_Px(4575));
  surface = new Surface(this, Qt::black);
  surface->setObjectName("surface");
  surface->setAccessibleName(kelmo::tr("プーリとベルトの図"));
  surface->setGeometry(rect());
  Label* l0 = lbl_No.element0(this);
  place(l0, 600, 600, 210, 405);
  l0->set_Caption("1");
  l0->hide();
}

void FrmFig::form_Load() {
  // Its place, beside the main window's show-pulleys button, is given by the
  // program's start-up, which knows both windows.
  for (int i = 1; i <= 10; ++i) lbl_No.load(i)->set_Caption(QString::number(i + 1));
}

void FrmFig::keep_On_Screen() {
  if (state() != Normal) return;
  if (Top() + Height() > screen_Height()) set_Top(Top() - Height());
  if (Top() < 0) set_Top(0);
  if (Left() + Width() > screen_Width()) set_Left(Left() - Width());
}

void FrmFig::form_Resize() {
  surface->setGeometry(rect());
  if (frm_fig.loaded()) drw_Pul();
}

void drw_Pul() {
  FrmFig& f = frm_fig();
  if (!f.isVisible()) return;
  f.surface->cls();
  const auto fit = fit_Rows(f);
  if (!fit) {
    // No picture: numbers without their circles would point at nothing.
    for (int j = 0; j <= f.lbl_No.ubound(); ++j) f.lbl_No[j]->hide();
    return;
  }
  const int n = static_cast<int>(fit->pulleys.size());
  for (int j = 0; j < n; ++j) {
    const ScreenPulley& p = fit->pulleys[j];
    f.surface->circle(p.X, p.Y, p.R, kWhite);
    if (j > f.lbl_No.ubound()) continue;
    Label* l = f.lbl_No[j];
    set_Left(l, p.X - Width(l) / 2);
    set_Top(l, p.Y - Height(l) / 2);
    l->show();
    l->raise();
  }
  for (int j = std::max(n, 0); j <= f.lbl_No.ubound(); ++j) f.lbl_No[j]->hide();
}

void drw_Blt(const std::vector<double>& open, const std::vector<double>& cross) {
  FrmFig& f = frm_fig();
  if (!f.isVisible()) return;
  const auto fit = fit_Rows(f);
  if (!fit) return;
  const InputRows rows;
  const int n = std::min({static_cast<int>(fit->pulleys.size()), static_cast<int>(open.size()),
                          static_cast<int>(cross.size())});
  for (int i = 0; i < n; ++i) {
    const int k = next_Index(i, n);
    const ScreenPulley &pi = fit->pulleys[i], &pk = fit->pulleys[k];
    const SpanEnds e = span_Ends(open[i], cross[i], rows.cross(i));
    const ScreenPoint from = at_Angle(pk, e.onEnd), to = at_Angle(pi, e.onStart);
    f.surface->line(from.x, from.y, to.x, to.y, e.crossed ? kRed : kYellow);
  }
}

}  // namespace kelmo
