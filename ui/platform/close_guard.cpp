#include "ui/platform/close_guard.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "ui/platform/dialogs.h"

namespace kelmo {

namespace {

// How long Qt is given to deliver a close before the guard delivers it.
constexpr int kGraceMs = 150;

xcb_atom_t intern(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
      xcb_intern_atom_reply(c, cookie, nullptr), &free);
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

QByteArray atom_Name(xcb_connection_t* c, xcb_atom_t a) {
  std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&free)> reply(
      xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr), &free);
  if (!reply) return QByteArray::number(a);
  return QByteArray(xcb_get_atom_name_name(reply.get()),
                    xcb_get_atom_name_name_length(reply.get()));
}

class CloseGuard : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit CloseGuard(xcb_connection_t* c)
      : c_(c), protocols_(intern(c, "WM_PROTOCOLS")), del_(intern(c, "WM_DELETE_WINDOW")) {
    const QByteArray log = qgetenv("KELMO_LOG_CLOSE");
    if (!log.isEmpty()) {
      log_.setFileName(QString::fromLocal8Bit(log));
      if (!log_.open(QIODevice::Append | QIODevice::Text)) log_.setFileName(QString());
    }
    clock_.start();
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* cm = reinterpret_cast<const xcb_client_message_event_t*>(ev);
    const bool close = cm->format == 32 && cm->type == protocols_ && cm->data.data32[0] == del_;
    QWidget* w = close ? top_Level(cm->window) : nullptr;
    if (log_.isOpen()) {
      say(QStringLiteral("client message to 0x%1: %2 %3 time %4%5")
              .arg(cm->window, 0, 16)
              .arg(QString::fromLatin1(atom_Name(c_, cm->type)),
                   cm->format == 32 ? QString::fromLatin1(atom_Name(c_, cm->data.data32[0]))
                                    : QStringLiteral("(format %1)").arg(cm->format))
              .arg(cm->format == 32 ? cm->data.data32[1] : 0)
              .arg(w ? QStringLiteral(" (%1)").arg(w->objectName()) : QString()));
    }
    if (w) {
      const int serial = ++serial_;
      pending_[w] = serial;
      QPointer<QWidget> guard(w);
      QTimer::singleShot(kGraceMs, this, [this, guard, serial] { deliver(guard, serial); });
    }
    return false;  // Qt handles it as ever
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && pending_.erase(w) > 0 && log_.isOpen()) {
        say(QStringLiteral("close event for %1, from Qt").arg(w->objectName()));
      }
    }
    return false;
  }

 private:
  QWidget* top_Level(xcb_window_t id) const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->internalWinId() == id) return w;
    }
    return nullptr;
  }

  void deliver(const QPointer<QWidget>& w, int serial) {
    if (!w) return;
    const auto it = pending_.find(w.data());
    if (it == pending_.end() || it->second != serial) return;
    pending_.erase(it);
    const bool boxOpen = QApplication::activeModalWidget() || modal_Depth() > 0;
    if (log_.isOpen()) {
      say(QStringLiteral("close for %1 not delivered by Qt; %2")
              .arg(w->objectName(), boxOpen ? QStringLiteral("a box is open, dropped")
                                            : QStringLiteral("closing it")));
    }
    if (!boxOpen && w->isVisible()) w->close();
  }

  void say(const QString& line) {
    log_.write(QStringLiteral("%1 %2 ms: %3\n")
                   .arg(QCoreApplication::applicationPid())
                   .arg(clock_.elapsed())
                   .arg(line)
                   .toUtf8());
    log_.flush();
  }

  xcb_connection_t* c_;
  xcb_atom_t protocols_, del_;
  std::map<QWidget*, int> pending_;
  int serial_ = 0;
  QFile log_;
  QElapsedTimer clock_;
};

}  // namespace

void install_Close_Guard() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  auto* guard = new CloseGuard(c);
  guard->setParent(qApp);  // lives as long as the application
  qApp->installNativeEventFilter(guard);
  qApp->installEventFilter(guard);
}

}  // namespace kelmo
