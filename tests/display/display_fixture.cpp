#include "display_fixture.h"

#include <X11/Xlib.h>

#include <QElapsedTimer>
#include <QTest>

namespace kelmo {

void send_Close_Box(const QWidget& window) {
  Display* d = XOpenDisplay(qgetenv("DISPLAY").constData());
  ASSERT_NE(d, nullptr);
  XEvent e = {};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<Window>(window.winId());
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
}

bool wait_For(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QTest::qWait(5);
  }
  return true;
}

}  // namespace kelmo
