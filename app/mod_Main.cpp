#include "app/mod_Main.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QSessionManager>
#include <QTimer>
#include <cmath>

#include "app/design_entry.h"
#include "app/handoff.h"
#include "app/wiring.h"
#include "files/in_place.h"
#include "files/settings.h"
#include "messages/messages.h"
#include "system/process_signals.h"
#include "system/seams.h"
#include "system/services.h"
#include "system/translate.h"
#include "ui/frm_Mnu/frm_Mnu.h"
#include "ui/platform/close_guard.h"
#include "ui/platform/platform.h"

namespace kelmo {

void init_Platform(Language language) {
  install_Platform();
  install_Close_Guard();
  wire_Windows();
  use_Language(language);
  // The labels ask for the Windows Mincho face; Debian's Japanese fonts stand in.
  QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"),
                             {QStringLiteral("IPAMincho"), QStringLiteral("IPA明朝"),
                              QStringLiteral("Noto Serif CJK JP"), QStringLiteral("serif")});
  // The proportional face of the same family: its Latin letters are not typewriter-like.
  QFont ui(QStringLiteral("IPAPGothic"));
  ui.setPointSize(9);
  QApplication::setFont(ui);
  QApplication::setWindowIcon(app_Icon());
}

void watch_Outside_Quit() {
  watch_Quit_Signals(close_From_Outside);
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                   [](QSessionManager&) { close_From_Outside(); });
}

bool Main(const QString& file) {
  ignore_File_Size_Signal();
  set_Recovery_Notice([](const Recovered& r) { msg_Box(MsgKind::Plain, msg::recovered(r)); });
  instance_Lock = take_Instance(app_Path());
  if (!instance_Lock) {
    if (!file.isEmpty() && hand_Over(app_Path(), file)) return false;
    beep();
    msg_Box(MsgKind::Plain, kelmo::tr("すでに起動されています。"));
    return false;
  }
  listen_For_Files(app_Path(), open_Layout_File);
  fil_Ini = join_Path(ini_Folder(), QStringLiteral("Kelmo.ini"));
  // A copy that keeps its settings in the user's folder: until that has a
  // file of its own, a settings file beside the program (carried along with
  // it) gives the path. It is read, never written: the close writes the user's.
  const QString beside = join_Path(app_Path(), QStringLiteral("Kelmo.ini"));
  if (!settings_Beside_Program() && !is_File(fil_Ini) && is_File(beside)) {
    red_Ini_From(beside);
  } else {
    red_Ini();
  }
  frm_Mnu();  // its load handler centres and shows it
  dbl_PI = 4 * std::atan(1.0);
  int_Cnt = 3;
  if (!file.isEmpty()) {
    QTimer::singleShot(0, qApp, [file] { open_Layout_File(file); });
  }
  return true;
}

}  // namespace kelmo
