#pragma once
// The automatic tensioner's texts, shared by the design window and kelmo-belt.
#include <QString>

#include "design/tensioner.h"
#include "messages/messages.h"

namespace kelmo::msg {

// Why the tensioner cannot be solved (not for None); `number` writes the
// lengths of a fit that failed.
QString tensioner_Problem(const Tensioner& t, const Number& number);
QString tensioner_Warning(const TensionerWarning& w);
// That the tension is the static model's: no friction at the arm, no damping.
QString tensioner_Model();

}  // namespace kelmo::msg
