#include "ui/frm_Design/frm_Design.h"

#include <QHeaderView>
#include <QShortcut>
#include <QTimer>
#include <cmath>

#include "files/belt_dxf.h"
#include "files/belt_picture.h"
#include "files/layout_file.h"
#include "files/seams.h"
#include "files/text_file.h"
#include "geometry/angles.h"
#include "geometry/clearance.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "ui/frm_Input/frm_Input.h"
#include "ui/frm_Mnu/frm_Mnu.h"
#include "ui/frm_fig/frm_fig.h"
#include "ui/input_rows.h"

namespace {

const QColor kWarn(200, 0, 0);
constexpr double kPageWidth = 9720, kPageHeight = 8400;  // twips

QString fixed(double v, int decimals) { return QString::number(v, 'f', decimals); }
QString typed(double v) { return QString::fromStdString(typed_Num(v)); }
double num(const QLineEdit* box) { return val_Num(box->text().toStdString()); }
QString pulley(int i) { return QStringLiteral("プーリ%1").arg(i + 1); }

struct Twips {
  double left, top, width, height;
};

// A control named, placed and, where its caption does not say enough, given
// its name for screen readers.
template <class W>
W* put(W* w, const char* name, Twips at, const QString& accessible = QString()) {
  w->setObjectName(name);
  place(w, at.left, at.top, at.width, at.height);
  if (!accessible.isEmpty()) w->setAccessibleName(accessible);
  return w;
}

Label* new_Label(QWidget* parent, const char* name, const QString& caption, double l, double t,
                 double w, double h) {
  Label* lbl = put(new Label(parent, false), name, {l, t, w, h});
  lbl->set_Caption(caption);
  return lbl;
}

QTableWidget* new_Grid(QWidget* parent, const QStringList& headers) {
  auto* g = new QTableWidget(parent);
  g->setColumnCount(static_cast<int>(headers.size()));
  g->setHorizontalHeaderLabels(headers);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
  return g;
}

void set_Cell(QTableWidget* g, int row, int column, const QString& text, bool warn = false) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
  if (warn) {
    item->setBackground(kWarn);
    item->setForeground(Qt::white);
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
  }
  g->setItem(row, column, item);
}

// The rows as the design reads them: the count from the count box, the rows
// present, then the checks that a belt needs.
struct Reading {
  std::optional<Drive> drive;
  QString problem;
};

Reading read_Rows() {
  const DriveCheck c = checked_Drive(InputRows(), true);
  if (!c.clash.empty()) {
    return {std::nullopt,
            QStringLiteral("プーリが接触しているか、含まれています。配置を直してください。\r\n") +
                QString::fromStdString(c.clash).trimmed()};
  }
  return {c.drive, QString::fromStdString(c.problem)};
}

void tell_Write(WriteError e, const QString& file) {
  if (e == WriteError::None) return;
  msg_Box(
      MsgKind::Critical,
      e == WriteError::NotAFile
          ? QStringLiteral("%1\r\nは通常のファイルではありません（装置、パイプ、フォルダなど）。"
                           "\r\n別の名前を指定してください。")
                .arg(file)
          : QStringLiteral("ファイルを書き込めませんでした。\r\n%1\r\n"
                           "フォルダがあるか、書き込みできるかを確認してください。")
                .arg(file));
}

}  // namespace

FrmDesign::FrmDesign() : Form("frm_Design") {
  setWindowTitle(QStringLiteral("ベルト設計"));
  set_Inner(0, 0, kPageWidth, kPageHeight);
  // The controls sit on a page of fixed size; on a screen too small for it
  // the window is smaller and scrolls.
  area = new QScrollArea(this);
  area->setObjectName("area");
  area->setFrameShape(QFrame::NoFrame);
  page = new QWidget;
  page->setObjectName("page");
  page->resize(to_Px(kPageWidth), to_Px(kPageHeight));
  area->setWidget(page);
  area->setGeometry(rect());

  const auto button = [this](const char* name, const QString& caption, Twips at,
                             const QString& accessible = QString()) {
    return put(new_Button(page, name, caption), name, at, accessible);
  };
  lbl_Type = new_Label(page, "lbl_Type", QStringLiteral("ベルトの種類(&T)"), 120, 150, 1320, 300);
  cmb_Type =
      put(new QComboBox(page), "cmb_Type", {1500, 120, 3360, 360}, QStringLiteral("ベルトの種類"));
  cmb_Type->addItem(QStringLiteral("なし（平ベルト・Vベルト）"));
  for (const BeltPitch& p : belt_Pitches()) {
    cmb_Type->addItem(QStringLiteral("%1（ピッチ %2）").arg(p.name).arg(p.pitch));
  }
  cmb_Type->addItem(QStringLiteral("ピッチを入力"));
  lbl_Type->setBuddy(cmb_Type);
  lbl_Pitch = new_Label(page, "lbl_Pitch", QStringLiteral("ピッチ(&P)"), 5040, 150, 900, 300);
  txt_Pitch = put(new_TextBox(page, "txt_Pitch", Qt::AlignRight), "txt_Pitch",
                  {6000, 120, 1080, 360}, QStringLiteral("ピッチ"));
  lbl_Pitch->setBuddy(txt_Pitch);
  cmd_Open = button("cmd_Open", QStringLiteral("開く(&O)..."), {7260, 120, 1140, 360},
                    QStringLiteral("配置ファイルを開く"));
  cmd_Save = button("cmd_Save", QStringLiteral("保存(&V)..."), {8460, 120, 1140, 360},
                    QStringLiteral("配置ファイルに保存"));

  lbl_Note = new_Label(page, "lbl_Note", QString(), 120, 560, 9480, 300);
  lbl_Total = new_Label(page, "lbl_Total", QString(), 120, 960, 9480, 330);
  QFont big = lbl_Total->font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  big.setBold(true);
  lbl_Total->setFont(big);
  lbl_Total->setAccessibleName(QStringLiteral("ベルトの長さ"));
  lbl_Check = new_Label(page, "lbl_Check", QString(), 120, 1380, 9480, 600);
  lbl_Check->setWordWrap(true);
  lbl_Check->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette warn = lbl_Check->palette();
  warn.setColor(QPalette::WindowText, kWarn);
  lbl_Check->setPalette(warn);
  lbl_Check->setAccessibleName(QStringLiteral("注意"));

  grd_Pul = put(new_Grid(page, {QStringLiteral("プーリ"), QStringLiteral("巻き付け角(°)"),
                                QStringLiteral("接触長さ"), QStringLiteral("歯数"),
                                QStringLiteral("かみ合い歯数")}),
                "grd_Pul", {120, 2040, 5880, 3240}, QStringLiteral("プーリごとの巻き付け"));
  grd_Seg = put(new_Grid(page, {QStringLiteral("区間"), QStringLiteral("種類"),
                                QStringLiteral("直線の長さ")}),
                "grd_Seg", {6120, 2040, 3480, 3240}, QStringLiteral("区間ごとの直線"));

  lbl_Fit_Head =
      new_Label(page, "lbl_Fit_Head", QStringLiteral("ベルトの長さに合わせてプーリを動かす"), 120,
                5400, 9480, 300);
  QFont bold = lbl_Fit_Head->font();
  bold.setBold(true);
  lbl_Fit_Head->setFont(bold);
  lbl_Move = new_Label(page, "lbl_Move", QStringLiteral("動かすプーリ(&M)"), 120, 5850, 1500, 300);
  cmb_Move =
      put(new QComboBox(page), "cmb_Move", {1680, 5820, 1320, 360}, QStringLiteral("動かすプーリ"));
  lbl_Move->setBuddy(cmb_Move);
  lbl_Dir = new_Label(page, "lbl_Dir", QStringLiteral("方向・度(&K)"), 3180, 5850, 1380, 300);
  txt_Dir = put(new_TextBox(page, "txt_Dir", Qt::AlignRight), "txt_Dir", {4620, 5820, 900, 360},
                QStringLiteral("動かす方向（Xから反時計回りの度）"));
  set_Text(txt_Dir, QStringLiteral("0"));
  lbl_Dir->setBuddy(txt_Dir);
  cmd_DirX = button("cmd_DirX", QStringLiteral("X方向"), {5640, 5820, 900, 360},
                    QStringLiteral("X方向（0度）"));
  cmd_DirY = button("cmd_DirY", QStringLiteral("Y方向"), {6600, 5820, 900, 360},
                    QStringLiteral("Y方向（90度）"));

  opt_Len = put(new QRadioButton(QStringLiteral("長さ(&L)"), page), "opt_Len",
                {120, 6300, 1260, 360}, QStringLiteral("目標を長さで指定"));
  opt_Len->setChecked(true);
  txt_Target = put(new_TextBox(page, "txt_Target", Qt::AlignRight), "txt_Target",
                   {1440, 6300, 1800, 360}, QStringLiteral("目標の長さ"));
  opt_Teeth = put(new QRadioButton(QStringLiteral("歯数(&Z)"), page), "opt_Teeth",
                  {3420, 6300, 1260, 360}, QStringLiteral("目標を歯数で指定"));
  spn_Teeth =
      put(new QSpinBox(page), "spn_Teeth", {4740, 6300, 1080, 360}, QStringLiteral("目標の歯数"));
  spn_Teeth->setRange(1, kMaxTargetTeeth);
  cmd_Below = button("cmd_Below", QString(), {5880, 6300, 1200, 360});
  cmd_Above = button("cmd_Above", QString(), {7140, 6300, 1200, 360});

  cmd_Solve = button("cmd_Solve", QStringLiteral("求める(&S)"), {120, 6780, 1320, 420});
  cmd_Apply = button("cmd_Apply", QStringLiteral("適用(&A)"), {1560, 6780, 1320, 420},
                     QStringLiteral("求めた位置を座標入力に適用"));
  lbl_Fit = new_Label(page, "lbl_Fit", QString(), 3000, 6780, 6600, 900);
  lbl_Fit->setWordWrap(true);
  lbl_Fit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl_Fit->setTextInteractionFlags(Qt::TextSelectableByMouse);
  lbl_Fit->setAccessibleName(QStringLiteral("求めた結果"));

  cmd_Update = button("cmd_Update", QStringLiteral("更新(&U)"), {120, 7800, 1200, 420});
  cmd_Dxf = button("cmd_Dxf", QStringLiteral("DXF出力(&D)..."), {1440, 7800, 1680, 420},
                   QStringLiteral("ベルトの経路をDXF出力"));
  cmd_Svg = button("cmd_Svg", QStringLiteral("SVG出力(&G)..."), {3240, 7800, 1680, 420},
                   QStringLiteral("図をSVG出力"));
  cmd_Png = button("cmd_Png", QStringLiteral("PNG出力(&N)..."), {5040, 7800, 1680, 420},
                   QStringLiteral("図をPNG出力"));
  chk_White = put(new QCheckBox(QStringLiteral("白い背景(&W)"), page), "chk_White",
                  {6840, 7830, 1500, 360}, QStringLiteral("図の背景を白にする"));
  cmd_Close = button("cmd_Close", QStringLiteral("閉じる"), {8400, 7800, 1200, 420});

  for (QWidget* w : std::initializer_list<QWidget*>{
           cmb_Type,   txt_Pitch,  grd_Pul,   grd_Seg,   cmb_Move,  txt_Dir,   cmd_DirX,  cmd_DirY,
           opt_Len,    txt_Target, opt_Teeth, spn_Teeth, cmd_Below, cmd_Above, cmd_Solve, cmd_Apply,
           cmd_Update, cmd_Dxf,    cmd_Svg,   cmd_Png,   chk_White, cmd_Close}) {
    tab_Append(w);
  }
  apply_Tabs();

  connect(&rows_News(), &RowsNews::changed, this, &FrmDesign::ref_Later);
  connect(cmb_Type, &QComboBox::currentIndexChanged, this, [this] {
    teethSet_ = false;
    ref_Design();
  });
  connect(txt_Pitch, &QLineEdit::textChanged, this, [this] {
    teethSet_ = false;
    ref_Later();
  });
  connect(cmd_DirX, &QPushButton::clicked, this, [this] { set_Text(txt_Dir, "0"); });
  connect(cmd_DirY, &QPushButton::clicked, this, [this] { set_Text(txt_Dir, "90"); });
  for (QPushButton* quick : {cmd_Below, cmd_Above}) {
    connect(quick, &QPushButton::clicked, this, [this, quick] {
      spn_Teeth->setValue(quick->property("teeth").toInt());
      opt_Teeth->setChecked(true);
    });
  }
  connect(spn_Teeth, &QSpinBox::valueChanged, this, [this] { opt_Teeth->setChecked(true); });
  connect(txt_Target, &QLineEdit::textEdited, this, [this] { opt_Len->setChecked(true); });
  // Choosing the kind of target (its key included) leads on to its box.
  connect(opt_Len, &QRadioButton::clicked, this, [this] {
    txt_Target->setFocus();
    txt_Target->selectAll();
  });
  connect(opt_Teeth, &QRadioButton::clicked, this, [this] { spn_Teeth->setFocus(); });
  // A new question makes the last answer stale.
  for (QLineEdit* box : {txt_Dir, txt_Target}) {
    connect(box, &QLineEdit::textChanged, this, &FrmDesign::clear_Fit);
  }
  connect(cmb_Move, &QComboBox::currentIndexChanged, this, &FrmDesign::clear_Fit);
  connect(spn_Teeth, &QSpinBox::valueChanged, this, &FrmDesign::clear_Fit);
  connect(opt_Len, &QRadioButton::toggled, this, &FrmDesign::clear_Fit);
  connect(cmd_Solve, &QPushButton::clicked, this, &FrmDesign::cmd_Solve_Click);
  connect(cmd_Apply, &QPushButton::clicked, this, &FrmDesign::cmd_Apply_Click);
  connect(cmd_Update, &QPushButton::clicked, this, &FrmDesign::ref_Design);
  connect(cmd_Dxf, &QPushButton::clicked, this, &FrmDesign::cmd_Dxf_Click);
  connect(cmd_Svg, &QPushButton::clicked, this, &FrmDesign::cmd_Svg_Click);
  connect(cmd_Png, &QPushButton::clicked, this, &FrmDesign::cmd_Png_Click);
  connect(cmd_Close, &QPushButton::clicked, this, &QWidget::hide);
  connect(cmd_Open, &QPushButton::clicked, this, &FrmDesign::cmd_Open_Click);
  connect(cmd_Save, &QPushButton::clicked, this, &FrmDesign::cmd_Save_Click);
  const std::pair<QKeySequence, void (FrmDesign::*)()> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_O), &FrmDesign::cmd_Open_Click},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &FrmDesign::cmd_Save_Click}};
  for (const auto& [key, handler] : keys) {
    connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
  }
}

void FrmDesign::form_Load() {
  // No larger than the screen's free area, with room for a frame (not known
  // before the window is first shown).
  const QRect avail = available_Area();
  resize(size().boundedTo((avail.size() - QSize(16, 48)).expandedTo(QSize(200, 150))));
  // Beside the main window without covering it: on its right, below it or
  // on its left, the first that the screen has room for.
  const QRectF screen(to_Tw(avail.x()), to_Tw(avail.y()), to_Tw(avail.width()),
                      to_Tw(avail.height()));
  FrmMnu& m = frm_Mnu();
  const QRectF main(m.Left(), m.Top(), m.Width(), m.Height());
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

void FrmDesign::form_Resize() { area->setGeometry(rect()); }

void FrmDesign::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  ref_Design();
}

QString FrmDesign::belt_Type() const {
  const int type = cmb_Type->currentIndex();
  const int pitches = static_cast<int>(belt_Pitches().size());
  return type <= 0         ? QStringLiteral("none")
         : type <= pitches ? QString::fromLatin1(belt_Pitches()[type - 1].name)
                           : QStringLiteral("custom");
}

std::optional<double> FrmDesign::pitch() const {
  return type_Pitch(belt_Type().toStdString(), num(txt_Pitch));
}

void FrmDesign::ref_Later() {
  if (refPending_ || !isVisible()) return;
  refPending_ = true;
  // Many texts change at once (the random command writes a whole try): read
  // them once, after the change.
  QTimer::singleShot(0, this, &FrmDesign::ref_Design);
}

void FrmDesign::show_Problem(const QString& text) {
  drive_.reset();
  lbl_Total->set_Caption(QStringLiteral("ベルトの長さ: －"));
  lbl_Check->set_Caption(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  grd_Pul->setRowCount(0);
  grd_Seg->setRowCount(0);
}

void FrmDesign::ref_Design() {
  refPending_ = false;
  const std::optional<double> p = pitch();
  txt_Pitch->setEnabled(cmb_Type->currentIndex() == cmb_Type->count() - 1);
  lbl_Note->set_Caption(
      p ? QStringLiteral("ピッチを選んだので、半径はピッチ円の半径として扱います。")
        : QStringLiteral("平ベルト・Vベルト: 長さと巻き付け角を示します。"));
  opt_Teeth->setEnabled(p.has_value());
  spn_Teeth->setEnabled(p.has_value());
  if (!p && opt_Teeth->isChecked()) opt_Len->setChecked(true);

  Reading r = read_Rows();
  if (!r.drive || r.drive != drive_) clear_Fit();
  if (!r.drive) {
    show_Problem(r.problem);
  } else if (p && std::isnan(*p)) {
    drive_ = r.drive;
    path_ = belt_Path(*drive_);
    show_Tables();
    lbl_Check->set_Caption(QStringLiteral("ピッチには正の数を入力してください。"));
  } else {
    drive_ = r.drive;
    path_ = belt_Path(*drive_);
    show_Tables();
  }

  // The pulleys to choose from stay while the rows give no belt for a moment.
  const int n = drive_ ? drive_->count() : InputRows().rowsPresent();
  const int keep = cmb_Move->currentIndex();
  if (cmb_Move->count() != n) {
    const QSignalBlocker quiet(cmb_Move);
    cmb_Move->clear();
    for (int i = 0; i < n; ++i) cmb_Move->addItem(pulley(i));
    cmb_Move->setCurrentIndex(std::clamp(keep, 0, std::max(n - 1, 0)));
  }
  const bool belt = drive_ && path_.noCase == 0 && std::isfinite(path_.total);
  cmd_Solve->setEnabled(belt);
  for (QPushButton* b : {cmd_Dxf, cmd_Svg, cmd_Png}) b->setEnabled(drive_.has_value());
  const bool teeth = belt && p && std::isfinite(*p);
  cmd_Below->setVisible(teeth);
  cmd_Above->setVisible(teeth);
  if (teeth) {
    const NearCounts c = near_Counts(path_.total, *p);
    const std::pair<QPushButton*, long long> quick[] = {{cmd_Below, c.below}, {cmd_Above, c.above}};
    for (const auto& [button, z] : quick) {
      button->setText(QStringLiteral("%1歯").arg(z));
      button->setProperty("teeth", static_cast<int>(std::clamp<long long>(z, 1, kMaxTargetTeeth)));
      button->setAccessibleName(QStringLiteral("目標を %1歯 にする").arg(z));
    }
    if (!teethSet_) {
      const QSignalBlocker quiet(spn_Teeth);
      spn_Teeth->setValue(static_cast<int>(std::clamp<long long>(c.above, 1, kMaxTargetTeeth)));
      teethSet_ = true;
    }
  }
  if (!fit_ && !applied_.isEmpty()) lbl_Fit->set_Caption(applied_);
}

void FrmDesign::show_Tables() {
  const Drive& d = *drive_;
  const int n = d.count();
  const std::optional<double> p = pitch();
  const bool teeth = p && std::isfinite(*p);
  QString total = QStringLiteral("ベルトの長さ: %1").arg(typed(path_.total));
  if (teeth) {
    const double z = teeth_Of(path_.total, *p);
    total += QStringLiteral("　歯数: %1").arg(fixed(z, 3));
    if (!is_Whole_Count(z)) total += QStringLiteral("（整数ではありません）");
  }
  lbl_Total->set_Caption(total);

  // The pulley that limits the drive: fewest teeth in mesh, or smallest wrap.
  int worst = -1;
  for (int i = 0; i < n; ++i) {
    if (!path_.arcs[i].fits) continue;
    const double here = teeth ? path_.arcs[i].length : path_.arcs[i].wrap;
    const double least =
        worst < 0 ? INFINITY : (teeth ? path_.arcs[worst].length : path_.arcs[worst].wrap);
    if (here < least) worst = i;
  }
  QStringList notes;
  bool warnWorst = false;
  if (worst >= 0) {
    const ArcPath& a = path_.arcs[worst];
    if (teeth && a.length / *p < kMinTeethInMesh) {
      warnWorst = true;
      notes << QStringLiteral("かみ合い歯数が %1 未満です（%2: %3）。")
                   .arg(kMinTeethInMesh)
                   .arg(pulley(worst), fixed(a.length / *p, 2));
    }
    if (!teeth && a.wrap * 180 / dbl_PI < kMinWrapDeg) {
      warnWorst = true;
      notes << QStringLiteral("巻き付け角が %1° 未満です（%2: %3°）。")
                   .arg(kMinWrapDeg)
                   .arg(pulley(worst), fixed(a.wrap * 180 / dbl_PI, 1));
    }
  }

  grd_Pul->setRowCount(n);
  bool notWhole = false;  // a pulley whose tooth count is not whole
  for (int i = 0; i < n; ++i) {
    const ArcPath& a = path_.arcs[i];
    set_Cell(grd_Pul, i, 0, QString::number(i + 1));
    if (!a.fits) {
      for (int c = 1; c < 5; ++c) set_Cell(grd_Pul, i, c, QStringLiteral("該当なし"));
      continue;
    }
    set_Cell(grd_Pul, i, 1, fixed(a.wrap * 180 / dbl_PI, 2), warnWorst && !teeth && i == worst);
    set_Cell(grd_Pul, i, 2, fixed(a.length, 3));
    if (teeth) {
      const double z = pulley_Teeth(d.R[i], *p);
      notWhole = notWhole || !is_Whole_Count(z);
      set_Cell(grd_Pul, i, 3, fixed(z, 3) + (is_Whole_Count(z) ? QString() : QStringLiteral(" ※")));
      set_Cell(grd_Pul, i, 4, fixed(a.length / *p, 2), warnWorst && i == worst);
    } else {
      set_Cell(grd_Pul, i, 3, QStringLiteral("－"));
      set_Cell(grd_Pul, i, 4, QStringLiteral("－"));
    }
  }
  grd_Seg->setRowCount(n);
  QStringList grey;
  for (int i = 0; i < n; ++i) {
    const SpanPath& s = path_.spans[i];
    const QString name = QStringLiteral("%1→%2").arg(i + 1).arg(next_Index(i, n) + 1);
    set_Cell(grd_Seg, i, 0, name);
    set_Cell(grd_Seg, i, 1, QString::fromStdString(span_Kind(s)));
    set_Cell(grd_Seg, i, 2, s.fits ? fixed(s.length, 3) : QStringLiteral("－"));
    if (!s.fits) grey << name;
  }
  if (!grey.isEmpty()) {
    notes << QStringLiteral("クロスの指定が灰色の区間はベルトに含めません（区間 %1）。")
                 .arg(grey.join(QStringLiteral("、")));
  }
  if (notWhole) notes << QStringLiteral("※ 歯数が整数でないプーリがあります。");
  if (!std::isfinite(path_.total)) {
    notes << QStringLiteral("計算結果が数値の範囲を超えました。座標と半径の値を確かめてください。");
  }
  lbl_Check->set_Caption(notes.join(QLatin1Char('\n')));
}

void FrmDesign::clear_Fit() {
  fit_.reset();
  lbl_Fit->set_Caption(QString());
  cmd_Apply->setEnabled(false);
  applied_.clear();
}

void FrmDesign::cmd_Solve_Click() {
  ref_Design();
  if (!drive_) return;
  const int m = cmb_Move->currentIndex();
  const std::optional<double> p = pitch();
  const bool byTeeth = opt_Teeth->isChecked() && p && std::isfinite(*p);
  const double target = byTeeth ? spn_Teeth->value() * *p : num(txt_Target);
  const double deg = num(txt_Dir);
  if (!byTeeth && (txt_Target->text().trimmed().isEmpty() || !(target > 0))) {
    lbl_Fit->set_Caption(QStringLiteral("目標の長さに正の数を入力してください。"));
    return;
  }
  const FitResult r = fit_Belt(*drive_, m, deg, target);
  const auto range = [&r] {
    const QString lo = std::isinf(r.range.lo) ? QStringLiteral("制限なし") : fixed(r.range.lo, 3);
    const QString hi = std::isinf(r.range.hi) ? QStringLiteral("制限なし") : fixed(r.range.hi, 3);
    const QString llo = std::isnan(r.lengthAtLo) ? QStringLiteral("－") : fixed(r.lengthAtLo, 3);
    const QString lhi = std::isnan(r.lengthAtHi) ? QStringLiteral("－") : fixed(r.lengthAtHi, 3);
    return QStringLiteral("調整範囲: t = %1 ～ %2（両端での長さ %3 ～ %4）").arg(lo, hi, llo, lhi);
  };
  const QString reach = std::isinf(r.maxLength)
                            ? QStringLiteral("届く長さは %1 以上です。").arg(fixed(r.minLength, 3))
                            : QStringLiteral("届く長さは %1 から %2 までです。")
                                  .arg(fixed(r.minLength, 3), fixed(r.maxLength, 3));
  QString text;
  switch (r.status) {
    case FitResult::Solved:
      text = QStringLiteral("移動量 t = %1 → %2 の新しい中心 X %3, Y %4（長さ %5）\n")
                 .arg(fixed(r.t, 3), pulley(m), typed(r.X), typed(r.Y), typed(r.length)) +
             range();
      break;
    case FitResult::OutOfReach:
      text =
          QStringLiteral("目標の長さ %1 はこの方向では届きません。%2\n").arg(typed(target), reach) +
          range();
      break;
    case FitResult::NoExactFit:
      text = QStringLiteral(
                 "この方向では、巻き付きが反転して長さが目標を飛び越えるため、"
                 "ちょうど合う位置がありません。方向を変えてください。\n") +
             range();
      break;
    case FitResult::NotClear:
      text = QStringLiteral(
          "プーリが接触しているか、含まれています。配置を直してから求めてください。");
      break;
    case FitResult::NoCase:
      text = QStringLiteral("クロスの指定が灰色の区間があるため、長さを合わせられません。");
      break;
    case FitResult::BadInput:
      text = QStringLiteral("方向と目標には数値を入力してください。");
      break;
  }
  lbl_Fit->set_Caption(text);
  if (r.status == FitResult::Solved) {
    fit_ = r;
    fitDrive_ = *drive_;
    fitPulley_ = m;
  }
  cmd_Apply->setEnabled(r.status == FitResult::Solved);
}

void FrmDesign::cmd_Apply_Click() {
  if (!fit_) return;
  const Reading now = read_Rows();
  if (now.drive != fitDrive_) {
    clear_Fit();
    lbl_Fit->set_Caption(
        QStringLiteral("配置が変わりました。もう一度「求める」を押してください。"));
    return;
  }
  const FitResult r = *fit_;
  const int m = fitPulley_;
  InputRows rows;
  rows.setTextX(m, typed_Num(r.X));
  rows.setTextY(m, typed_Num(r.Y));
  const QString done = QStringLiteral("適用しました: %1 を X %2, Y %3 に移しました。")
                           .arg(pulley(m), typed(r.X), typed(r.Y));
  // As the random command ends: the pulleys drawn anew, then calculated.
  drw_Pul();
  frm_Mnu().cmd_Cal_Click();
  ref_Design();
  applied_ = done;
  lbl_Fit->set_Caption(done);
}

namespace {
QString ask_File(QWidget* owner, const QString& title, const QString& filter,
                 const QString& suffix) {
  FileDialogRequest request;
  request.title = title;
  request.filters = {filter, QStringLiteral("すべてのファイル (*)")};
  request.defaultSuffix = suffix;
  request.save = true;
  return show_File_Dialog(owner, request);
}
Background background(const QCheckBox* white) {
  return white->isChecked() ? Background::White : Background::Black;
}
}  // namespace

void FrmDesign::export_As(const QString& title, const QString& filter, const QString& suffix,
                          const std::function<WriteError(const QString&)>& write) {
  ref_Design();
  if (!drive_) return;
  const QString file = ask_File(this, title, filter, suffix);
  if (file.isEmpty()) return;
  tell_Write(write(file), file);
}

void FrmDesign::cmd_Dxf_Click() {
  export_As(QStringLiteral("ベルトの経路のDXFを保存"),
            QStringLiteral("DXFファイル (*.[Dd][Xx][Ff])"), "dxf", [this](const QString& file) {
              return wrt_Lines(file, belt_Dxf_Lines(*drive_, path_));
            });
}

void FrmDesign::cmd_Svg_Click() {
  export_As(
      QStringLiteral("図をSVGで保存"), QStringLiteral("SVGファイル (*.[Ss][Vv][Gg])"), "svg",
      [this](const QString& file) { return wrt_Svg(file, *drive_, path_, background(chk_White)); });
}

void FrmDesign::cmd_Png_Click() {
  export_As(
      QStringLiteral("図をPNGで保存"), QStringLiteral("PNGファイル (*.[Pp][Nn][Gg])"), "png",
      [this](const QString& file) { return wrt_Png(file, *drive_, path_, background(chk_White)); });
}

DesignSettings FrmDesign::design_Settings() const {
  DesignSettings d;
  d.beltType = belt_Type();
  d.pitch = txt_Pitch->text();
  d.pulley = std::max(cmb_Move->currentIndex(), 0) + 1;
  d.direction = txt_Dir->text();
  d.byTeeth = opt_Teeth->isChecked();
  d.length = txt_Target->text();
  d.teeth = spn_Teeth->value();
  return d;
}

void FrmDesign::set_Design_Settings(const DesignSettings& d) {
  const int type = d.beltType == "custom" ? cmb_Type->count() - 1
                                          : belt_Pitch_Index(d.beltType.toStdString()) + 1;
  set_Text(txt_Pitch, d.pitch);
  cmb_Type->setCurrentIndex(type);
  set_Text(txt_Dir, d.direction);
  set_Text(txt_Target, d.length);
  if (d.teeth > 0) {
    spn_Teeth->setValue(d.teeth);
    teethSet_ = true;
  }
  ref_Design();
  cmb_Move->setCurrentIndex(std::clamp(d.pulley - 1, 0, std::max(cmb_Move->count() - 1, 0)));
  (d.byTeeth && opt_Teeth->isEnabled() ? opt_Teeth : opt_Len)->setChecked(true);
}

void FrmDesign::cmd_Open_Click() {
  FileDialogRequest request;
  request.title = QStringLiteral("配置ファイルを開く");
  request.filters = {QStringLiteral("Kelmo 配置ファイル (*.kelmo)"),
                     QStringLiteral("CSV ファイル (*.csv *.txt)"),
                     QStringLiteral("すべてのファイル (*)")};
  const QString file = show_File_Dialog(this, request);
  if (file.isEmpty()) return;
  const LayoutRead read = red_Layout(file);
  if (!read.layout) {
    beep();
    msg_Box(MsgKind::Critical, read.problem);
    return;
  }
  // As the user would type it: the rows first, by the count's apply step,
  // then the texts and flags, then the count box as it was kept.
  const Layout& l = *read.layout;
  FrmInput& f = frm_Input();
  set_Text(f.txt_Num, QString::number(l.rows.size()));
  f.cmd_Num_Input_Click();
  for (int i = 0; i < static_cast<int>(l.rows.size()); ++i) {
    set_Text(f.txt_X[i], l.rows[i].x);
    set_Text(f.txt_Y[i], l.rows[i].y);
    set_Text(f.txt_R[i], l.rows[i].r);
    f.chk_Crs[i]->set_Value(l.rows[i].cross);
  }
  f.chk_Rev->set_Value(l.startReverse);
  set_Text(f.txt_Num, l.count);
  set_Design_Settings(l.design);
}

void FrmDesign::cmd_Save_Click() {
  const QString file = ask_File(this, QStringLiteral("配置ファイルに保存"),
                                QStringLiteral("Kelmo 配置ファイル (*.kelmo)"), "kelmo");
  if (file.isEmpty()) return;
  Layout l = layout_Of(InputRows());
  l.design = design_Settings();
  tell_Write(wrt_Layout(file, l), file);
}

void open_Design() {
  FrmDesign& d = frm_Design();
  d.show();
  d.raise();
  d.activateWindow();
}

void popup_Design_Menu(QWidget* on, QPoint at, QMenu* menu) {
  if (!menu) {
    menu = new QMenu(on);
  } else {
    menu->addSeparator();
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  QAction* item = menu->addAction(QStringLiteral("ベルト設計(&B)...\t") +
                                  kDesignKey.toString(QKeySequence::NativeText));
  item->setObjectName("mnu_Design");
  QObject::connect(item, &QAction::triggered, open_Design);
  menu->popup(on->mapToGlobal(at));
}

void add_Design_Shortcut(QWidget* owner) {
  auto* key = new QShortcut(kDesignKey, owner);
  key->setObjectName("key_Design");
  // Every window of the program; none while a modal box blocks them.
  key->setContext(Qt::ApplicationShortcut);
  QObject::connect(key, &QShortcut::activated, open_Design);
}
