/*
 * Builds the run's single bracket-quinella database model and applies CheckMemo marks to its P
 * rows. A row's look comes from its pair Tag through GetBracketPairIndex and IsPairMarked. A click
 * flips the pair's mark, then reapplies that row's look. Activation reapplies every row's look and
 * sets the P header colour. MirrorIndexMarks makes the two "*" columns agree.
 */
#include "analysis/patterns/bracket_database.h"

#include "analysis/judgement/check_memo.h"
#include "racedata/pair_indices.h"

namespace bv {

BracketQuinellaDatabase::BracketQuinellaDatabase() {
  for (DatabasePanel* p : {&P, &B}) {
    const char* const captions[] = {"70%", "80%", "90%", "100%"};
    for (int z = 0; z < 4; ++z) p->Zone[z].Caption = QString::fromLatin1(captions[z]);
    p->ZoneKijun.Caption = QStringLiteral("98%");
  }
}

BracketQuinellaDatabase& bracketQuinellaDatabase() {
  static BracketQuinellaDatabase db;
  return db;
}

void ApplyRowMemoLook(BracketQuinellaDatabase& db, int row) {
  if (row < 0 || row >= kDatabaseRows) return;
  const int k = GetBracketPairIndex(db.L_PWakuren[row].Tag);
  // Only indexes 1 to kDatabaseRows name a pair; any other index leaves the row's look as it was.
  if (k < 1 || k > kDatabaseRows) return;
  ShowPairMemoLook(db.L_PWakuren[row], db.L_Memo[row], IsPairMarked(k));
}

void ApplyMemoLooks(BracketQuinellaDatabase& db) {
  for (int r = 0; r < kDatabaseRows; ++r) ApplyRowMemoLook(db, r);
}

void ActivateBracketQuinellaDatabase(BracketQuinellaDatabase& db) {
  ApplyMemoLooks(db);
  db.P.HeaderColor = colourValue(157, 123, 29);
}

void ToggleDatabaseRowMemo(BracketQuinellaDatabase& db, int row) {
  if (row < 0 || row >= kDatabaseRows) return;
  const int k = GetBracketPairIndex(db.L_PWakuren[row].Tag);
  if (k < 1 || k > kDatabaseRows) return;
  TogglePairMark(k);
  ApplyRowMemoLook(db, row);
}

void MirrorIndexMarks(BracketQuinellaDatabase& db) {
  const QString star = QStringLiteral("*");
  for (int r = 0; r < kDatabaseRows; ++r) {
    // Both directions run in one pass: if only the B column has "*", the first test fails and the
    // second copies it into P.
    if (db.L_PHSisu2[r].Caption == star) db.L_BHSisu2[r].Caption = star;
    if (db.L_BHSisu2[r].Caption == star) db.L_PHSisu2[r].Caption = star;
  }
}

}  // namespace bv
