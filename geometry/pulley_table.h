#pragma once
// The pulley table as the input window holds it. Geometry reads and writes the
// rows only through this interface; the window's controls are the one copy.
#include <string>

namespace kelmo {

// A drive has 2 to 10 pulleys: the rows the input window can hold.
inline constexpr int kMinPulleys = 2, kMaxPulleys = 10;

class PulleyTable {
 public:
  virtual ~PulleyTable() = default;

  virtual std::string countText() const = 0;  // the count box
  virtual int startReverse() const = 0;       // 0 clear, 1 ticked, 2 grey
  virtual int rowsPresent() const = 0;        // rows whose controls exist

  // Row accessors; callers address rows 0 .. rowsPresent() - 1 only.
  virtual std::string textX(int row) const = 0;
  virtual std::string textY(int row) const = 0;
  virtual std::string textR(int row) const = 0;
  virtual int cross(int row) const = 0;  // 0 open, 1 crossed, 2 neither

  // Written by the random layout.
  virtual void setTextX(int row, const std::string& text) = 0;
  virtual void setTextY(int row, const std::string& text) = 0;
  virtual void setTextR(int row, const std::string& text) = 0;
};

}  // namespace kelmo
