#pragma once
// The frame titles of a window fitted to its controls (FitFrameTitles) when the window is
// first shown: a window that is built and never shown, as in the automatic run, measures no
// text for its titles.
class QWidget;

namespace bv {

// Fits the titles now when the window is visible, else just before it is first shown.
void FitFrameTitlesWhenShown(QWidget* window);

}  // namespace bv
