#include "ui/frm_Design/stock_panel.h"

#include <QHeaderView>
#include <cmath>

#include "messages/headings.h"
#include "messages/messages.h"
#include "system/translate.h"
#include "ui/frm_Design/flow_layout.h"
#include "ui/frm_Design/grid.h"
#include "ui/frm_Design/named.h"

namespace kelmo {

namespace {
// What the fit moves to reach a belt: a way's travel or a swing's angle.
QString shift_Heading(bool swing) { return swing ? kelmo::tr("回転角(°)") : kelmo::tr("移動量"); }
}  // namespace

StockPanel::StockPanel(QWidget* page, QBoxLayout* body) {
  lbl_Stock = new_Label(page, "lbl_Stock", kelmo::tr("市販のベルト(&Q)"));
  cmb_Stock = named(new QComboBox(page), "cmb_Stock", kelmo::tr("市販のベルトの種類"));
  lbl_Stock->setBuddy(cmb_Stock);
  cmd_Stock = named(new_Button(page, "cmd_Stock", kelmo::tr("近い長さを探す(&F)")), "cmd_Stock",
                    kelmo::tr("今の長さに近い市販のベルトを探す"));
  lbl_Stock_Note =
      new_Label(page, "lbl_Stock_Note",
                msg::stock_Typical() + kelmo::tr("行をダブルクリックすると目標にします。"));
  lbl_Stock_Note->setWordWrap(true);
  grd_Stock = named(
      new_Grid(page, {QStringLiteral(""), kelmo::tr("長さ"), msg::heading(msg::Heading::Teeth),
                      shift_Heading(false), kelmo::tr("調整範囲内")}),
      "grd_Stock", kelmo::tr("近い長さの市販のベルト"));
  // Four belts and the header.
  grd_Stock->setFixedHeight(grd_Stock->verticalHeader()->defaultSectionSize() * 5 + 8);
  auto* row = new FlowLayout;
  row->add_Group({lbl_Stock, cmb_Stock});
  row->add_Group({cmd_Stock});
  body->addLayout(row);
  body->addWidget(grd_Stock);
  // The caution under its table, as wide as the panel.
  body->addWidget(lbl_Stock_Note);
}

void StockPanel::set_Series(std::vector<StockSeries> series, const QStringList& problems) {
  const QVariant keep = cmb_Stock->currentData();
  series_ = std::move(series);
  const QSignalBlocker quiet(cmb_Stock);
  cmb_Stock->clear();
  for (const StockSeries& s : series_) {
    // Screen readers read the item: it says what the numbers are.
    const QString name = QString::fromStdString(s.name);
    cmb_Stock->addItem(
        s.pitch > 0 ? kelmo::tr("%1（歯数）").arg(name) : kelmo::tr("%1（有効長さ）").arg(name),
        name);
  }
  const int at = cmb_Stock->findData(keep);
  cmb_Stock->setCurrentIndex(at >= 0 ? at : 0);
  if (!problems.isEmpty()) lbl_Stock_Note->set_Caption(problems.join(QLatin1Char('\n')));
}

const StockSeries* StockPanel::chosen() const {
  const int i = cmb_Stock->currentIndex();
  return i >= 0 && i < static_cast<int>(series_.size()) ? &series_[static_cast<size_t>(i)]
                                                        : nullptr;
}

void StockPanel::choose(const QString& beltType) {
  const int at = cmb_Stock->findData(beltType);
  if (at >= 0) cmb_Stock->setCurrentIndex(at);
}

void StockPanel::show_Choices(const std::vector<StockChoice>& choices, bool swing) {
  choices_ = choices;
  grd_Stock->setHorizontalHeaderItem(3, new QTableWidgetItem(shift_Heading(swing)));
  grd_Stock->setRowCount(static_cast<int>(choices.size()));
  for (int i = 0; i < static_cast<int>(choices.size()); ++i) {
    const StockChoice& c = choices[static_cast<size_t>(i)];
    set_Cell(grd_Stock, i, 0, c.below ? kelmo::tr("短い") : kelmo::tr("長い"));
    set_Cell(grd_Stock, i, 1, QString::number(c.length, 'f', 3));
    set_Cell(grd_Stock, i, 2, c.teeth ? QString::number(*c.teeth) : QStringLiteral("－"));
    const bool solved = c.fit && c.fit->status == FitResult::Solved;
    // A belt the adjustment cannot take up does not go on the drive.
    const Severity out = c.fit && !c.inRange ? Severity::Fault : Severity::None;
    set_Cell(grd_Stock, i, 3,
             !c.fit   ? QStringLiteral("－")
             : solved ? QString::number(c.fit->t, 'f', 3)
                      : kelmo::tr("届かない"),
             out);
    set_Cell(grd_Stock, i, 4,
             !c.fit      ? QStringLiteral("－")
             : c.inRange ? kelmo::tr("はい")
                         : kelmo::tr("いいえ"),
             out);
  }
}

void StockPanel::on_Find(const std::function<void()>& find) {
  QObject::connect(cmd_Stock, &QPushButton::clicked, cmd_Stock, [find] { find(); });
}

void StockPanel::on_Choose(const std::function<void(const StockChoice&)>& choose) {
  QObject::connect(grd_Stock, &QTableWidget::cellDoubleClicked, grd_Stock, [this, choose](int row) {
    if (const StockChoice* c = choice(row)) choose(*c);
  });
}

const StockChoice* StockPanel::choice(int row) const {
  return row >= 0 && row < static_cast<int>(choices_.size()) ? &choices_[static_cast<size_t>(row)]
                                                             : nullptr;
}

}  // namespace kelmo
