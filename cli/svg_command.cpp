// kelmo-belt svg: a picture of the pulleys and the belt.
#include <QCommandLineParser>

#include "cli/commands.h"
#include "geometry/belt_path.h"
#include "pictures/picture_module.h"
#include "system/translate.h"

namespace kelmo {

int run_Svg(const Layout& layout, const QString& file, bool white, Out& o) {
  const auto d = checked(layout, true, o);
  if (!d) return kRefused;
  const PictureModule& pictures = picture_Module();
  QByteArray bytes;
  const BeltPath path = belt_Path(*d);
  if (!pictures || !pictures.svg(&*d, &path, white, &bytes)) {
    o.say(picture_Failed());
    return kUsage;
  }
  return put_Output(file, bytes, o);
}

int svg_Command(const QCommandLineParser& p, const Layout& layout, const QString& file, Out& o) {
  return run_Svg(layout, file, p.isSet("white"), o);
}

}  // namespace kelmo
