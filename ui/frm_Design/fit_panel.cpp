#include "ui/frm_Design/fit_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/number_text.h"
#include "messages/headings.h"
#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

namespace {

QString typed(double v) { return QString::fromStdString(typed_Num(v)); }
QString fixed3(double v) { return msg::figure(v, 3); }

QPushButton* button(QWidget* page, const char* name, const QString& caption,
                    const QString& accessible = QString()) {
  return named(new_Button(page, name, caption), name, accessible);
}

}  // namespace

FitPanel::FitPanel(QWidget* page, QBoxLayout* body) {
  // Made in the order the keyboard goes through them.
  make_Way(page);
  make_Swing(page);
  make_Target(page);
  make_Answer(page);
  lay_Out(body);
  link_Controls();
}

void FitPanel::make_Way(QWidget* page) {
  lbl_Fit_Head = new_Label(page, "lbl_Fit_Head", kelmo::tr("ベルトの長さに合わせてプーリを動かす"));
  QFont bold = lbl_Fit_Head->font();
  bold.setBold(true);
  lbl_Fit_Head->setFont(bold);
  lbl_Move = new_Label(page, "lbl_Move", kelmo::tr("動かすプーリ(&M)"));
  cmb_Move = named(new QComboBox(page), "cmb_Move", kelmo::tr("動かすプーリ"));
  lbl_Move->setBuddy(cmb_Move);
  lbl_Dir = new_Label(page, "lbl_Dir", kelmo::tr("方向・度(&K)"));
  txt_Dir = named(new_TextBox(page, "txt_Dir", Qt::AlignRight), "txt_Dir",
                  kelmo::tr("動かす方向（Xから反時計回りの度）"));
  set_Text(txt_Dir, QStringLiteral("0"));
  lbl_Dir->setBuddy(txt_Dir);
  cmd_DirX = button(page, "cmd_DirX", kelmo::tr("X方向"), kelmo::tr("X方向（0度）"));
  cmd_DirY = button(page, "cmd_DirY", kelmo::tr("Y方向"), kelmo::tr("Y方向（90度）"));
}

void FitPanel::make_Swing(QWidget* page) {
  // A second way to move it: swung about a pivot, as a tensioner arm.
  auto* moveGroup = new QButtonGroup(page);
  opt_Line = named(new QRadioButton(kelmo::tr("方向に動かす(&I)"), page), "opt_Line",
                   kelmo::tr("方向に沿って動かす"));
  opt_Pivot = named(new QRadioButton(kelmo::tr("支点で振る(&V)"), page), "opt_Pivot",
                    kelmo::tr("支点のまわりに振る（テンショナのアーム）"));
  moveGroup->addButton(opt_Line);
  moveGroup->addButton(opt_Pivot);
  opt_Line->setChecked(true);
  txt_PivotX =
      named(new_TextBox(page, "txt_PivotX", Qt::AlignRight), "txt_PivotX", kelmo::tr("支点の X"));
  txt_PivotY =
      named(new_TextBox(page, "txt_PivotY", Qt::AlignRight), "txt_PivotY", kelmo::tr("支点の Y"));
  txt_PivotX->setPlaceholderText(kelmo::tr("支点 X"));
  txt_PivotY->setPlaceholderText(kelmo::tr("支点 Y"));
  cmd_Center = button(page, "cmd_Center", kelmo::tr("軸間距離(&C)"),
                      kelmo::tr("2 個のプーリの軸間距離を目標に合わせる"));
}

void FitPanel::make_Target(QWidget* page) {
  auto* targetGroup = new QButtonGroup(page);
  opt_Len = named(new QRadioButton(kelmo::tr("長さ(&L)"), page), "opt_Len",
                  kelmo::tr("目標を長さで指定"));
  opt_Len->setChecked(true);
  txt_Target =
      named(new_TextBox(page, "txt_Target", Qt::AlignRight), "txt_Target", kelmo::tr("目標の長さ"));
  opt_Teeth = named(new QRadioButton(kelmo::tr("歯数(&Z)"), page), "opt_Teeth",
                    kelmo::tr("目標を歯数で指定"));
  targetGroup->addButton(opt_Len);
  targetGroup->addButton(opt_Teeth);
  spn_Teeth = named(new QSpinBox(page), "spn_Teeth", kelmo::tr("目標の歯数"));
  spn_Teeth->setRange(1, kMaxTargetTeeth);
  cmd_Below = button(page, "cmd_Below", QString());
  cmd_Above = button(page, "cmd_Above", QString());
}

void FitPanel::make_Answer(QWidget* page) {
  cmd_Solve = button(page, "cmd_Solve", kelmo::tr("求める(&S)"));
  cmd_Apply =
      button(page, "cmd_Apply", kelmo::tr("適用(&A)"), kelmo::tr("求めた位置を座標入力に適用"));
  lbl_Fit = new_Label(page, "lbl_Fit", QString());
  lbl_Fit->setWordWrap(true);
  lbl_Fit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl_Fit->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Fit->setAccessibleName(kelmo::tr("求めた結果"));
  lbl_Fit->setMinimumHeight(lbl_Fit->fontMetrics().lineSpacing() * 3);
}

void FitPanel::lay_Out(QBoxLayout* body) {
  body->addWidget(lbl_Fit_Head);
  // A line each for the pulley and its way, the target, and how it moves;
  // each wraps as the panel narrows.
  auto* way = new FlowLayout;
  way->add_Group({lbl_Move, cmb_Move});
  way->add_Group({lbl_Dir, txt_Dir});
  way->add_Group({cmd_DirX, cmd_DirY});
  body->addLayout(way);
  auto* target = new FlowLayout;
  target->add_Group({opt_Len, txt_Target});
  target->add_Group({opt_Teeth, spn_Teeth});
  target->add_Group({cmd_Below, cmd_Above});
  body->addLayout(target);
  auto* move = new FlowLayout;
  move->add_Group({opt_Line});
  move->add_Group({opt_Pivot});
  move->add_Group({txt_PivotX, txt_PivotY});
  move->add_Group({cmd_Center});
  body->addLayout(move);
  auto* answer = new QHBoxLayout;
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(cmd_Solve);
  buttons->addWidget(cmd_Apply);
  buttons->addStretch();
  answer->addLayout(buttons);
  answer->addWidget(lbl_Fit, 1);
  body->addLayout(answer);
}

void FitPanel::link_Controls() {
  QObject::connect(cmd_DirX, &QPushButton::clicked, txt_Dir, [this] { set_Text(txt_Dir, "0"); });
  QObject::connect(cmd_DirY, &QPushButton::clicked, txt_Dir, [this] { set_Text(txt_Dir, "90"); });
  for (QPushButton* quick : {cmd_Below, cmd_Above}) {
    QObject::connect(quick, &QPushButton::clicked, spn_Teeth, [this, quick] {
      spn_Teeth->setValue(quick->property("teeth").toInt());
      opt_Teeth->setChecked(true);
    });
  }
  QObject::connect(spn_Teeth, &QSpinBox::valueChanged, opt_Teeth, [this] {
    teethChosen_ = true;
    opt_Teeth->setChecked(true);
  });
  QObject::connect(txt_Target, &QLineEdit::textEdited, opt_Len,
                   [this] { opt_Len->setChecked(true); });
  // Choosing the kind of target (its key included) leads on to its box.
  QObject::connect(opt_Len, &QRadioButton::clicked, txt_Target, [this] {
    txt_Target->setFocus();
    txt_Target->selectAll();
  });
  QObject::connect(opt_Teeth, &QRadioButton::clicked, spn_Teeth, [this] { spn_Teeth->setFocus(); });
  // Typing a pivot means swinging about it; typing a direction, moving along it.
  for (QLineEdit* box : {txt_PivotX, txt_PivotY}) {
    QObject::connect(box, &QLineEdit::textEdited, opt_Pivot,
                     [this] { opt_Pivot->setChecked(true); });
  }
  QObject::connect(txt_Dir, &QLineEdit::textEdited, opt_Line,
                   [this] { opt_Line->setChecked(true); });
}

void FitPanel::on_Question_Change(const std::function<void()>& changed) {
  const auto call = [changed] { changed(); };
  for (QLineEdit* box : {txt_Dir, txt_Target, txt_PivotX, txt_PivotY}) {
    QObject::connect(box, &QLineEdit::textChanged, box, call);
  }
  QObject::connect(opt_Pivot, &QRadioButton::toggled, opt_Pivot, call);
  QObject::connect(cmb_Move, &QComboBox::currentIndexChanged, cmb_Move, call);
  QObject::connect(spn_Teeth, &QSpinBox::valueChanged, spn_Teeth, call);
  QObject::connect(opt_Len, &QRadioButton::toggled, opt_Len, call);
}

void FitPanel::on_Solve(const std::function<void()>& solve) {
  QObject::connect(cmd_Solve, &QPushButton::clicked, cmd_Solve, [solve] { solve(); });
}

void FitPanel::on_Apply(const std::function<void()>& apply) {
  QObject::connect(cmd_Apply, &QPushButton::clicked, cmd_Apply, [apply] { apply(); });
}

void FitPanel::on_Center(const std::function<void()>& center) {
  QObject::connect(cmd_Center, &QPushButton::clicked, cmd_Center, [center] { center(); });
}

void FitPanel::set_Pulley(int k) {
  cmb_Move->setCurrentIndex(std::clamp(k, 0, std::max(cmb_Move->count() - 1, 0)));
}

FitMove FitPanel::move() const {
  return {swing(),
          val_Num(txt_Dir->text().toStdString()),
          {val_Num(txt_PivotX->text().toStdString()), val_Num(txt_PivotY->text().toStdString())}};
}

bool FitPanel::pivot_Given() const {
  return !txt_PivotX->text().trimmed().isEmpty() && !txt_PivotY->text().trimmed().isEmpty();
}

QString FitPanel::target_Text() const { return txt_Target->text(); }

QString FitPanel::direction_Text() const { return txt_Dir->text(); }

void FitPanel::set_Question(const QString& direction, const QString& length, int teeth) {
  set_Text(txt_Dir, direction);
  set_Text(txt_Target, length);
  teethChosen_ = false;
  if (teeth > 0) {
    spn_Teeth->setValue(teeth);
    teethChosen_ = true;
  }
}

void FitPanel::set_By_Teeth(bool on) {
  (on && opt_Teeth->isEnabled() ? opt_Teeth : opt_Len)->setChecked(true);
}

void FitPanel::take_Stock(const StockChoice& c) {
  if (c.teeth && opt_Teeth->isEnabled()) {
    spn_Teeth->setValue(static_cast<int>(*c.teeth));
    opt_Teeth->setChecked(true);
  } else {
    set_Text(txt_Target, QString::fromStdString(typed_Num(c.length)));
    opt_Len->setChecked(true);
  }
}

void FitPanel::show_Text(const QString& text) { lbl_Fit->set_Caption(text); }

QString FitPanel::text() const { return lbl_Fit->text(); }

void FitPanel::enable(bool solve, bool center) {
  cmd_Solve->setEnabled(solve);
  cmd_Center->setEnabled(center);
}

void FitPanel::enable_Apply(bool on) { cmd_Apply->setEnabled(on); }

void FitPanel::set_Pulleys(int n) {
  const int keep = cmb_Move->currentIndex();
  if (cmb_Move->count() == n) return;
  const QSignalBlocker quiet(cmb_Move);
  cmb_Move->clear();
  for (int i = 0; i < n; ++i) cmb_Move->addItem(msg::pulley_Name(i));
  cmb_Move->setCurrentIndex(std::clamp(keep, 0, std::max(n - 1, 0)));
}

void FitPanel::enable_Teeth(bool on) {
  opt_Teeth->setEnabled(on);
  spn_Teeth->setEnabled(on);
  if (!on && opt_Teeth->isChecked()) opt_Len->setChecked(true);
}

void FitPanel::offer_Teeth(bool shown, const NearCounts& c, bool first) {
  cmd_Below->setVisible(shown);
  cmd_Above->setVisible(shown);
  if (!shown) return;
  // A belt of a whole count is offered the counts either side of it.
  const bool whole = c.below == c.above;
  const std::pair<QPushButton*, long long> quick[] = {{cmd_Below, whole ? c.below - 1 : c.below},
                                                      {cmd_Above, whole ? c.above + 1 : c.above}};
  for (const auto& [b, z] : quick) {
    b->setText(kelmo::tr("%1歯").arg(z));
    b->setProperty("teeth", static_cast<int>(std::clamp<long long>(z, 1, kMaxTargetTeeth)));
    b->setAccessibleName(kelmo::tr("目標を %1歯 にする").arg(z));
  }
  if (first) {
    const QSignalBlocker quiet(spn_Teeth);
    spn_Teeth->setValue(static_cast<int>(std::clamp<long long>(c.above, 1, kMaxTargetTeeth)));
  }
}

void FitPanel::show_Result(const FitResult& r, int m, double target, bool swing) {
  const auto range = [&r, swing] {
    const QString lo = std::isinf(r.range.lo) ? msg::no_Limit() : fixed3(r.range.lo);
    const QString hi = std::isinf(r.range.hi) ? msg::no_Limit() : fixed3(r.range.hi);
    const QString llo = std::isnan(r.lengthAtLo) ? QStringLiteral("－") : fixed3(r.lengthAtLo);
    const QString lhi = std::isnan(r.lengthAtHi) ? QStringLiteral("－") : fixed3(r.lengthAtHi);
    QString text = kelmo::tr("調整範囲: %1 = %2 ～ %3%4（両端での長さ %5 ～ %6）")
                       .arg(swing ? QStringLiteral("θ") : QStringLiteral("t"), lo, hi,
                            swing ? QStringLiteral("°") : QString(), llo, lhi);
    if (r.loEnd != FitResult::End::Open || r.hiEnd != FitResult::End::Open) {
      text += kelmo::tr("\n範囲の端: %1 ／ %2")
                  .arg(msg::range_End(r.loEnd, r.loPulley), msg::range_End(r.hiEnd, r.hiPulley));
    }
    return text;
  };
  const auto text_Of = [](const std::string& text, double value) {
    return text.empty() ? typed(value) : QString::fromStdString(text);
  };
  QString text;
  switch (r.status) {
    case FitResult::Solved:
      text = kelmo::tr("%1 = %2%3 → %4 の新しい中心 X %5, Y %6（長さ %7）\n")
                 .arg(swing ? kelmo::tr("回転角 θ") : kelmo::tr("移動量 t"), fixed3(r.t),
                      swing ? QStringLiteral("°") : QString(), msg::pulley_Name(m),
                      text_Of(r.textX, r.X), text_Of(r.textY, r.Y),
                      QString::fromStdString(typed_Num(r.length))) +
             range();
      for (const QString& note : msg::fit_Notes(r)) text += QStringLiteral("\n") + note;
      break;
    case FitResult::OutOfReach:
    case FitResult::NoExactFit:
    case FitResult::PastEnd:
      text = msg::fit_Refusal(r, target, fixed3) + QStringLiteral("\n") + range();
      break;
    case FitResult::TooCoarse:
    case FitResult::NotClear:
    case FitResult::NoCase:
    case FitResult::BadInput:
      text = msg::fit_Refusal(r, target, fixed3);
      break;
  }
  lbl_Fit->set_Caption(text);
}

}  // namespace kelmo
