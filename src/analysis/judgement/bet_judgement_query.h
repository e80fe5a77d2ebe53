#pragma once
// The bet-judgement list's side of the analysis database: the records of WKQ_KaimeBunseki3
// in the order of the selected sort buttons, read into the list. A statement that cannot
// be opened blanks the list and raises AnalysisDatabaseError to the caller.
#include <QSqlDatabase>

#include "analysis/judgement/bet_judgement_list.h"

namespace bv {

// Runs the select text and reads its records; raises on failure.
BetJudgementRecords ReadBetJudgementRecords(QSqlDatabase& db, const QString& sql);

// The whole fill on the database: the statement of the list's buttons, the records and
// the rows.
void FillBetJudgementListOn(QSqlDatabase& db, BetJudgementList& list,
                            const ResultPairCaptions& resultPairs, const BracketPairCells& cells);

}  // namespace bv
