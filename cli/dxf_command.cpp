// kelmo-belt dxf: the pulleys as the main window's DXF output writes them,
// or the belt path's DXF of the design window.
#include <QCommandLineParser>

#include "cli/commands.h"
#include "files/belt_dxf.h"
#include "files/dxf.h"
#include "files/text_file.h"
#include "geometry/belt_path.h"
#include "geometry/number_text.h"
#include "geometry/pulley_table.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

int run_Dxf(const Layout& layout, const QString& file, bool belt, Out& o) {
  if (belt) {
    const auto d = checked(layout, true, o);
    if (!d) return kRefused;
    return put_Output(file, *cp932_Lines(belt_Dxf_Lines(*d, belt_Path(*d))), o);
  }
  const LayoutTable t(layout);
  const int n = cnv_Int(val_Num(t.countText()));
  if (cnt_Problem(n, t.rowsPresent(), true)) {
    o.say(msg::count_Problem(n, t.rowsPresent()));
    return kRefused;
  }
  if (const auto beyond = dxf_Not_Finite(t, n); !beyond.empty()) {
    o.say(dxf_Not_Finite_Message(beyond));
    return kRefused;
  }
  std::vector<DxfFix> fixes;
  const QStringList lines = dxf_Lines(t, n, &fixes);
  for (const DxfFix& f : fixes) {
    o.say(dxf_Fix_Place(f) +
          kelmo::tr(" はCADで読める数値ではないため、計算に使う値に直して書きました。"));
  }
  // The bytes the main window's output writes (every line is ASCII).
  return put_Output(file, *cp932_Lines(lines), o);
}

int dxf_Command(const QCommandLineParser& p, const Layout& layout, const QString& file, Out& o) {
  return run_Dxf(layout, file, p.isSet("belt"), o);
}

}  // namespace kelmo
