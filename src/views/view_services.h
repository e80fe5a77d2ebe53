#pragma once
// What the shell calls of the race views: the per-race set-ups of the odds display, the
// trio window and the race card, the payout panel and the race card table. Until the
// views are built these do nothing.
#include <QString>

namespace bv {

void SetupOddsDisplay();
void LoadOddsDisplayTables();
void ResetTrioWindow();
// Fills the race card row of an "SE" line.
void ParseRaceCardEntry(const QString& seLine);
// Writes the payouts of an "HR" line into the main window's results panel.
void ShowPayouts(const QString& hrLine);
void FillRaceCard(const QString& unused);

}  // namespace bv
