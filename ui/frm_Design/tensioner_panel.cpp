#include "ui/frm_Design/tensioner_panel.h"

#include <array>
#include <cmath>

#include "geometry/number_text.h"
#include "messages/messages.h"
#include "messages/tensioner_messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

namespace {

// Accessible name, then text, as every box is made.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
QLineEdit* box(QWidget* page, const char* name, const QString& accessible, const QString& text) {
  QLineEdit* b = named(new_TextBox(page, name, Qt::AlignRight), name, accessible);
  set_Text(b, text);
  return b;
}

// A box's number; nothing for an empty box when `optional`, NaN for no number.
std::optional<double> read(const QLineEdit* b, bool optional) {
  const QString t = b->text().trimmed();
  if (t.isEmpty() && optional) return std::nullopt;
  const double v = val_Num(t.toStdString());
  return t.isEmpty() || !std::isfinite(v) ? std::nan("") : v;
}

}  // namespace

TensionerPanel::TensionerPanel(QWidget* page, QBoxLayout* body) {
  lbl_Spring_Head =
      new_Label(page, "lbl_Spring_Head", kelmo::tr("オートテンショナ（支点で振るプーリのばね）"));
  QFont bold = lbl_Spring_Head->font();
  bold.setBold(true);
  lbl_Spring_Head->setFont(bold);
  lbl_Torque = new_Label(page, "lbl_Torque", kelmo::tr("予圧トルク N·m"));
  txt_Torque = box(page, "txt_Torque", kelmo::tr("自由角でのばねのトルク（N·m）"), "");
  lbl_Free = new_Label(page, "lbl_Free", kelmo::tr("自由角 °"));
  txt_Free = box(page, "txt_Free", kelmo::tr("ばねの自由角（度）"), "0");
  lbl_Rate = new_Label(page, "lbl_Rate", kelmo::tr("ばね定数 N·m/°"));
  txt_Rate = box(page, "txt_Rate", kelmo::tr("ばね定数（1 度あたりの N·m）"), "0");
  lbl_Stops = new_Label(page, "lbl_Stops", kelmo::tr("ストッパ °"));
  txt_StopLo = box(page, "txt_StopLo", kelmo::tr("小さい方のストッパ（度）"), "");
  txt_StopHi = box(page, "txt_StopHi", kelmo::tr("大きい方のストッパ（度）"), "");
  lbl_Spread = new_Label(page, "lbl_Spread", kelmo::tr("長さの公差・伸び %"));
  txt_Tolerance = box(page, "txt_Tolerance", kelmo::tr("ベルトの長さの公差（%）"), "0");
  txt_Stretch = box(page, "txt_Stretch", kelmo::tr("なじんだベルトの伸び（%）"), "0");
  lbl_Torque->setBuddy(txt_Torque);
  lbl_Free->setBuddy(txt_Free);
  lbl_Rate->setBuddy(txt_Rate);
  lbl_Stops->setBuddy(txt_StopLo);
  lbl_Spread->setBuddy(txt_Tolerance);
  cmd_Tension = named(new_Button(page, "cmd_Tension", kelmo::tr("張力を求める(&T)")), "cmd_Tension",
                      kelmo::tr("ばねが与える張力と腕の角度を求める"));
  cmd_Use_Tension =
      named(new_Button(page, "cmd_Use_Tension", kelmo::tr("初張力に使う(&U)")), "cmd_Use_Tension",
            kelmo::tr("求めた張力を「回転数・張力」の初張力にする"));
  cmd_Use_Tension->setEnabled(false);
  lbl_Spring_Result = new_Label(page, "lbl_Spring_Result", QString());
  lbl_Spring_Result->setWordWrap(true);
  lbl_Spring_Result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl_Spring_Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Spring_Result->setAccessibleName(kelmo::tr("テンショナの結果"));

  body->addWidget(lbl_Spring_Head);
  // The fields wrap as the panel narrows, a caption with its boxes.
  auto* fields = new FlowLayout;
  fields->add_Group({lbl_Torque, txt_Torque});
  fields->add_Group({lbl_Free, txt_Free});
  fields->add_Group({lbl_Rate, txt_Rate});
  fields->add_Group({lbl_Stops, txt_StopLo, txt_StopHi});
  fields->add_Group({lbl_Spread, txt_Tolerance, txt_Stretch});
  fields->add_Group({cmd_Tension, cmd_Use_Tension});
  body->addLayout(fields);
  body->addWidget(lbl_Spring_Result);
}

std::optional<TensionerPanel::Typed> TensionerPanel::typed() {
  Typed t;
  const auto torque = read(txt_Torque, false), free = read(txt_Free, false),
             rate = read(txt_Rate, false), lo = read(txt_StopLo, true), hi = read(txt_StopHi, true),
             tol = read(txt_Tolerance, false), stretch = read(txt_Stretch, false);
  for (const auto& v : {torque, free, rate, lo, hi, tol, stretch}) {
    if (v && std::isnan(*v)) {
      show_Text(kelmo::tr("予圧トルク・自由角・ばね定数・公差・伸びに数を入力してください。"));
      return std::nullopt;
    }
  }
  t.spring = {*torque, *free, *rate, lo, hi};
  t.tolerance = *tol;
  t.stretch = *stretch;
  return t;
}

void TensionerPanel::show(const Tensioner& t) {
  if (t.reason != Tensioner::None) {
    show_Text(msg::tensioner_Problem(t, [](double v) { return msg::figure(v, 3); }));
    return;
  }
  QStringList lines;
  lines << kelmo::tr("腕の角度 %1°　張力 %2 N　軸荷重 %3 N")
               .arg(msg::figure(t.nominal.armAngle, 2), msg::figure(t.nominal.tension, 1),
                    msg::figure(t.nominal.hubMagnitude, 1));
  lines << kelmo::tr("最短 %1 mm: %2°・%3 N　最長 %4 mm: %5°・%6 N　腕の動く範囲 %7°")
               .arg(msg::figure(t.shortest.length, 2), msg::figure(t.shortest.armAngle, 2),
                    msg::figure(t.shortest.tension, 1), msg::figure(t.longest.length, 2),
                    msg::figure(t.longest.armAngle, 2), msg::figure(t.longest.tension, 1),
                    msg::figure(t.travel, 2));
  for (const TensionerWarning& w : t.warnings) lines << msg::tensioner_Warning(w);
  lines << msg::tensioner_Model();
  show_Text(lines.join(QLatin1Char('\n')));
  cmd_Use_Tension->setEnabled(true);
}

void TensionerPanel::show_Text(const QString& text) {
  lbl_Spring_Result->set_Caption(text);
  cmd_Use_Tension->setEnabled(false);
}
QString TensionerPanel::text() const { return lbl_Spring_Result->text(); }

void TensionerPanel::on_Use(const std::function<void()>& use) {
  QObject::connect(cmd_Use_Tension, &QPushButton::clicked, cmd_Use_Tension, [use] { use(); });
}

void TensionerPanel::enable_Use(bool on) { cmd_Use_Tension->setEnabled(on); }

void TensionerPanel::on_Solve(const std::function<void()>& solve) {
  QObject::connect(cmd_Tension, &QPushButton::clicked, cmd_Tension, [solve] { solve(); });
}

}  // namespace kelmo
