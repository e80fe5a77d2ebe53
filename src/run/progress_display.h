#pragma once
// The progress display on the download window RP9000: a one-line text (Label1), a
// two-line text (Label2) and a bar. The state lives here; the window shows it through a
// ProgressView. During the automatic run nothing is shown or changed.
#include <QString>

class QTimer;

namespace bv {

struct ProgressState {
  QString label1;
  bool label1Visible = true;
  QString label2;
  int barMax = 100;
  int barValue = 0;
};

// What the download window does for the progress display.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  // Moves the window's outer top left to a screen position in twips, or as little from it as
  // keeps the window whole on its screen.
  virtual void moveToTwips(int top, int left) = 0;
  // Shows the texts and the bar of the state (the window's visibility is not changed).
  virtual void showState(const ProgressState& state) = 0;
  // Shows the window (not modal), repaints it and lets pending events run.
  virtual void present() = 0;
  // Takes the window out of the topmost band and puts the main window back on top when
  // its keep-on-top switch is on.
  virtual void clearTopmost() = 0;
  virtual void hide() = 0;
};

namespace progress {
ProgressState& state();
// The download window's view (not owned); nullptr: the state changes and nothing is shown.
void setView(ProgressView* view);
ProgressView* view();
// Timer1 of the download window, which follows the set-up download (100 ms, stopped at
// start); a reset of the progress display stops it.
QTimer& pollTimer();
// Back to the start state (tests).
void reset();
}  // namespace progress

// One step of the progress display. step >= 100 sets the bar's maximum; 1 to 99 advances
// the bar (never past its maximum) and shows the window; 0 or below resets the bar and
// puts the window away. A first text that is empty hides Label1. top and left (twips)
// move the window when both are 0 or more, kept whole on its screen.
void ShowProgress(int step, const QString& first, const QString& second, int top, int left);

}  // namespace bv
