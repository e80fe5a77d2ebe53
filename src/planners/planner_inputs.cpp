#include "planners/planner_inputs.h"

#include "analysis/judgement/bracket_graph_records.h"
#include "analysis/judgement/candidate_selection.h"
#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/odds_snapshots.h"
#include "analysis/snapshots/snapshot_services.h"
#include "racedata/selected_race.h"
#include "views/view_services.h"

namespace bv {

PlannerSnapshotOdds::PlannerSnapshotOdds() {
  Win.fill(-3.0f);
  Bracket.fill(-3.0f);
  Quinella.fill(-3.0f);
}

PlannerSources& plannerSources() {
  static PlannerSources sources = [] {
    PlannerSources s;
    s.snapshotOdds = [] {
      PlannerSnapshotOdds odds;
      odds.Win = OddsSnapshots()[0].WinOdds;
      odds.Bracket = OddsSnapshots()[0].BracketQuinellaOdds;
      odds.Quinella = QuinellaOddsSnapshots()[0].QuinellaOdds;
      return odds;
    };
    s.starterCount = [] { return CurrentRace().StarterCount; };
    s.raceKey = [] {
      const AnalysedRace& r = CurrentRace();
      return r.Date + r.VenueCode + QStringLiteral("%1").arg(r.RaceNumber, 2, 10, QLatin1Char('0'));
    };
    s.postTime = [] { return selectedRace().SelectedRaceFields[28]; };
    s.registeredField = [] { return selectedRace().SelectedRaceFields[30]; };
    s.databaseRows = [] { return ReadBracketDatabaseRows(bracketQuinellaDatabase()); };
    // The win odds at every announcement time, as the odds display loaded them for the race.
    s.winOddsSeries = [] {
      const OddsDisplayTables& odds = viewsState().odds;
      WinOddsSeries series;
      series.OddsTimes = odds.OddsTimes;
      for (int t = 0; t < OddsDisplayTables::kTimes; ++t)
        for (int h = 0; h < OddsDisplayTables::kHorses; ++h)
          series.WinOddsByTime[static_cast<size_t>(t)][static_cast<size_t>(h)] = odds.win(t, h);
      return series;
    };
    s.raceCard = [] {
      RaceCardBrackets card;
      const RaceCardTable& table = viewsState().raceCard;
      for (size_t h = 0; h < card.size(); ++h)
        card[h] = {table.rows[h].Bracket, table.rows[h].HorseNumber};
      return card;
    };
    s.bracketCandidateMarks = SelectBracketCandidates;
    s.quinellaCandidateMarks = SelectQuinellaCandidates;
    s.checkMemo = [] { return CheckMemo(); };
    s.bracketDesignation = [](int bracket) {
      return bracket >= 1 && bracket <= 8 ? BracketGraphRecords()[bracket - 1].Designation
                                          : quint8(0);
    };
    return s;
  }();
  return sources;
}

namespace {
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

PurchaseRace ReadPurchaseRace(const PlannerSources& s) { return readOr(s.purchaseRace, PurchaseRace()); }
QString ReadCheckMemo(const PlannerSources& s) { return readOr(s.checkMemo, QString()); }

void WriteCourseMarks(PlannerComboTable& table, const CourseMarkRows& marks, int rows) {
  for (int r = 0; r < rows && r < static_cast<int>(marks.size()); ++r) {
    auto& cell = table[1][static_cast<size_t>(r)].CourseMarks;
    for (size_t c = 0; c < cell.size(); ++c)
      if (c != 5) cell[c] = marks[static_cast<size_t>(r)][c];
  }
}

}  // namespace bv
