#include "ui/shared/input_rows.h"

#include <stdexcept>

namespace kelmo {

namespace {

std::function<PulleyTable&()>& source() {
  static std::function<PulleyTable&()> s;
  return s;
}

PulleyTable& rows() {
  if (!source()) throw std::logic_error("the pulley table's source is not set");
  return source()();
}

}  // namespace

void set_Rows_Source(std::function<PulleyTable&()> s) { source() = std::move(s); }

std::string InputRows::countText() const { return rows().countText(); }
int InputRows::startReverse() const { return rows().startReverse(); }
int InputRows::rowsPresent() const { return rows().rowsPresent(); }
std::string InputRows::textX(int row) const { return rows().textX(row); }
std::string InputRows::textY(int row) const { return rows().textY(row); }
std::string InputRows::textR(int row) const { return rows().textR(row); }
int InputRows::cross(int row) const { return rows().cross(row); }
void InputRows::setTextX(int row, const std::string& t) { rows().setTextX(row, t); }
void InputRows::setTextY(int row, const std::string& t) { rows().setTextY(row, t); }
void InputRows::setTextR(int row, const std::string& t) { rows().setTextR(row, t); }

RowsNews& rows_News() {
  static RowsNews news;
  return news;
}

}  // namespace kelmo
