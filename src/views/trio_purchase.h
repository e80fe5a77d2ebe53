#pragma once
// The purchase buttons of the trio/trifecta window (Picture2): buying the pending bets
// through the betting service client, moving them into the day's bought list, saving the
// bought list as the day's "3K" line, and the two clearings.
#include <QString>

#include "racedata/day_store.h"
#include "racedata/trio_purchase_list.h"
#include "views/trio_purchase_tab.h"
#include "views/view_services.h"

namespace bv {

// The "3K" line: "3K," and per bought bet with a label the label (10 characters), the
// kind, the combination, the amount in seven digits and the odds, each item ended by ",".
QString BuildTrioPurchaseLine(const TrioPurchaseList& bought);

// Picture2(0): on the race day only, the pending grid's rows become the orders ("7" trio,
// "8" trifecta) of the selected race and are bought; a confirmed purchase is announced and
// moved into the bought list, any other outcome empties the pending list. True when the
// bets were moved (the tab is then refreshed).
bool BuyTrioPendingBets(TrioPurchaseTabState& tab, TrioPendingBets& pending,
                        TrioPurchaseList& bought, const ChosenRace& race);

// Picture2(1): every pending bet into the bought list, labelled with the venue, the race
// and the last receipt number (or " 確定処理" without one); the pending list emptied.
void MoveTrioPendingBets(TrioPurchaseTabState& tab, TrioPendingBets& pending,
                         TrioPurchaseList& bought, const ChosenRace& race);

// Picture2(2): the line replaces the first "3K" line of the date's file through a locked
// rewrite of the file as it is now (lines written behind DayLines stay), or is appended
// when there is none. False when the file could not be written.
bool SaveTrioPurchaseLine(DayStore& store, const QString& dateKey, const QString& line);

// The Click of Picture2(index) on the program's lists and the selected race, with its
// messages. True when the pending bets were moved (the tab is then refreshed).
bool TrioPurchaseButtonClick(TrioPurchaseTabState& tab, int index);

}  // namespace bv
