#include "ui/shared/program.h"

namespace kelmo {

Program& program() {
  static Program p;
  return p;
}

}  // namespace kelmo
