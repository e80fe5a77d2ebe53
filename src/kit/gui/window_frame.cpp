#include "kit/gui/window_frame.h"

#include <QWidget>

#include "kit/gui/form_registry.h"

namespace bv {

namespace {

QMargins& desktopFrame() {
  static QMargins frame;
  return frame;
}

// The frame the window manager has told for the window: none while it has told nothing.
QMargins toldFrame(const QWidget* window) {
  const QRect outer = window->frameGeometry();
  const QRect client = window->geometry();
  return QMargins(client.left() - outer.left(), client.top() - outer.top(),
                  outer.right() - client.right(), outer.bottom() - client.bottom());
}

bool maximisedOrFull(const QWidget* window) {
  return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

}  // namespace

QMargins WindowFrame(const QWidget* window) {
  if (!desktopFrame().isNull() || !window) return desktopFrame();
  if (const QMargins own = toldFrame(window); !own.isNull()) return own;
  // A maximised window's frame is no guide: a window manager leaves the borders off it.
  const QWidget* main = forms::loaded(QStringLiteral("RP1010"));
  if (main && main != window && !maximisedOrFull(main)) {
    if (const QMargins mains = toldFrame(main); !mains.isNull()) return mains;
  }
  return QMargins();
}

bool FrameTold(const QWidget* window) { return window && !toldFrame(window).isNull(); }

bool FrameKnown(const QWidget* window) { return !desktopFrame().isNull() || FrameTold(window); }

QRect OuterRect(const QWidget* window) {
  const QMargins frame = WindowFrame(window);
  const QSize size = window->size().grownBy(frame);
  // A window made on the platform before its window manager told its frame has its place in
  // its client's: the frame goes around that.
  if (window->testAttribute(Qt::WA_WState_Created) && !FrameTold(window))
    return QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), size);
  return QRect(window->frameGeometry().topLeft(), size);
}

void PlaceOuterAt(QWidget* window, const QPoint& place) {
  if (!window) return;
  if (window->testAttribute(Qt::WA_WState_Created) && !FrameTold(window)) {
    // Qt takes a place given to such a window for its client's (and the window manager puts
    // the frame around the client there, its title bar above the place): the client goes
    // inside the frame wanted at `place`.
    const QMargins frame = WindowFrame(window);
    window->setGeometry(QRect(place + QPoint(frame.left(), frame.top()), window->size()));
  } else {
    window->move(place);
  }
}

void SetDesktopWindowFrame(const QMargins& frame) { desktopFrame() = frame; }

}  // namespace bv
