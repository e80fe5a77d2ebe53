#pragma once
// The candidate lists from which the planners' courses choose. Four lists read the pair
// judgement rows of a view of the analysis database (the bracket pairs of
// WKQ_KaimeBunseki3, the horse pairs of WKQ_KaimeBunseki3Q); every pair of the planner gets
// its 1-based place in each list as the course mark of the course the list feeds:
//   course 0 the odds list, 1 the pattern list, 2 the favourite list, 4 the long-odds list;
//   courses 3, 6 and 7 no list (mark 0), course 5 never written.
// Every statement that fails raises AnalysisDatabaseError (analysis/snapshots/work_tables.h).
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <vector>

#include "planners/planner_inputs.h"

namespace bv {

// What tells the bracket lists from their quinella twins.
struct CandidateTwin {
  QString view;              // the judgement rows read
  bool horsePairs = false;   // 153 horse pairs, else 36 bracket pairs
  int capacity = 0;          // texts a list holds at most
  int oddsStarterBound = 0;  // the odds list stays empty for this many starters or fewer
  float favouriteThreshold = 0.0f;  // expected odds the favourite list's first row needs
  int pairCount() const { return horsePairs ? 153 : 36; }
};

// The bracket lists: 36 texts, 6 or more starters, favourite threshold 2.4.
CandidateTwin BracketCandidateTwin();
// The quinella lists: 153 texts, the starter bound and favourite threshold from the design
// values TB(20) and TB(18), read at each call.
CandidateTwin QuinellaCandidateTwin();

// The ADJ pattern as the lists read it: upper-cased, and empty unless it begins with two
// digits (the starter count).
QString CandidatePattern(const QString& adjPattern);

// Expected odds of a row: 0.825 x odds, unrounded, in single precision.
float CandidateExpectedOdds(float odds);

// The four lists, each in the order of its query (pair texts as WakuRen holds them).
// pattern: the ADJ pattern as CandidatePattern gives it.
QStringList ListCandidatesByOdds(QSqlDatabase& db, const CandidateTwin& twin,
                                 const QString& pattern);
QStringList ListCandidatesByPattern(QSqlDatabase& db, const CandidateTwin& twin,
                                    const QString& pattern);
QStringList ListCandidatesByFavourite(QSqlDatabase& db, const CandidateTwin& twin);
QStringList ListCandidatesLongOdds(QSqlDatabase& db, const CandidateTwin& twin);

// One pair of the planner and its course marks.
struct CandidateCombination {
  QString PairText;  // "12", "88"; horse pairs "12", "110", "1718"
  std::array<quint8, 8> CourseRank{};
};

// The pairs in canonical order with every mark 0: bracket pairs a <= b of 1..8 (36),
// horse pairs i < k of 1..18 (153).
std::vector<CandidateCombination> BracketCandidateCombinations();
std::vector<CandidateCombination> QuinellaCandidateCombinations();

// Gives every pair the list names the place of its text in the list as its mark of the
// course (a text twice in the list: the later place); a course outside 0..7 marks nothing.
void MarkCandidates(std::vector<CandidateCombination>& pairs, const QStringList& list,
                    int course);

// The four lists of a twin, each marked on its course.
std::vector<CandidateCombination> RankCandidates(QSqlDatabase& db, const CandidateTwin& twin,
                                                 const QString& adjPattern);

// The marks of the pairs as the planners' course marks, by pair index.
CourseMarkRows CourseMarksOf(const std::vector<CandidateCombination>& pairs);

// The selection of a twin into a planner's table: the course marks of its pairs' rows
// (every course but 5) are set to 0, then to the places in the four lists. A failing
// statement raises with the marks at 0, so no mark of an earlier race is left to a course.
void SelectCandidatesOn(QSqlDatabase& db, const CandidateTwin& twin, const QString& adjPattern,
                        PlannerComboTable& table);

}  // namespace bv
