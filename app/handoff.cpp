#include "app/handoff.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include "files/services.h"

namespace {

constexpr int kWaitMs = 5000;
constexpr qint64 kMaxRequest = 64 * 1024;  // a path, and not a flood

}  // namespace

QString handoff_Socket(const QString& dir) {
  QString path = instance_Lock_Path(dir);
  path.chop(QStringLiteral(".lock").size());
  return path + QStringLiteral(".sock");
}

bool hand_Over(const QString& dir, const QString& file) {
  QLocalSocket s;
  s.connectToServer(handoff_Socket(dir));
  if (!s.waitForConnected(kWaitMs)) return false;
  s.write(QFileInfo(file).absoluteFilePath().toUtf8() + '\n');
  if (!s.waitForBytesWritten(kWaitMs)) return false;
  while (!s.canReadLine()) {
    if (!s.waitForReadyRead(kWaitMs)) return false;
  }
  return s.readLine().trimmed() == "ok";
}

void listen_For_Files(const QString& dir, std::function<void(const QString&)> open) {
  auto* server = new QLocalServer(QCoreApplication::instance());
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString name = handoff_Socket(dir);
  // This copy holds the lock: a socket file there is one a killed copy left.
  QLocalServer::removeServer(name);
  if (!server->listen(name)) return;
  QObject::connect(server, &QLocalServer::newConnection, server, [server, open] {
    while (QLocalSocket* s = server->nextPendingConnection()) {
      QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QObject::connect(s, &QLocalSocket::readyRead, s, [s, open] {
        if (!s->canReadLine()) {
          if (s->bytesAvailable() > kMaxRequest) s->abort();
          return;
        }
        const QString file = QString::fromUtf8(s->readLine(kMaxRequest)).trimmed();
        s->write("ok\n");
        s->flush();
        s->disconnectFromServer();
        // Opened once this handler is done: the open may show a message box.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [open, file] { open(file); }, Qt::QueuedConnection);
      });
    }
  });
}
