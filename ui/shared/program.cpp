#include "ui/shared/program.h"

Program& program() {
  static Program p;
  return p;
}
