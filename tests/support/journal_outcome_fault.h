#pragma once
// A purchase whose outcome the purchase journal cannot take: the journal's file is
// replaced by a folder once the confirmation's answer is in (the write of the outcome then
// fails as on a full disk), and put back afterwards.
#include <QDir>
#include <QFile>

#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"

namespace bv::test {

class JournalOutcomeUnwritable {
 public:
  JournalOutcomeUnwritable() { setPurchaseProbe(atPoint); }
  ~JournalOutcomeUnwritable() {
    setPurchaseProbe(nullptr);
    QDir().rmdir(journal::path());
    QFile::rename(kept(), journal::path());
  }
  JournalOutcomeUnwritable(const JournalOutcomeUnwritable&) = delete;
  JournalOutcomeUnwritable& operator=(const JournalOutcomeUnwritable&) = delete;

 private:
  static QString kept() { return journal::path() + QStringLiteral(".kept"); }
  static void atPoint(PurchasePoint point) {
    if (point != PurchasePoint::ConfirmationAnswered) return;
    QFile::rename(journal::path(), kept());
    QDir().mkdir(journal::path());
  }
};

}  // namespace bv::test
