#pragma once
// The design window's controls as a test reaches them: by their names, the
// panels keeping them to themselves.
#include <gtest/gtest.h>

#include "ui/frm_Design/frm_Design.h"

namespace kelmo {

template <class W>
W* design_Control(const char* name) {
  W* w = frm_Design().findChild<W*>(QString::fromLatin1(name));
  if (!w) ADD_FAILURE() << "no control " << name << " of that kind in the design window";
  return w;
}

}  // namespace kelmo
