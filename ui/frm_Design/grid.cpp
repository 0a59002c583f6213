#include "ui/frm_Design/grid.h"

#include <QHeaderView>

namespace kelmo {

QTableWidget* new_Grid(QWidget* parent, const QStringList& headers) {
  auto* g = new QTableWidget(parent);
  g->setColumnCount(static_cast<int>(headers.size()));
  g->setHorizontalHeaderLabels(headers);
  g->verticalHeader()->hide();
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  // Tab leaves the table for the next control; the arrows move in it.
  g->setTabKeyNavigation(false);
  // Each column as wide as its header and cells, the last taking what is
  // left: in a narrow column beside the picture the table scrolls instead of
  // cutting its headers.
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  g->horizontalHeader()->setStretchLastSection(true);
  g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 4);
  return g;
}

void set_Cell(QTableWidget* g, int row, int column, const QString& text, Severity mark) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(column == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
  mark_Item(item, mark);
  g->setItem(row, column, item);
}

}  // namespace kelmo
