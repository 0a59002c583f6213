#include "ui/sketch_dialog/sketch_dialog.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <map>

#include "messages/messages.h"
#include "messages/sketch_messages.h"
#include "system/translate.h"
#include "ui/sketch_dialog/sketch_picture.h"

namespace kelmo {

namespace {

template <class W>
W* named(W* w, const char* name, const QString& accessible) {
  w->setObjectName(name);
  w->setAccessibleName(accessible);
  return w;
}

// "LINE 2、TEXT 1": what the layer's circles leave out, by kind.
QString skipped_Text(const std::map<QString, int>& skipped) {
  QStringList kinds;
  for (const auto& [kind, n] : skipped) kinds << QStringLiteral("%1 %2").arg(kind).arg(n);
  return kinds.join(kelmo::tr("、"));
}

}  // namespace

SketchDialog::SketchDialog(QWidget* parent, const QString& name, DxfSketch sketch)
    : QDialog(parent), sketch_(std::move(sketch)) {
  setObjectName("dlg_Sketch");
  setWindowTitle(kelmo::tr("DXF の円をプーリにする - %1").arg(name));
  setAccessibleName(windowTitle());
  build();
  // Every layer first; a sketch whose circles are refused on every layer
  // together starts on the first layer that gives a drive.
  int start = 0;
  if (sketch_Layout(sketch_, QString(), SketchOrder::Hull).refusal != SketchLayout::None) {
    for (size_t k = 0; k < sketch_.layers.size(); ++k) {
      if (sketch_Layout(sketch_, sketch_.layers[k], SketchOrder::Hull).refusal ==
          SketchLayout::None) {
        start = static_cast<int>(k) + 1;
        break;
      }
    }
  }
  cmb_Sketch_Layer->setCurrentIndex(start);
  choose_Layer(start);
}

void SketchDialog::build() {
  auto* top = new QVBoxLayout(this);
  auto* layerRow = new QHBoxLayout;
  auto* layerLabel = new QLabel(kelmo::tr("レイヤ(&L):"), this);
  cmb_Sketch_Layer = named(new QComboBox(this), "cmb_Sketch_Layer", kelmo::tr("レイヤ"));
  layerLabel->setBuddy(cmb_Sketch_Layer);
  cmb_Sketch_Layer->addItem(msg::layer_Name(QString()));
  for (const QString& l : sketch_.layers) cmb_Sketch_Layer->addItem(l);
  layerRow->addWidget(layerLabel);
  layerRow->addWidget(cmb_Sketch_Layer, 1);
  top->addLayout(layerRow);
  lbl_Sketch_Found = named(new QLabel(this), "lbl_Sketch_Found", kelmo::tr("見つかった円"));
  lbl_Sketch_Found->setWordWrap(true);
  top->addWidget(lbl_Sketch_Found);
  auto* middle = new QHBoxLayout;
  grd_Sketch_Order = named(new QTableWidget(0, 4, this), "grd_Sketch_Order",
                           kelmo::tr("ベルトの順（クロスの区間に印）"));
  grd_Sketch_Order->setHorizontalHeaderLabels(
      {QStringLiteral("X"), QStringLiteral("Y"), kelmo::tr("半径"), kelmo::tr("クロス")});
  grd_Sketch_Order->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grd_Sketch_Order->setSelectionBehavior(QAbstractItemView::SelectRows);
  grd_Sketch_Order->setSelectionMode(QAbstractItemView::SingleSelection);
  grd_Sketch_Order->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  middle->addWidget(grd_Sketch_Order, 3);
  pic_Sketch_Order =
      named(new SketchPicture(this), "pic_Sketch_Order", kelmo::tr("円とベルトの順の図"));
  middle->addWidget(pic_Sketch_Order, 2);
  top->addLayout(middle, 1);
  auto* orderRow = new QHBoxLayout;
  cmd_Sketch_Up = named(new QPushButton(kelmo::tr("上へ(&U)"), this), "cmd_Sketch_Up",
                        kelmo::tr("選んだプーリを前へ"));
  cmd_Sketch_Down = named(new QPushButton(kelmo::tr("下へ(&D)"), this), "cmd_Sketch_Down",
                          kelmo::tr("選んだプーリを後ろへ"));
  cmd_Sketch_Hull = named(new QPushButton(kelmo::tr("外周の順(&H)"), this), "cmd_Sketch_Hull",
                          kelmo::tr("外周の順にする"));
  cmd_Sketch_File = named(new QPushButton(kelmo::tr("描いた順(&F)"), this), "cmd_Sketch_File",
                          kelmo::tr("図面に描いた順にする"));
  for (QPushButton* b : {cmd_Sketch_Up, cmd_Sketch_Down, cmd_Sketch_Hull, cmd_Sketch_File}) {
    b->setAutoDefault(false);
    orderRow->addWidget(b);
  }
  top->addLayout(orderRow);
  lbl_Sketch_Problem =
      named(new QLabel(this), "lbl_Sketch_Problem", kelmo::tr("プーリにできない理由"));
  lbl_Sketch_Problem->setWordWrap(true);
  top->addWidget(lbl_Sketch_Problem);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmd_Sketch_Apply = named(new QPushButton(kelmo::tr("座標入力にする(&A)"), this),
                           "cmd_Sketch_Apply", kelmo::tr("この順で座標入力にする"));
  cmd_Sketch_Cancel = named(new QPushButton(kelmo::tr("キャンセル"), this), "cmd_Sketch_Cancel",
                            kelmo::tr("キャンセル"));
  cmd_Sketch_Apply->setDefault(true);
  buttons->addWidget(cmd_Sketch_Apply);
  buttons->addWidget(cmd_Sketch_Cancel);
  top->addLayout(buttons);
  connect(cmb_Sketch_Layer, &QComboBox::activated, this, [this](int i) { choose_Layer(i); });
  connect(cmd_Sketch_Up, &QPushButton::clicked, this, [this] { move_Row(-1); });
  connect(cmd_Sketch_Down, &QPushButton::clicked, this, [this] { move_Row(1); });
  connect(cmd_Sketch_Hull, &QPushButton::clicked, this, [this] { put_Order(SketchOrder::Hull); });
  connect(cmd_Sketch_File, &QPushButton::clicked, this, [this] { put_Order(SketchOrder::File); });
  connect(cmd_Sketch_Apply, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmd_Sketch_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(grd_Sketch_Order, &QTableWidget::itemChanged, this, [this] { read_Cross(); });
}

void SketchDialog::choose_Layer(int index) {
  const QString layer = index <= 0 ? QString() : sketch_.layers.at(static_cast<size_t>(index - 1));
  found_ = sketch_Layout(sketch_, layer, SketchOrder::Hull);
  order_ = found_.order;
  cross_.assign(order_.size(), 0);
  show_Circles();
  show_Order();
}

void SketchDialog::put_Order(SketchOrder order) {
  if (!found_.layout) return;
  order_ = sketch_Layout(sketch_, found_.layer, order).order;
  cross_.assign(order_.size(), 0);
  show_Order();
}

void SketchDialog::move_Row(int by) {
  const int row = grd_Sketch_Order->currentRow(), to = row + by;
  const int n = static_cast<int>(order_.size());
  if (row < 0 || to < 0 || to >= n) return;
  std::swap(order_[static_cast<size_t>(row)], order_[static_cast<size_t>(to)]);
  show_Order();
  grd_Sketch_Order->setCurrentCell(to, 0);
}

void SketchDialog::show_Circles() {
  QStringList lines;
  lines << kelmo::tr("%1: 円 %2 個").arg(msg::layer_Name(found_.layer)).arg(found_.count);
  if (sketch_.units != QLatin1String("mm")) {
    lines << kelmo::tr("図面の単位 %1 を mm に直しました。").arg(sketch_.units);
  }
  if (!found_.skipped.empty()) {
    lines << kelmo::tr("円でないもの、ほかのレイヤの円は読みません（%1）。")
                 .arg(skipped_Text(found_.skipped));
  }
  for (const DxfNote& n : sketch_.notes) lines << msg::dxf_Note(n);
  lbl_Sketch_Found->setText(lines.join(QLatin1Char('\n')));
  const QStringList refusal = msg::sketch_Refusal(found_, sketch_.layers);
  lbl_Sketch_Problem->setText(refusal.join(QLatin1Char('\n')));
  lbl_Sketch_Problem->setVisible(!refusal.isEmpty());
  const bool ok = found_.layout.has_value();
  for (QPushButton* b :
       {cmd_Sketch_Up, cmd_Sketch_Down, cmd_Sketch_Hull, cmd_Sketch_File, cmd_Sketch_Apply}) {
    b->setEnabled(ok);
  }
}

void SketchDialog::show_Order() {
  showing_ = true;
  const int n = static_cast<int>(order_.size());
  grd_Sketch_Order->setRowCount(n);
  for (int k = 0; k < n; ++k) {
    const SketchCircle& c = found_.circles[static_cast<size_t>(order_[static_cast<size_t>(k)])];
    const Layout one = layout_Of_Circles({c}, {0});
    const QString texts[] = {one.rows[0].x, one.rows[0].y, one.rows[0].r};
    for (int f = 0; f < 3; ++f) grd_Sketch_Order->setItem(k, f, new QTableWidgetItem(texts[f]));
    auto* cross = new QTableWidgetItem(msg::segment_Name(k, n));
    cross->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    cross->setCheckState(cross_[static_cast<size_t>(k)] == 1 ? Qt::Checked : Qt::Unchecked);
    grd_Sketch_Order->setItem(k, 3, cross);
    grd_Sketch_Order->setVerticalHeaderItem(k, new QTableWidgetItem(msg::pulley_Name(k)));
  }
  showing_ = false;
  pic_Sketch_Order->show_Order(found_.circles, order_, cross_);
}

void SketchDialog::read_Cross() {
  if (showing_) return;
  for (int k = 0; k < grd_Sketch_Order->rowCount(); ++k) {
    const QTableWidgetItem* item = grd_Sketch_Order->item(k, 3);
    if (item) cross_[static_cast<size_t>(k)] = item->checkState() == Qt::Checked ? 1 : 0;
  }
  pic_Sketch_Order->show_Order(found_.circles, order_, cross_);
}

std::optional<Layout> SketchDialog::layout() const {
  if (!found_.layout) return std::nullopt;
  return layout_Of_Circles(found_.circles, order_, cross_);
}

}  // namespace kelmo
