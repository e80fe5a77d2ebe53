#pragma once
// What the runner's log says of a purchase, of tickets it cannot show and of a deposit it
// could not record. Every line says its outcome first and its details after: the runner's
// window shows the newest line's head where the line is wider than its place.
#include <QString>
#include <QStringList>

#include "autorun/runner_services.h"

namespace bv {

// A race's purchase as the runner logs it: that it may have been made, that it was made but
// not recorded, or that it waits for the next chance, then what the purchase reported.
QString PurchaseLogText(PurchaseOutcome outcome, const QString& reported);
// Tickets bought (combination:odds:amount) that the race's 18 ticket rows cannot hold: not
// shown, but booked and settled, each named with its amount.
QString TicketsBeyondRowsLogText(const QStringList& tickets);
// One of them that won: its combination, amount and what it paid (yen).
QString TicketBeyondRowsHitLogText(const QString& combination, qint64 amount, qint64 paid);
// The subject of the log's lines on the purchase journal.
inline const QString kJournalLogSubject = QStringLiteral("購入記録");
// The purchase journal exists and cannot be read: no earlier purchase is booked.
QString UnreadableJournalLogText();
// A deposit whose outcome the purchase journal could not take.
QString DepositUnrecordedLogText();
// An analysis child ended by a signal, and why it was sent ("外部から", "制限時間超過").
QString ChildKilledLogText(int signal, const QString& why);

}  // namespace bv
