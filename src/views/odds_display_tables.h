#pragma once
// OddsDisplayTables: the selected race's win, place, bracket-quinella and quinella odds at
// every announcement time of the day, from the race's "O1" and "O2" entries. Loaded by the
// odds display's set-up; read by the odds display, the race card, the shell's race
// analysis and the win planner. The tables remember the race they were loaded for.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace bv {

struct OddsDisplayTables {
  static constexpr int kTimes = 501;   // time index 0 to 500
  static constexpr int kHorses = 19;   // horse 1 to 18 (index 0 unused)
  static constexpr int kBracketPairs = 37;   // pair 1 to 36
  static constexpr int kQuinellaPairs = 154;  // pair 1 to 153

  // The race the tables were loaded for: its RaceKey, empty before the first load.
  QString raceKey;
  std::array<QString, kTimes> OddsTimes;
  std::vector<QString> WinOddsByTime = std::vector<QString>(kTimes * kHorses);
  std::vector<QString> PlaceOddsByTime = std::vector<QString>(kTimes * kHorses * 2);
  std::vector<QString> BracketOddsByTime = std::vector<QString>(kTimes * kBracketPairs);
  std::array<QString, kTimes> QuinellaOddsTimes;
  std::vector<QString> QuinellaOddsByTime = std::vector<QString>(kTimes * kQuinellaPairs);

  QString& win(int t, int horse) { return WinOddsByTime[t * kHorses + horse]; }
  const QString& win(int t, int horse) const { return WinOddsByTime[t * kHorses + horse]; }
  // end 0 the low end, 1 the high end of the place range.
  QString& place(int t, int horse, int end) { return PlaceOddsByTime[(t * kHorses + horse) * 2 + end]; }
  const QString& place(int t, int horse, int end) const {
    return PlaceOddsByTime[(t * kHorses + horse) * 2 + end];
  }
  QString& bracket(int t, int pair) { return BracketOddsByTime[t * kBracketPairs + pair]; }
  const QString& bracket(int t, int pair) const { return BracketOddsByTime[t * kBracketPairs + pair]; }
  QString& quinella(int t, int pair) { return QuinellaOddsByTime[t * kQuinellaPairs + pair]; }
  const QString& quinella(int t, int pair) const {
    return QuinellaOddsByTime[t * kQuinellaPairs + pair];
  }

  // Every entry empty, no race.
  void clear();
  // The time rows the last load may have filled (entries are written by the load only): a
  // clear empties these and leaves the rows that are empty already.
  int filledTimes = 0;
  // The first time index whose time equals the key (hhmmss); -1 when none.
  static int findTime(const std::array<QString, kTimes>& times, const QString& key);
  // The items of a time list: "hh:mm" for each time from index 0 up to the first empty one.
  static QStringList timeItems(const std::array<QString, kTimes>& times);
};

// LoadOddsDisplayTables: empties the tables and fills them from the race's "O1" entries
// (oddsLines) and "O2" entries (quinellaOddsLines), keeping only the entries of the day
// dateKey (yyyymmdd) announced after 09:00:00; the tables then belong to raceKey.
void LoadOddsDisplayTables(OddsDisplayTables& tables, const QStringList& oddsLines,
                           const QStringList& quinellaOddsLines, const QString& dateKey,
                           const QString& raceKey);

// The key of a time list's text: "hh:mm" gives "hhmm00".
QString TimeKeyOfItem(const QString& item);

// ColourOdds: the text colour (0xBBGGRR) of an odds caption, none for a caption that
// keeps its colour (three blanks, empty, "取消"). Thresholds in single precision.
std::optional<unsigned> OddsTextColour(const QString& caption);

}  // namespace bv
