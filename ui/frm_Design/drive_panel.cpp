#include "ui/frm_Design/drive_panel.h"

#include <QGridLayout>
#include <cmath>

#include "design/belt_kind.h"
#include "files/drive_settings.h"
#include "geometry/timing.h"
#include "messages/headings.h"
#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/grid.h"
#include "ui/frm_Design/named.h"
#include "ui/frm_Design/window_texts.h"

namespace kelmo {

namespace {

constexpr int kShareColumn = 1;

// The pulley's number, read only; marked where a warning names the pulley
// (it slips), the one cell that carries the fault.
void pulley_Cell(QTableWidget* g, int row, Severity mark) {
  set_Cell(g, row, 0, QString::number(row + 1), mark);
  g->item(row, 0)->setFlags(Qt::ItemIsEnabled);
}

}  // namespace

DrivePanel::DrivePanel(QWidget* page, QBoxLayout* body) {
  // Made in the order the keyboard goes through them.
  make_Fields(page);
  make_Answer(page);
  lay_Out(body);
  set_Pulleys(kMinPulleys);
}

void DrivePanel::make_Fields(QWidget* page) {
  lbl_Drive_Head = new_Label(page, "lbl_Drive_Head", msg::drive_Caption());
  QFont bold = lbl_Drive_Head->font();
  bold.setBold(true);
  lbl_Drive_Head->setFont(bold);
  lbl_Driver = new_Label(page, "lbl_Driver", kelmo::tr("駆動プーリ(&R)"));
  cmb_Driver = named(new QComboBox(page), "cmb_Driver", kelmo::tr("駆動プーリ"));
  lbl_Driver->setBuddy(cmb_Driver);
  chk_Cw = named(new QCheckBox(kelmo::tr("時計回り(&C)"), page), "chk_Cw",
                 kelmo::tr("駆動プーリが時計回りに回る"));
  lbl_Rpm = new_Label(page, "lbl_Rpm", kelmo::tr("回転数 rpm"));
  txt_Rpm = new_Number_Box(page, "txt_Rpm", kelmo::tr("駆動プーリの回転数（rpm）"), QString());
  lbl_Rpm->setBuddy(txt_Rpm);
  lbl_Power = new_Label(page, "lbl_Power", kelmo::tr("動力 kW"));
  txt_Power = new_Number_Box(page, "txt_Power", kelmo::tr("伝える動力（kW）"), QString());
  lbl_Power->setBuddy(txt_Power);
  lbl_Tension = new_Label(page, "lbl_Tension", tension_Caption());
  txt_Tension = new_Number_Box(page, "txt_Tension", tension_Box_Name(), QString());
  lbl_Tension->setBuddy(txt_Tension);
  txt_Tension->setPlaceholderText(kelmo::tr("選定から"));
  lbl_Kind = new_Label(page, "lbl_Kind", kelmo::tr("ベルト"));
  cmb_Kind = named(new QComboBox(page), "cmb_Kind", kelmo::tr("ベルトの形"));
  // Each item holds the kind as a layout file names it; none to follow the belt type.
  cmb_Kind->addItem(kelmo::tr("種類に合わせる"), QString());
  for (const BeltKind kind : kBeltKinds) {
    cmb_Kind->addItem(msg::kind_Caption(kind), QString::fromLatin1(kind_Name(kind)));
  }
  lbl_Kind->setBuddy(cmb_Kind);
  lbl_Mu = new_Label(page, "lbl_Mu", kelmo::tr("摩擦係数 μ"));
  txt_Mu = new_Number_Box(page, "txt_Mu", kelmo::tr("摩擦係数"), QStringLiteral("0.3"));
  lbl_Mu->setBuddy(txt_Mu);
  lbl_Groove = new_Label(page, "lbl_Groove", kelmo::tr("溝の角度 °"));
  txt_Groove = new_Number_Box(page, "txt_Groove", kelmo::tr("Vベルトの溝の角度（度）"),
                              QStringLiteral("40"));
  lbl_Groove->setBuddy(txt_Groove);
  lbl_Mass = new_Label(page, "lbl_Mass", kelmo::tr("質量 kg/m"));
  txt_Mass = new_Number_Box(page, "txt_Mass", kelmo::tr("ベルトの単位長さ質量（kg/m）"),
                            kelmo::tr("なし"));
  lbl_Mass->setBuddy(txt_Mass);
  lbl_IdlerWrap = new_Label(page, "lbl_IdlerWrap", kelmo::tr("アイドラの最小巻き付け角 °"));
  txt_IdlerWrap = new_Number_Box(page, "txt_IdlerWrap", kelmo::tr("アイドラの最小巻き付け角（度）"),
                                 QString::number(kMinIdlerWrapDeg));
  lbl_IdlerWrap->setBuddy(txt_IdlerWrap);
}

void DrivePanel::make_Answer(QWidget* page) {
  grd_Load =
      named(new_Grid(page, {msg::heading(msg::Heading::Pulley), kelmo::tr("動力の割合(%)"),
                            msg::heading(msg::Heading::Rpm), msg::heading(msg::Heading::Turning),
                            msg::heading(msg::Heading::Torque), msg::heading(msg::Heading::HubLoad),
                            msg::heading(msg::Heading::HubDirection)}),
            "grd_Load", kelmo::tr("プーリごとの回転数と軸荷重"));
  // Only the shares are typed, into their cells.
  grd_Load->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
  grd_Load->setSelectionMode(QAbstractItemView::SingleSelection);
  grd_Span = named(new_Grid(page, msg::headings({msg::Heading::Segment, msg::Heading::Tension,
                                                 msg::Heading::Frequency})),
                   "grd_Span", kelmo::tr("区間ごとの張力"));
  lbl_Drive = new_Label(page, "lbl_Drive", QString());
  lbl_Drive->setWordWrap(true);
  lbl_Drive->setAccessibleName(kelmo::tr("ベルト速度と有効張力"));
  lbl_Drive->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Drive_Warn = new_Warning_Text(page, "lbl_Drive_Warn");
  lbl_Drive_Warn->setWordWrap(true);
  lbl_Drive_Warn->setAccessibleName(kelmo::tr("動力の注意"));
}

void DrivePanel::lay_Out(QBoxLayout* body) {
  body->addWidget(lbl_Drive_Head);
  // The fields wrap as the panel narrows.
  auto* fields = new FlowLayout;
  fields->add_Group({lbl_Driver, cmb_Driver});
  fields->add_Group({lbl_Rpm, txt_Rpm});
  fields->add_Group({lbl_Power, txt_Power});
  fields->add_Group({lbl_Tension, txt_Tension});
  fields->add_Group({lbl_Kind, cmb_Kind});
  fields->add_Group({lbl_Mu, txt_Mu});
  fields->add_Group({lbl_Groove, txt_Groove});
  fields->add_Group({lbl_Mass, txt_Mass});
  fields->add_Group({chk_Cw});
  fields->add_Group({lbl_IdlerWrap, txt_IdlerWrap});
  body->addLayout(fields);
  lbl_Drive->setWordWrap(true);
  body->addWidget(lbl_Drive);
  body->addWidget(lbl_Drive_Warn);
  body->addWidget(grd_Load, 3);
  body->addWidget(grd_Span, 2);
}

void DrivePanel::set_Pulleys(int count) {
  for (int k = 0; k < grd_Load->rowCount() && k < static_cast<int>(shares_.size()); ++k) {
    shares_[static_cast<size_t>(k)] = share(k);
  }
  shares_.resize(static_cast<size_t>(std::max<int>(count, static_cast<int>(shares_.size()))));
  filling_ = true;
  if (cmb_Driver->count() != count) {
    const int keep = std::max(cmb_Driver->currentIndex(), 0);
    cmb_Driver->clear();
    for (int k = 0; k < count; ++k) cmb_Driver->addItem(msg::pulley_Name(k));
    cmb_Driver->setCurrentIndex(std::min(keep, count - 1));
  }
  grd_Load->setRowCount(count);
  grd_Span->setRowCount(count);
  for (int k = 0; k < count; ++k) {
    pulley_Cell(grd_Load, k, Severity::None);
    if (!grd_Load->item(k, kShareColumn)) {
      set_Cell(grd_Load, k, kShareColumn, shares_[static_cast<size_t>(k)]);
    }
  }
  filling_ = false;
}

QString DrivePanel::share(int row) const {
  const QTableWidgetItem* item = grd_Load->item(row, kShareColumn);
  return item ? item->text() : QString();
}

DriveSettings DrivePanel::settings() const {
  DriveSettings s;
  s.driver = cmb_Driver->currentIndex() + 1;
  s.clockwise = chk_Cw->isChecked();
  s.rpm = txt_Rpm->text();
  s.power = txt_Power->text();
  s.tension = txt_Tension->text();
  s.kind = cmb_Kind->currentData().toString();
  s.mu = txt_Mu->text();
  s.groove = txt_Groove->text();
  s.mass = txt_Mass->text();
  bool any = false;
  for (int k = 0; k < grd_Load->rowCount(); ++k) {
    s.shares.push_back(share(k));
    any = any || !share(k).trimmed().isEmpty();
  }
  if (!any) s.shares.clear();
  // Nothing typed, the first pulley left as the driver: nothing to keep, so
  // a layout file keeps the bytes it had.
  DriveSettings untouched;
  untouched.driver = 1;
  return s == untouched ? DriveSettings{} : s;
}

void DrivePanel::set_Settings(const DriveSettings& s) {
  filling_ = true;
  if (s.driver >= 1 && s.driver <= cmb_Driver->count()) cmb_Driver->setCurrentIndex(s.driver - 1);
  chk_Cw->setChecked(s.clockwise);
  set_Text(txt_Rpm, s.rpm);
  set_Text(txt_Power, s.power);
  set_Text(txt_Tension, s.tension);
  cmb_Kind->setCurrentIndex(std::max(0, cmb_Kind->findData(s.kind)));
  set_Text(txt_Mu, s.mu);
  set_Text(txt_Groove, s.groove);
  set_Text(txt_Mass, s.mass);
  shares_ = s.shares;
  shares_.resize(static_cast<size_t>(std::max<qsizetype>(grd_Load->rowCount(), s.shares.size())));
  for (int k = 0; k < grd_Load->rowCount(); ++k) {
    set_Cell(grd_Load, k, kShareColumn, shares_[static_cast<size_t>(k)]);
  }
  filling_ = false;
}

void DrivePanel::on_Change(std::function<void()> changed) {
  const auto typed = [this, changed] {
    if (!filling_) changed();
  };
  for (QLineEdit* t :
       {txt_Rpm, txt_Power, txt_Tension, txt_Mu, txt_Groove, txt_Mass, txt_IdlerWrap}) {
    QObject::connect(t, &QLineEdit::textChanged, t, typed);
  }
  QObject::connect(cmb_Driver, &QComboBox::currentIndexChanged, cmb_Driver, typed);
  QObject::connect(cmb_Kind, &QComboBox::currentIndexChanged, cmb_Kind, typed);
  QObject::connect(chk_Cw, &QCheckBox::toggled, chk_Cw, typed);
  QObject::connect(grd_Load, &QTableWidget::itemChanged, grd_Load, [typed](QTableWidgetItem* item) {
    if (item->column() == kShareColumn) typed();
  });
}

void DrivePanel::clear_Figures() {
  filling_ = true;
  for (int k = 0; k < grd_Load->rowCount(); ++k) {
    pulley_Cell(grd_Load, k, Severity::None);
    for (int c = kShareColumn + 1; c < grd_Load->columnCount(); ++c) set_Cell(grd_Load, k, c, {});
    grd_Load->item(k, kShareColumn)
        ->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsSelectable);
  }
  for (int i = 0; i < grd_Span->rowCount(); ++i) {
    for (int c = 0; c < grd_Span->columnCount(); ++c) set_Cell(grd_Span, i, c, {});
  }
  filling_ = false;
  lbl_Drive_Warn->show_Problem(QString());
}

void DrivePanel::enable_Belt_Fields(bool pitched) {
  // The kind chosen, or with none the belt type's: a pitch means teeth.
  const std::optional<BeltKind> chosen =
      kind_From(cmb_Kind->currentData().toString().toStdString());
  const BeltKind kind = chosen ? *chosen : pitched ? BeltKind::Timing : BeltKind::Flat;
  for (QWidget* w : std::initializer_list<QWidget*>{lbl_Mu, txt_Mu}) {
    w->setEnabled(kind != BeltKind::Timing);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{lbl_Groove, txt_Groove}) {
    w->setEnabled(kind == BeltKind::V);
  }
}

std::optional<DriveAnalysis> DrivePanel::show(const Drive* drive, const BeltPath& path,
                                              bool pitched, const std::optional<DriveLoad>& sized) {
  clear_Figures();
  const DriveSettings s = settings();
  enable_Belt_Fields(pitched);
  const bool typed = !s.tension.trimmed().isEmpty();
  if (!drive || s.rpm.trimmed().isEmpty() || s.power.trimmed().isEmpty() || (!typed && !sized)) {
    lbl_Drive->set_Caption(
        kelmo::tr("回転数、動力、初張力を入れると、回転数・張力・軸荷重を求めます。"));
    return std::nullopt;
  }
  const int n = drive->count();
  // One tension: the one typed, else the sizing's.
  const DriveLoad load = typed ? drive_Load(s, n, pitched) : *sized;
  const DriveAnalysis a = analyse_Drive(*drive, path, load);
  if (a.reason != DriveAnalysis::None) {
    lbl_Drive->set_Caption(QString());
    lbl_Drive_Warn->show_Problem(msg::analysis_Problem(a));
    return std::nullopt;
  }
  QString summary = msg::drive_Summary(a);
  summary +=
      typed
          ? kelmo::tr("\r\n張力と軸荷重は入力した初張力 %1 N によります。")
                .arg(msg::figure(load.tension, 1))
          : kelmo::tr("\r\n張力と軸荷重はベルトの選定の初張力 %1 N（なじみ後、全本数）によります。")
                .arg(msg::figure(load.tension, 1));
  lbl_Drive->set_Caption(summary);
  QStringList warnings;
  std::vector<Severity> levels;
  std::vector<Severity> pulleys(static_cast<size_t>(n), Severity::None),
      spans(static_cast<size_t>(n), Severity::None);
  for (const Warning& w : a.warnings) {
    warnings << msg::warning(w, n);
    levels.push_back(severity(w));
    if (w.pulley.among(pulleys.size()))
      pulleys[*w.pulley] = std::max(pulleys[*w.pulley], severity(w));
    for (int i : w.segments) {
      if (i >= 0 && i < n)
        spans[static_cast<size_t>(i)] = std::max(spans[static_cast<size_t>(i)], severity(w));
    }
  }
  lbl_Drive_Warn->show_Lines(warnings, levels);
  filling_ = true;
  for (int k = 0; k < n && k < grd_Load->rowCount(); ++k) {
    const PulleyLoad& p = a.pulleys[static_cast<size_t>(k)];
    pulley_Cell(grd_Load, k, pulleys[static_cast<size_t>(k)]);
    set_Cell(grd_Load, k, 2, msg::figure(p.rpm, 1));
    set_Cell(grd_Load, k, 3, msg::turning(p.clockwise));
    set_Cell(grd_Load, k, 4, msg::figure(p.torque, 2));
    set_Cell(grd_Load, k, 5, msg::figure(p.hubMagnitude, 1));
    set_Cell(grd_Load, k, 6, msg::figure(p.hubDirectionDeg, 1));
    const SpanLoad& sp = a.spans[static_cast<size_t>(k)];
    const Severity low = spans[static_cast<size_t>(k)];
    set_Cell(grd_Span, k, 0, msg::segment_Name(k, n), low);
    set_Cell(grd_Span, k, 1, msg::figure(sp.tension, 1), low);
    set_Cell(grd_Span, k, 2, sp.frequency ? msg::figure(*sp.frequency, 1) : QStringLiteral("－"),
             low);
  }
  filling_ = false;
  return a;
}

void DrivePanel::on_Select(const std::function<void(bool span, int row)>& chosen) {
  for (QTableWidget* g : {grd_Load, grd_Span}) {
    QObject::connect(g, &QTableWidget::currentCellChanged, g,
                     [g, chosen, this](int row) { chosen(g == grd_Span, row); });
  }
}

void DrivePanel::select(bool span, int row) {
  QTableWidget* g = span ? grd_Span : grd_Load;
  if (row >= 0 && row < g->rowCount()) g->setCurrentCell(row, 0);
}

}  // namespace kelmo
