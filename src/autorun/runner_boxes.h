#pragma once
// The runner's accounting boxes: per venue the invested, paid-out, cumulative-loss,
// recovery-rate and balance boxes, and the day's totals. Writing the invested or paid-out
// box of a venue runs the change handling at once: the venue's balance, the totals and
// the day's recovery rate follow, so the next line of a step reads them current. Amounts
// are whole yen, read and summed as 64-bit numbers.
#include <QString>
#include <QtGlobal>

namespace bv {

// A box's text as a whole number of yen (half to even); 0 for a text without a number.
qint64 WholeYen(const QString& text);
// The strict reading of a numeric text (blanks around allowed); false when it is none.
bool ReadNumber(const QString& text, double& value);

// TRuison(v) / Harai(v) set, with their change handling.
void WriteInvested(int venue, qint64 yen);
void WritePaidOut(int venue, qint64 yen);
// Books a race's stake into the venue's cumulative loss and invested amount (a negative
// amount takes it back), with the change handling and the venue's recovery rate.
void BookVenueStake(int venue, qint64 yen);
// KRitsu(v) from Harai(v) and TRuison(v): "###0.0" & "％"; "0.0％" while nothing is
// invested.
void UpdateVenueRecoveryRate(int venue);
// "###0.0" & "％" of paid ÷ invested x 100; "0.0％" when invested is 0.
QString RecoveryRateText(qint64 paid, qint64 invested);

// Stops one venue: its timer off and "自動停止中" in its status cell, then StopAllVenues.
void StopVenue(int venue);
// Per-date accounting only: every visible venue stopped, all timers off, start enabled,
// stop disabled, then the stop button's handling.
void StopAllVenues();

}  // namespace bv
