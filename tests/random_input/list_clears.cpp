/*
 * Only for the clear's question, adds each journal record id present at that moment; any other
 * text changes nothing.
 */
#include "random_input/list_clears.h"

#include "handover/purchase_journal.h"

namespace bv::test {

void ListClears::answeredYes(const QString& text) {
  if (!text.contains(QStringLiteral("購入リストを全て消去します"))) return;
  for (const JournalRecord& r : journal::readAll()) purchasesBefore_.insert(r.id);
}

}  // namespace bv::test
