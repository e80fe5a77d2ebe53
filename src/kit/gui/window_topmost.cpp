/*
 * Sets or clears the stay-on-top flag of a widget's top-level window. Both setters share
 * setTopmost, and the query reads the same flag of the same top-level window, so a child widget
 * stands for its window.
 */
#include "kit/gui/window_topmost.h"

#include <QWidget>
#include <QWindow>

namespace bv {

namespace {

void setTopmost(QWidget* w, bool on) {
  if (!w) return;
  QWidget* top = w->window();
  Qt::WindowFlags flags = top->windowFlags();
  flags.setFlag(Qt::WindowStaysOnTopHint, on);
  // When the flag already matches, it returns early, so the window is not touched at all.
  if (flags == top->windowFlags()) return;
  if (QWindow* native = top->windowHandle()) {
    // A created window changes its band in place: QWidget::setWindowFlags would hide it.
    top->overrideWindowFlags(flags);
    native->setFlags(flags);
  } else {
    top->setWindowFlags(flags);
  }
}

}  // namespace

void SetWindowTopmost(QWidget* window) { setTopmost(window, true); }
void ClearWindowTopmost(QWidget* window) { setTopmost(window, false); }

bool IsWindowTopmost(const QWidget* window) {
  return window && window->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace bv
