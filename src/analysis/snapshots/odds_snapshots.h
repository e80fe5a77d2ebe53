#pragma once
// The five odds snapshots of the loaded race: element 0 "Thru" (per entry the lowest
// non-zero value of the announcements from 09:27:30 on), elements 1 to 4 the 1st to 4th
// captures. Odds are 32-bit floats in odds units (5.2 = 5.2 times); only values above 0
// are odds, the rest markers: -2.0 "----", -1.0 "****", -3.0 blanks, -0.3 a withdrawn
// horse ("  -3"), 0 no value.
#include <QString>
#include <QtGlobal>
#include <array>

namespace bv {

inline constexpr int kSnapshotCount = 5;
inline constexpr int kHorseCount = 18;
inline constexpr int kBracketCount = 8;
inline constexpr int kBracketPairCount = 36;
inline constexpr int kHorsePairCount = 153;

struct OddsSnapshot {
  QString CaptureTime;  // hhmmss; "999999" in Thru; empty in a blank record
  quint8 Mark = 0;      // 9 in a record read from a stored line
  qint32 WinVoteTotal = 0;
  qint32 PlaceVoteTotal = 0;
  qint32 BracketQuinellaVoteTotal = 0;
  std::array<float, kHorseCount> WinOdds{};  // horse number k+1
  std::array<float, kHorseCount> PlaceOddsLow{};
  std::array<float, kHorseCount> PlaceOddsHigh{};
  std::array<float, kBracketPairCount> BracketQuinellaOdds{};  // pairs 1-1, 1-2 .. 8-8
};

struct QuinellaOddsSnapshot {
  QString CaptureTime;
  quint8 Mark = 0;
  qint32 QuinellaVoteTotal = 0;
  std::array<float, kHorsePairCount> QuinellaOdds{};  // pairs 1-2, 1-3 .. 17-18
};

using OddsSnapshotArray = std::array<OddsSnapshot, kSnapshotCount>;
using QuinellaOddsSnapshotArray = std::array<QuinellaOddsSnapshot, kSnapshotCount>;

// The loaded race's snapshots; only the loader writes them.
OddsSnapshotArray& OddsSnapshots();
QuinellaOddsSnapshotArray& QuinellaOddsSnapshots();

}  // namespace bv
