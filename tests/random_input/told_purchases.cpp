#include "random_input/told_purchases.h"

#include "betting/unfinished_purchases.h"

namespace bv::test {

QStringList UntoldUncertainPurchases(const QList<JournalRecord>& records, const QStringList& shownTexts) {
  QStringList untold;
  qsizetype told = 0;  // the boxes that tell of a purchase that may have been made
  for (const QString& text : shownTexts)
    if (text.contains(kMayHaveBoughtText)) ++told;
  QStringList uncertain;  // the ids of the purchases that need a box of their own
  for (const JournalRecord& r : records) {
    if (r.outcome == JournalOutcome::FoundOpen) {
      uncertain << r.id;
      if (!shownTexts.contains(UnfinishedPurchaseMessage(r)))
        untold << QStringLiteral("purchase %1 was found open at a start, and no start reported it").arg(r.id);
    } else if (r.outcome == JournalOutcome::MayHaveBought && r.buyer != PurchaseBuyer::Runner) {
      uncertain << r.id;
    }
  }
  if (told < uncertain.size())
    untold << QStringLiteral("purchases %1 may have been made, and only %2 message boxes said so")
                  .arg(uncertain.join(QLatin1Char(' '))).arg(told);
  return untold;
}

}  // namespace bv::test
