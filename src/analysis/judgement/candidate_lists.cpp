/*
 * Builds four ranked lists of pair texts from the judgement rows of a twin's view and turns each
 * pair's place in a list into its mark on that list's course. RankCandidates starts from the
 * canonical pairs with every mark 0. It reads the odds order once, and that read feeds both the
 * odds list (course 0) and the favourite list (course 2). The pattern list (course 1) and the
 * long-odds list (course 4) each run their own query. SelectCandidatesOn first writes zero marks
 * and only then ranks, so a statement that throws leaves every mark at 0.
 */
#include "analysis/judgement/candidate_lists.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <limits>
#include <vector>

#include "analysis/snapshots/work_tables.h"
#include "planners/design_thresholds.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// Expected odds are 0.825 x odds. Odds 3.0 give 2.475, which passes the bracket favourite
// threshold of 2.4; odds 2.9 give 2.3925, which does not.
constexpr float kExpectedOddsFactor = 0.825f;
constexpr float kBracketFavouriteThreshold = 2.4f;
constexpr int kBracketOddsStarterBound = 5;
// Checked against the raw odds of a row. The pattern floor below is checked against expected odds,
// so odds 2.12 give 1.749 and fall short of 1.75.
constexpr float kOddsListFloor = 5.0f;
constexpr float kPatternListFloor = 1.75f;
constexpr int kOddsListRows = 10;
constexpr int kPatternListRows = 13;
constexpr int kFavouriteListRows = 10;
// Used by the long-odds list: every row of its query is read, and only the list's capacity bounds
// what joins.
constexpr int kAllRows = std::numeric_limits<int>::max();

// One judgement row as the lists read it.
struct CandidateRow {
  QString pair;
  float odds = 0.0f;
  // 0 means the pair is open. The long-odds list also accepts 1.
  int kesi = 0;
  bool open() const { return kesi == 0; }
};

enum class Step { Next, Stop };

// Reads the first `limit` rows of the query in order; the visitor says whether to go on.
template <class Visit>
void readRows(QSqlDatabase& db, const QString& sql, int limit, Visit visit) {
  WorkQuery q = SelectWork(db, sql);
  // `limit` counts every row read, including rows the visitor passes over. The pattern list
  // therefore looks at 13 rows at most, even when some of them are closed.
  for (int read = 0; read < limit && q.next(); ++read) {
    const CandidateRow row{q.field(QStringLiteral("WakuRen")).toString(),
                           static_cast<float>(q.field(QStringLiteral("Odds")).toDouble()),
                           q.field(QStringLiteral("Kesi")).toInt()};
    if (visit(row) == Step::Stop) return;
  }
}

// The first `limit` rows of the query in order.
std::vector<CandidateRow> firstRows(QSqlDatabase& db, const QString& sql, int limit) {
  std::vector<CandidateRow> rows;
  readRows(db, sql, limit, [&rows](const CandidateRow& row) {
    rows.push_back(row);
    return Step::Next;
  });
  return rows;
}

// "Select * From <view> <rest>,WakuRen": equal rows always come out in one order.
QString selectFrom(const CandidateTwin& twin, const char* rest) {
  // WakuRen is added as the last sort key, so rows that tie on every earlier key still come out in
  // a fixed order.
  return QStringLiteral("Select * From ") + twin.view + QLatin1Char(' ') +
         QLatin1String(rest) + QStringLiteral(",WakuRen");
}

// Appends while the list has room: more rows than pairs never write past its capacity.
void append(QStringList& list, const CandidateTwin& twin, const QString& text) {
  if (list.size() < twin.capacity) list << text;
}

// Only meaningful for a pattern that passed CandidatePattern, which guarantees two leading digits:
// "12MEHI" gives 12.
int starterCount(const QString& pattern) { return pattern.left(2).toInt(); }

// The order the odds list and the favourite list read, and the rows either reads.
QString oddsOrder(const CandidateTwin& twin) {
  return selectFrom(twin, "Order by THSISU2KBN,Kesi,Odds,SRITU Desc");
}
// Both lists read at most 10 rows, so the shared read in RankCandidates takes 10 rows.
constexpr int kOddsOrderRows = std::max(kOddsListRows, kFavouriteListRows);

bool hasOddsList(const CandidateTwin& twin, const QString& pattern) {
  // Bracket twin with bound 5: "06..." gives 6 > 5 and has an odds list; "05..." gets an empty
  // list. An empty pattern never has an odds list.
  return !pattern.isEmpty() && starterCount(pattern) > twin.oddsStarterBound;
}

QStringList listByOdds(const std::vector<CandidateRow>& rows, const CandidateTwin& twin) {
  QStringList list;
  // Only the first 10 rows count. A row joins only if it is open and its odds are at least 5.0.
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kOddsListRows); ++i)
    if (rows[i].open() && rows[i].odds >= kOddsListFloor) append(list, twin, rows[i].pair);
  return list;
}

QStringList listByFavourite(const std::vector<CandidateRow>& rows, const CandidateTwin& twin) {
  QStringList list;
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(kFavouriteListRows); ++i) {
    // The first row decides, whatever its eliminations.
    if (i == 0 && CandidateExpectedOdds(rows[i].odds) < twin.favouriteThreshold) break;
    if (rows[i].open()) append(list, twin, rows[i].pair);
  }
  return list;
}

}  // namespace

CandidateTwin BracketCandidateTwin() {
  return {QStringLiteral("WKQ_KaimeBunseki3"), false, 36, kBracketOddsStarterBound,
          kBracketFavouriteThreshold};
}

CandidateTwin QuinellaCandidateTwin() {
  // The design values are read at each call, so a change to them takes effect at the next
  // selection.
  return {QStringLiteral("WKQ_KaimeBunseki3Q"), true, 153,
          static_cast<int>(vb::Val(DebugKaimeTB(20))), DebugKaimeValue(18)};
}

QString CandidatePattern(const QString& adjPattern) {
  const QString upper = adjPattern.toUpper();
  auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
  // The check runs after upper-casing: "12mehi" becomes "12MEHI", while "1A..." becomes an empty
  // pattern.
  return upper.size() >= 2 && digit(upper.at(0)) && digit(upper.at(1)) ? upper : QString();
}

float CandidateExpectedOdds(float odds) { return kExpectedOddsFactor * odds; }

QStringList ListCandidatesByOdds(QSqlDatabase& db, const CandidateTwin& twin,
                                 const QString& pattern) {
  if (!hasOddsList(twin, pattern)) return {};
  return listByOdds(firstRows(db, oddsOrder(twin), kOddsListRows), twin);
}

QStringList ListCandidatesByPattern(QSqlDatabase& db, const CandidateTwin& twin,
                                    const QString& pattern) {
  QStringList list;
  if (pattern.isEmpty()) return list;
  const QString levels = vb::Mid(pattern, 3, 4);
  // Fields of 8 or more starters whose level code is one of these three get no pattern list.
  if (starterCount(pattern) >= 8 &&
      (levels == QLatin1String("MEHI") || levels == QLatin1String("HIME") ||
       levels == QLatin1String("MELO")))
    return list;
  // The label form of the small fields' codes; the stored codes never take it.
  if (pattern == QLatin1String("05DNA") || pattern == QLatin1String("06DNA") ||
      pattern == QLatin1String("07DNA"))
    return list;
  // Rows are sorted by eliminations before win rate, so open rows come before closed ones within
  // each THSISU2KBN group.
  readRows(db, selectFrom(twin, "Order by THSISU2KBN,Kesi,SRITU Desc"), kPatternListRows,
           [&](const CandidateRow& row) {
             if (!row.open()) return Step::Next;
             // The first open row decides whether any row joins.
             if (list.isEmpty() && CandidateExpectedOdds(row.odds) < kPatternListFloor)
               return Step::Stop;
             append(list, twin, row.pair);
             return Step::Next;
           });
  return list;
}

QStringList ListCandidatesByFavourite(QSqlDatabase& db, const CandidateTwin& twin) {
  return listByFavourite(firstRows(db, oddsOrder(twin), kFavouriteListRows), twin);
}

QStringList ListCandidatesLongOdds(QSqlDatabase& db, const CandidateTwin& twin) {
  QStringList list;
  // Odds of at least 10.0. Both open rows and rows with one elimination join.
  QString sql = selectFrom(twin, "Where Odds >= 10.0 Order by THSISU2KBN,Odds,Kesi,SRITU Desc");
  readRows(db, sql, kAllRows, [&](const CandidateRow& row) {
    if (row.kesi <= 1) append(list, twin, row.pair);
    return Step::Next;
  });
  return list;
}

namespace {
// Same-number pairs on 8 give 8+7+...+1 = 36 pairs; without them, 18 give 153. The texts are plain
// concatenations, so brackets 1-10 read "110".
std::vector<CandidateCombination> pairsOf(int count, bool sameNumberPairs) {
  std::vector<CandidateCombination> pairs;
  for (int a = 1; a <= count; ++a)
    for (int b = sameNumberPairs ? a : a + 1; b <= count; ++b)
      pairs.push_back({QString::number(a) + QString::number(b), {}});
  return pairs;
}
}  // namespace

std::vector<CandidateCombination> BracketCandidateCombinations() { return pairsOf(8, true); }

std::vector<CandidateCombination> QuinellaCandidateCombinations() { return pairsOf(18, false); }

void MarkCandidates(std::vector<CandidateCombination>& pairs, const QStringList& list,
                    int course) {
  if (course < 0 || course > 7) return;
  for (CandidateCombination& pair : pairs)
    for (qsizetype p = 0; p < list.size(); ++p)
      if (list[p] == pair.PairText)
        pair.CourseRank[static_cast<size_t>(course)] = static_cast<quint8>(p + 1);
}

std::vector<CandidateCombination> RankCandidates(QSqlDatabase& db, const CandidateTwin& twin,
                                                 const QString& adjPattern) {
  std::vector<CandidateCombination> pairs =
      twin.horsePairs ? QuinellaCandidateCombinations() : BracketCandidateCombinations();
  const QString pattern = CandidatePattern(adjPattern);
  // The odds list and the favourite list read the same order: it is read once for both.
  const std::vector<CandidateRow> byOdds = firstRows(db, oddsOrder(twin), kOddsOrderRows);
  // Without an odds list, the empty list marks nothing, so course 0 stays 0 for every pair.
  MarkCandidates(pairs, hasOddsList(twin, pattern) ? listByOdds(byOdds, twin) : QStringList(), 0);
  MarkCandidates(pairs, ListCandidatesByPattern(db, twin, pattern), 1);
  MarkCandidates(pairs, listByFavourite(byOdds, twin), 2);
  MarkCandidates(pairs, ListCandidatesLongOdds(db, twin), 4);
  return pairs;
}

CourseMarkRows CourseMarksOf(const std::vector<CandidateCombination>& pairs) {
  CourseMarkRows marks{};
  // Pairs beyond the size of the mark rows are dropped.
  for (size_t j = 0; j < pairs.size() && j < marks.size(); ++j) marks[j] = pairs[j].CourseRank;
  return marks;
}

void SelectCandidatesOn(QSqlDatabase& db, const CandidateTwin& twin, const QString& adjPattern,
                        PlannerComboTable& table) {
  const int rows = twin.pairCount();
  // The zeroing comes before any query, so a failure inside RankCandidates cannot leave an earlier
  // race's marks in place.
  WriteCourseMarks(table, CourseMarkRows{}, rows);
  WriteCourseMarks(table, CourseMarksOf(RankCandidates(db, twin, adjPattern)), rows);
}

}  // namespace bv
