#include "ui/platform/window_frame.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace kelmo {

namespace {

struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr));
  return r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
                                xcb_atom_t type) {
  const Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr));
  if (!r || r->format != 32) return {};
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
  return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t root_Of(xcb_connection_t* c, xcb_window_t w) {
  const Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
  return r ? r->root : xcb_window_t{XCB_WINDOW_NONE};
}

// Whether a window manager runs that answers frame extent requests.
// The root window, then the atom asked of it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
bool wm_Answers(xcb_connection_t* c, xcb_window_t root, xcb_atom_t request) {
  for (uint32_t a : cardinals(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM)) {
    if (a == request) return true;
  }
  return false;
}

}  // namespace

QMargins wm_Frame_Extents(const QWidget* window, bool fixedSize) {
  if (!window || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return {};
  // A stand-in of the same kind asks: creating the window itself now would
  // fix how the window manager reads its later moves (the frame's corner).
  QWindow probe;
  probe.setFlags(window->windowFlags());
  probe.resize(window->size().expandedTo(QSize(1, 1)));
  // A window of fixed size gets a thinner frame from some window managers.
  if (fixedSize) {
    probe.setMinimumSize(probe.size());
    probe.setMaximumSize(probe.size());
  }
  probe.create();
  const auto w = static_cast<xcb_window_t>(probe.winId());
  const xcb_window_t root = root_Of(c, w);
  const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
  if (root == XCB_WINDOW_NONE || !wm_Answers(c, root, request)) return {};

  xcb_client_message_event_t ask = {};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = w;
  ask.type = request;
  xcb_send_event(c, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(c);
  // Qt reads this connection's events itself, so the answer is looked for as
  // the property it sets; window managers answer within milliseconds.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 500) {
    const std::vector<uint32_t> v = cardinals(c, w, extents, XCB_ATOM_CARDINAL);
    if (v.size() == 4) {
      const qreal dpr = probe.devicePixelRatio();
      return QMargins(qRound(v[0] / dpr), qRound(v[2] / dpr), qRound(v[1] / dpr),
                      qRound(v[3] / dpr));
    }
    QThread::msleep(2);
  }
  return {};
}

}  // namespace kelmo
