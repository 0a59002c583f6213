#include "ui/frm_Design/sizing_panel.h"

#include <QGridLayout>
#include <cmath>

#include "files/drive_settings.h"
#include "files/sizing_settings.h"
#include "geometry/number_text.h"
#include "messages/messages.h"
#include "messages/sizing_messages.h"
#include "ui/frm_Design/grid.h"
#include "ui/frm_Design/named.h"

namespace {

QString fixed(double v, int decimals) {
  return std::isfinite(v) ? QString::number(v, 'f', decimals) : QStringLiteral("－");
}

// The duties as the combo lists them and layout files name them.
const char* const kDuties[] = {
    "",           "light",       "medium",     "heavy",          "very-heavy",
    "light/high", "medium/high", "heavy/high", "very-heavy/high"};

void put(QTableWidget* grid, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setItem(row, column, item);
}

}  // namespace

SizingPanel::SizingPanel(QWidget* page, QBoxLayout* body) {
  lbl_Size_Head =
      new_Label(page, "lbl_Size_Head", QStringLiteral("ベルトの選定（本数・幅・初張力）"));
  QFont bold = lbl_Size_Head->font();
  bold.setBold(true);
  lbl_Size_Head->setFont(bold);
  const auto box = [page](const char* name, const QString& accessible, const QString& hint) {
    QLineEdit* t = named(new_TextBox(page, name, Qt::AlignRight), name, accessible);
    t->setPlaceholderText(hint);
    return t;
  };
  lbl_Profile = new_Label(page, "lbl_Profile", QStringLiteral("断面・歯形・材質"));
  cmb_Profile =
      named(new QComboBox(page), "cmb_Profile", QStringLiteral("ベルトの断面・歯形・材質"));
  lbl_Profile->setBuddy(cmb_Profile);
  lbl_Ks = new_Label(page, "lbl_Ks", QStringLiteral("使用係数"));
  txt_Ks = box("txt_Ks", QStringLiteral("使用係数（空欄なら負荷と運転時間の表から）"),
               QStringLiteral("表から"));
  lbl_Ks->setBuddy(txt_Ks);
  lbl_Duty = new_Label(page, "lbl_Duty", QStringLiteral("負荷"));
  cmb_Duty = named(new QComboBox(page), "cmb_Duty", QStringLiteral("従動機の負荷と原動機"));
  cmb_Duty->addItems({QStringLiteral("中（既定）"), QStringLiteral("軽"), QStringLiteral("中"),
                      QStringLiteral("重"), QStringLiteral("特重"),
                      QStringLiteral("軽・高トルク原動機"), QStringLiteral("中・高トルク原動機"),
                      QStringLiteral("重・高トルク原動機"),
                      QStringLiteral("特重・高トルク原動機")});
  lbl_Duty->setBuddy(cmb_Duty);
  lbl_Hours = new_Label(page, "lbl_Hours", QStringLiteral("運転時間 h/日"));
  txt_Hours = box("txt_Hours", QStringLiteral("1 日の運転時間（時間）"), QStringLiteral("8"));
  lbl_Hours->setBuddy(txt_Hours);
  lbl_Size_Width = new_Label(page, "lbl_Size_Width", QStringLiteral("幅 mm"));
  txt_Size_Width = box("txt_Size_Width", QStringLiteral("ベルト幅（mm、空欄なら足りる最小）"),
                       QStringLiteral("最小"));
  lbl_Size_Width->setBuddy(txt_Size_Width);
  lbl_Size_Belts = new_Label(page, "lbl_Size_Belts", QStringLiteral("本数"));
  txt_Size_Belts = box("txt_Size_Belts", QStringLiteral("Vベルトの本数（空欄なら足りる最少）"),
                       QStringLiteral("最少"));
  lbl_Size_Belts->setBuddy(txt_Size_Belts);
  lbl_Sizing = new_Label(page, "lbl_Sizing", QString());
  lbl_Sizing_Warn = new_Label(page, "lbl_Sizing_Warn", QString());
  lbl_Sizing_Note = new_Label(page, "lbl_Sizing_Note", kelmo::msg::sizing_typical());
  grd_Sized = named(new_Grid(page, {QStringLiteral("プーリ"), QStringLiteral("ピッチ径(mm)"),
                                    QStringLiteral("外径(mm)"), QStringLiteral("静止時の軸荷重(N)"),
                                    QStringLiteral("運転時の軸荷重(N)")}),
                    "grd_Sized", QStringLiteral("プーリごとの径と軸荷重"));
  grd_Install = named(new_Grid(page, {QStringLiteral("区間"), QStringLiteral("振動数・新品(Hz)"),
                                      QStringLiteral("振動数・なじみ後(Hz)")}),
                      "grd_Install", QStringLiteral("区間ごとの張力計の振動数"));

  body->addWidget(lbl_Size_Head);
  auto* grid = new QGridLayout;
  const std::pair<QWidget*, QWidget*> cells[] = {{lbl_Profile, cmb_Profile},
                                                 {lbl_Ks, txt_Ks},
                                                 {lbl_Duty, cmb_Duty},
                                                 {lbl_Hours, txt_Hours},
                                                 {lbl_Size_Width, txt_Size_Width},
                                                 {lbl_Size_Belts, txt_Size_Belts}};
  for (int i = 0; i < static_cast<int>(std::size(cells)); ++i) {
    grid->addWidget(cells[i].first, i / 4, (i % 4) * 2);
    grid->addWidget(cells[i].second, i / 4, (i % 4) * 2 + 1);
  }
  body->addLayout(grid);
  body->addWidget(lbl_Sizing);
  body->addWidget(lbl_Sizing_Warn);
  body->addWidget(lbl_Sizing_Note);
  auto* tables = new QHBoxLayout;
  tables->addWidget(grd_Sized, 3);
  tables->addWidget(grd_Install, 2);
  body->addLayout(tables);
  set_Profiles(kelmo::builtin_Profiles());
}

void SizingPanel::set_Profiles(const kelmo::Profiles& profiles, const QStringList& problems) {
  profiles_ = profiles;
  lbl_Sizing_Note->set_Caption(
      (QStringList{kelmo::msg::sizing_typical()} + problems).join(QStringLiteral("\r\n")));
  const QString now = cmb_Profile->currentData().toString();
  filling_ = true;
  cmb_Profile->clear();
  cmb_Profile->addItem(QStringLiteral("選ばない"), QString());
  for (const std::string& name : kelmo::profile_Names(profiles_)) {
    cmb_Profile->addItem(QString::fromStdString(name), QString::fromStdString(name));
  }
  cmb_Profile->setCurrentIndex(std::max(0, cmb_Profile->findData(now)));
  filling_ = false;
}

SizingSettings SizingPanel::settings() const {
  SizingSettings s;
  s.profile = cmb_Profile->currentData().toString();
  s.serviceFactor = txt_Ks->text();
  s.duty = QString::fromLatin1(kDuties[std::max(0, cmb_Duty->currentIndex())]);
  s.hours = txt_Hours->text();
  s.width = txt_Size_Width->text();
  s.belts = txt_Size_Belts->text();
  return s;
}

void SizingPanel::set_Settings(const SizingSettings& s) {
  filling_ = true;
  int profile = cmb_Profile->findData(s.profile);
  if (profile < 0 && !s.profile.isEmpty()) {
    cmb_Profile->addItem(s.profile, s.profile);
    profile = cmb_Profile->count() - 1;
  }
  cmb_Profile->setCurrentIndex(std::max(0, profile));
  int duty = 0;
  for (int i = 0; i < static_cast<int>(std::size(kDuties)); ++i) {
    if (s.duty == QLatin1String(kDuties[i])) duty = i;
  }
  cmb_Duty->setCurrentIndex(duty);
  txt_Ks->setText(s.serviceFactor);
  txt_Hours->setText(s.hours);
  txt_Size_Width->setText(s.width);
  txt_Size_Belts->setText(s.belts);
  filling_ = false;
}

void SizingPanel::on_Change(std::function<void()> changed) {
  const auto call = [this, changed] {
    if (!filling_) changed();
  };
  QObject::connect(cmb_Profile, &QComboBox::currentIndexChanged, cmb_Profile, call);
  QObject::connect(cmb_Duty, &QComboBox::currentIndexChanged, cmb_Duty, call);
  for (QLineEdit* t : {txt_Ks, txt_Hours, txt_Size_Width, txt_Size_Belts}) {
    QObject::connect(t, &QLineEdit::textChanged, t, call);
  }
}

std::optional<kelmo::Sizing> SizingPanel::show(const Drive* drive, const BeltPath& path,
                                               const DriveSettings& driveSettings, bool pitched) {
  grd_Sized->setRowCount(0);
  grd_Install->setRowCount(0);
  lbl_Sizing_Warn->set_Caption(QString());
  const SizingSettings s = settings();
  if (!drive || s.profile.isEmpty()) {
    lbl_Sizing->set_Caption(drive ? QStringLiteral("断面・歯形・材質を選ぶと、本数か幅を求めます。")
                                  : QString());
    return std::nullopt;
  }
  const SizingRead read = sizing_Input(s);
  if (read.problem != SizingRead::None) {
    lbl_Sizing->set_Caption(kelmo::msg::sizing_input_problem(read.problem));
    return std::nullopt;
  }
  const kelmo::DriveLoad load = drive_Load(driveSettings, drive->count(), pitched);
  const kelmo::Sizing z = kelmo::size_Drive(*drive, path, load, read.input, profiles_);
  if (z.reason != kelmo::Sizing::None) {
    lbl_Sizing->set_Caption(kelmo::msg::sizing_problem(z));
    return z;
  }
  QString head = QStringLiteral("設計動力 %1 kW（使用係数 %2%3）　")
                     .arg(fixed(z.designPower, 3), fixed(read.input.serviceFactor, 2),
                          read.fromTable ? QStringLiteral("・表から") : QString());
  head += z.kind == kelmo::BeltKind::V ? QStringLiteral("必要本数 %1 本（1 本あたり %2 kW）")
                                             .arg(z.beltsNeeded)
                                             .arg(fixed(z.powerPerBelt, 3))
                                       : QStringLiteral("幅 %1 mm（必要 %2 mm）")
                                             .arg(fixed(z.width, 1), fixed(z.widthNeeded, 2));
  const kelmo::Installation& in = z.installation;
  head +=
      QStringLiteral(
          "　余裕 %1 %\r\n初張力（1 本あたり）新品 %2 N・なじみ後 %3 N　たわみ %4 mm（区間 %5）に "
          "%6 N")
          .arg(fixed(z.margin * 100, 1), fixed(in.tensionNew, 1), fixed(in.tensionRunIn, 1),
               fixed(in.deflection, 2), kelmo::msg::segment_name(in.deflectionSpan, drive->count()),
               fixed(in.deflectionForce, 2));
  lbl_Sizing->set_Caption(head);
  QStringList warnings;
  for (const kelmo::SizingWarning& w : z.warnings) warnings << kelmo::msg::sizing_warning(w);
  lbl_Sizing_Warn->set_Caption(warnings.join(QStringLiteral("\r\n")));
  const int n = drive->count();
  grd_Sized->setRowCount(n);
  for (int k = 0; k < n; ++k) {
    const kelmo::SizedPulley& p = z.pulleys[static_cast<size_t>(k)];
    put(grd_Sized, k, 0,
        kelmo::msg::pulley_name(k) + (p.back ? QStringLiteral("（背面）") : QString()));
    put(grd_Sized, k, 1, fixed(p.pitchDiameter, 2));
    put(grd_Sized, k, 2, fixed(p.outsideDiameter, 2));
    put(grd_Sized, k, 3, fixed(p.shaftLoadRest, 1));
    put(grd_Sized, k, 4, fixed(p.shaftLoadRunning, 1));
  }
  grd_Install->setRowCount(n);
  for (int i = 0; i < n; ++i) {
    const kelmo::SpanInstallation& sp = in.spans[static_cast<size_t>(i)];
    put(grd_Install, i, 0, kelmo::msg::segment_name(i, n));
    put(grd_Install, i, 1, fixed(sp.frequencyNew, 1));
    put(grd_Install, i, 2, fixed(sp.frequencyRunIn, 1));
  }
  return z;
}
