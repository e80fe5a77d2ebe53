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
  std::array<QString, kTimes> QuinellaOddsTimes;

  // The entries by time row: a row past the rows held reads as empty. Writing an entry holds
  // the rows up to its own, so the tables take the memory of the rows a race fills rather
  // than of every possible time.
  QString& win(int t, int horse) { return at(WinOddsByTime, kHorses, t, horse); }
  const QString& win(int t, int horse) const { return at(WinOddsByTime, kHorses, t, horse); }
  // end 0 the low end, 1 the high end of the place range.
  QString& place(int t, int horse, int end) { return at(PlaceOddsByTime, kHorses * 2, t, horse * 2 + end); }
  const QString& place(int t, int horse, int end) const {
    return at(PlaceOddsByTime, kHorses * 2, t, horse * 2 + end);
  }
  QString& bracket(int t, int pair) { return at(BracketOddsByTime, kBracketPairs, t, pair); }
  const QString& bracket(int t, int pair) const { return at(BracketOddsByTime, kBracketPairs, t, pair); }
  QString& quinella(int t, int pair) { return at(QuinellaOddsByTime, kQuinellaPairs, t, pair); }
  const QString& quinella(int t, int pair) const { return at(QuinellaOddsByTime, kQuinellaPairs, t, pair); }

  // Every entry empty, no race.
  void clear();
  // The time rows the last load may have filled (entries are written by the load only): a
  // clear empties these and leaves the rows that are empty already.
  int filledTimes = 0;
  // The first time index whose time equals the key (hhmmss); -1 when none.
  static int findTime(const std::array<QString, kTimes>& times, const QString& key);
  // The items of a time list: "hh:mm" for each time from index 0 up to the first empty one.
  static QStringList timeItems(const std::array<QString, kTimes>& times);

  // The entries of the rows held, a row after another (read them through the accessors).
  std::vector<QString> WinOddsByTime;
  std::vector<QString> PlaceOddsByTime;
  std::vector<QString> BracketOddsByTime;
  std::vector<QString> QuinellaOddsByTime;

 private:
  static QString& at(std::vector<QString>& table, int width, int t, int entry) {
    const size_t i = static_cast<size_t>(t * width + entry);
    if (i >= table.size()) table.resize(static_cast<size_t>((t + 1) * width));
    return table[i];
  }
  static const QString& at(const std::vector<QString>& table, int width, int t, int entry) {
    static const QString kEmpty;
    const size_t i = static_cast<size_t>(t * width + entry);
    return i < table.size() ? table[i] : kEmpty;
  }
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
