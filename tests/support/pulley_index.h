#pragma once
// A pulley number as the tests' tables of cases write it: from 0, -1 for none.
#include <cstddef>

#include "geometry/pulley_number.h"

inline int index_Of(kelmo::PulleyNumber p) { return p.shown() - 1; }
inline kelmo::PulleyNumber pulley_Of(int index) {
  return index < 0 ? kelmo::PulleyNumber() : kelmo::PulleyNumber(static_cast<size_t>(index));
}
