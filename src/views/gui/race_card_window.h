#pragma once
// The race card window RP1011 "馬柱": the runners of the selected race (grid MSFx), the
// weather line TenkiB1, the race header Label1(0..2) and the button TenkiB2 "速報". It
// shows ViewsState's race card grid and the shell's race header (runTables().raceHeader).
// The header labels are laid out as wide as the widest header a race can give needs in the
// window's design font (WidestRaceHeaderLines), and the window with them as far as it fits
// the screen: a race name padded to its 30 full-width characters still shows its grade.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "kit/gui/control_array.h"
#include "run/race_header.h"

namespace bv {

class RP1011 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1011(QWidget* parent = nullptr);

  QPushButton* TenkiB2 = nullptr;
  QTableWidget* MSFx = nullptr;
  QLabel* TenkiB1 = nullptr;
  ControlArray<QLabel> Label1;

  // Shows the grid of the last FillRaceCard and the race header.
  void showRaceCard();
  // The race header in its labels, each line whole (ShowWholeText), and the weather line.
  void showHeader(const RaceHeaderTexts& header);
};

// The "速報" button: asks, then reads the quick reports and chooses the race again.
void TenkiB2_Click(RP1011& window);

}  // namespace bv
