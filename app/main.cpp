#include <QApplication>
#include <memory>

#include "app/command_line.h"
#include "app/mod_Main.h"
#include "app/wiring.h"
#include "random/random_search.h"
#include "system/services.h"
#include "ui/frm_Mnu/frm_Mnu.h"

using namespace kelmo;

int main(int argc, char** argv) {
  answer_Help_Or_Version(argc, argv);
  rnd_Schedule_Process();
  auto watch = std::make_unique<DisplayWatch>();
  QApplication app(argc, argv);  // takes out the toolkit's own options
  watch.reset();
  const StartRequest request = start_Request(QApplication::arguments());
  QApplication::setApplicationName(QStringLiteral("Kelmo"));
  QApplication::setApplicationVersion(app_Version());
  QApplication::setOrganizationName(app_CompanyName());
  // The window manager and docks match the windows to kelmo.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("kelmo"));
  init_Platform(start_Language(request));
  if (!Main(request.file)) return 0;
  watch_Outside_Quit();
  const int rc = QApplication::exec();
  unload_All();
  instance_Lock.reset();
  return rc;
}
