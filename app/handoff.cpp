#include "app/handoff.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <deque>

#include "system/seams.h"
#include "system/services.h"
#include "system/translate.h"

namespace kelmo {

namespace {

constexpr int kWaitMs = 5000;
constexpr qint64 kMaxRequest = 64 * 1024;  // a path, and not a flood
// A server that the system closed (accept failed: no file left to the
// process) is opened again this often.
constexpr int kRelistenMs = 500;

// The files handed over, opened one at a time.
class Deliveries : public QObject {
 public:
  Deliveries(QObject* parent, std::function<void(const QString&)> open)
      : QObject(parent), open_(std::move(open)) {}
  void take(const QString& file) {
    waiting_ << file;
    if (busy_) return;  // the open in progress takes it when it is done
    busy_ = true;
    while (!waiting_.isEmpty()) {
      const QString last = waiting_.takeLast();
      const qsizetype passed = waiting_.size();
      waiting_.clear();
      if (passed > 0) {
        msg_Box(
            MsgKind::Plain,
            kelmo::tr("ほかに %1 個のファイルが渡されました。最後に渡された\r\n%2\r\nを開きます。")
                .arg(passed)
                .arg(last));
      }
      open_(last);
    }
    busy_ = false;
  }

 private:
  std::function<void(const QString&)> open_;
  QStringList waiting_;
  bool busy_ = false;
};

// Whether the socket's path is free for this copy's socket: nothing there,
// or a socket of the user's own that a killed copy left (this copy holds
// the lock, so no live copy listens on it), which is removed.
bool path_Free(const QString& name) {
  const QByteArray path = QFile::encodeName(name);
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) return true;
  if (S_ISSOCK(st.st_mode) && st.st_uid == ::geteuid()) return ::unlink(path.constData()) == 0;
  return false;
}

class Listener : public QObject {
 public:
  Listener(QObject* parent, QString name, std::function<void(const QString&)> open)
      : QObject(parent),
        name_(std::move(name)),
        deliveries_(new Deliveries(this, std::move(open))) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &Listener::accept_All);
    auto* watch = new QTimer(this);
    connect(watch, &QTimer::timeout, this, [this] {
      if (!server_->isListening()) start(false);
    });
    watch->start(kRelistenMs);
    start(true);
  }

 private:
  void start(bool first) {
    if (!path_Free(name_)) {
      if (first) {
        msg_Box(
            MsgKind::Plain,
            kelmo::tr("ファイルを受け渡すためのソケットの場所に、ほかのものがあります。\r\n%1\r\n"
                      "ほかの起動からはファイルを受け取れません。"
                      "取り除いてから起動し直してください。")
                .arg(name_));
      }
      return;
    }
    server_->listen(name_);
  }

  void accept_All() {
    while (QLocalSocket* s = server_->nextPendingConnection()) {
      live_.push_back(s);
      // The oldest goes first: a new connection is most likely a hand-over.
      while (live_.size() > static_cast<size_t>(kHandoffConnectionsMax)) {
        if (live_.front()) live_.front()->abort();
        live_.pop_front();
      }
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      QTimer::singleShot(kHandoffSilentMs, s, [s] { s->abort(); });
      connect(s, &QLocalSocket::readyRead, s, [this, s] { read_Request(s); });
    }
    std::erase_if(live_, [](const QPointer<QLocalSocket>& p) {
      return !p || p->state() == QLocalSocket::UnconnectedState;
    });
  }

  void read_Request(QLocalSocket* s) {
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
        deliveries_, [d = deliveries_, file] { d->take(file); }, Qt::QueuedConnection);
  }

  QString name_;
  Deliveries* deliveries_;
  QLocalServer* server_;
  std::deque<QPointer<QLocalSocket>> live_;  // connections not yet ended
};

}  // namespace

QString handoff_Socket(const QString& dir) {
  QString path = instance_Lock_Path(dir);
  path.chop(QStringLiteral(".lock").size());
  return path + QStringLiteral(".sock");
}

// The folder whose instance is asked, then the file it opens.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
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

QObject* listen_For_Files(const QString& dir, std::function<void(const QString&)> open) {
  return new Listener(QCoreApplication::instance(), handoff_Socket(dir), std::move(open));
}

}  // namespace kelmo
