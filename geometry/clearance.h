#pragma once
// Clearance check: no pulley inside another, no two touching.
#include <functional>
#include <string>
#include <vector>

#include "geometry/pulley_table.h"

namespace kelmo {

struct Pulley {
  double X, Y, R;  // R as a magnitude
};

struct Drive;

// The pulleys of rows 0 .. n - 1 as the check sees them (absent rows are never read).
std::vector<Pulley> get_Pulleys(const PulleyTable& rows, int n);
// The same of a drive already read from its rows.
std::vector<Pulley> pulleys_Of(const Drive& drive);

// The message lines for every ordered pair that fails, in the order of the
// loops; empty when all pulleys are clear.
std::string chk_Lines(const std::vector<Pulley>& pulleys);

// The check itself: on failure msg_Chk := the lines; then `pump` lets pending
// window events run; returns whether the table is clear.
bool chk_Belt(const PulleyTable& rows, int n, std::string& msg_Chk,
              const std::function<void()>& pump);

// The pulley number as the messages write it: full-width digits.
std::string pul_No(int number);

}  // namespace kelmo
