#pragma once
// When the sales of a vote's race close: at the race's post time, read from the day file
// (Data/yyyymmdd.data of the program folder, bv::paths) that the program reads it from.
// A vote names its race by venue, race number and weekday, not by its date: the race is
// taken to be of the latest day up to the clock's today (bv::clock) of that weekday, so a
// vote of an earlier weekday is of a race day already past.
#include <QDateTime>
#include <QString>
#include <optional>

namespace bv::standin {

// The moment the sales of the race of a vote field ("01=10005B10380001000000000000A")
// close: its post time on its day; nothing when the field is no vote or the day file does
// not hold the race with a post time.
std::optional<QDateTime> SalesCloseOfVote(const QString& voteField);

}  // namespace bv::standin
