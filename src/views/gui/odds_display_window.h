#pragma once
// The odds display window RP3100 "オッズ表示": the win, place, bracket-quinella and
// quinella odds of the selected race at the announcement times chosen in Combo1 (win,
// place, bracket quinella) and Combo2 (quinella), from ViewsState's odds display tables.
// Closing it hides it.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "kit/gui/control_array.h"

namespace bv {

struct RaceCardGrid;

class RP3100 : public QWidget {
  Q_OBJECT
 public:
  explicit RP3100(QWidget* parent = nullptr);

  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  ControlArray<QLabel> Label3;
  QFrame* Picture1 = nullptr;
  QFrame* Picture2 = nullptr;
  QFrame* Picture3 = nullptr;
  ControlArray<QLabel> Label1, Label2;
  ControlArray<QLabel> L_Umaban, L_UmabanColor, L_Tan, L_Fuku1, L_Fuku2;
  ControlArray<QLabel> L_WakuBan1, L_WakuBan1Color, L_WakuBan2, L_WakuBan2Color, L_Waku;
  ControlArray<QLabel> L_Umaban1, L_UmaColor2, L_Umaban2, L_UmaColor, L_Uma;

  // Refills both time lists from the tables, newest time selected; caption, hide, dock.
  void setUp();
  // The size the window lays itself out at: its tables whole.
  QSize sizeHint() const override;
  // The race card's bracket colours in the horse-number cells.
  void paintHorseColours(const RaceCardGrid& card);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
};

void ShowOddsAtSelectedTimes(RP3100& window);
void ColourOdds(RP3100& window);
// The window's Activate: the heading colours.
void RP3100_Activate(RP3100& window);

}  // namespace bv
