/*
 * Fills each reader in plannerSources() with a lambda or function that reads the analyses and
 * views only when a planner calls it, so the values follow whatever race is current at that
 * moment. The snapshot odds come from the first entry of each snapshot table. The race key joins
 * the date, the venue code and a two-digit race number. The win odds series and the race card are
 * copied out of the views' tables.
 */
#include "shell/planner_source_wiring.h"

#include "analysis/judgement/bracket_graph_records.h"
#include "analysis/judgement/candidate_selection.h"
#include "analysis/judgement/check_memo.h"
#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/odds_snapshots.h"
#include "analysis/snapshots/snapshot_services.h"
#include "planners/planner_inputs.h"
#include "views/view_services.h"

namespace bv {

void ConnectPlannerSources() {
  PlannerSources& s = plannerSources();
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
    // The race number is padded to two digits: race 7 gives "07" and race 12 gives "12", placed
    // after the date and venue code.
    return r.Date + r.VenueCode + QStringLiteral("%1").arg(r.RaceNumber, 2, 10, QLatin1Char('0'));
  };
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
    // Copies one bracket and horse-number pair per card slot; the number of slots comes from
    // RaceCardBrackets, so table.rows must hold at least that many rows.
    for (size_t h = 0; h < card.size(); ++h)
      card[h] = {table.rows[h].Bracket, table.rows[h].HorseNumber};
    return card;
  };
  s.bracketCandidateMarks = SelectBracketCandidates;
  s.quinellaCandidateMarks = SelectQuinellaCandidates;
  s.checkMemo = [] { return CheckMemo(); };
  // Brackets outside 1..8 give 0 without indexing the records; bracket 3 reads entry 2.
  s.bracketDesignation = [](int bracket) {
    return bracket >= 1 && bracket <= 8 ? BracketGraphRecords()[bracket - 1].Designation
                                        : quint8(0);
  };
}

}  // namespace bv
