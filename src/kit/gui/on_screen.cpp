#include "kit/gui/on_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "kit/gui/desktop_panels.h"
#include "kit/gui/placed_window_watch.h"
#include "kit/gui/window_frame.h"

namespace bv {

namespace {

qint64 overlap(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// One coordinate of the top left: as far as it must toward the area for the window to end in
// it, and never before the area's start.
int keptWithin(int start, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

QPoint keptIn(const QRect& outer, const QRect& area) {
  return {keptWithin(outer.left(), outer.width(), area.left(), area.width()),
          keptWithin(outer.top(), outer.height(), area.top(), area.height())};
}

// The square of the way the window goes to stand whole on the area.
qint64 moveInto(const QRect& outer, const QRect& area) {
  const QPoint by = keptIn(outer, area) - outer.topLeft();
  return qint64(by.x()) * by.x() + qint64(by.y()) * by.y();
}

QList<QRect> screenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens()) areas << AvailableArea(screen);
  return areas;
}

}  // namespace

QPoint KeptOnScreen(const QRect& outer, const QList<QRect>& areas) {
  if (areas.isEmpty()) return outer.topLeft();
  const auto better = [&outer](const QRect& a, const QRect& b) {
    const qint64 onA = overlap(outer, a), onB = overlap(outer, b);
    if (onA != onB) return onA > onB;
    return moveInto(outer, a) < moveInto(outer, b);
  };
  return keptIn(outer, *std::min_element(areas.begin(), areas.end(), better));
}

void MoveOnScreen(QWidget* window, const QPoint& place) {
  if (!window) return;
  // A maximised or full-screen window keeps the place its window manager gives it; it is kept
  // whole on its screen when it comes back to its normal size.
  if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
    KeepWholeOnceFramed(window, place);
    return;
  }
  // Placed even where it stands already: a window never moved is placed by its window manager.
  PlaceOuterAt(window, KeptOnScreen(QRect(place, OuterRect(window).size()), screenAreas()));
  KeepWholeOnceFramed(window);
}

void KeepOnScreen(QWidget* window, const QPoint& place) {
  if (!window) return;
  const QRect outer = OuterRect(window);
  const QPoint kept = KeptOnScreen(QRect(place, outer.size()), screenAreas());
  if (kept != outer.topLeft()) PlaceOuterAt(window, kept);
}

void MoveToMiddleOf(QWidget* window, const QRect& area) {
  if (!window) return;
  QRect outer(QPoint(), OuterRect(window).size());
  outer.moveCenter(area.center());
  MoveOnScreen(window, outer.topLeft());
}

QRect ScreenAreaOf(const QWidget* window) {
  return AvailableArea(window ? window->screen() : nullptr);
}

}  // namespace bv
