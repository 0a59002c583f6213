#include "cli/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "system/translate.h"

namespace kelmo {

namespace {
bool closedAtStart = false;
}

void hold_Standard_Output() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return;
  closedAtStart = true;
  // Read-only, so that every write to it still fails (EBADF) and is told.
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0 && fd != STDOUT_FILENO) {
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
  }
}

QString standard_Output_Reason(int err) {
  if (closedAtStart) return kelmo::tr("標準出力が閉じています");
  return QString::fromLocal8Bit(std::strerror(err));
}

}  // namespace kelmo
