// The random-input run's money check on a planner's kept purchase whose KL lines are not
// all in its day file: a clear of the purchase list (全消去 answered はい) takes a purchase's
// lines out whole, and only of the purchases made before it.
#include <gtest/gtest.h>

#include <QSslConfiguration>

#include "handover/purchase_journal.h"
#include "handover/ticket_orders.h"
#include "platform/app_paths.h"
#include "racedata/purchase_list.h"
#include "random_input/list_clears.h"
#include "random_input/money_check.h"
#include "support/one_order.h"
#include "support/qt_printers.h"
#include "support/temp_home.h"

namespace bv::test {
namespace {

const QString kDay = QStringLiteral("20260510");
const QString kClearQuestion = QStringLiteral("保存されている購入リストを全て消去します。\r\nよろしいですか？");
constexpr long long kStake = 1000;

// A program folder and the stand-in's account holding the planners' purchases bought.
class PlannerPurchases {
 public:
  // A planner's purchase of one bracket quinella ticket that the service took under its
  // next receipt: its PAT line in the day file, its KL line of `lineAmount` yen (none for
  // 0) carrying its id, and the journal's record of it, bought and kept.
  JournalRecord buy(const QString& combination, long long lineAmount) {
    TicketOrderList orders = OneOrder(QStringLiteral("3"), QStringLiteral("1"), combination, kStake);
    orders.OrderDateKey = kDay;
    orders.OrderLabel = QStringLiteral("東京01R");
    orders.Buyer = PurchaseBuyer::Planner;
    orders.BuyerName = QStringLiteral("RP4200");
    const JournalRecord record = journal::recordOf(orders);
    const int receipt = static_cast<int>(service_.votes().size()) + 1;
    standin::Ledger ledger = service_.ledger();
    ledger.votes << standin::AcceptedVote{receipt, record.voteString, kStake};
    ledger.balance -= kStake;
    service_.restore(ledger);
    EXPECT_TRUE(journal::writeSent(record));
    EXPECT_TRUE(journal::writeOutcome(record.id, JournalOutcome::Bought, receipt));
    EXPECT_TRUE(journal::writeLinesKept(record.id));
    day_ << PurchaseLogLine(record.voteString, receipt);
    if (lineAmount > 0) {
      const PurchaseEntry line{QStringLiteral("枠連"), combination, QString::number(lineAmount), QString(),
                               ConfirmedReceiptOf(receipt, record.id), orders.OrderLabel, QString()};
      day_ << line.toLine();
    }
    writeCp932Lines(paths::dayFilePath(kDay), day_);
    return record;
  }
  QStringList problems(const QSet<QString>& clearable) const {
    return CheckMoney(service_, kStartBalance, clearable).problems;
  }

 private:
  static constexpr long long kStartBalance = 100000;
  TempHome home_;
  standin::BettingStandin service_{QSslConfiguration(), standin::Account(), kStartBalance};
  QStringList day_;
};

QString missingLines(const JournalRecord& r, long long lines) {
  return QStringLiteral("purchase %1 of %2 yen has KL lines of %3 yen").arg(r.id).arg(r.stake).arg(lines);
}

TEST(MoneyCheckClears, AClearExcusesTheMissingLinesOfThePurchasesMadeBeforeItOnly) {
  PlannerPurchases purchases;
  ListClears clears;
  const JournalRecord before = purchases.buy(QStringLiteral("1-2"), 0);  // its line cleared
  clears.answeredYes(kClearQuestion);
  const JournalRecord after = purchases.buy(QStringLiteral("3-4"), 0);
  EXPECT_EQ(purchases.problems(clears.purchasesBefore()), QStringList{missingLines(after, 0)});
  clears.answeredYes(kClearQuestion);
  EXPECT_EQ(purchases.problems(clears.purchasesBefore()), QStringList());
  EXPECT_EQ(clears.purchasesBefore(), (QSet<QString>{before.id, after.id}));
}

TEST(MoneyCheckClears, OnlyTheClearsQuestionExcusesAndNeverAPartOfTheLines) {
  const struct {
    const char* what;
    QString answeredYes;  // after the purchase; empty: none
    long long lineAmount;
    bool reported;
  } cases[] = {
      {"the lines whole, no clear", QString(), kStake, false},
      {"no line, no clear", QString(), 0, true},
      {"no line, another question answered", QStringLiteral("この内容で購入しますか？"), 0, true},
      {"no line, cleared after", kClearQuestion, 0, false},
      {"a part of the lines, cleared after", kClearQuestion, kStake / 2, true},
  };
  for (const auto& c : cases) {
    PlannerPurchases purchases;
    ListClears clears;
    const JournalRecord bought = purchases.buy(QStringLiteral("1-2"), c.lineAmount);
    if (!c.answeredYes.isEmpty()) clears.answeredYes(c.answeredYes);
    const QStringList expected = c.reported ? QStringList{missingLines(bought, c.lineAmount)} : QStringList();
    EXPECT_EQ(purchases.problems(clears.purchasesBefore()), expected) << c.what;
  }
}

}  // namespace
}  // namespace bv::test
