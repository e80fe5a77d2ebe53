// The random-input run's check that a purchase that may have been made was told: by a
// message box when its answer was lost, by a start's report naming its race when it was
// found open; the runner's own are named in its log and need no box.
#include <gtest/gtest.h>

#include "betting/unfinished_purchases.h"
#include "random_input/told_purchases.h"

namespace bv::test {
namespace {

JournalRecord Record(const QString& id, JournalOutcome outcome, PurchaseBuyer buyer = PurchaseBuyer::Planner) {
  JournalRecord r;
  r.id = id;
  r.dateKey = QStringLiteral("20260510");
  r.label = QStringLiteral("東京%1R").arg(id);
  r.outcome = outcome;
  r.buyer = buyer;
  return r;
}

TEST(ToldPurchases, EachPurchaseThatMayHaveBeenMadeNeedsAMessageThatSaysSo) {
  const JournalRecord lost = Record(QStringLiteral("1"), JournalOutcome::MayHaveBought);
  const JournalRecord trioLost = Record(QStringLiteral("2"), JournalOutcome::MayHaveBought, PurchaseBuyer::Trio);
  const JournalRecord runnerLost = Record(QStringLiteral("3"), JournalOutcome::MayHaveBought, PurchaseBuyer::Runner);
  const JournalRecord found = Record(QStringLiteral("4"), JournalOutcome::FoundOpen);
  const JournalRecord bought = Record(QStringLiteral("5"), JournalOutcome::Bought);
  const QString lostBox = QStringLiteral("通信エラーです。\r\n") + kMayHaveBoughtText;
  const QString otherRace = UnfinishedPurchaseMessage(Record(QStringLiteral("9"), JournalOutcome::FoundOpen));
  const struct {
    const char* what;
    QList<JournalRecord> records;
    QStringList shown;
    bool told;
  } cases[] = {
      {"nothing uncertain, nothing shown", {bought}, {}, true},
      {"a lost answer told", {lost, bought}, {lostBox}, true},
      {"a lost answer untold", {lost}, {QStringLiteral("投票番号：1")}, false},
      {"two lost answers, one box", {lost, trioLost}, {lostBox}, false},
      {"the runner's own needs no box", {runnerLost}, {}, true},
      {"found open and reported", {found}, {UnfinishedPurchaseMessage(found)}, true},
      {"found open, another race reported", {found}, {otherRace}, false},
      {"found open and a lost answer share no box", {found, lost}, {UnfinishedPurchaseMessage(found)}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UntoldUncertainPurchases(c.records, c.shown).isEmpty(), c.told) << c.what;
}

}  // namespace
}  // namespace bv::test
