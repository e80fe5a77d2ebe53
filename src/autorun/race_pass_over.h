#pragma once
// Why the automatic run buys no ticket of a race, said where the user looks: a line of the
// runner's log and a short text in the race's stake row (row 6, "購入金額"), whose number
// no later step of the race reads (the stake is read only in the bet-time step, before
// the reason is written; a failed purchase writes "購入ERR" there alike). The race's state,
// tickets, payout and result rows keep their meaning.
#include <QString>

namespace bv {

enum class PassOverReason {
  PastPostTime,   // purchase mode: the race's post time is more than a minute past
  NoCourseLines,  // the race's analysis gave no course lines (KT/KO) in the day file
  NoCourse,       // the race's course code names none of the 18 courses
  NoTickets,      // the race's course holds no ticket in its course line
};

// The text of the race's stake row: "時間切れ", "分析失敗", "ｺｰｽなし", "買目なし".
QString PassOverCellText(PassOverReason reason);
// The runner's log text: that the race is not bought, then why.
QString PassOverLogText(PassOverReason reason);

// Writes the reason into the stake row of the race in column `column` of the venue's
// table and adds its line to the runner's log.
void PassOverRace(int venue, int column, PassOverReason reason);

}  // namespace bv
