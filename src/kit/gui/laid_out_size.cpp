#include "kit/gui/laid_out_size.h"

#include <QVariant>
#include <QWidget>

#include "kit/gui/window_scrolling.h"

namespace bv {

namespace {

constexpr const char* kLaidOutSize = "bvLaidOutSize";

}  // namespace

QSize LaidOutSize(const QWidget* window) {
  if (!window) return {};
  const QVariant recorded = window->property(kLaidOutSize);
  // A layout's hint (a main window's menu bar and central widget) is not the size the window's
  // own code laid it out at.
  if (window->layout() && recorded.isValid()) return recorded.toSize();
  if (const QSize hint = window->sizeHint(); hint.isValid()) return hint;
  if (recorded.isValid()) return recorded.toSize();
  return window->size();
}

bool LaidOutByItsCode(const QWidget* window) { return window && window->property(kLaidOutSize).isValid(); }

void LayOutAt(QWidget* window, const QSize& size) {
  if (!window) return;
  window->setProperty(kLaidOutSize, size);
  window->resize(FittedToScreen(window, size));
  RefreshWindowScrolling(window);
}

}  // namespace bv
