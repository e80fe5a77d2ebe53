#pragma once
// The bracket graph's records: one per bracket (index 0 to 7 for brackets 1 to 8), built
// from blank by every comprehensive analysis from the judgement that the window RP1700
// holds and from the race's horses, then drawn by the graph and changed by its
// designation clicks. The bracket planner reads the designations.
#include <QString>
#include <QtGlobal>
#include <array>

#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/result_labels.h"

namespace bv {

struct GraphHorseSlot {
  quint8 HorseNumber = 0;  // 1 to 18
  quint8 Popularity = 0;   // rank of the win odds among the race's horses, 1 = lowest odds
  quint8 Designation = 0;  // 0 none, 1 "●", 2 "○"
  float WinOdds = 0.0f;    // Thru win odds; above 0 exactly when the slot is used
  quint8 HitFlag = 0;      // 1 when the horse is in a result pair
};

struct BracketGraphRecord {
  quint8 BracketNumber = 0;  // 1 to 8; 0 in a blank record
  unsigned BracketColour = 0;
  QString PopularityOrderKey;  // key of the order "最小人気順"
  QString IndexOrderKey;       // key of the order "指数順"
  quint8 MinPopularity = 0;
  unsigned MinPopularityColour = 0;
  QString FavouriteMark;  // "", "*" or "**"
  unsigned FavouriteMarkColour = 0;
  float MaxVoteShare = 0.0f;  // percent; above 0 exactly when the bracket is drawn
  unsigned MaxVoteShareColour = 0;
  QString JudgementMark;
  QString MarkTally;  // "△" repeated, then "○", then "●"
  quint8 EliminationCount = 0;
  // The bar in twips. 32-bit: an index II beyond ±3640 (the fallback 9999) gives 9 x v
  // outside 16 bits before the bar is cut.
  qint32 GraphTop = 0;
  qint32 GraphHeight = 0;
  qint16 GuideRank = 0;  // 9 when there is none
  unsigned GuideColour = 0;
  quint8 Designation = 0;  // 0 none, 1 "●", 2 "○"
  quint8 HitFlag = 0;      // 1 when the bracket is in a result pair
  quint8 HorseCount = 0;   // filled slots, 0 to 3
  std::array<GraphHorseSlot, 3> Horses{};
  QString SameBracketMark;  // "○" or "×"
  unsigned SameBracketColour = 0;
};

using BracketGraphRecordArray = std::array<BracketGraphRecord, 8>;

// The records of the run.
BracketGraphRecordArray& BracketGraphRecords();

// What the records are built from besides the window's labels.
struct GraphRecordInputs {
  const BracketPresence& present;
  qint16 registeredCount = 0;
  qint16 starterCount = 0;
  const std::array<float, 18>& winOdds;  // Thru win odds of horses 1 to 18
  std::array<QString, 2> resultBrackets;  // the main window's L_Waku(0..1): "3-5"
  std::array<QString, 2> resultHorses;    // L_Uma(0..1): "03-11"
};

struct ComprehensiveWindow;

// The working values of one building of the records: per bracket the counts of its
// horses by win-odds class, and the two brackets with the largest minimum-popularity keys.
class GraphRecordBuilder {
 public:
  GraphRecordBuilder(BracketGraphRecordArray& records, const GraphRecordInputs& in);
  // Blanks all eight records (guide ranks 9).
  void blank();
  // The record of present bracket b (0 to 7) from the window's labels; its guide rank is
  // the one the work-table row takes. Returns the guide rank.
  qint16 fillBracket(int b, ComprehensiveWindow& w);
  // An absent bracket's hit cell.
  void absentBracket(int b, ComprehensiveWindow& w);
  // The horses, their popularity ranks and the same-bracket marks.
  void finish();

 private:
  BracketGraphRecordArray& records_;
  const GraphRecordInputs& in_;
  std::array<std::array<qint16, 3>, 8> classCounts_{};
  int largest_ = -1, second_ = -1;
  QString largestKey_, secondKey_;
};

}  // namespace bv
