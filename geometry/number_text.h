#pragma once
// Number texts: how the program reads and writes the numbers that live as text
// in the controls.
#include <cstdint>
#include <optional>
#include <string>

namespace kelmo {

// The leading number of a text, 0 when there is none. Blanks, tabs and line
// feeds anywhere are ignored; full-width digits, signs, point, exponent letter
// and blank (as a Japanese input method types them) read like their ASCII
// forms. A value beyond the range of a double reads as an infinity.
double val_Num(const std::string& text);

// A number as text with a sign position, at most 15 significant digits.
std::string shw_Num(double x);

// A number as a user would type it: shw_Num without its sign blank.
std::string typed_Num(double x);

// As typed_Num, to `places` significant digits (1 to 17): 17 carry every
// double exactly.
std::string digits_Num(double x, int places);

// The shortest such text that reads back as x itself.
std::string exact_Num(double x);

// The nearest 16-bit whole number, halves to even; saturates at the ends of
// the range, NaN gives 0.
int16_t cnv_Int(double x);

// The pulley where segment i ends, for a count n.
int next_Index(int i, int n);

// Whether a count text is a number for the input window's apply step: apart
// from blanks before and after, an optional sign and digits with at most one
// point, optionally an exponent; full-width forms count as their ASCII ones.
bool is_Num(const std::string& text);

// Why a command cannot work with a count on a table of `rows` rows.
enum class CountProblem {
  BeyondRows,  // more pulleys than the rows present
  NoPulleys,   // 0 or fewer
};

// Why a command cannot work with a count on a table of `rows` rows; nothing
// when it can. A count of 0 or less is allowed when `allowNone` is set (the
// drawing file then holds no circle).
std::optional<CountProblem> cnt_Problem(int count, int rows, bool allowNone);

// Full-width forms folded to ASCII (digits, signs, point, E/e, blank).
std::string fold_Width(const std::string& text);

}  // namespace kelmo
