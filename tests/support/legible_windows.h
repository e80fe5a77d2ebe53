#pragma once
// A window as a user sees it on a 1600 x 1000 screen with a window manager: every caption of
// a label (one that wraps its text on the lines it wraps to), an option, a button or a course
// box fits its control (its font's metrics against its geometry), no two captions of one
// panel lie on one another and none reaches the edge of a painted panel it stands partly on,
// every grid shows the rows and columns holding a text or can scroll to them, the progress
// window covers none of the window's grids unless its screen has no room for it under the
// window, every control stands inside the window's client,
// and the window fits the screen with its frame (the DesktopFrame that the test set).
#include <QMargins>
#include <QStringList>
#include <QWidget>

#include "kit/gui/grid_cell_delegate.h"

namespace bv::test {

// The frames window managers put around a window (left, title bar, right, bottom), as they
// report them on a 1600 x 1000 screen: openbox's default theme, GNOME's mutter (its title
// bar, no borders) and KDE's kwin (its title bar, borders of 5).
inline const QMargins kOpenboxFrame(1, 20, 1, 5);
inline const QMargins kGnomeFrame(0, 37, 0, 0);
inline const QMargins kKdeFrame(5, 41, 5, 5);

// The desktop's frame around the windows a test places, as the window manager tells it to the
// program, for the test's time (the offscreen screen's windows have none).
class DesktopFrame {
 public:
  explicit DesktopFrame(const QMargins& frame);
  ~DesktopFrame();
  DesktopFrame(const DesktopFrame&) = delete;
  DesktopFrame& operator=(const DesktopFrame&) = delete;
};

// The faults of the window's captions, grids, frames and place, each described ("cut: ...",
// "on one another: ...", "... runs off the screen"); empty when it has none.
QStringList faultsOf(QWidget* window);

// The texts the window's grids paint that are not shown whole and legible in their cells,
// scrolled over every place the grids can show.
QStringList cutPaintedGridTexts(QWidget* window);

// The texts of the window's grids that `painted` does not show whole and legible, and the
// cells holding a text in a row and a column their grid shows that it does not show at all:
// `painted` is what the grids' cells drew (GridCellDelegate::recordPaintedTexts) while the
// window was drawn once, as a print draws its image.
QStringList cutTextsAmong(QWidget* window, const QList<GridCellDelegate::PaintedText>& painted);

// The texts that the comprehensive analysis paints in its table and that their cells cut;
// the texts that the bet-judgement list and the bracket-quinella database paint and do not
// show whole and legible.
QStringList cutPaintedCells(QWidget* window);

// The labels showing a text in a font below the legible size, or a stand-in for a text too
// wide for them (its whole text then in their tooltip).
QStringList illegibleLabels(QWidget* window);

// The widgets shown in the window that draw in a family other than the design's (DejaVu Sans
// and Noto Sans CJK JP, their fixed-pitch forms for the planners' lines), each named with the
// family it draws in.
QStringList widgetsOutOfTheDesignFont(QWidget* window);

}  // namespace bv::test
