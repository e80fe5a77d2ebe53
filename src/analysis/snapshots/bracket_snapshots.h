#pragma once
// The per-snapshot bracket statistics of the loaded race, read by every later bracket
// analysis: one BracketSnapshot per odds snapshot (same index), and which brackets are in
// play. They live for the run; each pass overwrites what it computes.
#include <QString>
#include <QtGlobal>
#include <array>

#include "analysis/snapshots/odds_snapshots.h"

namespace bv {

struct BracketStats {
  qint16 BracketNumber = 0;    // 1 to 8
  qint16 Popularity = 0;       // 1 to 8 by vote share, largest first
  QString WinFavouriteMark;    // "*" when a horse of the bracket has win odds up to 1.9
  quint8 WinFavouriteFlag = 0;
  float VoteShare = 0.0f;      // percent, one decimal
  quint8 VoteShareColour = 0;  // 0 white, 1 light orange, 2 red
  qint16 VoteShareLevel = 0;   // 0 to 3
  float PatternTableValue = 0.0f;  // KV01 NinkiN for the pattern and the popularity
  quint8 PatternTableColour = 0;
  qint16 PatternTableLevel = 0;    // 0 to 2
  float Ratio = 0.0f;              // vote share against the standard, one decimal
  quint8 RatioFlag = 0;
  qint16 RatioLevel = 0;           // -1 to 2
  qint16 RatioRank = 0;            // 1 to 8, largest ratio first
  float StandardShareHi = 0.0f;    // NewData01 TRituHi, TRituMe, TRituLo
  float StandardShareMe = 0.0f;
  float StandardShareLo = 0.0f;
  quint8 CategoryCode = 0;         // 1 Ｈ, 2 Ｍ, 3 Ｌ, 0 none
  QString CategoryMark;
  qint16 StandardPosition = 0;     // -1 to 2
  qint16 LevelTotal = 0;
  quint8 LevelTotalRank = 0;       // 1 to 8, largest first
  qint16 Index = 0;                // min(popularity, ratio rank)^2 x max(...)
  quint8 IndexRank = 0;            // 1 to 8, smallest first
  qint16 JudgementValue = 0;       // 999 for a bracket out of play
  quint8 JudgementRank = 0;        // 1 to 8, smallest first
  quint8 TopFourFlag = 0;
  QString JudgementMark;           // "○", "△", "×", "　" or ""
};

struct BracketSnapshot {
  QString RacePatternCode;  // such as "08HiML"
  QString AdjPatternCode;   // element 0 only, written by the bracket analysis
  float SD = 0.0f;          // spread of the level totals of the brackets in play
  QString CaptureTime;      // the odds snapshot's ("999999" for Thru)
  qint16 BracketCount = 0;
  std::array<qint16, kBracketPairCount> PairPopularityRanks{};  // pairs 1-1 .. 8-8
  std::array<BracketStats, kBracketCount> Brackets{};           // brackets 1 to 8
};

using BracketSnapshotArray = std::array<BracketSnapshot, kSnapshotCount>;
// 1 = bracket in play, per bracket 1 to 8 (index 0 to 7).
using BracketPresence = std::array<quint8, kBracketCount>;

BracketSnapshotArray& BracketSnapshots();
BracketPresence& BracketPresent();

}  // namespace bv
