#pragma once
// The lines of one race in the day's lines: the race's keys, the head of a line, the
// collection of the race's lines into the selected race, the race list of a venue, the
// test for a venue's stored odds, and the day's bought trio and trifecta bets.
//
// Every key comparison is exact: race 1 never matches race 11 ("RA,05,1" against
// "RA,05,11", "SE,051" against "SE,0511").
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "racedata/schedule_table.h"
#include "racedata/selected_race.h"
#include "racedata/trio_purchase_list.h"

namespace bv {

// A number written with at least two digits ("5" and 5 give "05").
QString TwoDigits(const QString& number);
QString TwoDigits(int n);
// The head of a race's course line and its key in the day file: the tag ("KT" or "KO"),
// then the venue code and the race number in two digits ("KT,0511,").
QString CourseLineHead(const QString& tag, const QString& venueCode, const QString& raceNumber);

// The key of a race's "RA" line, its head: "RA," + the venue code in two digits + "," + the
// race number as the race list shows it ("RA,05,1").
QString RaceLineKey(const QString& venueCode, const QString& raceNumber);

// The keys of one race of a date and venue block; the race number as the race list shows
// it (1 to 12, no leading zero).
struct RaceKeys {
  QString raceKey;      // 16 digits: date, venue code, meeting, day, race (two digits each)
  QString raceLineKey;  // "RA,05,1"
  QString runnerKey;    // "SE,051"
  QString courseKey;    // "KT,0501"
};
RaceKeys MakeRaceKeys(const QString& dateKey, const ScheduleVenue& venue,
                      const QString& raceNumber);
// The 14-digit key of a venue's day: date, venue code, meeting and day, two digits each.
QString VenueDayKey(const QString& dateKey, const ScheduleVenue& venue);

// The head of a day line: the text before the first comma at or after its 7th character;
// empty (no head, matches no key) when there is no such comma.
QString LineHead(const QString& line);

// Splits an "RA" line into the fields [0] to [40] (the text up to each comma); fields the
// line does not reach are emptied.
void SplitRaceFields(const QString& raceLine, std::array<QString, 41>& fields);
// The post time of an "RA" line's field 28 as hours and minutes: the text before the first
// ":" at or after its 4th character ("9:50:00" gives "9:50", "15:40:00" gives "15:40"); the
// whole text without one.
QString PostTimeOfField(const QString& field);

// What the collection does with the race's lines besides filling the selected race.
struct RaceLineActions {
  std::function<void(const QString&)> raceLine;     // each "RA" line, after its split
  std::function<void(const QString&)> runnerLine;   // each "SE" line
  std::function<void(const QString&)> payoutLine;   // each "HR" line
  std::function<void(const QString&)> trioLine;     // each "3K" line of the day
};

// Walks the day's lines in order and fills `race` (flags, "RA" fields, odds entries)
// from the lines of the race with the keys `keys`; `race` is expected emptied before.
void CollectRaceLines(const QStringList& lines, const RaceKeys& keys, SelectedRace& race,
                      const RaceLineActions& actions);
// Runs `action` for every payout line of the race (after a payout download).
void ForEachPayoutLine(const QStringList& lines, const RaceKeys& keys,
                       const std::function<void(const QString&)>& action);

// True when a line contains the course key ("KT,0511") anywhere.
bool HoldsCourseKey(const QStringList& lines, const QString& courseKey);

// The race list of a venue: "11R" for each "RA" line of the venue code, in line order, at
// most 12 rows. With distinctRows a race already listed is not listed again. `listed`
// receives the race numbers listed.
QStringList VenueRaceRows(const QStringList& lines, const QString& venueCode, bool distinctRows,
                          QList<int>* listed = nullptr);

// True when an "O1" line of race 10, 5 or 1 of the venue's day (venueDayKey, 14 digits)
// is held: the venue's odds have been read.
bool VenueOddsHeld(const QStringList& lines, const QString& venueDayKey);

// Reloads the bought trio and trifecta bets from a "3K" line: items after "3K," ended by
// commas (at most 5,001); label, kind, combination, amount and odds by position.
void LoadTrioPurchases(const QString& line, TrioPurchaseList& list);

}  // namespace bv
