#include "views/trio_purchase.h"

#include <algorithm>

#include "betting/betting_services.h"
#include "racedata/purchase_list.h"
#include "platform/clock.h"
#include "platform/vb_strings.h"
#include "platform/work_scope.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// The bet type of a kind name; empty for a name that is no trio or trifecta.
QString betTypeOf(const QString& kindName) {
  if (kindName == QStringLiteral("３連複") || kindName == QStringLiteral("３複")) return QStringLiteral("7");
  if (kindName == QStringLiteral("３連単") || kindName == QStringLiteral("３単")) return QStringLiteral("8");
  return QString();
}

// The amount field of a "3K" item: seven digits, so that the odds after it stay in place.
QString amountField(const QString& amount) {
  const long long yen = std::clamp(vb::ValInt(amount), 0LL, 9999999LL);
  return QStringLiteral("%1").arg(yen, 7, 10, QLatin1Char('0'));
}

// The race as its bets are labelled: 東京11R.
QString raceLabel(const ChosenRace& race) {
  return TrioRacePrefix(race.venueText, race.raceNumber) + QLatin1Char('R');
}

// The pending bets into the bought list, labelled with the race and the receipt text.
void moveBets(TrioPurchaseTabState& tab, TrioPendingBets& pending, TrioPurchaseList& bought,
              const ChosenRace& race, const QString& receiptText);

}  // namespace

QString BuildTrioPurchaseLine(const TrioPurchaseList& bought) {
  QString line = QStringLiteral("3K,");
  for (const TrioPurchaseEntry& b : bought.entries) {
    if (b.label.isEmpty()) continue;
    line += b.label + b.kind + b.combination + amountField(b.amount) + b.odds + QLatin1Char(',');
  }
  return line;
}

bool BuyTrioPendingBets(TrioPurchaseTabState& tab, TrioPendingBets& pending,
                        TrioPurchaseList& bought, const ChosenRace& race) {
  // The purchase with its messages is work: the window is not closed under it.
  const WorkScope work;
  if (race.dateKey != clock::todayKey()) {
    ShowTrioMessage(QStringLiteral("当日ではないので購入できません"));
    return false;
  }
  PurchaseResults& results = purchaseResults();
  results.ReceiptNumber = 0;
  TicketOrderList orders;
  orders.OrderVenueCode = OrderVenueCodeOf(race.venueCode);
  orders.OrderWeekday = OrderWeekdayOf(race.dateKey);
  const TrioBetGrid& g = tab.pendingGrid;
  for (int i = 2; i < g.rowCount(); ++i) {
    if (g.text(i, 3).isEmpty() || tab.Text1.isEmpty()) continue;
    const QString betType = betTypeOf(g.text(i, 2));
    if (betType.isEmpty()) return false;  // nothing bought, both lists stay
    if (!AddTicketOrder(orders, betType, QString::number(race.raceNumber), g.text(i, 3), vb::ValInt(g.text(i, 5))))
      break;
  }
  orders.OrderDateKey = race.dateKey;
  orders.OrderLabel = raceLabel(race);
  orders.Buyer = PurchaseBuyer::Trio;
  BuyOrders(orders);
  switch (results.Outcome) {
    case VoteOutcome::Bought:
    case VoteOutcome::BoughtUnrecorded:
      ShowTrioMessage(QStringLiteral("投票番号：") + QString::number(results.ReceiptNumber) +
                      QStringLiteral("　にて無事に投票が完了しました。"));
      MoveTrioPendingBets(tab, pending, bought, race);
      return true;
    case VoteOutcome::MayHaveBought:
      // The service may have taken the bets (the purchase's message said so): they stay
      // in the bought list, marked unconfirmed (four characters, as a receipt).
      moveBets(tab, pending, bought, race, QStringLiteral(" %1").arg(kUnconfirmedReceipt, -4));
      return true;
    case VoteOutcome::Busy:  // nothing was sent: the pending bets stay for another try
      ShowTrioMessage(results.Report);
      return false;
    case VoteOutcome::NotSent:  // nothing sent (no login data, a journal that cannot be read or
                                // written), said by the purchase: the bets stay too
    case VoteOutcome::OverLimit:  // the service took nothing, over the account's limit (said
                                  // by the purchase): the bets stay for a try after a deposit
      return false;
    case VoteOutcome::NotBought: break;
  }
  ClearTrioPendingList(tab, pending);
  return false;
}

void MoveTrioPendingBets(TrioPurchaseTabState& tab, TrioPendingBets& pending,
                         TrioPurchaseList& bought, const ChosenRace& race) {
  const int receipt = purchaseResults().ReceiptNumber;
  moveBets(tab, pending, bought, race,
           receipt != 0 ? QStringLiteral(" %1").arg(receipt, 4, 10, QLatin1Char('0')) : QStringLiteral(" 確定処理"));
}

namespace {

void moveBets(TrioPurchaseTabState& tab, TrioPendingBets& pending, TrioPurchaseList& bought,
              const ChosenRace& race, const QString& receiptText) {
  const QString label = raceLabel(race) + receiptText;
  for (int n = 0; n < pending.count(); ++n) {
    const TrioPendingBet& b = pending.entries[static_cast<size_t>(n)];
    if (b.kind.isEmpty()) continue;
    bought.entries.append({b.kind, b.combination, b.odds, b.amount, label});
  }
  ClearTrioPendingList(tab, pending);
}

}  // namespace

bool SaveTrioPurchaseLine(DayStore& store, const QString& dateKey, const QString& line) {
  if (dateKey.isEmpty() || store.dateKey() != dateKey) return false;
  const auto isTrioLine = [](const QString& l) { return l.startsWith(QStringLiteral("3K")); };
  if (std::any_of(store.lines().begin(), store.lines().end(), isTrioLine)) {
    return store.RewriteDayFile(
        [&](const QStringList& current) {
          QStringList out = current;
          const auto first = std::find_if(out.begin(), out.end(), isTrioLine);
          if (first != out.end()) *first = line;
          else out.append(line);
          return out;
        },
        true);
  }
  return store.AppendDayLine(dateKey, line, true) != DayAppend::Failed;
}

bool TrioPurchaseButtonClick(TrioPurchaseTabState& tab, int index) {
  TrioPendingBets& pending = viewsState().pending;
  TrioPurchaseList& bought = runTables().trioPurchases;
  const ChosenRace race = CurrentRaceSelection();
  switch (index) {
    case 0:
      return BuyTrioPendingBets(tab, pending, bought, race);
    case 1:
      MoveTrioPendingBets(tab, pending, bought, race);
      return true;
    case 2:
      ShowTrioMessage(SaveTrioPurchaseLine(runTables().dayStore, race.dateKey, BuildTrioPurchaseLine(bought))
                          ? QStringLiteral("保存しました")
                          : QStringLiteral("保存できませんでした。"));
      return false;
    case 3:
      ClearTrioBoughtList(tab, bought);
      return false;
    case 4:
      ClearTrioPendingList(tab, pending);
      return false;
    default:
      return false;
  }
}

}  // namespace bv
