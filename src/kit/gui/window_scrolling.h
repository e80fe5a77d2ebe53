#pragma once
// A window on a screen smaller than the one it is laid out for: it stands on the screen's
// available area, frame included, and scrolls what it shows both ways.
//
// Every top-level window whose controls are placed by its own code (no Qt layout; a main
// window's central widget) takes, at its first show, a scroller: where its client is smaller
// than its laid-out size (kit/gui/laid_out_size.h), or than the least size a window that follows
// its size itself gives (SetLeastSize), a vertical and/or horizontal scroll bar stands at its
// right and bottom edges over the content, and its controls are shifted by the scroll offset.
// The wheel where no control takes it and the focus moving to a control out of view scroll it
// too. A window painting itself translates its painter and its hit tests by ScrollOffset. A
// window at its laid-out size or larger shows no scroll bar and is left as it is.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace bv {

// Attaches the scroller to every window at its first show, for the application's life.
void InstallWindowScrolling();

// How far the window's content is scrolled: a point of the content is painted that much up and
// left of where its laid-out place is. Zero for a window that does not scroll.
QPoint ScrollOffset(const QWidget* window);

// The part of the window, in its coordinates, where its content is seen: its client (a main
// window's central widget) less the scroll bars it shows.
QRect ContentViewOf(const QWidget* window);

// The size `size` bounded to the available area of the window's screen, the window manager's
// frame taken off (kit/gui/window_frame.h): the largest a window can stand whole on it.
QSize FittedToScreen(const QWidget* window, const QSize& size);

// For a window that follows its size itself down to `least` (its lists shorter in a shorter
// window): it scrolls only below that size, and its minimum size is `least`, bounded by the
// screen's area.
void SetLeastSize(QWidget* window, const QSize& least);

// The scroll bars taken anew for the window's laid-out size, after its code laid it out again.
void RefreshWindowScrolling(QWidget* window);

// The window as laid out, unscrolled and without the scroll bars, while this lives (its print
// takes its picture so); it then stands as the user left it.
class UnscrolledWhilePrinted {
 public:
  explicit UnscrolledWhilePrinted(QWidget* window);
  ~UnscrolledWhilePrinted();
  UnscrolledWhilePrinted(const UnscrolledWhilePrinted&) = delete;
  UnscrolledWhilePrinted& operator=(const UnscrolledWhilePrinted&) = delete;

 private:
  QPointer<QWidget> window_;  // a window freed meanwhile is left alone
};

}  // namespace bv
