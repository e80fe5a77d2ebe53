#pragma once
// The trio/trifecta window's pending bets: TrioPendingBets (at most 50 bets of kind,
// combination, odds and amount) and TrioPendingRow, the number of pending bets + 2 (the
// pending grid row the next bet takes). The day's bought bets are TrioPurchaseList
// (racedata/trio_purchase_list.h).
#include <QString>
#include <array>

namespace bv {

struct TrioPendingBet {
  QString kind;         // "1" trio, "0" trifecta
  QString combination;  // 05-12-03: axis horse, column horse, row horse
  QString odds;         // the clicked cell's text
  QString amount;       // yen
};

struct TrioPendingBets {
  static constexpr int kEntries = 51;  // index 0 to 50
  static constexpr int kMaxBets = 50;
  std::array<TrioPendingBet, kEntries> entries;
  int TrioPendingRow = 2;

  int count() const { return TrioPendingRow - 2; }
  bool full() const { return count() >= kMaxBets; }
  // Every entry empty, no bet pending.
  void clear() {
    entries.fill(TrioPendingBet{});
    TrioPendingRow = 2;
  }
  // Adds a bet at TrioPendingRow - 2; false (nothing added) when 50 bets are pending.
  bool add(const TrioPendingBet& bet) {
    if (full()) return false;
    entries[count()] = bet;
    ++TrioPendingRow;
    return true;
  }
};

// "1" gives "３連複", "0" gives "３連単", any other text the empty text.
QString GetTrioKindName(const QString& kind);

}  // namespace bv
