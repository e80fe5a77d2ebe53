#pragma once
// The rank lists of the trio/trifecta window: the range items of the popularity ranks and
// the listing of trio or trifecta combinations with their odds.
#include <QList>
#include <QString>
#include <QStringList>

#include "racedata/trio_odds_tables.h"
#include "views/race_keys.h"

namespace bv {

inline const QString kShowAllItem = QStringLiteral("全表示");

// "全表示", then ranges of 50 ranks up to the range holding the race's highest trio rank
// (1～50番目, 51～100番目, ..., 801～816番目). A trio without odds or without a rank does
// not raise the highest rank.
QStringList RankRangeItems(const TrioOddsTables& tables);

struct RankRange {
  bool all = true;  // every combination: "全表示" or a text that is no range
  int from = 0, to = 0;
};
// The range of a text of the range list: N～M番目; any other text lists everything.
RankRange ParseRankRange(const QString& text);

struct RankListRow {
  QString kind;         // "３複" or "３単"
  QString combination;  // 01-05-12
  QString odds;
};

// The trio combinations a < b < c with odds, within the range (a trio without a rank is in
// no range), in the order of their horse numbers.
QList<RankListRow> ListTrio(const TrioOddsTables& tables, const RankRange& range);
// Every trifecta combination with odds, in the order of first, second, third horse.
QList<RankListRow> ListTrifecta(const TrioOddsTables& tables);

}  // namespace bv
