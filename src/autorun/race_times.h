#pragma once
// The times of a race in the automatic purchase: the post time as the day file writes it
// and the bet and confirm times "hh:nn" derived from it with the options window's minutes.
// Times "hh:nn" are compared as texts; they wrap within the day.
#include <QString>

namespace bv {

// The post time moved by the minutes (negative: earlier), as "hh:nn", wrapping within the
// day; empty when the post time is not hours ":" minutes.
QString ShiftedClockText(const QString& postTime, int minutes);
// The minutes before the post time at which a race is bought (HzCom024.Combo1(0), 15
// when it holds no number) and after it at which its payout is read (Combo1(1), 10), read
// by run/time_box_minutes.h: always less than a day.
int BetMinutes();
int ConfirmMinutes();

}  // namespace bv
