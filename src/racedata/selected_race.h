#pragma once
// The race chosen in the main window's race list: its "RA" fields, its odds entries and
// which kinds of line were found for it. Filled by the race selection; read by the main
// window's timer, the analysis driver, the quick reports and the planners.
#include <QString>
#include <QStringList>
#include <array>

namespace bv {

struct SelectedRace {
  // Line flags by kind: -1 when a line of the kind was found for the race, else 0.
  enum Flag { RA = 0, O1 = 1, O2 = 2, O5 = 3, O6 = 4, SE = 5, HR = 6 };
  // The comma fields of the race's "RA" line, [0] holding "RA"; [28] the post time
  // ("9:50:00").
  std::array<QString, 41> SelectedRaceFields;
  QStringList OddsLines;
  QStringList QuinellaOddsLines;
  std::array<int, 7> RaceLineFlags{};
};

SelectedRace& selectedRace();

}  // namespace bv
