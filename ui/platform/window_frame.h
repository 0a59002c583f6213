#pragma once
// The frame that the window manager puts around a window. It arrives only
// after the window is mapped, but outer sizes are needed before: when a
// window is placed, centred or kept on the screen at its first showing.
#include <QMargins>

class QWidget;

namespace kelmo {

// The window's frame as the window manager will draw it, in pixels: asked of
// the window manager (_NET_REQUEST_FRAME_EXTENTS) for a window of the same
// kind, so the window itself is not created early. Nothing where no window
// manager frames windows (offscreen, no window manager).
QMargins wm_Frame_Extents(const QWidget* window, bool fixedSize);

}  // namespace kelmo
