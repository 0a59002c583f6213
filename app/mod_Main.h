#pragma once
// The start-up module: Main and the globals of the run.
#include <QString>
#include <memory>

#include "files/globals.h"     // fil_Ini, fil_Dxf
#include "geometry/globals.h"  // int_Cnt, dbl_PI, msg_Chk
#include "system/services.h"   // InstanceLock
#include "ui/shared/language.h"

namespace kelmo {

// This copy's claim to its program directory while it runs.
inline std::unique_ptr<InstanceLock> instance_Lock;

// Steps of the start before the event loop: refuses a second copy (beep,
// message, false), reads the settings file and shows the main window. A
// `file` to open is opened once the main window shows; a second copy hands
// it to the running one instead, without a message.
bool Main(const QString& file = QString());

// A logout, kill or closed terminal, and the session manager's quit, close
// the main window as its close box does, so the settings are written.
void watch_Outside_Quit();

// Sets up the windows' language, the application's fonts, the real message
// boxes and dialogs, and the wiring of the windows.
void init_Platform(Language language = Language::Japanese);

}  // namespace kelmo
