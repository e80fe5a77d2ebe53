#pragma once
// The bracket shares of an odds snapshot and its bracket statistics: per bracket the vote
// share of the inverse bracket-quinella odds, popularity, levels, the race pattern code,
// win-favourite marks, the reference values of KV01 and NewData01, ratio, category, level
// total, rankings and the judgement; and the bracket of a horse number.
#include "racedata/pair_indices.h"
#include "analysis/snapshots/bracket_snapshots.h"
#include "analysis/snapshots/reference_tables.h"
#include "racedata/analysed_race.h"

namespace bv {

// Clears the presence of every bracket whose vote share in the snapshot rounds to 0.0 %
// (a bracket without a priced pair included); never sets one.
void ComputeBracketShares(const AnalysedRace& race, const OddsSnapshot& odds,
                          BracketPresence& present);

// Fills every field of the bracket snapshot but the ADJ pattern code.
void AnalyseRacePattern(const AnalysedRace& race, const OddsSnapshot& odds,
                        const BracketPresence& present, ReferenceTables& tables,
                        BracketSnapshot& snapshot);


// The vote shares of the eight brackets (percent, one decimal; all 0 when no pair is
// priced).
std::array<float, kBracketCount> BracketVoteShares(const OddsSnapshot& odds);

// Levels of the level tables, compared as 32-bit floats.
struct LevelAndColour {
  qint16 level;
  quint8 colour;
};
LevelAndColour VoteShareLevel(float share);
LevelAndColour PatternTableLevel(float value);
LevelAndColour RatioLevel(float ratio);  // colour: the ratio flag

// The judgement mark of a judgement value and popularity in a pattern.
QString JudgementMark(qint16 value, qint16 popularity, const QString& patternCode);

}  // namespace bv
