#pragma once
// What the shell calls of the race views: the per-race set-ups of the odds display, the
// trio window and the race card, the payout panel and the race card table. Until the
// views are built these do nothing.
#include <QString>
#include <array>
#include <QtGlobal>

#include "racedata/trio_odds_tables.h"

namespace bv {

void SetupOddsDisplay();
void LoadOddsDisplayTables();
void ResetTrioWindow();
// Fills the race card row of an "SE" line.
void ParseRaceCardEntry(const QString& seLine);
// Writes the payouts of an "HR" line into the main window's results panel.
void ShowPayouts(const QString& hrLine);
void FillRaceCard(const QString& unused);

// The announcement times (hhmmss) of the race's kept odds lines, from index 0 upward,
// empty after the last; filled by LoadOddsDisplayTables.
std::array<QString, 501>& OddsTimes();
// The next free row of the trio window's pending-bet grid (2: no pending bet).
qint32& TrioPendingRow();
// Empties every text of the race card table (19 rows of 11 texts).
void ClearRaceCardTable();
// Names of the weather codes ("1" 晴 ...) and going codes ("1" 良 ...); "0" 未設定, any
// other text the empty text.
QString GetWeatherName(const QString& code);
QString GetGoingName(const QString& code);
// The trio and trifecta odds of the trio window's race.
TrioOddsTables& trioOddsTables();
// Empties every pending trio/trifecta bet of the trio window (51 bets of 4 texts).
void ClearTrioPendingBets();

}  // namespace bv
