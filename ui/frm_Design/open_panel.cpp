#include "ui/frm_Design/open_panel.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "files/open_settings.h"
#include "messages/axis_messages.h"
#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/grid.h"
#include "ui/frm_Design/named.h"
#include "ui/frm_Design/severity.h"
#include "ui/frm_Design/window_texts.h"

namespace kelmo {

namespace {

using msg::axis_Label;
using msg::AxisLabel;

QString or_Dash(const std::optional<double>& v, int decimals) {
  return v ? msg::figure(*v, decimals) : QStringLiteral("－");
}

// A box's number, nothing when it is empty; NaN when it is no number.
std::optional<double> typed(const QLineEdit* box) {
  const QString text = box->text().trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = text.toDouble(&ok);
  return ok && std::isfinite(v) ? v : std::nan("");
}

bool positive(const std::optional<double>& v) { return !v || *v > 0; }

const QColor kStiffness(0, 120, 215), kFrequency(215, 90, 0);

constexpr int kMaxShownPositions = 2000;

}  // namespace

AxisPlot::AxisPlot(QWidget* parent) : QWidget(parent) {
  setMinimumHeight(140);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void AxisPlot::set_Positions(std::vector<AxisPosition> positions) {
  positions_ = std::move(positions);
  update();
}

void AxisPlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  const QFontMetrics fm(font());
  const QRectF area(fm.height() + 4, fm.height() + 4, width() - 2 * fm.height() - 8,
                    height() - 2 * fm.height() - 10);
  p.setPen(palette().text().color());
  p.drawRect(area);
  p.drawText(QRectF(0, height() - fm.height() - 2, width(), fm.height()), Qt::AlignCenter,
             kelmo::tr("位置(mm)"));
  p.setPen(kStiffness);
  p.drawText(QRectF(4, 0, width() / 2.0, fm.height() + 2), Qt::AlignLeft,
             axis_Label(AxisLabel::Stiffness));
  p.setPen(kFrequency);
  p.drawText(QRectF(width() / 2.0, 0, width() / 2.0 - 4, fm.height() + 2), Qt::AlignRight,
             axis_Label(AxisLabel::Frequency));
  if (positions_.size() < 2) return;
  const double lo = positions_.front().at, hi = positions_.back().at;
  if (!(hi != lo)) return;
  // Each curve scaled to its own largest value, from 0.
  const auto curve = [&](auto value, const QColor& colour) {
    double top = 0;
    for (const auto& q : positions_) {
      if (const auto v = value(q)) top = std::max(top, *v);
    }
    if (!(top > 0) || !std::isfinite(top)) return;
    QPainterPath path;
    bool started = false;
    for (const auto& q : positions_) {
      const auto v = value(q);
      if (!v || !std::isfinite(*v)) {
        started = false;
        continue;
      }
      const QPointF at(area.left() + area.width() * (q.at - lo) / (hi - lo),
                       area.bottom() - area.height() * *v / top);
      if (started) {
        path.lineTo(at);
      } else {
        path.moveTo(at);
      }
      started = true;
    }
    p.setPen(QPen(colour, 2));
    p.drawPath(path);
  };
  curve([](const AxisPosition& q) { return q.stiffness; }, kStiffness);
  curve([](const AxisPosition& q) { return q.frequency; }, kFrequency);
  p.setPen(palette().text().color());
  p.drawText(QRectF(area.left(), area.bottom(), area.width() / 2, fm.height()), Qt::AlignLeft,
             msg::figure(lo, 1));
  p.drawText(QRectF(area.center().x(), area.bottom(), area.width() / 2, fm.height()),
             Qt::AlignRight, msg::figure(hi, 1));
}

OpenPanel::OpenPanel(QWidget* page, QBoxLayout* body) {
  // Made in the order the keyboard goes through them.
  make_Fields(page);
  make_Answer(page);
  lay_Out(body);
  set_Pulleys(kMinPulleys);
  set_Profiles({});
}

void OpenPanel::make_Fields(QWidget* page) {
  chk_Open = named(new QCheckBox(kelmo::tr("両端のあるベルトとして見る(&O)"), page), "chk_Open",
                   kelmo::tr("両端のあるベルトとして図と数を示す"));
  const auto label = [page](const char* name, const QString& caption, QWidget* buddy) {
    Label* l = new_Label(page, name, caption);
    l->setBuddy(buddy);
    return l;
  };
  txt_Ends = new_Number_Box(page, "txt_Ends", kelmo::tr("つかみ A と B の座標（AX,AY,BX,BY）"),
                            QStringLiteral("AX,AY,BX,BY"));
  lbl_Ends = label("lbl_Ends", kelmo::tr("両端 A・B(&E)"), txt_Ends);
  txt_Allowance = new_Number_Box(
      page, "txt_Allowance", kelmo::tr("つかみ 1 か所ごとのつかみしろ（mm）"), QStringLiteral("0"));
  lbl_Allowance = label("lbl_Allowance", kelmo::tr("つかみしろ mm"), txt_Allowance);
  txt_Travel = new_Number_Box(page, "txt_Travel", kelmo::tr("キャリッジの移動の向き（DX,DY）"),
                              QStringLiteral("DX,DY"));
  lbl_Travel = label("lbl_Travel", kelmo::tr("移動の向き"), txt_Travel);
  txt_From =
      new_Number_Box(page, "txt_From", kelmo::tr("移動の最初の位置（mm）"), QStringLiteral("0"));
  lbl_From = label("lbl_From", kelmo::tr("位置 mm から"), txt_From);
  txt_To = new_Number_Box(page, "txt_To", kelmo::tr("移動の最後の位置（mm）"), QString());
  lbl_To = label("lbl_To", kelmo::tr("まで"), txt_To);
  txt_Step = new_Number_Box(page, "txt_Step", kelmo::tr("移動の刻み（mm）"), QString());
  lbl_Step = label("lbl_Step", kelmo::tr("刻み"), txt_Step);
  const QString driver = kelmo::tr("モータのプーリ");
  cmb_Open_Driver = named(new QComboBox(page), "cmb_Open_Driver", driver);
  lbl_Open_Driver = label("lbl_Open_Driver", driver, cmb_Open_Driver);
  cmb_Open_Profile =
      named(new QComboBox(page), "cmb_Open_Profile", kelmo::tr("ベルトの歯形・材質（剛性と質量）"));
  lbl_Open_Profile = label("lbl_Open_Profile", kelmo::tr("歯形・材質"), cmb_Open_Profile);
  txt_Open_Width = new_Number_Box(page, "txt_Open_Width", kelmo::tr("ベルトの幅（mm）"), QString());
  lbl_Open_Width = label("lbl_Open_Width", width_Caption(), txt_Open_Width);
  txt_Open_Mass =
      new_Number_Box(page, "txt_Open_Mass", kelmo::tr("キャリッジの移動質量（kg）"), QString());
  lbl_Open_Mass = label("lbl_Open_Mass", kelmo::tr("移動質量 kg"), txt_Open_Mass);
  txt_Open_Tension = new_Number_Box(page, "txt_Open_Tension", tension_Box_Name(), QString());
  lbl_Open_Tension = label("lbl_Open_Tension", tension_Caption(), txt_Open_Tension);
}

void OpenPanel::make_Answer(QWidget* page) {
  lbl_Open = new_Label(page, "lbl_Open", QString());
  lbl_Open->setWordWrap(true);
  lbl_Open->setAccessibleName(kelmo::tr("両端のあるベルトの長さ"));
  lbl_Open->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Open_Warn = new_Label(page, "lbl_Open_Warn", QString());
  lbl_Open_Warn->setWordWrap(true);
  QPalette warn = lbl_Open_Warn->palette();
  // An open belt's warnings are cautions: the figures stand, the designer checks.
  warn.setColor(QPalette::WindowText, severity_Text_Colour(Severity::Caution));
  lbl_Open_Warn->setPalette(warn);
  lbl_Open_Warn->setAccessibleName(kelmo::tr("両端のあるベルトの注意"));
  grd_Open_Pulleys =
      named(new_Grid(page, {axis_Label(AxisLabel::Pulley), axis_Label(AxisLabel::Wrap),
                            axis_Label(AxisLabel::TeethInMesh)}),
            "grd_Open_Pulleys", kelmo::tr("プーリごとの巻き付け角"));
  grd_Open_Sweep =
      named(new_Grid(page, {}), "grd_Open_Sweep", kelmo::tr("移動に沿った剛性と振動数"));
  plt_Open = named(new AxisPlot(page), "plt_Open", kelmo::tr("位置ごとの剛性と振動数のグラフ"));
}

void OpenPanel::lay_Out(QBoxLayout* body) {
  body->addWidget(chk_Open);
  // The fields wrap as the panel narrows, a caption with its box.
  auto* fields = new FlowLayout;
  for (const auto& [caption, box] :
       std::initializer_list<std::pair<QWidget*, QWidget*>>{{lbl_Ends, txt_Ends},
                                                            {lbl_Allowance, txt_Allowance},
                                                            {lbl_Travel, txt_Travel},
                                                            {lbl_From, txt_From},
                                                            {lbl_To, txt_To},
                                                            {lbl_Step, txt_Step},
                                                            {lbl_Open_Driver, cmb_Open_Driver},
                                                            {lbl_Open_Profile, cmb_Open_Profile},
                                                            {lbl_Open_Width, txt_Open_Width},
                                                            {lbl_Open_Mass, txt_Open_Mass},
                                                            {lbl_Open_Tension, txt_Open_Tension}}) {
    fields->add_Group({caption, box});
  }
  body->addLayout(fields);
  body->addWidget(lbl_Open);
  body->addWidget(lbl_Open_Warn);
  // Four pulleys and the header; the sweep takes the room left.
  grd_Open_Pulleys->setFixedHeight(grd_Open_Pulleys->verticalHeader()->defaultSectionSize() * 5 +
                                   8);
  grd_Open_Sweep->setMinimumHeight(grd_Open_Sweep->verticalHeader()->defaultSectionSize() * 6);
  body->addWidget(grd_Open_Pulleys);
  body->addWidget(plt_Open);
  body->addWidget(grd_Open_Sweep, 1);
}

void OpenPanel::set_Pulleys(int count) {
  if (cmb_Open_Driver->count() == count) return;
  filling_ = true;
  const int keep = std::max(cmb_Open_Driver->currentIndex(), 0);
  cmb_Open_Driver->clear();
  for (int k = 0; k < count; ++k) cmb_Open_Driver->addItem(msg::pulley_Name(k));
  cmb_Open_Driver->setCurrentIndex(std::min(keep, count - 1));
  filling_ = false;
}

void OpenPanel::set_Profiles(const Profiles& profiles) {
  profiles_ = profiles;
  filling_ = true;
  const QString keep = cmb_Open_Profile->currentData().toString();
  cmb_Open_Profile->clear();
  cmb_Open_Profile->addItem(kelmo::tr("（なし）"), QString());
  for (const auto& s : profiles_.sync) {
    cmb_Open_Profile->addItem(QString::fromStdString(s.name), QString::fromStdString(s.name));
  }
  for (const auto& f : profiles_.flat) {
    cmb_Open_Profile->addItem(QString::fromStdString(f.name), QString::fromStdString(f.name));
  }
  cmb_Open_Profile->setCurrentIndex(std::max(cmb_Open_Profile->findData(keep), 0));
  filling_ = false;
}

OpenSettings OpenPanel::settings() const {
  OpenSettings s;
  s.ends = txt_Ends->text();
  s.allowance = txt_Allowance->text();
  s.travel = txt_Travel->text();
  s.from = txt_From->text();
  s.to = txt_To->text();
  s.step = txt_Step->text();
  s.mass = txt_Open_Mass->text();
  // The motor pulley is written only when it is not the first.
  if (cmb_Open_Driver->currentIndex() > 0) {
    s.driver = QString::number(cmb_Open_Driver->currentIndex() + 1);
  }
  s.profile = cmb_Open_Profile->currentData().toString();
  s.width = txt_Open_Width->text();
  s.tension = txt_Open_Tension->text();
  return s;
}

void OpenPanel::set_Settings(const OpenSettings& s) {
  filling_ = true;
  const std::pair<QLineEdit*, const QString*> texts[] = {{txt_Ends, &s.ends},
                                                         {txt_Allowance, &s.allowance},
                                                         {txt_Travel, &s.travel},
                                                         {txt_From, &s.from},
                                                         {txt_To, &s.to},
                                                         {txt_Step, &s.step},
                                                         {txt_Open_Mass, &s.mass},
                                                         {txt_Open_Width, &s.width},
                                                         {txt_Open_Tension, &s.tension}};
  for (auto [box, text] : texts) set_Text(box, *text);
  const int driver = s.driver.toInt() - 1;
  if (driver >= 0 && driver < cmb_Open_Driver->count()) cmb_Open_Driver->setCurrentIndex(driver);
  if (s.driver.isEmpty() && cmb_Open_Driver->count() > 0) cmb_Open_Driver->setCurrentIndex(0);
  const int profile = cmb_Open_Profile->findData(s.profile);
  cmb_Open_Profile->setCurrentIndex(std::max(profile, 0));
  // A file that keeps an axis is shown as one.
  chk_Open->setChecked(!s.ends.isEmpty());
  filling_ = false;
}

void OpenPanel::on_Change(std::function<void()> changed) {
  const auto typed_In = [this, changed] {
    if (!filling_) changed();
  };
  for (QLineEdit* t : {txt_Ends, txt_Allowance, txt_Travel, txt_From, txt_To, txt_Step,
                       txt_Open_Width, txt_Open_Mass, txt_Open_Tension}) {
    QObject::connect(t, &QLineEdit::textChanged, t, typed_In);
  }
  QObject::connect(cmb_Open_Driver, &QComboBox::currentIndexChanged, cmb_Open_Driver, typed_In);
  QObject::connect(cmb_Open_Profile, &QComboBox::currentIndexChanged, cmb_Open_Profile, typed_In);
  QObject::connect(chk_Open, &QCheckBox::toggled, chk_Open, typed_In);
}

std::optional<AxisInput> OpenPanel::input(const Drive& drive, std::optional<double> pitch,
                                          const std::vector<int>& smooth, QString& problem) const {
  AxisInput in;
  in.pulleys = drive;
  const auto ends = number_List(txt_Ends->text(), 4);
  if (!ends) {
    problem = kelmo::tr("両端 A・B を「AX,AY,BX,BY」の形の 4 つの数で入力してください。");
    return std::nullopt;
  }
  in.a = {(*ends)[0], (*ends)[1]};
  in.b = {(*ends)[2], (*ends)[3]};
  in.driver = std::max(cmb_Open_Driver->currentIndex(), 0);
  in.allowance = typed(txt_Allowance).value_or(0);
  if (!txt_Travel->text().trimmed().isEmpty()) {
    const auto travel = number_List(txt_Travel->text(), 2);
    if (!travel) {
      problem = kelmo::tr("移動の向きを「DX,DY」の形の 2 つの数で入力してください。");
      return std::nullopt;
    }
    if (!typed(txt_To) || !typed(txt_Step)) {
      problem = kelmo::tr("移動には、最後の位置と刻みも入力してください。");
      return std::nullopt;
    }
    in.sweep = true;
    in.travel = {(*travel)[0], (*travel)[1]};
    in.from = typed(txt_From).value_or(0);
    in.to = *typed(txt_To);
    in.step = *typed(txt_Step);
    // A table the window can show at once.
    if (in.step > 0 && std::abs(in.to - in.from) / in.step >= kMaxShownPositions) {
      problem = kelmo::tr("移動の位置が %1 を超えます。刻みを大きくしてください。")
                    .arg(kMaxShownPositions);
      return std::nullopt;
    }
  }
  in.movingMass = typed(txt_Open_Mass);
  in.tension = typed(txt_Open_Tension);
  if (!positive(in.movingMass) || !positive(in.tension)) {
    problem = kelmo::tr("移動質量と初張力には 0 より大きい数を入力してください。");
    return std::nullopt;
  }
  for (const int k : smooth) {
    if (k >= 1 && k <= drive.count()) {
      in.smooth.resize(static_cast<size_t>(drive.count()), false);
      in.smooth[static_cast<size_t>(k - 1)] = true;
    }
  }
  in.belt.pitch = pitch && std::isfinite(*pitch) ? pitch : std::nullopt;
  const std::string name = cmb_Open_Profile->currentData().toString().toStdString();
  if (name.empty()) return in;
  const std::optional<double> width = typed(txt_Open_Width);
  if (!width || !(*width > 0)) {
    problem =
        kelmo::tr("歯形・材質を選んだときは、ベルトの幅を 0 より大きい数で入力してください。");
    return std::nullopt;
  }
  if (const SyncProfile* s = find_Sync(profiles_, name)) {
    in.belt.pitch = s->pitch;
    in.belt.mass = s->massPerWidth * *width;
    if (s->stiffnessPerWidth > 0) in.belt.stiffness = s->stiffnessPerWidth * *width;
  } else if (const FlatMaterial* f = find_Flat(profiles_, name)) {
    in.belt.mass = f->massPerWidth * *width;
  }
  return in;
}

void OpenPanel::clear(const QString& problem) {
  lbl_Open->set_Caption(problem);
  lbl_Open_Warn->set_Caption(QString());
  grd_Open_Pulleys->setRowCount(0);
  grd_Open_Sweep->setRowCount(0);
  plt_Open->set_Positions({});
}

std::optional<ShownAxis> OpenPanel::show(const Drive* drive, std::optional<double> pitch,
                                         const std::vector<int>& smooth) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           lbl_Ends,         txt_Ends,        lbl_Allowance,   txt_Allowance,   lbl_Travel,
           txt_Travel,       lbl_From,        txt_From,        lbl_To,          txt_To,
           lbl_Step,         txt_Step,        lbl_Open_Driver, cmb_Open_Driver, lbl_Open_Profile,
           cmb_Open_Profile, lbl_Open_Width,  txt_Open_Width,  lbl_Open_Mass,   txt_Open_Mass,
           lbl_Open_Tension, txt_Open_Tension}) {
    w->setEnabled(shown());
  }
  if (!shown()) {
    clear(QString());
    return std::nullopt;
  }
  if (!drive) {
    clear(kelmo::tr("座標入力の表がベルトになりません。"));
    return std::nullopt;
  }
  QString problem;
  const auto in = input(*drive, pitch, smooth, problem);
  if (!in) {
    clear(problem);
    return std::nullopt;
  }
  ShownAxis axis{*in, design_Axis(*in)};
  if (axis.design.refusal.reason != AxisRefusal::None) {
    clear(msg::axis_Refusal(axis.design.refusal));
    return std::nullopt;
  }
  show_Design(axis);
  return axis;
}

void OpenPanel::show_Design(const ShownAxis& axis) {
  const AxisDesign& d = axis.design;
  const int n = axis.input.pulleys.count();
  QStringList lines{
      axis_Label(AxisLabel::Length) + QStringLiteral(" %1").arg(msg::figure(d.length, 3)),
      axis_Label(AxisLabel::ToBuy) + QStringLiteral(" %1").arg(msg::figure(d.lengthToBuy, 3))};
  if (d.teeth) lines << axis_Label(AxisLabel::Teeth) + QStringLiteral(" %1").arg(*d.teeth);
  lines << axis_Label(AxisLabel::TravelPerTurn) +
               QStringLiteral(" %1").arg(msg::figure(d.travelPerTurn, 3));
  lbl_Open->set_Caption(lines.join(QLatin1Char('\n')));
  QStringList warnings;
  for (const AxisWarning& w : d.warnings) {
    warnings << msg::axis_Warning(w, n, msg::figure(w.value, 3), msg::figure(w.limit, 3));
  }
  if (!axis.input.belt.stiffness && (axis.input.belt.mass || axis.input.movingMass)) {
    warnings << msg::axis_No_Stiffness();
  }
  if (axis.input.belt.stiffness) warnings << msg::axis_Typical();
  lbl_Open_Warn->set_Caption(warnings.join(QLatin1Char('\n')));
  grd_Open_Pulleys->setRowCount(n);
  for (int k = 0; k < n; ++k) {
    const AxisPulley& p = d.pulleys[static_cast<size_t>(k)];
    set_Cell(grd_Open_Pulleys, k, 0, QString::number(k + 1));
    set_Cell(grd_Open_Pulleys, k, 1, msg::figure(p.wrapDeg, 2));
    set_Cell(grd_Open_Pulleys, k, 2, or_Dash(p.teethInMesh, 2));
  }
  QStringList head{axis_Label(AxisLabel::Position), axis_Label(AxisLabel::Stiffness),
                   axis_Label(AxisLabel::Frequency)};
  for (int i = 0; i <= n; ++i) head << msg::axis_Span_Name(i, n);
  for (int i = 0; i <= n; ++i) head << msg::axis_Span_Name(i, n) + QStringLiteral("(Hz)");
  grd_Open_Sweep->setColumnCount(static_cast<int>(head.size()));
  grd_Open_Sweep->setHorizontalHeaderLabels(head);
  grd_Open_Sweep->setRowCount(static_cast<int>(d.positions.size()));
  for (int r = 0; r < static_cast<int>(d.positions.size()); ++r) {
    const AxisPosition& p = d.positions[static_cast<size_t>(r)];
    int c = 0;
    set_Cell(grd_Open_Sweep, r, c++, msg::figure(p.at, 3));
    set_Cell(grd_Open_Sweep, r, c++, or_Dash(p.stiffness, 3));
    set_Cell(grd_Open_Sweep, r, c++, or_Dash(p.frequency, 2));
    for (const double l : p.spans) set_Cell(grd_Open_Sweep, r, c++, msg::figure(l, 3));
    for (const auto& f : p.spanFrequencies) set_Cell(grd_Open_Sweep, r, c++, or_Dash(f, 2));
  }
  plt_Open->set_Positions(d.positions);
}

}  // namespace kelmo
