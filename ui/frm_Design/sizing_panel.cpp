#include "ui/frm_Design/sizing_panel.h"

#include <QGridLayout>
#include <cmath>

#include "files/drive_settings.h"
#include "files/sizing_settings.h"
#include "files/stock_file.h"
#include "geometry/number_text.h"
#include "messages/headings.h"
#include "messages/messages.h"
#include "messages/sizing_messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/grid.h"
#include "ui/frm_Design/named.h"
#include "ui/frm_Design/window_texts.h"

namespace kelmo {

namespace {

// A caption and the box it names.
QLineEdit* field(QWidget* page, Label*& label, const char* labelName, const QString& caption,
                 const char* name, const QString& accessible, const QString& hint) {
  label = new_Label(page, labelName, caption);
  QLineEdit* t = new_Number_Box(page, name, accessible, hint);
  label->setBuddy(t);
  return t;
}

// A duty as the combo lists it (no default: a duty without a caption does
// not compile).
QString duty_Caption(Duty duty, bool highTorque) {
  switch (duty) {
    case Duty::Light:
      return highTorque ? kelmo::tr("軽・高トルク原動機") : kelmo::tr("軽");
    case Duty::Medium:
      return highTorque ? kelmo::tr("中・高トルク原動機") : kelmo::tr("中");
    case Duty::Heavy:
      return highTorque ? kelmo::tr("重・高トルク原動機") : kelmo::tr("重");
    case Duty::VeryHeavy:
      return highTorque ? kelmo::tr("特重・高トルク原動機") : kelmo::tr("特重");
  }
  return {};
}

void put(QTableWidget* grid, int row, int column, const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  if (column > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  grid->setItem(row, column, item);
}

}  // namespace

SizingPanel::SizingPanel(QWidget* page, QBoxLayout* body) {
  // Made in the order the keyboard goes through them.
  make_Fields(page);
  make_Answer(page);
  make_Pair(page);
  make_Install(page);
  lay_Out(body);
  set_Profiles(builtin_Profiles());
  QObject::connect(cmd_Pair, &QPushButton::clicked, cmd_Pair, [this] { find_Pairs(); });
  QObject::connect(grd_Pair, &QTableWidget::itemSelectionChanged, grd_Pair,
                   [this] { cmd_Pair_Apply->setEnabled(!grd_Pair->selectedItems().isEmpty()); });
}

void SizingPanel::make_Fields(QWidget* page) {
  lbl_Size_Head = new_Label(page, "lbl_Size_Head", kelmo::tr("ベルトの選定（本数・幅・初張力）"));
  QFont bold = lbl_Size_Head->font();
  bold.setBold(true);
  lbl_Size_Head->setFont(bold);
  lbl_Profile = new_Label(page, "lbl_Profile", kelmo::tr("断面・歯形・材質"));
  cmb_Profile = named(new QComboBox(page), "cmb_Profile", kelmo::tr("ベルトの断面・歯形・材質"));
  lbl_Profile->setBuddy(cmb_Profile);
  txt_Ks = field(page, lbl_Ks, "lbl_Ks", kelmo::tr("使用係数"), "txt_Ks",
                 kelmo::tr("使用係数（空欄なら負荷と運転時間の表から）"), kelmo::tr("表から"));
  lbl_Duty = new_Label(page, "lbl_Duty", kelmo::tr("負荷"));
  cmb_Duty = named(new QComboBox(page), "cmb_Duty", kelmo::tr("従動機の負荷と原動機"));
  // Each item holds the duty as a layout file names it; none for the table's default.
  cmb_Duty->addItem(kelmo::tr("中（既定）"), QString());
  for (const bool high : {false, true}) {
    for (const Duty duty : kAllDuties)
      cmb_Duty->addItem(duty_Caption(duty, high), duty_Text(duty, high));
  }
  lbl_Duty->setBuddy(cmb_Duty);
  txt_Hours = field(page, lbl_Hours, "lbl_Hours", kelmo::tr("運転時間 h/日"), "txt_Hours",
                    kelmo::tr("1 日の運転時間（時間）"), QStringLiteral("8"));
  txt_Size_Width = field(page, lbl_Size_Width, "lbl_Size_Width", width_Caption(), "txt_Size_Width",
                         kelmo::tr("ベルト幅（mm、空欄なら足りる最小）"), kelmo::tr("最小"));
  txt_Size_Belts =
      field(page, lbl_Size_Belts, "lbl_Size_Belts", kelmo::tr("本数"), "txt_Size_Belts",
            kelmo::tr("Vベルトの本数（空欄なら足りる最少）"), kelmo::tr("最少"));
}

void SizingPanel::make_Answer(QWidget* page) {
  lbl_Sizing = new_Label(page, "lbl_Sizing", QString());
  lbl_Sizing_Warn = new_Warning_Text(page, "lbl_Sizing_Warn");
  lbl_Sizing_Note = new_Label(page, "lbl_Sizing_Note", msg::sizing_Typical());
  grd_Sized = named(
      new_Grid(page, msg::headings({msg::Heading::Pulley, msg::Heading::PitchDiameter,
                                    msg::Heading::OutsideDiameter, msg::Heading::ShaftLoadRest,
                                    msg::Heading::ShaftLoadRunning})),
      "grd_Sized", kelmo::tr("プーリごとの径と軸荷重"));
  lbl_Span = new_Label(page, "lbl_Span", kelmo::tr("たわみの区間"));
  cmb_Span = named(new QComboBox(page), "cmb_Span", kelmo::tr("たわみを測る区間"));
  lbl_Span->setBuddy(cmb_Span);
}

void SizingPanel::make_Pair(QWidget* page) {
  txt_Pair_Ratio =
      field(page, lbl_Pair_Ratio, "lbl_Pair_Ratio", kelmo::tr("速度比"), "txt_Pair_Ratio",
            kelmo::tr("速度比（駆動側の回転数÷従動側の回転数）"), QStringLiteral("2"));
  txt_Pair_Center = field(page, lbl_Pair_Center, "lbl_Pair_Center", kelmo::tr("軸間距離 mm"),
                          "txt_Pair_Center", kelmo::tr("おおよその軸間距離（mm）"), QString());
  cmd_Pair = named(new_Button(page, "cmd_Pair", kelmo::tr("プーリの組を探す(&P)")), "cmd_Pair",
                   kelmo::tr("速度比と軸間距離に合う 2 個のプーリの組を探す"));
  cmd_Pair_Apply = named(new_Button(page, "cmd_Pair_Apply", kelmo::tr("選んだ組を配置にする")),
                         "cmd_Pair_Apply", kelmo::tr("選んだプーリの組を座標入力に書き込む"));
  cmd_Pair_Apply->setEnabled(false);
  lbl_Pair = new_Label(page, "lbl_Pair", QString());
  grd_Pair =
      named(new_Grid(page, {kelmo::tr("駆動"), kelmo::tr("従動"), kelmo::tr("ベルト長さ(mm)"),
                            kelmo::tr("ベルト歯数"), kelmo::tr("軸間距離(mm)"),
                            kelmo::tr("比の誤差(%)"), kelmo::tr("本数・幅"), kelmo::tr("余裕(%)")}),
            "grd_Pair", kelmo::tr("プーリの組の候補（よい順）"));
  grd_Pair->setSelectionBehavior(QAbstractItemView::SelectRows);
  grd_Pair->setSelectionMode(QAbstractItemView::SingleSelection);
}

void SizingPanel::make_Install(QWidget* page) {
  grd_Install =
      named(new_Grid(page, msg::headings({msg::Heading::Segment, msg::Heading::FrequencyNew,
                                          msg::Heading::FrequencyRunIn})),
            "grd_Install", kelmo::tr("区間ごとの張力計の振動数"));
}

void SizingPanel::lay_Out(QBoxLayout* body) {
  body->addWidget(lbl_Size_Head);
  // The fields wrap as the panel narrows; the tables, one under the other,
  // scroll inside themselves.
  auto* fields = new FlowLayout;
  fields->add_Group({lbl_Profile, cmb_Profile});
  fields->add_Group({lbl_Ks, txt_Ks});
  fields->add_Group({lbl_Duty, cmb_Duty});
  fields->add_Group({lbl_Hours, txt_Hours});
  fields->add_Group({lbl_Size_Width, txt_Size_Width});
  fields->add_Group({lbl_Size_Belts, txt_Size_Belts});
  fields->add_Group({lbl_Span, cmb_Span});
  body->addLayout(fields);
  for (Label* l : std::initializer_list<Label*>{lbl_Sizing, lbl_Sizing_Warn, lbl_Sizing_Note}) {
    l->setWordWrap(true);
    body->addWidget(l);
  }
  body->addWidget(grd_Sized);
  body->addWidget(grd_Install);
  auto* pair = new FlowLayout;
  pair->add_Group({lbl_Pair_Ratio, txt_Pair_Ratio});
  pair->add_Group({lbl_Pair_Center, txt_Pair_Center});
  pair->add_Group({cmd_Pair, cmd_Pair_Apply});
  body->addLayout(pair);
  lbl_Pair->setWordWrap(true);
  body->addWidget(lbl_Pair);
  body->addWidget(grd_Pair);
}

void SizingPanel::set_Spans(int count) {
  if (cmb_Span->count() == count + 1) return;
  const bool was = filling_;
  filling_ = true;
  const int now = cmb_Span->currentIndex();
  cmb_Span->clear();
  cmb_Span->addItem(kelmo::tr("最も長い区間"));
  for (int i = 0; i < count; ++i) cmb_Span->addItem(msg::segment_Name(i, count));
  cmb_Span->setCurrentIndex(now >= 0 && now <= count ? now : 0);
  filling_ = was;
}

void SizingPanel::find_Pairs() {
  pairs_.clear();
  grd_Pair->setRowCount(0);
  cmd_Pair_Apply->setEnabled(false);
  PairRequest q;
  q.ratio = drive_Number(txt_Pair_Ratio->text());
  q.center = drive_Number(txt_Pair_Center->text());
  if (!(q.ratio > 0) || !std::isfinite(q.ratio) || !(q.center > 0) || !std::isfinite(q.center)) {
    lbl_Pair->set_Caption(kelmo::tr("速度比と軸間距離に正の数を入れてください。"));
    return;
  }
  const std::vector<StockSeries> stock =
      stock_Belts(user_List_Files({}, QStringLiteral("belts.csv")), profiles_, nullptr);
  const std::string name = cmb_Profile->currentData().toString().toStdString();
  const StockSeries* series = find_Series(stock, name);
  if (!series || pair_Sizes(profiles_, *series).empty()) {
    lbl_Pair->set_Caption(kelmo::tr("標準ベルトのある Vベルトの断面か歯形を選んでください。"));
    return;
  }
  PairDesign design;
  design.request = q;
  // With the drive panel's speed and power every pair is sized, as kelmo-belt pair sizes it.
  const double rpm = drive_Number(drive_.rpm), power = drive_Number(drive_.power);
  const SizingRead read = sizing_Input(settings());
  if (rpm > 0 && std::isfinite(rpm) && power > 0 && std::isfinite(power) &&
      read.problem == SizingRead::None) {
    design.load = PairLoad{rpm, power, read.input.serviceFactor};
  }
  pairs_ = design_Pairs(design, profiles_, *series);
  pairProfile_ = QString::fromStdString(series->name);
  pairPitched_ = series->pitch > 0;
  lbl_Pair->set_Caption(
      pairs_.empty()
          ? msg::no_Pair(design.load.has_value())
          : msg::stock_Typical() +
                (design.load ? kelmo::tr("\r\n駆動の回転数と動力で選定し、本数・幅の少ない順です。")
                             : QString()));
  grd_Pair->setRowCount(static_cast<int>(pairs_.size()));
  for (int i = 0; i < static_cast<int>(pairs_.size()); ++i) {
    const PairCandidate& c = pairs_[static_cast<size_t>(i)];
    put(grd_Pair, i, 0, msg::figure(c.driverSize, pairPitched_ ? 0 : 1));
    put(grd_Pair, i, 1, msg::figure(c.drivenSize, pairPitched_ ? 0 : 1));
    put(grd_Pair, i, 2, msg::figure(c.beltLength, 1));
    put(grd_Pair, i, 3, c.beltTeeth ? msg::figure(*c.beltTeeth, 0) : QStringLiteral("－"));
    put(grd_Pair, i, 4, msg::figure(c.center, 3));
    put(grd_Pair, i, 5, msg::figure(c.ratioError * 100, 2));
    put(grd_Pair, i, 6,
        !c.size             ? QStringLiteral("－")
        : c.size->belts > 0 ? kelmo::tr("%1 本").arg(c.size->belts)
                            : QStringLiteral("%1 mm").arg(msg::figure(c.size->width, 0)));
    put(grd_Pair, i, 7, c.size ? msg::figure(c.size->margin * 100, 1) : QStringLiteral("－"));
  }
}

void SizingPanel::on_Pair(std::function<void(const Layout&)> chosen) {
  const auto apply = [this, chosen] {
    const int row = grd_Pair->currentRow();
    if (row < 0 || row >= static_cast<int>(pairs_.size())) return;
    chosen(pair_Layout(pairs_[static_cast<size_t>(row)], pairProfile_, pairPitched_));
  };
  QObject::connect(cmd_Pair_Apply, &QPushButton::clicked, cmd_Pair_Apply, apply);
  QObject::connect(grd_Pair, &QTableWidget::cellDoubleClicked, grd_Pair, apply);
}

void SizingPanel::set_Profiles(const Profiles& profiles, const QStringList& problems) {
  profiles_ = profiles;
  lbl_Sizing_Note->set_Caption(
      (QStringList{msg::sizing_Typical()} + problems).join(QStringLiteral("\r\n")));
  const QString now = cmb_Profile->currentData().toString();
  filling_ = true;
  cmb_Profile->clear();
  cmb_Profile->addItem(kelmo::tr("選ばない"), QString());
  for (const std::string& name : profile_Names(profiles_)) {
    cmb_Profile->addItem(QString::fromStdString(name), QString::fromStdString(name));
  }
  cmb_Profile->setCurrentIndex(std::max(0, cmb_Profile->findData(now)));
  filling_ = false;
}

SizingSettings SizingPanel::settings() const {
  SizingSettings s;
  s.profile = cmb_Profile->currentData().toString();
  s.serviceFactor = txt_Ks->text();
  s.duty = cmb_Duty->currentData().toString();
  s.hours = txt_Hours->text();
  s.width = txt_Size_Width->text();
  s.belts = txt_Size_Belts->text();
  if (cmb_Span->currentIndex() > 0) s.span = QString::number(cmb_Span->currentIndex());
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
  cmb_Duty->setCurrentIndex(std::max(0, cmb_Duty->findData(s.duty)));
  txt_Ks->setText(s.serviceFactor);
  txt_Hours->setText(s.hours);
  txt_Size_Width->setText(s.width);
  txt_Size_Belts->setText(s.belts);
  bool ok = false;
  const int span = s.span.toInt(&ok);
  if (ok && span >= 1) {
    // The rows may not be known yet: room for the span until they are.
    set_Spans(std::max(span, cmb_Span->count() - 1));
    cmb_Span->setCurrentIndex(span);
  } else {
    cmb_Span->setCurrentIndex(0);
  }
  filling_ = false;
}

void SizingPanel::on_Change(std::function<void()> changed) {
  const auto call = [this, changed] {
    if (!filling_) changed();
  };
  QObject::connect(cmb_Profile, &QComboBox::currentIndexChanged, cmb_Profile, call);
  QObject::connect(cmb_Duty, &QComboBox::currentIndexChanged, cmb_Duty, call);
  QObject::connect(cmb_Span, &QComboBox::currentIndexChanged, cmb_Span, call);
  for (QLineEdit* t : {txt_Ks, txt_Hours, txt_Size_Width, txt_Size_Belts}) {
    QObject::connect(t, &QLineEdit::textChanged, t, call);
  }
}

std::optional<Sizing> SizingPanel::show(const Drive* drive, const DriveDesign& design,
                                        const DriveSettings& driveSettings, bool pitched) {
  grd_Sized->setRowCount(0);
  grd_Install->setRowCount(0);
  lbl_Sizing_Warn->show_Problem(QString());
  if (drive) set_Spans(drive->count());
  drive_ = driveSettings;
  const SizingSettings s = settings();
  if (!drive || s.profile.isEmpty()) {
    lbl_Sizing->set_Caption(drive ? kelmo::tr("断面・歯形・材質を選ぶと、本数か幅を求めます。")
                                  : QString());
    return std::nullopt;
  }
  const SizingRead read = sizing_Input(s);
  if (read.problem != SizingRead::None) {
    lbl_Sizing->set_Caption(msg::sizing_Input_Problem(read.problem));
    return std::nullopt;
  }
  const DriveLoad load = drive_Load(driveSettings, drive->count(), pitched);
  const Sizing z = size_Drive(*drive, design, load, read.input, profiles_);
  if (z.reason != Sizing::None) {
    lbl_Sizing->set_Caption(msg::sizing_Problem(z));
    return z;
  }
  QString head = msg::design_Power(z.designPower, read.input.serviceFactor,
                                   !read.fromTable   ? QString()
                                   : read.smallPitch ? kelmo::tr("・表から・小ピッチ +0.5")
                                                     : msg::from_Table()) +
                 kelmo::tr("　");
  head += msg::sizing_Count(z);
  // (A ribbed belt's count says so itself.)
  if (z.ratingEstimated && !z.ribbed) head += kelmo::tr("（定格は推定値）");
  const Installation& in = z.installation;
  head +=
      kelmo::tr(
          "　余裕 %1 %\r\n初張力（1 本あたり）新品 %2 N・なじみ後 %3 N　たわみ %4 mm（区間 %5）に "
          "%6 N")
          .arg(msg::figure(z.margin * 100, 1), msg::figure(in.tensionNew, 1),
               msg::figure(in.tensionRunIn, 1), msg::figure(in.deflection, 2),
               msg::segment_Name(in.deflectionSpan, drive->count()),
               msg::figure(in.deflectionForce, 2));
  head += kelmo::tr("\r\n軸荷重と振動数は、この初張力（なじみ後）と設計動力によります。");
  if (!driveSettings.tension.trimmed().isEmpty()) {
    head += kelmo::tr("駆動の張力と軸荷重は入力した初張力 %1 N によります。")
                .arg(driveSettings.tension.trimmed());
  }
  lbl_Sizing->set_Caption(head);
  QStringList warnings;
  std::vector<Severity> levels;
  for (const SizingWarning& w : z.warnings) {
    // With a pitch the window's design warnings already name a pulley below the least teeth.
    if (!(pitched && w.kind == SizingWarning::BelowMinTeeth)) {
      warnings << msg::sizing_Warning(w);
      levels.push_back(severity(w));
    }
  }
  lbl_Sizing_Warn->show_Lines(warnings, levels, QStringLiteral("\r\n"));
  const int n = drive->count();
  grd_Sized->setRowCount(n);
  for (int k = 0; k < n; ++k) {
    const SizedPulley& p = z.pulleys[static_cast<size_t>(k)];
    put(grd_Sized, k, 0, msg::pulley_Name(k) + msg::backside_Mark(p.back));
    Severity mark = Severity::None;
    for (const SizingWarning& w : z.warnings) {
      if (w.pulley == k) mark = std::max(mark, severity(w));
    }
    mark_Item(grd_Sized->item(k, 0), mark);
    put(grd_Sized, k, 1, msg::figure(p.pitchDiameter, 2));
    put(grd_Sized, k, 2, msg::figure(p.outsideDiameter, 2));
    put(grd_Sized, k, 3, msg::figure(p.shaftLoadRest, 1));
    put(grd_Sized, k, 4, msg::figure(p.shaftLoadRunning, 1));
  }
  grd_Install->setRowCount(n);
  for (int i = 0; i < n; ++i) {
    const SpanInstallation& sp = in.spans[static_cast<size_t>(i)];
    put(grd_Install, i, 0, msg::segment_Name(i, n));
    put(grd_Install, i, 1, msg::figure(sp.frequencyNew, 1));
    put(grd_Install, i, 2, msg::figure(sp.frequencyRunIn, 1));
  }
  return z;
}

}  // namespace kelmo
