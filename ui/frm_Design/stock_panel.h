#pragma once
// The design window's stock belts: a profile, the nearest stock belts below
// and above the present belt, and the fit each needs.
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <vector>

#include "design/stock_belts.h"
#include "ui/platform/controls.h"

namespace kelmo {

class StockPanel {
 public:
  StockPanel(QWidget* page, QBoxLayout* body);
  // The series to choose from (built in and the user's), the choice kept.
  void set_Series(std::vector<StockSeries> series, const QStringList& problems);
  const StockSeries* chosen() const;
  // The profile that goes with a belt type, when the list has it.
  void choose(const QString& beltType);
  void show_Choices(const std::vector<StockChoice>& choices, bool swing);
  // The belt of a row: its length, and teeth for a timing belt.
  const StockChoice* choice(int row) const;
  // Called on the search button, and with the belt of a row double-clicked.
  void on_Find(const std::function<void()>& find);
  void on_Choose(const std::function<void(const StockChoice&)>& choose);

 private:
  Label *lbl_Stock, *lbl_Stock_Note;
  QComboBox* cmb_Stock;
  QPushButton* cmd_Stock;
  QTableWidget* grd_Stock;
  std::vector<StockSeries> series_;
  std::vector<StockChoice> choices_;
};

}  // namespace kelmo
