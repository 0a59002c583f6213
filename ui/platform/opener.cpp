#include "ui/platform/opener.h"

#include <QCoreApplication>
#include <QProcess>

namespace kelmo {

void open_With_Desktop(const QString& path, std::function<void()> failed) {
  auto* opener = new QProcess(QCoreApplication::instance());
  opener->setProgram(QStringLiteral("xdg-open"));
  opener->setArguments({path});
  // The opener's own words are of no use to the user; its status tells.
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(opener, &QProcess::finished, opener,
                   [opener, failed](int code, QProcess::ExitStatus status) {
                     opener->deleteLater();
                     if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                   });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, failed](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;  // the end tells the rest
                     opener->deleteLater();
                     if (failed) failed();
                   });
  // An opener still waiting on its browser when the program ends is let go
  // of quietly; the browser stays.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, opener, [opener] {
    opener->disconnect();
    opener->kill();
    opener->waitForFinished(1000);
  });
  opener->start();
}

}  // namespace kelmo
