#include "kit/gui/laid_out_size.h"

#include <QVariant>
#include <QWidget>

namespace bv {

namespace {

constexpr const char* kLaidOutSize = "bvLaidOutSize";

}  // namespace

QSize LaidOutSize(const QWidget* window) {
  if (!window) return {};
  if (const QSize hint = window->sizeHint(); hint.isValid()) return hint;
  if (const QVariant recorded = window->property(kLaidOutSize); recorded.isValid()) return recorded.toSize();
  return window->size();
}

void LayOutAt(QWidget* window, const QSize& size) {
  if (!window) return;
  window->setProperty(kLaidOutSize, size);
  window->resize(size);
}

}  // namespace bv
