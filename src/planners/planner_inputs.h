#pragma once
// What the planners read of the rest of the program, as plain structures. Each subsystem
// that owns a piece fills its reader in plannerSources() (the odds snapshots their odds,
// the race views the odds series and the race card, the bracket database window its rows,
// the judgement the candidate lists' course marks and the designations, the main window
// its result and pattern labels). A reader left empty gives the piece's empty form: no
// odds, no rows, empty texts. Tests hand a model their own sources.
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

#include "planners/planner_records.h"

namespace bv {

// Snapshot 0 ("Thru") of the race's odds: win odds of horses 1..18 at [0..17], the 36
// bracket pairs and the 153 horse pairs in canonical pair order. 0 or below: no odds
// (-3 a field without odds).
struct PlannerSnapshotOdds {
  std::array<float, 18> Win;
  std::array<float, 36> Bracket;
  std::array<float, 153> Quinella;
  PlannerSnapshotOdds();
};

// The main window's result labels, first result [0] and a dead heat's second [1]:
// "7番" and its payout per 100 yen ("1,230"); "3-5"; "03-11".
struct PlannerRaceResults {
  std::array<QString, 2> Tan, TanH, Waku, WakuH, Uma, UmaH;
};

// A row of the bracket-quinella database window as shown: the pair ("1-2") and the
// judgement-index stars of its P and B panels ("*" or "").
struct DatabaseRowMarks {
  QString Pair;
  QString PStar;
  QString BStar;
};
using DatabaseRows = std::array<DatabaseRowMarks, 36>;

// The win odds by announcement: OddsTimes "hhmmss" (empty after the last) and the odds
// text of horse h (1..18) at each time ("12.3", "取消", "   ", "" without a line).
struct WinOddsSeries {
  std::array<QString, 501> OddsTimes;
  std::array<std::array<QString, 19>, 501> WinOddsByTime;
};

// Rows 0..18 of the race card by horse number: [0] the bracket text, [1] the horse number.
using RaceCardBrackets = std::array<std::array<QString, 2>, 19>;

// Course marks by combination index and course.
using CourseMarkRows = std::array<std::array<quint8, 8>, 153>;
// Writes the marks of rows 0 .. rows-1 into the layer-1 cells of the table, every course
// but the self-select course 5, which no candidate list feeds; nothing else of a cell.
void WriteCourseMarks(PlannerComboTable& table, const CourseMarkRows& marks, int rows);

// The race chosen in the main window's lists at the moment of a purchase-panel click.
struct PurchaseRace {
  bool Selected = false;  // a date, a venue and a race are chosen
  QString DateKey;        // yyyymmdd
  QString VenueCode;      // "05"
  QString VenueName;      // 東京
  QString RaceItem;       // the List3 item, "11R"
};

struct PlannerSources {
  std::function<PlannerSnapshotOdds()> snapshotOdds;
  std::function<qint16()> starterCount;
  // The race's identity (date, venue, race); the ステディ pairs belong to one race.
  std::function<QString()> raceKey;
  // The caption of the main window's pattern label L_PTN(5).
  std::function<QString()> patternLabel;
  std::function<PlannerRaceResults()> results;
  std::function<DatabaseRows()> databaseRows;
  std::function<WinOddsSeries()> winOddsSeries;
  std::function<RaceCardBrackets()> raceCard;
  // Fields 28 (post time, "9:50:00") and 30 (registered horses) of the race's "RA" line.
  std::function<QString()> postTime;
  std::function<QString()> registeredField;
  // The candidate selections of the bracket pairs and of the horse pairs: each writes the
  // course marks of its planner's table (WriteCourseMarks).
  std::function<void(PlannerComboTable&)> bracketCandidateMarks;
  std::function<void(PlannerComboTable&)> quinellaCandidateMarks;
  // A bracket's designation in the bracket graph (bracket 1..8): 0, 1 "●", 2 "○".
  std::function<quint8(int)> bracketDesignation;
  // True while the bet-purchase window is shown (a purchase's, or the deposit dialog).
  std::function<bool()> bettingWindowVisible;
  // True while a purchase or a deposit runs; unset: the betting client's own flag.
  std::function<bool()> bettingExchangeRunning;
  // The main window's chosen race (the purchase panel's race).
  std::function<PurchaseRace()> purchaseRace;
  // The user's check memo of the 36 bracket pairs ("1" marked), from the bet-judgement list.
  std::function<QString()> checkMemo;
};

// 1 once the comprehensive analysis's bracket graph is drawn; the race choice, the graph's
// order buttons and the bracket planner's filter buttons set it to 0 to have the next
// drawing take place.
quint8& BracketGraphDrawn();

// The readers of this run: the "RA" fields come from the selected race; the readers of the
// analyses and the race views are connected at start (shell/planner_source_wiring.h), the
// main window's and the planner windows' by those windows.
PlannerSources& plannerSources();

// Readers with the empty form when unset.
PlannerSnapshotOdds ReadSnapshotOdds(const PlannerSources& s);
qint16 ReadStarterCount(const PlannerSources& s);
QString ReadRaceKey(const PlannerSources& s);
QString ReadPatternLabel(const PlannerSources& s);
PlannerRaceResults ReadResults(const PlannerSources& s);
DatabaseRows ReadDatabaseRows(const PlannerSources& s);
WinOddsSeries ReadWinOddsSeries(const PlannerSources& s);
RaceCardBrackets ReadRaceCard(const PlannerSources& s);
QString ReadPostTime(const PlannerSources& s);
QString ReadRegisteredField(const PlannerSources& s);
quint8 ReadBracketDesignation(const PlannerSources& s, int bracket);
bool ReadBettingWindowVisible(const PlannerSources& s);
bool ReadBettingExchangeRunning(const PlannerSources& s);
PurchaseRace ReadPurchaseRace(const PlannerSources& s);
QString ReadCheckMemo(const PlannerSources& s);

}  // namespace bv
