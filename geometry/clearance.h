#pragma once
// Clearance check: no pulley inside another, no two touching.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "geometry/pulley_table.h"
#include "geometry/shown_text.h"

namespace kelmo {

struct Pulley {
  double X, Y, R;  // R as a magnitude
};

struct Drive;

// The pulleys of rows 0 .. n - 1 as the check sees them (absent rows are never read).
std::vector<Pulley> get_Pulleys(const PulleyTable& rows, int n);
// The same of a drive already read from its rows.
std::vector<Pulley> pulleys_Of(const Drive& drive);

// One finding of the check: pulley `a` lies inside pulley `b`, or touches it
// (from 0).
struct ClashPair {
  enum Kind { Touch, Inside } kind;
  size_t a, b;  // pulleys from 0
  bool operator==(const ClashPair&) const = default;
};

// The check's rule: for every ordered pair (i, j), j != i, by i then j, the
// containment of j in i (d + Rj <= Ri) and then the contact of the two
// (d <= Rj + Ri), each where it holds; empty when all pulleys are clear.
std::vector<ClashPair> clash_List(const std::vector<Pulley>& pulleys);

// The check's two lines, %1 the number of pulley `a`, %2 that of `b`. The
// only place they are written; the message table translates these constants.
inline constexpr const char* kInsideLine = KELMO_TEXT("円%1 は 円%2 に含まれています。");
inline constexpr const char* kTouchLine = KELMO_TEXT("円%1 と 円%2 は接触しています。");

// The message lines for every ordered pair that fails, in the order of the
// loops, each ending in CR LF; empty when all pulleys are clear.
std::string chk_Lines(const std::vector<Pulley>& pulleys);

// The check itself: on failure msg_Chk := the lines (and `found`, when given,
// := their findings); then `pump` lets pending window events run; returns
// whether the table is clear.
bool chk_Belt(const PulleyTable& rows, int n, std::string& msg_Chk,
              const std::function<void()>& pump, std::vector<ClashPair>* found = nullptr);

// The pulley number as the messages write it: full-width digits.
std::string pul_No(int number);

}  // namespace kelmo
