#pragma once
// What is wrong with the count box's count, in the words that point to the
// input window: the calculate command, the drawing file and the belt design
// window say it alike. Written here, the lowest layer that shows it.
#include <QString>

#include "geometry/number_text.h"

namespace kelmo {

QString count_Refusal(CountProblem why);

}  // namespace kelmo
