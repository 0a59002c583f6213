// The layout reader (JSON or CSV) on any bytes: it refuses with a message or
// gives a layout that the rows can hold, and what it gives reads back the same.
#include <cstdlib>

#include "files/layout_file.h"

using namespace kelmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const LayoutRead r = read_Layout(bytes);
  if (!r.layout) {
    if (r.problem.isEmpty()) std::abort();
    return 0;
  }
  const Layout& l = *r.layout;
  const auto n = static_cast<int>(l.rows.size());
  if (n < kLayoutMinRows || n > kLayoutMaxRows) std::abort();
  for (const LayoutRow& row : l.rows) {
    if (row.cross < 0 || row.cross > 2) std::abort();
    for (const QString& t : {row.x, row.y, row.r}) {
      if (t.size() > kLayoutTextMax) std::abort();
    }
  }
  // Written and read again, the layout is the same, text for text.
  const LayoutRead again = read_Layout(layout_Json(l));
  if (!again.layout || layout_Json(*again.layout) != layout_Json(l)) std::abort();
  return 0;
}
