#pragma once
// The design window's read-only tables, and their cells marked when they
// break a designer's limit.
#include <QStringList>
#include <QTableWidget>

#include "ui/frm_Design/severity.h"

namespace kelmo {

QTableWidget* new_Grid(QWidget* parent, const QStringList& headers);
void set_Cell(QTableWidget* grid, int row, int column, const QString& text,
              Severity mark = Severity::None);

}  // namespace kelmo
