/*
 * Connects the shell to the pattern windows. It fills the bracket-quinella database model from the
 * main database for a snapshot and order, and reads its rows back for the planners. It also routes
 * the difference windows' set-up and display to indexes 0 to 2. A sort click takes its snapshot
 * from the function installed by setSnapshotChoiceSource, or 0 while none is set.
 */
#include "analysis/patterns/pattern_services.h"

#include <QSqlRecord>

#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/bracket_database_query.h"
#include "analysis/patterns/difference_window.h"
#include "analysis/snapshots/pattern_values.h"
#include "analysis/snapshots/result_pairs.h"
#include "planners/planner_inputs.h"
#include "run/main_database.h"

namespace bv {

namespace {
std::function<int()>& snapshotChoice() {
  static std::function<int()> source;
  return source;
}
}  // namespace

void setSnapshotChoiceSource(std::function<int()> source) { snapshotChoice() = std::move(source); }

DatabaseRows ReadBracketDatabaseRows(const BracketQuinellaDatabase& db) {
  DatabaseRows rows;
  for (int r = 0; r < kDatabaseRows; ++r)
    rows[r] = {db.L_PWakuren[r].Caption, db.L_PHSisu2[r].Caption, db.L_BHSisu2[r].Caption};
  return rows;
}

void SetupBracketQuinellaDatabaseWindow() {
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  db.Caption = QStringLiteral("枠連データベース");
  // Refills only when another order was shown. The call takes the sort-click path, so it uses the
  // main window's chosen snapshot and stores order 0.
  if (db.Opt_Sort != 0) FillBracketQuinellaDatabase(true, 0);
  db.Opt_Sort = 0;
  db.notifySetUp();
}

void FillBracketQuinellaDatabase(bool fromSortClick, int snapshotOrSort) {
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  int snapshot = snapshotOrSort;
  int order = db.Opt_Sort;
  // From a click the argument is the order, and the snapshot is asked of the installed source.
  if (fromSortClick) {
    order = snapshotOrSort;
    snapshot = snapshotChoice() ? snapshotChoice()() : 0;
    db.Opt_Sort = order;
  }
  // An out-of-range snapshot or order returns without filling; a sort click has already stored its
  // order in Opt_Sort by then.
  if (snapshot < 0 || snapshot >= kSnapshotCount || order < 0 || order > 2) return;
  QSqlDatabase sql = mainDatabase();
  // A database without the pattern queries (an older layout) has nothing to show.
  if (!sql.isOpen() || sql.record(QStringLiteral("WKQ_PtnBunseki1")).isEmpty()) return;
  FillBracketQuinellaDatabaseOn(sql, db, snapshot, static_cast<DatabaseOrder>(order),
                                OddsSnapshots()[snapshot], BracketSnapshots()[snapshot],
                                CurrentResultPairs(), GetOddsBandCoefficient);
  // Sent only after a completed fill, so the window repaints from the new rows.
  db.notifyChanged();
}

void SetupPopularityDifferenceWindow() { SetupDifferenceWindow(0); }
void SetupMoNoDifferenceWindow() { SetupDifferenceWindow(1); }
void SetupOddsDivergenceWindow() { SetupDifferenceWindow(2); }
void ShowPopularityDifference(int snapshot) { ShowDifference(0, snapshot); }
void ShowMoNoDifference(int snapshot) { ShowDifference(1, snapshot); }
void ShowOddsDivergence(int snapshot) { ShowDifference(2, snapshot); }

}  // namespace bv
