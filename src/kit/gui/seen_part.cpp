#include "kit/gui/seen_part.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>

#include "kit/gui/on_screen.h"

namespace bv {

namespace {

// A scroll bar of the window itself, which scrolls its content: not one of a list's or a box's.
bool scrollsTheWindow(const QScrollBar* bar, const QWidget* window) {
  for (const QWidget* w = bar->parentWidget(); w && w != window; w = w->parentWidget())
    if (qobject_cast<const QAbstractScrollArea*>(w)) return false;
  return true;
}

// `seen` less the bar standing over one of its edges, in the window's coordinates.
QRect withoutBar(QRect seen, const QRect& bar, Qt::Orientation orientation) {
  if (!bar.intersects(seen)) return seen;
  if (orientation == Qt::Horizontal) {
    if (bar.center().y() >= seen.center().y()) seen.setBottom(std::min(seen.bottom(), bar.top() - 1));
    else seen.setTop(std::max(seen.top(), bar.bottom() + 1));
  } else {
    if (bar.center().x() >= seen.center().x()) seen.setRight(std::min(seen.right(), bar.left() - 1));
    else seen.setLeft(std::max(seen.left(), bar.right() + 1));
  }
  return seen;
}

}  // namespace

QRect SeenPartOf(const QWidget* control) {
  if (!control) return {};
  const QWidget* window = control->window();
  const QPoint origin = control->mapTo(window, QPoint(0, 0));
  QRect seen(origin, control->size());
  for (const QWidget* w = control->parentWidget(); w && w != window; w = w->parentWidget())
    seen &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
  seen &= window->rect();
  for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
    if (seen.isEmpty()) break;
    if (bar == control || control->isAncestorOf(bar) || !bar->isVisibleTo(window) || !scrollsTheWindow(bar, window))
      continue;
    seen = withoutBar(seen, QRect(bar->mapTo(window, QPoint(0, 0)), bar->size()), bar->orientation());
  }
  if (window->isVisible()) {
    const QRect area = ScreenAreaOf(window);
    if (!area.isEmpty()) seen &= QRect(window->mapFromGlobal(area.topLeft()), area.size());
  }
  return seen.isEmpty() ? QRect() : seen.translated(-origin);
}

}  // namespace bv
