#include "ui/frm_Design/frm_Design.h"

#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "design/drive_check.h"
#include "files/drive_settings.h"
#include "files/profile_file.h"
#include "files/stock_file.h"
#include "geometry/belt_fit.h"
#include "geometry/number_text.h"
#include "geometry/open_belt.h"
#include "geometry/timing.h"
#include "messages/headings.h"
#include "messages/messages.h"
#include "messages/sizing_messages.h"
#include "system/seams.h"
#include "system/translate.h"
#include "ui/frm_Design/drive_panel.h"
#include "ui/frm_Design/drive_view.h"
#include "ui/frm_Design/exports_panel.h"
#include "ui/frm_Design/files_panel.h"
#include "ui/frm_Design/fit_panel.h"
#include "ui/frm_Design/lengths_panel.h"
#include "ui/frm_Design/open_panel.h"
#include "ui/frm_Design/sheet_panel.h"
#include "ui/frm_Design/side_tabs.h"
#include "ui/frm_Design/sizing_panel.h"
#include "ui/frm_Design/stock_panel.h"
#include "ui/frm_Design/teeth_panel.h"
#include "ui/frm_Design/tensioner_panel.h"
#include "ui/frm_Design/window_texts.h"
#include "ui/frm_Design/workspace.h"
#include "ui/shared/input_rows.h"
#include "ui/shared/program.h"

namespace kelmo {

DesignReading read_Design_Rows() {
  const DriveCheck c = check_Drive(InputRows(), true);
  if (c.reason == DriveCheck::Clash) {
    return {std::nullopt,
            kelmo::tr("プーリが接触しているか、含まれています。配置を直してください。\r\n") +
                msg::drive_Problem(c)};
  }
  return {c.drive, msg::drive_Problem(c)};
}

namespace {

// The widgets a layout holds, in its order, those of its inner layouts in their place.
std::vector<QWidget*> layout_Widgets(QLayout* layout) {
  std::vector<QWidget*> out;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget()) {
      out.push_back(w);
    } else if (QLayout* inner = item->layout()) {
      const std::vector<QWidget*> more = layout_Widgets(inner);
      out.insert(out.end(), more.begin(), more.end());
    }
  }
  return out;
}

}  // namespace

FrmDesign::FrmDesign() : Form("frm_Design") {
  setWindowTitle(window_Title());
  // A workspace: the picture large on the left, the panels as tabs beside
  // it, each tab scrolling inside itself on a small screen.
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  split = new QSplitter(Qt::Horizontal, this);
  split->setObjectName("split");
  split->setChildrenCollapsible(false);
  outer->addWidget(split, 1);
  view = new DriveView(split);
  view->setObjectName("view");
  view->setAccessibleName(kelmo::tr("ベルトの図"));
  tabs = new QTabWidget(split);
  tabs->setObjectName("tabs");
  tabs->setAccessibleName(kelmo::tr("設計の項目"));
  side_Tabs(tabs);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  QBoxLayout* lengths = add_Tab(msg::lengths_Caption(), "tab_Lengths");
  lengths_ = std::make_unique<LengthsPanel>(this, top, lengths);
  QBoxLayout* fit = add_Tab(msg::fit_Caption(), "tab_Fit");
  fitPanel_ = std::make_unique<FitPanel>(fit->parentWidget(), fit);
  tensionerPanel_ = std::make_unique<TensionerPanel>(fit->parentWidget(), fit);
  QBoxLayout* teeth = add_Tab(kelmo::tr("歯数"), "tab_Teeth");
  teethPanel_ = std::make_unique<TeethPanel>(teeth->parentWidget(), teeth);
  QBoxLayout* stock = add_Tab(kelmo::tr("市販のベルト"), "tab_Stock");
  stockPanel_ = std::make_unique<StockPanel>(stock->parentWidget(), stock);
  QBoxLayout* drive = add_Tab(kelmo::tr("回転数・張力"), "tab_Drive");
  drivePanel_ = std::make_unique<DrivePanel>(drive->parentWidget(), drive);
  QBoxLayout* sizing = add_Tab(kelmo::tr("ベルトの選定"), "tab_Sizing");
  sizingPanel_ = std::make_unique<SizingPanel>(sizing->parentWidget(), sizing);
  QBoxLayout* open = add_Tab(kelmo::tr("両端のあるベルト"), "tab_Open");
  openPanel_ = std::make_unique<OpenPanel>(open->parentWidget(), open);
  QBoxLayout* sheet = add_Tab(kelmo::tr("データシート"), "tab_Sheet");
  sheetPanel_ = std::make_unique<SheetPanel>(sheet->parentWidget(), sheet);
  files_ = std::make_unique<FilesPanel>(this, top);
  make_Undo(top);
  exports_ = std::make_unique<ExportsPanel>(this, outer);
  for (int k = 0; k < tabs->count(); ++k) {
    QLayout* page = static_cast<QScrollArea*>(tabs->widget(k))->widget()->layout();
    // A heading or note on a line of its own wraps in a narrow panel.
    for (int i = 0; i < page->count(); ++i) {
      if (auto* label = qobject_cast<QLabel*>(page->itemAt(i)->widget())) label->setWordWrap(true);
    }
    page->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
  }

  files_->show_Recent([this](const QString& file) { open_File(file); });

  // The keyboard goes as the eye does: the top row, the picture, the tabs
  // and the panel shown, then the last row.
  for (QWidget* w : layout_Widgets(layout())) {
    if (w == split) {
      tab_Append(view);
      for (QWidget* c : view->findChildren<QWidget*>()) {
        if (c->focusPolicy() & Qt::TabFocus) tab_Append(c);
      }
      tab_Append(tabs->tabBar());
      for (int k = 0; k < tabs->count(); ++k) {
        for (QWidget* c :
             layout_Widgets(static_cast<QScrollArea*>(tabs->widget(k))->widget()->layout())) {
          if (c->focusPolicy() & Qt::TabFocus) tab_Append(c);
        }
      }
    } else if (w->focusPolicy() & Qt::TabFocus) {
      tab_Append(w);
    }
  }
  apply_Tabs();
  make_Keys();
  connect_Controls();
}

FrmDesign::~FrmDesign() {
  // No box here: a failure was told at the last hide, if any.
  if (isVisible()) wrt_Workspace({size(), split->saveState(), tabs->currentIndex()});
}

void FrmDesign::connect_Controls() {
  connect(&rows_News(), &RowsNews::changed, this, &FrmDesign::ref_Later);
  // The drive's inputs name the idlers, which the design's checks use too.
  drivePanel_->on_Change([this] { ref_Design(); });
  sizingPanel_->on_Change([this] { ref_Design(); });
  openPanel_->on_Change([this] { ref_View(); });
  // A pair chosen becomes the layout, as if opened; the other settings stay.
  sizingPanel_->on_Pair([this](const Layout& pair) {
    const Layout before = layout_Now();
    Layout l = pair;
    l.design = design_Settings();
    if (pair.design.beltType != "none") l.design.beltType = pair.design.beltType;
    l.design.sizing.profile = pair.design.sizing.profile;
    emit program().layoutOpened(l);
    set_Design_Settings(l.design);
    calculate_If_Clear();
    record(kelmo::tr("プーリの組を配置にする"), before);
  });
  lengths_->on_Smooth([this] { ref_Design(); });
  lengths_->on_Type_Change([this] {
    teethSet_ = false;
    ref_Design();
    // The profile follows the belt type where the list has it.
    stockPanel_->choose(belt_Type());
  });
  lengths_->on_Pitch_Edit([this] {
    teethSet_ = false;
    ref_Later();
  });
  // A new question makes the last answer stale.
  fitPanel_->on_Question_Change([this] { clear_Fit(); });
  fitPanel_->on_Solve([this] { cmd_Solve_Click(); });
  tensionerPanel_->on_Solve([this] { cmd_Tension_Click(); });
  tensionerPanel_->on_Use([this] { cmd_Use_Tension_Click(); });
  fitPanel_->on_Apply([this] { cmd_Apply_Click(); });
  fitPanel_->on_Center([this] { cmd_Center_Click(); });
  teethPanel_->on_Apply([this] { cmd_Teeth_Click(); });
  stockPanel_->on_Find([this] { cmd_Stock_Click(); });
  // A stock belt chosen becomes the target.
  stockPanel_->on_Choose([this](const StockChoice& c) { fitPanel_->take_Stock(c); });
  exports_->on(ExportsPanel::Update, [this] { ref_Design(); });
  exports_->on(ExportsPanel::Dxf, [this] { cmd_Dxf_Click(); });
  exports_->on(ExportsPanel::Svg, [this] { cmd_Svg_Click(); });
  exports_->on(ExportsPanel::Png, [this] { cmd_Png_Click(); });
  sheetPanel_->on_Save([this] { cmd_Sheet_Click(); });
  sheetPanel_->on_Print([this] { cmd_Print_Click(); });
  exports_->on(ExportsPanel::Close, [this] { hide(); });
  // A pulley or span clicked in the picture: its rows in the tables.
  view->on_Pick([this](const ViewPick& hit) {
    const bool span = hit.kind == ViewPick::Span;
    view->select(hit);
    lengths_->select(span, hit.index);
    drivePanel_->select(span, hit.index);
    if (tabs->currentWidget()->objectName() != QLatin1String("tab_Drive")) {
      tabs->setCurrentWidget(tabs->findChild<QWidget*>("tab_Lengths"));
    }
  });
  // A row chosen in a table: its pulley or span framed in the picture.
  const auto chosen = [this](bool span, int row) {
    const ViewPick::Kind kind = span ? ViewPick::Span : ViewPick::Pulley;
    if (row >= 0) {
      view->select(ViewPick{kind, row});
    } else if (view->selected() && view->selected()->kind == kind) {
      view->select(std::nullopt);
    }
  };
  lengths_->on_Select(chosen);
  drivePanel_->on_Select(chosen);
  files_->on_Open([this] { cmd_Open_Click(); });
  files_->on_Save([this] { cmd_Save_Click(); });
  const std::pair<QKeySequence, void (FrmDesign::*)()> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_O), &FrmDesign::cmd_Open_Click},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &FrmDesign::cmd_Save_Click}};
  for (const auto& [key, handler] : keys) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
  }
}

void FrmDesign::form_Load() {
  // One list of profiles for sizing, stock and pair: a section or a timing
  // profile the user added there has its stock belts too.
  QStringList profileProblems;
  const Profiles profiles =
      belt_Profiles(user_List_Files({}, QStringLiteral("profiles.csv")), &profileProblems);
  QStringList problems;
  stockPanel_->set_Series(
      stock_Belts(user_List_Files({}, QStringLiteral("belts.csv")), profiles, &problems), problems);
  sizingPanel_->set_Profiles(profiles, profileProblems);
  openPanel_->set_Profiles(profiles);
  stockPanel_->choose(belt_Type());
  // A workspace as large as the screen's free area allows, up to what a
  // designer's screen commonly has, with room for a frame (not known before
  // the window is first shown); then the size, split and tab last left.
  const QRect avail = available_Area();
  const QSize room = (avail.size() - QSize(16, 48)).expandedTo(QSize(200, 150));
  resize(QSize(1280, 800).boundedTo(room));
  split->setSizes({width() * 5 / 8, width() - width() * 5 / 8});
  restore_Workspace(room);
}

void FrmDesign::place_Beside(const QRectF& main) {
  const QRect avail = available_Area();
  const QRectF screen(to_Tw(avail.x()), to_Tw(avail.y()), to_Tw(avail.width()),
                      to_Tw(avail.height()));
  const QPointF places[] = {main.topRight(), main.bottomLeft(),
                            main.topLeft() - QPointF(Width(), 0)};
  for (const QPointF& p : places) {
    QRectF r(p, QSizeF(Width(), Height()));
    // Slid up onto the screen where it would run off its bottom.
    r.moveTop(
        std::clamp(r.top(), screen.top(), std::max(screen.top(), screen.bottom() - r.height())));
    if (screen.contains(r) && !r.intersects(main)) {
      set_Left(r.left());
      set_Top(r.top());
      return;
    }
  }
  set_Left(places[0].x());
  set_Top(places[0].y());
}

QBoxLayout* FrmDesign::add_Tab(const QString& title, const char* name) {
  auto* scroll = new QScrollArea;
  scroll->setObjectName(name);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(name) + QLatin1String("_Page"));
  auto* body = new QVBoxLayout(page);
  scroll->setWidget(page);
  tabs->addTab(scroll, title);
  return body;
}

void FrmDesign::hideEvent(QHideEvent* e) {
  save_Workspace();
  Form::hideEvent(e);
}

void FrmDesign::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  ref_Design();
}

QString FrmDesign::belt_Type() const { return lengths_->belt_Type(); }

std::optional<double> FrmDesign::pitch() const { return lengths_->pitch(); }

void FrmDesign::ref_Later() {
  if (refPending_ || !isVisible()) return;
  refPending_ = true;
  // Many texts change at once (the random command writes a whole try): read
  // them once, after the change.
  QTimer::singleShot(0, this, &FrmDesign::ref_Design);
}

void FrmDesign::ref_Design() {
  refPending_ = false;
  const std::optional<double> p = pitch();
  lengths_->show_Kind(p.has_value());
  fitPanel_->enable_Teeth(p.has_value());

  DesignReading r = read_Design_Rows();
  if (!r.drive || r.drive != drive_) clear_Fit();
  drive_ = r.drive;
  if (!drive_) {
    lengths_->show_Problem(r.problem);
  } else {
    design_ = design_Drive(*drive_, p, design_Rules(design_Settings(), drive_->count()));
    lengths_->show_Design(design_);
    if (p && std::isnan(*p)) lengths_->show_Note(msg::pitch_Not_Positive());
  }

  // The pulleys to choose from stay while the rows give no belt for a moment.
  fitPanel_->set_Pulleys(drive_ ? drive_->count() : InputRows().rowsPresent());
  const BeltPath& path = design_.path;
  const bool belt = drive_ && path.noCase == 0 && std::isfinite(path.total);
  fitPanel_->enable(belt, belt && drive_->count() == 2);
  exports_->enable_Exports(drive_.has_value());
  sheetPanel_->enable(drive_.has_value());
  const bool teeth = belt && design_.pitch.has_value();
  fitPanel_->offer_Teeth(teeth, teeth ? near_Counts(path.total, *design_.pitch) : NearCounts{},
                         !teethSet_);
  if (teeth) teethSet_ = true;
  if (!fit_ && !applied_.isEmpty()) fitPanel_->show_Text(applied_);
  drivePanel_->set_Pulleys(drive_ ? drive_->count() : InputRows().rowsPresent());
  teethPanel_->set_Pulleys(drive_ ? drive_->count() : InputRows().rowsPresent(),
                           p && std::isfinite(*p));
  openPanel_->set_Pulleys(drive_ ? drive_->count() : InputRows().rowsPresent());
  ref_Drive();
  show_Title();
}

void FrmDesign::ref_Drive() {
  const bool belt = drive_ && std::isfinite(design_.path.total);
  const std::optional<double> p = pitch();
  // The sizing first: its installation tension stands for one not typed.
  sizing_ = sizingPanel_->show(belt ? &*drive_ : nullptr, design_, drivePanel_->settings(),
                               p && std::isfinite(*p));
  std::optional<DriveLoad> installed;
  if (sizing_ && sizing_->reason == Sizing::None) installed = sizing_->installed;
  analysis_ =
      drivePanel_->show(belt ? &*drive_ : nullptr, design_.path, p && std::isfinite(*p), installed);
  ref_View();
}

void FrmDesign::ref_View() {
  ViewMarks marks;
  if (drive_) {
    mark_Warnings(design_.warnings, marks);
    if (sizing_ && sizing_->reason == Sizing::None) mark_Warnings(sizing_->warnings, marks);
    if (analysis_) {
      mark_Warnings(analysis_->warnings, marks);
      for (const LoadArrow& l : load_Arrows(*drive_, analysis_->pulleys)) {
        marks.loads.push_back({l.from, l.to});
      }
    }
    if (shownFit_ && shownFit_->pulley < drive_->count()) {
      const ShownFit& f = *shownFit_;
      // The way over the adjustment range; an open end as far as the drive is wide.
      double size = 0;
      for (int k = 0; k < drive_->count(); ++k) {
        size = std::max(size, distance(drive_->centre(k), drive_->centre(f.pulley)));
      }
      const double lo = std::isfinite(f.fit.range.lo) ? f.fit.range.lo : -size;
      const double hi = std::isfinite(f.fit.range.hi) ? f.fit.range.hi : size;
      for (int k = 0; k <= 64; ++k) {
        marks.way.push_back(moved_Centre(*drive_, f.pulley, f.move, lo + (hi - lo) * k / 64));
      }
      if (f.fit.status == FitResult::Solved) marks.target = f.fit.centre();
    }
    if (shownTravel_ && shownTravel_->pulley < drive_->count()) {
      const ShownTravel& t = *shownTravel_;
      for (int k = 0; k <= 32; ++k) {
        marks.travel.push_back(
            swung(*drive_, t.pulley, t.pivot, t.from + (t.to - t.from) * k / 32));
      }
    }
  }
  // The open belt instead, when its panel asks for it and gives one.
  if (const auto axis = shown_Axis()) {
    ViewMarks open;
    open_Marks(*axis, open);
    view->show_Drive(axis->input.pulleys, picture_Path(axis->design.path), std::move(open));
    return;
  }
  if (drive_) view_Tips(marks);
  view->show_Drive(drive_, design_.path, std::move(marks));
}

std::optional<ShownAxis> FrmDesign::shown_Axis() const {
  return openPanel_->show(drive_ ? &*drive_ : nullptr, pitch(), lengths_->smooth());
}

void FrmDesign::open_Marks(const ShownAxis& axis, ViewMarks& marks) const {
  const AxisInput& in = axis.input;
  marks.carriage = {in.a, in.b};
  if (in.sweep && !axis.design.positions.empty()) {
    const Point2 u = in.travel / norm(in.travel);
    const double from = axis.design.positions.front().at, to = axis.design.positions.back().at;
    for (const Point2 end : {in.a, in.b})
      marks.clampTravel.push_back({end + from * u, end + to * u});
  }
  for (const AxisWarning& w : axis.design.warnings) {
    if (w.pulley) marks.pulleys.push_back(*w.pulley);
  }
}

void FrmDesign::clear_Fit() {
  fit_.reset();
  if (shownFit_ || shownTravel_) {
    shownFit_.reset();
    shownTravel_.reset();
    if (view) ref_View();
  }
  if (tensionerPanel_) tensionerPanel_->show_Text(QString());
  fitPanel_->show_Text(QString());
  fitPanel_->enable_Apply(false);
  applied_.clear();
  // The stock belts were chosen and fitted for the drive that was.
  if (stockPanel_) stockPanel_->show_Choices({}, false);
}

void FrmDesign::save_Workspace() const {
  tell_Kept_File(wrt_Workspace({size(), split->saveState(), tabs->currentIndex()}),
                 workspace_File());
}

void FrmDesign::restore_Workspace(const QSize& room) {
  const WorkspaceRead read = red_Workspace();
  if (!read.problems.isEmpty()) msg_Box(MsgKind::Plain, read.problems.join(QStringLiteral("\r\n")));
  const std::optional<WorkspaceState>& w = read.state;
  if (!w) return;
  resize(w->size.boundedTo(room).expandedTo(minimumSizeHint()));
  layout()->activate();  // the split is restored in the size it was saved in
  split->restoreState(w->split);
  tabs->setCurrentIndex(std::clamp(w->tab, 0, tabs->count() - 1));
}

void FrmDesign::view_Tips(ViewMarks& marks) const {
  const int n = drive_->count();
  // The warnings that name a pulley or a span, under its figures.
  const auto warned = [&](bool span, int i) {
    QStringList lines;
    const auto add = [&](const std::vector<Warning>& warnings) {
      for (const Warning& w : warnings) {
        const bool names =
            span ? std::find(w.segments.begin(), w.segments.end(), i) != w.segments.end()
                 : w.pulley == i;
        if (names) lines << msg::warning(w, n);
      }
    };
    add(design_.warnings);
    if (analysis_) add(analysis_->warnings);
    if (!span && sizing_ && sizing_->reason == Sizing::None) {
      for (const SizingWarning& w : sizing_->warnings) {
        if (w.pulley == i) lines << msg::sizing_Warning(w);
      }
    }
    return lines.isEmpty()
               ? QString()
               : QLatin1Char('\n') + lines.join(QLatin1Char('\n'))
                                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  };
  for (int i = 0; i < n && i < static_cast<int>(design_.pulleys.size()); ++i) {
    const PulleyFigures& f = design_.pulleys[static_cast<size_t>(i)];
    QString tip = msg::pulley_Name(i);
    if (f.fits) {
      tip += kelmo::tr("\n巻き付け角 %1°\n接触長さ %2")
                 .arg(msg::figure(f.wrapDeg, 2), msg::figure(f.arcLength, 3));
    }
    if (analysis_ && i < static_cast<int>(analysis_->pulleys.size())) {
      const PulleyLoad& l = analysis_->pulleys[static_cast<size_t>(i)];
      tip += kelmo::tr("\n回転数 %1 rpm\n軸荷重 %2 N（%3°）")
                 .arg(msg::figure(l.rpm, 1), msg::figure(l.hubMagnitude, 1),
                      msg::figure(l.hubDirectionDeg, 1));
    }
    marks.pulleyTips.push_back(tip + warned(false, i));
  }
  for (int i = 0; i < n && i < static_cast<int>(design_.path.spans.size()); ++i) {
    const SpanPath& s = design_.path.spans[static_cast<size_t>(i)];
    QString tip = kelmo::tr("区間 %1").arg(msg::segment_Name(i, n));
    if (s.fits) tip += kelmo::tr("\n直線の長さ %1").arg(msg::figure(s.length, 3));
    if (analysis_ && i < static_cast<int>(analysis_->spans.size())) {
      tip += kelmo::tr("\n張力 %1 N")
                 .arg(msg::figure(analysis_->spans[static_cast<size_t>(i)].tension, 1));
    }
    marks.spanTips.push_back(tip + warned(true, i));
  }
}

}  // namespace kelmo
