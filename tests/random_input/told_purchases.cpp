#include "random_input/told_purchases.h"

#include "betting/unfinished_purchases.h"

namespace bv::test {

QStringList UntoldUncertainPurchases(const QList<JournalRecord>& records, const QStringList& shownTexts) {
  QStringList untold;
  qsizetype told = 0;  // boxes that tell of a purchase that may have been made
  for (const QString& text : shownTexts)
    if (text.contains(kMayHaveBoughtText)) ++told;
  qsizetype needed = 0;
  for (const JournalRecord& r : records) {
    if (r.outcome == JournalOutcome::FoundOpen) {
      ++needed;
      if (!shownTexts.contains(UnfinishedPurchaseMessage(r)))
        untold << QStringLiteral("purchase %1 was found open at a start, and no start reported it").arg(r.id);
    } else if (r.outcome == JournalOutcome::MayHaveBought && r.buyer != PurchaseBuyer::Runner) {
      ++needed;
    }
  }
  if (told < needed)
    untold << QStringLiteral("%1 purchases may have been made, and %2 message boxes said so").arg(needed).arg(told);
  return untold;
}

}  // namespace bv::test
