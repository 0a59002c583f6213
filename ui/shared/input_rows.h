#pragma once
// The pulley table as every window and command reads it, and the news that
// the user changed it.
#include <QObject>
#include <functional>

#include "geometry/pulley_table.h"

namespace kelmo {

// Every access asks the table's source anew: the program's start-up names
// the input window, whose reference loads it again (with its default table)
// when it was closed while events ran, instead of reading it after it is
// gone.
class InputRows : public PulleyTable {
 public:
  std::string countText() const override;
  int startReverse() const override;
  int rowsPresent() const override;
  std::string textX(int row) const override;
  std::string textY(int row) const override;
  std::string textR(int row) const override;
  int cross(int row) const override;
  void setTextX(int row, const std::string& t) override;
  void setTextY(int row, const std::string& t) override;
  void setTextR(int row, const std::string& t) override;
};

// Where InputRows reads: set once at start-up.
void set_Rows_Source(std::function<PulleyTable&()> source);

// Tells whoever shows something made from the rows that a text, a flag or
// the rows present changed. Outlives every window.
class RowsNews : public QObject {
  Q_OBJECT
 signals:
  void changed();
};
RowsNews& rows_News();

}  // namespace kelmo
