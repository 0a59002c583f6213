// kelmo-belt's batch on any bytes: one result line for each line that is
// not blank, in order, each a JSON object with its line and a status; a
// line the batch cannot take is answered, never run.
#include <sys/mman.h>
#include <unistd.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>

#include "cli/batch.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  int line = 0;
  std::vector<int> lines;
  for (const QByteArray& text : bytes.split('\n')) {
    ++line;
    if (!text.trimmed().isEmpty()) lines.push_back(line);
  }
  const int expected = static_cast<int>(lines.size());
  // The batch reads a descriptor: the bytes in a file of memory.
  const int fd = memfd_create("batch", MFD_CLOEXEC);
  if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) ||
      ::lseek(fd, 0, SEEK_SET) != 0) {
    std::abort();
  }
  Out o;
  QByteArray written;
  const int rc = run_Batch(
      fd, o,
      [](const QStringList& args, const QByteArray*, Out& out) {
        out.print(args.join(' '));
        return args.size() % 3;
      },
      [&](const QByteArray& b, QString&) {
        written += b;
        return true;
      });
  ::close(fd);
  const QList<QByteArray> results =
      written.isEmpty() ? QList<QByteArray>{} : written.chopped(1).split('\n');
  if (results.size() != expected) std::abort();
  bool allDone = true;
  for (int i = 0; i < expected; ++i) {
    const QJsonObject r = QJsonDocument::fromJson(results[i]).object();
    if (r.value("line").toInt() != lines[static_cast<size_t>(i)]) std::abort();
    const int status = r.value("status").toInt(-1);
    if (status < 0 || status > 2) std::abort();
    allDone = allDone && status == 0;
  }
  // The batch's own status says whether every line succeeded.
  if (rc != (allDone ? kDone : kRefused)) std::abort();
  return 0;
}
