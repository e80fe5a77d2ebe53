#pragma once
// One trio bet of 100 yen on 東京 11R of a date, waiting in the trio window's purchase tab, for
// the tests that buy while the user closes or ends the program.
#include <QString>

#include "views/trio_purchase.h"
#include "views/trio_purchase_tab.h"
#include "views/view_services.h"

namespace bv::test {

struct OneTrioBet {
  explicit OneTrioBet(const QString& dateKey) {
    race.dateKey = dateKey;
    race.venueCode = 5;
    race.venueText = QStringLiteral("東京(3回12日)");
    race.raceNumber = 11;
    pending.add({QStringLiteral("1"), QStringLiteral("05-12-03"), QStringLiteral("123.4"), QStringLiteral("100")});
    RefreshTrioPurchaseTab(tab, pending, bought, {});
  }
  // Buys the bet as the trio window's 購入 does.
  bool buy() { return BuyTrioPendingBets(tab, pending, bought, race); }

  ChosenRace race;
  TrioPendingBets pending;
  TrioPurchaseList bought;
  TrioPurchaseTabState tab;
};

}  // namespace bv::test
