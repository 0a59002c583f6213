#pragma once
// The design window's read-only tables, and their cells marked when they
// break a designer's limit.
#include <QColor>
#include <QStringList>
#include <QTableWidget>

namespace kelmo {

inline const QColor kDesignWarn(200, 0, 0);

QTableWidget* new_Grid(QWidget* parent, const QStringList& headers);
void set_Cell(QTableWidget* grid, int row, int column, const QString& text, bool warn = false);

}  // namespace kelmo
