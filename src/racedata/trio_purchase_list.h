#pragma once
// The day's bought trio and trifecta bets, read from the day file's "3K" line when a race
// is selected and emptied when another date is chosen.
#include <QList>
#include <QString>

namespace bv {

struct TrioPurchaseEntry {
  QString kind;         // "1" trio, "0" trifecta
  QString combination;  // 01-02-13
  QString odds;         // as shown in the trio/trifecta window
  QString amount;
  QString label;        // ten characters: venue, race, receipt number or " 確定処理"
};

// The bought bets in the order they were added: TrioPurchaseCount is count(). The list
// holds at most kCapacity bets.
struct TrioPurchaseList {
  static constexpr int kCapacity = 32767;
  QList<TrioPurchaseEntry> entries;

  int count() const { return static_cast<int>(entries.size()); }
  void clear() { entries.clear(); }
};

}  // namespace bv
