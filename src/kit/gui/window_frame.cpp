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

}  // namespace

QMargins WindowFrame(const QWidget* window) {
  if (!desktopFrame().isNull() || !window) return desktopFrame();
  if (const QMargins own = toldFrame(window); !own.isNull()) return own;
  const QWidget* main = forms::loaded(QStringLiteral("RP1010"));
  if (main && main != window) {
    if (const QMargins mains = toldFrame(main); !mains.isNull()) return mains;
  }
  return QMargins();
}

QRect OuterRect(const QWidget* window) {
  const QMargins frame = WindowFrame(window);
  return QRect(window->frameGeometry().topLeft(),
               window->size().grownBy(frame));
}

void SetDesktopWindowFrame(const QMargins& frame) { desktopFrame() = frame; }

}  // namespace bv
