#include "ui/input_rows.h"

#include "ui/frm_Input/frm_Input.h"

std::string InputRows::countText() const { return frm_Input().countText(); }
int InputRows::startReverse() const { return frm_Input().startReverse(); }
int InputRows::rowsPresent() const { return frm_Input().rowsPresent(); }
std::string InputRows::textX(int row) const { return frm_Input().textX(row); }
std::string InputRows::textY(int row) const { return frm_Input().textY(row); }
std::string InputRows::textR(int row) const { return frm_Input().textR(row); }
int InputRows::cross(int row) const { return frm_Input().cross(row); }
void InputRows::setTextX(int row, const std::string& t) { frm_Input().setTextX(row, t); }
void InputRows::setTextY(int row, const std::string& t) { frm_Input().setTextY(row, t); }
void InputRows::setTextR(int row, const std::string& t) { frm_Input().setTextR(row, t); }

RowsNews& rows_News() {
  static RowsNews news;
  return news;
}
