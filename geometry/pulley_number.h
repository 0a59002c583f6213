#pragma once
// A pulley of a drive by its row, counted from 0, or none: what the results
// of the checks name. The window and kelmo-belt show it counting from 1.
#include <cstddef>
#include <optional>
#include <stdexcept>

namespace kelmo {

class PulleyNumber {
 public:
  constexpr PulleyNumber() = default;  // none
  constexpr PulleyNumber(size_t index) : index_(index) {}
  // A literal row (a table of cases): one below 0 does not compile, and a
  // signed variable has to say it holds a row by its cast.
  consteval PulleyNumber(int literal) : index_(from_Literal(literal)) {}

  constexpr bool has_value() const { return index_.has_value(); }
  constexpr explicit operator bool() const { return has_value(); }
  // The row, with a pulley only.
  constexpr size_t operator*() const { return *index_; }
  // A pulley of a drive of `count` pulleys.
  constexpr bool among(size_t count) const { return index_ && *index_ < count; }
  // Counting from 1, as the texts and the JSON show it; 0 for none.
  constexpr int shown() const { return index_ ? static_cast<int>(*index_) + 1 : 0; }

  constexpr bool operator==(const PulleyNumber&) const = default;
  constexpr bool operator==(size_t index) const { return index_ == index; }
  // A signed row (a loop over a table's rows): none below 0 is a pulley.
  constexpr bool operator==(int index) const {
    return index >= 0 && index_ == static_cast<size_t>(index);
  }

 private:
  static consteval size_t from_Literal(int literal) {
    if (literal < 0) throw std::logic_error("a pulley is counted from 0");
    return static_cast<size_t>(literal);
  }
  std::optional<size_t> index_;
};

}  // namespace kelmo
