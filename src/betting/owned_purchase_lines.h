#pragma once
// Which of the planners' "KL" lines of a date belong to which purchase of the journal. A
// line is a purchase's when its receipt carries the purchase's id; a purchase that an
// earlier version recorded (its record lacks the mark of JournalRecord::linesCarryId) may
// instead own a line that the earlier version wrote with the bare receipt number, where it
// can be no other's: the same race, kind, combination and stake as one of its tickets.
// Each line is one ticket's of one purchase only.
#include <QList>
#include <QString>
#include <functional>

#include "handover/purchase_journal.h"
#include "racedata/purchase_list.h"

namespace bv {

// The kind caption of a planner's account row of the bet type ("単", "枠", "馬").
QString PlannerKindOf(const QString& betType);

class OwnedPurchaseLines {
 public:
  explicit OwnedPurchaseLines(QList<PurchaseEntry> entries = {});

  // Takes the line of the record's ticket, when there is one not taken yet (receipt: the
  // number the record was confirmed with, 0 for one not confirmed); false when there is
  // none.
  bool take(const JournalRecord& record, int receipt, const JournalTicket& ticket);
  // Takes a line for each of the record's tickets that has one; returns how many did.
  qsizetype takeEach(const JournalRecord& record, int receipt);

 private:
  // Takes the first line not taken yet that the test owns.
  bool takeFirst(const std::function<bool(const PurchaseEntry&)>& owns);

  QList<PurchaseEntry> entries_;
  QList<bool> taken_;
};

}  // namespace bv
