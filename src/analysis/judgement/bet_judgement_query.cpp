/*
 * Reads WKQ_KaimeBunseki3 through SelectWork into BetJudgementRecords and hands them to
 * FillBetJudgementRows; the statement comes from the list's own sort buttons.
 */
#include "analysis/judgement/bet_judgement_query.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "analysis/snapshots/work_tables.h"

namespace bv {

BetJudgementRecords ReadBetJudgementRecords(QSqlDatabase& db, const QString& sql) {
  WorkQuery q = SelectWork(db, sql);
  BetJudgementRecords records;
  while (q.next()) {
    auto f = [&q](const char* name) { return q.field(QString::fromLatin1(name)); };
    BetJudgementRecord r;
    // Only WakuRen becomes text; the other fields stay QVariants, so a Null field can still be
    // told from 0.
    r.WakuRen = f("WakuRen").toString();
    r.Wakuninki = f("Wakuninki");
    r.WakuRenNinkiDSP = f("WakuRenNinkiDSP");
    r.Jun1 = f("Jun1");
    r.Jun2 = f("Jun2");
    r.Odds = f("Odds");
    r.Mark1 = f("Mark1");
    r.Mark2 = f("Mark2");
    r.Kesi = f("Kesi");
    r.GRPH = f("GRPH");
    r.pkairi = f("pkairi");
    r.BKairi = f("BKairi");
    r.NOH = f("NOH");
    r.THSISU2 = f("THSISU2");
    r.TKRITU = f("TKRITU");
    r.THSISU = f("THSISU");
    r.KOdds = f("KOdds");
    r.SRITU = f("SRITU");
    r.THSISU2KBN = f("THSISU2KBN");
    records.push_back(std::move(r));
  }
  return records;
}

void FillBetJudgementListOn(QSqlDatabase& db, BetJudgementList& list,
                            const ResultPairCaptions& resultPairs, const BracketPairCells& cells) {
  BetJudgementRecords records;
  try {
    records = ReadBetJudgementRecords(db, BetJudgementStatement(list.Opt_Sort));
  } catch (const AnalysisDatabaseError&) {
    // The rows are blanked before the error goes on, so the list keeps no rows from an earlier
    // fill; other exceptions pass through without blanking.
    BlankBetJudgementRows(list);
    throw;
  }
  FillBetJudgementRows(list, records, resultPairs, cells);
}

}  // namespace bv
