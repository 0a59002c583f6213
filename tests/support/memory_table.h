#pragma once
// An in-memory pulley table for tests of the geometry core.
#include <string>
#include <vector>

#include "geometry/pulley_table.h"

namespace kelmo {

struct MemRow {
  std::string x = "0", y = "0", r = "0";
  int crs = 0;
};

class MemoryTable : public PulleyTable {
 public:
  std::string count = "3";
  int rev = 0;
  std::vector<MemRow> rows;

  MemoryTable() = default;
  MemoryTable(std::vector<MemRow> r, int startRev = 0) : rev(startRev), rows(std::move(r)) {
    count = std::to_string(rows.size());
  }

  std::string countText() const override { return count; }
  int startReverse() const override { return rev; }
  int rowsPresent() const override { return static_cast<int>(rows.size()); }
  std::string textX(int i) const override { return rows.at(i).x; }
  std::string textY(int i) const override { return rows.at(i).y; }
  std::string textR(int i) const override { return rows.at(i).r; }
  int cross(int i) const override { return rows.at(i).crs; }
  void setTextX(int i, const std::string& t) override { rows.at(i).x = t; }
  void setTextY(int i, const std::string& t) override { rows.at(i).y = t; }
  void setTextR(int i, const std::string& t) override { rows.at(i).r = t; }
};

}  // namespace kelmo
