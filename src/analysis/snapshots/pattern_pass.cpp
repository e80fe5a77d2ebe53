/*
 * Builds the work-table rows of the pattern analyses for each snapshot. BuildBracketPatternRows
 * writes kind "B" rows from bracket-quinella odds for pairs whose brackets are both present.
 * BuildQuinellaPatternRows derives each bracket pair's lowest quinella odds, writes them as
 * temporary "q" rows, copies them once per priced horse pair as "Q" rows, then drops the "q" rows.
 * RunBracketPatternPasses clears both result tables, then for snapshots 0 to 4 writes the bracket
 * rows and runs the optional analyses in a fixed order with progress reports, all in one
 * transaction committed at the end.
 */
#include "analysis/snapshots/pattern_pass.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>

#include "analysis/snapshots/bracket_statistics.h"
#include "analysis/snapshots/bracket_work_rows.h"
#include "analysis/snapshots/pattern_rows.h"
#include "analysis/snapshots/pattern_values.h"
#include "analysis/snapshots/work_tables.h"

namespace bv {

namespace {

using PairOdds = std::array<float, kBracketPairCount>;
using PairPlayable = std::array<bool, kBracketPairCount>;

QString digit(int d) { return QString::number(d); }

// Rebuilds WK_WakuBunseki1 from the pairs that may be written and whose odds are above 0,
// then appends the pattern values of every row of WKQ_PtnBunseki2 to WK_KaimeBunseki1.
void buildRows(QSqlDatabase& db, int n, const BracketSnapshot& snap, const PairOdds& odds,
               const PairOdds& thruOdds, const PairPlayable& playable, const QString& kind) {
  std::vector<BracketWorkRow> pairs;
  int k = 0;
  for (int a = 1; a <= kBracketCount; ++a) {
    // k walks the pairs 1-1, 1-2 .. 8-8 in the order of BracketQuinellaOdds.
    for (int b = a; b <= kBracketCount; ++b, ++k) {
      // Pairs with a bracket out of play and odds that are markers, zero or NaN are left out.
      if (!playable[k] || !(odds[k] > 0.0f)) continue;
      pairs.push_back(MakeBracketWorkRow(n, snap, k, a, b, odds[k]));
      // The Thru odds of the same pair index go with each row.
      pairs.back().ThruOdds = thruOdds[k];
    }
  }
  WriteBracketWorkRows(db, pairs);
  // The stored query runs on the rows just written.
  ExecuteStoredQuery(db, QStringLiteral("WKQ_KaimeBunseki4"));

  WorkQuery rows = SelectWork(db, QStringLiteral("Select * From WKQ_PtnBunseki2"));
  // Prepared once and reused per row; the positional binds below must follow this column order.
  WorkQuery append = PrepareWork(
      db, QStringLiteral("Insert Into WK_KaimeBunseki1 (Kaisu, WakuRen, Wakuninki, "
                         "WakuRenNinkiDSP, Odds, KOdds, SRITU, pkairi, BKairi, THSISU2, THSISU, "
                         "TKRITU, Kind, PTN, WakuRenNinki) "
                         "Values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  while (rows.next()) {
    // The pattern values come from the current row's fields, looked up by name.
    const PatternValues v =
        ComputePatternValues(n, [&rows](const QString& name) { return rows.field(name); });
    append.addBindValue(n);
    append.addBindValue(rows.field(QStringLiteral("WakuRen")));
    append.addBindValue(rows.field(QStringLiteral("Wakuninki")));
    append.addBindValue(rows.field(QStringLiteral("WakuRenNinkiDSP")));
    // The Odds column takes the row's Thru odds, not the snapshot's.
    append.addBindValue(rows.field(QStringLiteral("ThruOdds")));
    append.addBindValue(v.KOdds);
    append.addBindValue(v.SRITU);
    append.addBindValue(v.pkairi);
    append.addBindValue(v.BKairi);
    append.addBindValue(v.THSISU2);
    append.addBindValue(v.THSISU);
    append.addBindValue(v.TKRITU);
    append.addBindValue(kind);
    append.addBindValue(rows.field(QStringLiteral("PTN")));
    append.addBindValue(rows.field(QStringLiteral("WakuRenNinki")));
    ExecutePrepared(append);
  }
}

// Per bracket pair the lowest quinella odds above 0 among the horse pairs of its brackets
// (0 when none).
PairOdds quinellaPairOdds(const QuinellaOddsSnapshot& q, qint16 registered) {
  // 0 marks a bracket pair with no priced horse pair yet.
  PairOdds best{};
  int i = 0;
  // i follows QuinellaOdds order: 1-2, 1-3 .. 17-18.
  for (int h1 = 1; h1 < kHorseCount; ++h1) {
    for (int h2 = h1 + 1; h2 <= kHorseCount; ++h2, ++i) {
      const float o = q.QuinellaOdds[i];
      if (!(o > 0.0f)) continue;
      const int b1 = GetHorseBracket(registered, static_cast<qint16>(h1));
      const int b2 = GetHorseBracket(registered, static_cast<qint16>(h2));
      // Horses that GetHorseBracket places in no bracket (below 1) are skipped.
      if (b1 < 1 || b2 < 1) continue;
      const int a = std::min(b1, b2);
      const int b = std::max(b1, b2);
      // Index of pair a-b in 1-1 .. 8-8 order: a=1, b=1 gives 0; a=2, b=2 gives (38-4-18)/2 = 8,
      // right after 1-8; a=8, b=8 gives 35.
      const int k = (19 * a - a * a - 18) / 2 + (b - a);
      if (best[k] == 0.0f || o < best[k]) best[k] = o;
    }
  }
  return best;
}

}  // namespace

void BuildBracketPatternRows(QSqlDatabase& db, int n, const PatternPassInputs& in) {
  PairPlayable playable{};
  int k = 0;
  for (int a = 1; a <= kBracketCount; ++a)
    for (int b = a; b <= kBracketCount; ++b, ++k)
      playable[k] = in.present[a - 1] == 1 && in.present[b - 1] == 1;
  // Snapshot n's odds, with element 0 (Thru) as the Thru odds.
  buildRows(db, n, in.brackets[n], in.odds[n].BracketQuinellaOdds,
            in.odds[0].BracketQuinellaOdds, playable, QStringLiteral("B"));
}

void BuildQuinellaPatternRows(QSqlDatabase& db, int n, const PatternPassInputs& in) {
  PairPlayable playable;
  // Every pair is allowed, since quinellaPairOdds only prices pairs of bracketed horses.
  playable.fill(true);
  WorkTransaction transaction(db);
  // Clears Q and q rows of every snapshot, so afterwards the table holds quinella rows of this n
  // only.
  ExecuteWork(db, QStringLiteral("Delete From WK_KaimeBunseki1 Where Kind In ('Q', 'q')"));
  // The bracket pairs' values from the quinella odds, held as 'q' until every priced horse
  // pair has taken over the values of its bracket pair.
  buildRows(db, n, in.brackets[n], quinellaPairOdds(in.quinellaOdds[n], in.registeredCount),
            quinellaPairOdds(in.quinellaOdds[0], in.registeredCount), playable,
            QStringLiteral("q"));
  // Copies the q row of the same snapshot and bracket pair, replacing WakuRen with the horse pair
  // and Odds with its Thru odds, and keeping the bracket pair in WakuPair.
  WorkQuery horsePair = PrepareWork(
      db, QStringLiteral("Insert Into WK_KaimeBunseki1 (Kaisu, WakuRen, Wakuninki, "
                         "WakuRenNinkiDSP, Odds, KOdds, SRITU, pkairi, BKairi, THSISU2, THSISU, "
                         "TKRITU, Kind, PTN, WakuRenNinki, WakuPair) "
                         "Select Kaisu, ?, Wakuninki, WakuRenNinkiDSP, ?, KOdds, SRITU, pkairi, "
                         "BKairi, THSISU2, THSISU, TKRITU, 'Q', PTN, WakuRenNinki, WakuRen "
                         "From WK_KaimeBunseki1 Where Kind = 'q' And Kaisu = ? And WakuRen = ?"));
  int i = 0;
  for (int h1 = 1; h1 < kHorseCount; ++h1) {
    for (int h2 = h1 + 1; h2 <= kHorseCount; ++h2, ++i) {
      // Only horse pairs priced in snapshot n get a Q row.
      if (!(in.quinellaOdds[n].QuinellaOdds[i] > 0.0f)) continue;
      const int b1 = GetHorseBracket(in.registeredCount, static_cast<qint16>(h1));
      const int b2 = GetHorseBracket(in.registeredCount, static_cast<qint16>(h2));
      if (b1 < 1 || b2 < 1) continue;
      horsePair.addBindValue(digit(h1) + digit(h2));
      horsePair.addBindValue(static_cast<double>(in.quinellaOdds[0].QuinellaOdds[i]));
      horsePair.addBindValue(n);
      // Low bracket first, matching the a <= b order in which the bracket pair texts are built.
      horsePair.addBindValue(digit(std::min(b1, b2)) + digit(std::max(b1, b2)));
      ExecutePrepared(horsePair);
    }
  }
  // The q rows have served their purpose once copied.
  ExecuteWork(db, QStringLiteral("Delete From WK_KaimeBunseki1 Where Kind = 'q'"));
  transaction.commit();
}

void RunBracketPatternPasses(QSqlDatabase& db, const PatternPassInputs& in,
                             const PatternPassStep& progress,
                             const PatternPassAnalyses& analyses) {
  // Both tables are cleared once, so rows of all five snapshots pile up, told apart by Kaisu.
  WorkTransaction transaction(db);
  ExecuteWork(db, QStringLiteral("Delete From WK_KaimeBunseki1"));
  ExecuteWork(db, QStringLiteral("Delete From WK_KaimeBunseki2"));
  // An analysis left unset is skipped.
  auto run = [](const std::function<void(int)>& f, int n) {
    if (f) f(n);
  };
  for (int n = 0; n < kSnapshotCount; ++n) {
    progress(2, QStringLiteral("データの前処理中"), n);
    BuildBracketPatternRows(db, n, in);
    const HeldPatternRows held;  // the snapshot's analyses read the rows just written
    progress(3, QStringLiteral("順位変動の分析中"), n);
    run(analyses.oddsMatrix, n);
    progress(3, QStringLiteral("枠連人気・枠人気組合せの分析中"), n);
    run(analyses.popularityDifference, n);
    progress(2, QStringLiteral("ＭＯ・ＮＯの分析中"), n);
    run(analyses.moNoDifference, n);
    progress(2, QStringLiteral("枠連人気ｶｲﾘ･枠人気組合せｶｲﾘの分析中"), n);
    run(analyses.oddsDivergence, n);
    progress(2, QStringLiteral("買い目の抽出中"), n);
  }
  transaction.commit();
}

}  // namespace bv
