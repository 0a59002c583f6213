#include "ui/frm_Design/lengths_panel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "messages/headings.h"
#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/grid.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

namespace {

constexpr int kSmoothColumn = 5;

// The worst of the warnings of `kinds` that name `pulley`: the cell that
// holds the figure they judge is marked with it.
Severity pulley_Mark(const DriveDesign& d, int pulley, std::initializer_list<Warning::Kind> kinds) {
  Severity s = Severity::None;
  for (const Warning& w : d.warnings) {
    if (w.pulley == pulley && std::find(kinds.begin(), kinds.end(), w.kind) != kinds.end()) {
      s = std::max(s, severity(w));
    }
  }
  return s;
}

}  // namespace

LengthsPanel::LengthsPanel(QWidget* page, QBoxLayout* top, QBoxLayout* body) {
  lbl_Type = new_Label(page, "lbl_Type", kelmo::tr("ベルトの種類(&T)"));
  cmb_Type = named(new QComboBox(page), "cmb_Type", kelmo::tr("ベルトの種類"));
  cmb_Type->addItem(kelmo::tr("なし（平ベルト・Vベルト）"));
  for (const BeltPitch& p : belt_Pitches()) {
    cmb_Type->addItem(kelmo::tr("%1（ピッチ %2）").arg(p.name).arg(p.pitch));
  }
  cmb_Type->addItem(kelmo::tr("ピッチを入力"));
  lbl_Type->setBuddy(cmb_Type);
  // Narrower than its longest item where the row is short of room.
  cmb_Type->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cmb_Type->setMinimumContentsLength(10);
  lbl_Pitch = new_Label(page, "lbl_Pitch", kelmo::tr("ピッチ(&P)"));
  txt_Pitch =
      named(new_TextBox(page, "txt_Pitch", Qt::AlignRight), "txt_Pitch", kelmo::tr("ピッチ"));
  txt_Pitch->setMaximumWidth(txt_Pitch->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10);
  lbl_Pitch->setBuddy(txt_Pitch);
  top->addWidget(lbl_Type);
  top->addWidget(cmb_Type, 1);
  top->addSpacing(12);
  top->addWidget(lbl_Pitch);
  top->addWidget(txt_Pitch);

  lbl_Note = new_Label(page, "lbl_Note", QString());
  lbl_Total = new_Label(page, "lbl_Total", QString());
  QFont big = lbl_Total->font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  big.setBold(true);
  lbl_Total->setFont(big);
  lbl_Total->setAccessibleName(kelmo::tr("ベルトの長さ"));
  lbl_Check = new_Warning_Text(page, "lbl_Check");
  lbl_Check->setWordWrap(true);
  lbl_Check->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl_Check->setMinimumHeight(lbl_Check->fontMetrics().lineSpacing() * 5);
  lbl_Check->setAccessibleName(kelmo::tr("注意"));
  lbl_Note->setWordWrap(true);
  lbl_Total->setWordWrap(true);
  body->addWidget(lbl_Note);
  body->addWidget(lbl_Total);
  body->addWidget(lbl_Check);

  grd_Pul = named(new_Grid(page, msg::headings({msg::Heading::Pulley, msg::Heading::Wrap,
                                                msg::Heading::ArcLength, msg::Heading::Teeth,
                                                msg::Heading::TeethInMesh, msg::Heading::Smooth})),
                  "grd_Pul", kelmo::tr("プーリごとの巻き付け"));
  // A smooth pulley (an idler without teeth) is marked in its row's last cell.
  QObject::connect(grd_Pul, &QTableWidget::itemChanged, grd_Pul, [this](QTableWidgetItem* item) {
    if (item->column() != kSmoothColumn) return;
    const int k = item->row() + 1;
    const bool on = item->checkState() == Qt::Checked;
    const auto at = std::find(smooth_.begin(), smooth_.end(), k);
    if (on == (at != smooth_.end())) return;
    if (on) {
      smooth_.insert(std::upper_bound(smooth_.begin(), smooth_.end(), k), k);
    } else {
      smooth_.erase(at);
    }
    if (smoothChanged_) smoothChanged_();
  });
  grd_Seg = named(new_Grid(page, msg::headings({msg::Heading::Segment, msg::Heading::Kind,
                                                msg::Heading::StraightLength})),
                  "grd_Seg", kelmo::tr("区間ごとの直線"));
  // Five rows and the header at the least; more pulleys scroll in the table.
  const int rows = grd_Pul->verticalHeader()->defaultSectionSize() * 6 + 8;
  for (QTableWidget* g : {grd_Pul, grd_Seg}) {
    g->setMinimumHeight(rows);
    // A row is chosen whole, from the picture too.
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
  }
  auto* tables = new QVBoxLayout;
  tables->addWidget(grd_Pul, 5);
  tables->addWidget(grd_Seg, 3);
  body->addLayout(tables, 1);
}

QString LengthsPanel::belt_Type() const {
  const int type = cmb_Type->currentIndex();
  const int pitches = static_cast<int>(belt_Pitches().size());
  return type <= 0         ? QStringLiteral("none")
         : type <= pitches ? QString::fromLatin1(belt_Pitches()[type - 1].name)
                           : QStringLiteral("custom");
}

std::optional<double> LengthsPanel::pitch() const {
  return type_Pitch(belt_Type().toStdString(), val_Num(txt_Pitch->text().toStdString()));
}

void LengthsPanel::select(bool span, int row) {
  QTableWidget* g = span ? grd_Seg : grd_Pul;
  if (row < 0 || row >= g->rowCount()) return;
  g->selectRow(row);
  g->scrollTo(g->model()->index(row, 0));
}

void LengthsPanel::on_Select(const std::function<void(bool span, int row)>& chosen) {
  for (QTableWidget* g : {grd_Pul, grd_Seg}) {
    QObject::connect(g, &QTableWidget::itemSelectionChanged, g, [g, chosen, this] {
      const QModelIndexList rows = g->selectionModel()->selectedRows();
      chosen(g == grd_Seg, rows.isEmpty() ? -1 : rows.front().row());
    });
  }
}

void LengthsPanel::on_Type_Change(const std::function<void()>& changed) {
  QObject::connect(cmb_Type, &QComboBox::currentIndexChanged, cmb_Type, [changed] { changed(); });
}

void LengthsPanel::on_Pitch_Edit(const std::function<void()>& edited) {
  QObject::connect(txt_Pitch, &QLineEdit::textChanged, txt_Pitch, [edited] { edited(); });
}

bool LengthsPanel::custom_Pitch() const {
  return cmb_Type->currentIndex() == cmb_Type->count() - 1;
}

// The belt type, then its pitch.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void LengthsPanel::set_Belt_Type(const QString& type, const QString& pitch) {
  set_Text(txt_Pitch, pitch);
  cmb_Type->setCurrentIndex(type == "custom" ? cmb_Type->count() - 1
                                             : belt_Pitch_Index(type.toStdString()) + 1);
}

void LengthsPanel::show_Kind(bool toothed) {
  txt_Pitch->setEnabled(custom_Pitch());
  lbl_Note->set_Caption(toothed
                            ? kelmo::tr("ピッチを選んだので、半径はピッチ円の半径として扱います。")
                            : kelmo::tr("平ベルト・Vベルト: 長さと巻き付け角を示します。"));
}

void LengthsPanel::show_Problem(const QString& text) {
  lbl_Total->set_Caption(kelmo::tr("ベルトの長さ: －"));
  show_Note(text);
  grd_Pul->setRowCount(0);
  grd_Seg->setRowCount(0);
}

void LengthsPanel::show_Note(const QString& text) {
  lbl_Check->show_Problem(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QStringList warning_Lines(const DriveDesign& design) {
  QStringList lines;
  const int n = static_cast<int>(design.pulleys.size());
  for (const Warning& w : design.warnings) {
    lines << msg::warning(w, n).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  }
  return lines;
}

void LengthsPanel::show_Design(const DriveDesign& d) {
  const int n = static_cast<int>(d.pulleys.size());
  const bool teeth = d.pitch.has_value();
  lbl_Total->set_Caption(msg::belt_Total(d));

  const QSignalBlocker quiet(grd_Pul);
  grd_Pul->setRowCount(n);
  for (int i = 0; i < n; ++i) {
    const PulleyFigures& f = d.pulleys[i];
    auto* mark = new QTableWidgetItem;
    mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    mark->setCheckState(f.smooth ? Qt::Checked : Qt::Unchecked);
    mark->setData(Qt::AccessibleTextRole, kelmo::tr("%1 は歯なし").arg(msg::pulley_Name(i)));
    grd_Pul->setItem(i, kSmoothColumn, mark);
    set_Cell(grd_Pul, i, 0, QString::number(i + 1) + msg::backside_Mark(f.back));
    if (!f.fits) {
      for (int c = 1; c < 5; ++c) set_Cell(grd_Pul, i, c, msg::not_Fitting());
      continue;
    }
    using W = Warning;
    set_Cell(grd_Pul, i, 1, msg::figure(f.wrapDeg, 2),
             pulley_Mark(d, i, {W::SmallWrap, W::IdlerWrap}));
    set_Cell(grd_Pul, i, 2, msg::figure(f.arcLength, 3));
    if (teeth && f.smooth) {
      set_Cell(grd_Pul, i, 3, msg::no_Teeth());
      set_Cell(grd_Pul, i, 4, QStringLiteral("－"));
    } else if (teeth) {
      set_Cell(grd_Pul, i, 3,
               msg::figure(f.teeth, 3) + (f.teethWhole ? QString() : QStringLiteral(" ※")),
               pulley_Mark(d, i, {W::BelowMinTeeth}));
      set_Cell(grd_Pul, i, 4, msg::figure(f.teethInMesh, 2),
               pulley_Mark(d, i, {W::FewTeethInMesh}));
    } else {
      set_Cell(grd_Pul, i, 3, QStringLiteral("－"));
      set_Cell(grd_Pul, i, 4, QStringLiteral("－"));
    }
  }
  grd_Seg->setRowCount(n);
  for (int i = 0; i < n; ++i) {
    const SpanPath& s = d.path.spans[i];
    set_Cell(grd_Seg, i, 0, msg::segment_Name(i, n));
    set_Cell(grd_Seg, i, 1, msg::span_Kind_Name(s));
    set_Cell(grd_Seg, i, 2, s.fits ? msg::figure(s.length, 3) : QStringLiteral("－"));
  }
  std::vector<Severity> levels;
  for (const Warning& w : d.warnings) levels.push_back(severity(w));
  lbl_Check->show_Lines(warning_Lines(d), levels);
}

}  // namespace kelmo
