/*
 * Holds the program-wide reader set and flag the planners read through, and wraps every reader so
 * that an unset one yields its empty form instead of a call through an empty std::function. Only
 * the post-time and registered-horses readers are set here; the others start unset.
 */
#include "planners/planner_inputs.h"

#include "betting/betting_exchange_guard.h"
#include "racedata/selected_race.h"

namespace bv {

// -3 in every slot marks each field as without odds, which is also what an unset snapshot reader
// returns.
PlannerSnapshotOdds::PlannerSnapshotOdds() {
  Win.fill(-3.0f);
  Bracket.fill(-3.0f);
  Quinella.fill(-3.0f);
}

quint8& BracketGraphDrawn() {
  static quint8 drawn = 0;
  return drawn;
}

PlannerSources& plannerSources() {
  // Built once; the two lambdas read the selected race on each call, so they follow a change of
  // race.
  static PlannerSources sources = [] {
    PlannerSources s;
    s.postTime = [] { return selectedRace().SelectedRaceFields[28]; };
    s.registeredField = [] { return selectedRace().SelectedRaceFields[30]; };
    return s;
  }();
  return sources;
}

namespace {
// Calls the reader when it is set, otherwise returns the fallback unchanged.
template <class T, class F>
T readOr(const F& f, T fallback) {
  return f ? f() : fallback;
}
}  // namespace

PlannerSnapshotOdds ReadSnapshotOdds(const PlannerSources& s) {
  return readOr(s.snapshotOdds, PlannerSnapshotOdds());
}
qint16 ReadStarterCount(const PlannerSources& s) { return readOr<qint16>(s.starterCount, 0); }
QString ReadRaceKey(const PlannerSources& s) { return readOr(s.raceKey, QString()); }
QString ReadPatternLabel(const PlannerSources& s) { return readOr(s.patternLabel, QString()); }
PlannerRaceResults ReadResults(const PlannerSources& s) {
  return readOr(s.results, PlannerRaceResults());
}
DatabaseRows ReadDatabaseRows(const PlannerSources& s) {
  return readOr(s.databaseRows, DatabaseRows());
}
WinOddsSeries ReadWinOddsSeries(const PlannerSources& s) {
  return s.winOddsSeries ? s.winOddsSeries() : WinOddsSeries();
}
RaceCardBrackets ReadRaceCard(const PlannerSources& s) {
  return readOr(s.raceCard, RaceCardBrackets());
}
QString ReadPostTime(const PlannerSources& s) { return readOr(s.postTime, QString()); }
QString ReadRegisteredField(const PlannerSources& s) {
  return readOr(s.registeredField, QString());
}
quint8 ReadBracketDesignation(const PlannerSources& s, int bracket) {
  return s.bracketDesignation ? s.bracketDesignation(bracket) : quint8(0);
}
bool ReadBettingWindowVisible(const PlannerSources& s) {
  return s.bettingWindowVisible ? s.bettingWindowVisible() : false;
}
bool ReadBettingExchangeRunning(const PlannerSources& s) {
  // An unset reader falls back to BettingExchangeRunning() rather than to false.
  return s.bettingExchangeRunning ? s.bettingExchangeRunning() : BettingExchangeRunning();
}

PurchaseRace ReadPurchaseRace(const PlannerSources& s) { return readOr(s.purchaseRace, PurchaseRace()); }
QString ReadCheckMemo(const PlannerSources& s) { return readOr(s.checkMemo, QString()); }

void WriteCourseMarks(PlannerComboTable& table, const CourseMarkRows& marks, int rows) {
  // Stops at rows or at the 153 mark rows, whichever is smaller.
  for (int r = 0; r < rows && r < static_cast<int>(marks.size()); ++r) {
    auto& cell = table[1][static_cast<size_t>(r)].CourseMarks;
    // Column 5 keeps whatever the table already held; only layer 1 is written.
    for (size_t c = 0; c < cell.size(); ++c)
      if (c != 5) cell[c] = marks[static_cast<size_t>(r)][c];
  }
}

}  // namespace bv
