#pragma once
// The texts of the main window's race-result panel: the winning numbers or combinations
// and their payouts per bet type. The race views write them from the race's payout line,
// the main window shows them, the trio/trifecta window reads the winning combinations.
// Emptied when a race is chosen, before its payouts are written.
#include <QString>
#include <array>
#include <functional>

namespace bv {

struct ResultPanel {
  std::array<QString, 2> L_Tan, L_TanH;
  std::array<QString, 4> L_Fuku, L_FukuH;
  std::array<QString, 2> L_Waku, L_WakuH;
  std::array<QString, 2> L_Uma, L_UmaH;
  std::array<QString, 4> L_Wide, L_WideH;
  std::array<QString, 2> L_3RenH, L_3RenHH;
  std::array<QString, 2> L_3RenT, L_3RenTH;
  // Picture1 is made visible once payouts were written.
  bool shown = false;

  void clear();
};

ResultPanel& resultPanel();
// Called after every change of the panel's texts; the main window shows them.
void setResultPanelListener(std::function<void()> listener);
void resultPanelChanged();

}  // namespace bv
