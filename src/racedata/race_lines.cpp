/*
 * Builds a race's text keys from a calendar venue block and compares them whole against the head
 * that LineHead cuts from each day line. CollectRaceLines routes the race's lines into
 * SelectedRace and the caller's actions. The other functions scan the same lines for payouts, a
 * course key, a venue's race list and its stored odds, and decode the day's trio purchase line.
 */
#include "racedata/race_lines.h"

#include <QStringMatcher>

#include "platform/vb_strings.h"

namespace bv {

QString TwoDigits(const QString& number) {
  return vb::Format(vb::ValInt(number), QStringLiteral("00"));
}

QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString CourseLineHead(const QString& tag, const QString& venueCode, const QString& raceNumber) {
  return tag + QLatin1Char(',') + TwoDigits(venueCode) + TwoDigits(raceNumber) + QLatin1Char(',');
}

QString RaceLineKey(const QString& venueCode, const QString& raceNumber) {
  return QStringLiteral("RA,") + TwoDigits(venueCode) + QLatin1Char(',') + raceNumber;
}

// The race number is padded for raceKey and courseKey but kept as given for raceLineKey and
// runnerKey, so race 1 of venue 5 gives a raceKey ending "0501", "RA,05,1", "SE,051" and
// "KT,0501".
RaceKeys MakeRaceKeys(const QString& dateKey, const ScheduleVenue& venue,
                      const QString& raceNumber) {
  const QString venueCode = TwoDigits(venue.venueCode);
  const QString race = TwoDigits(raceNumber);
  RaceKeys k;
  k.raceKey = VenueDayKey(dateKey, venue) + race;
  k.raceLineKey = RaceLineKey(venue.venueCode, raceNumber);
  k.runnerKey = QStringLiteral("SE,") + venueCode + raceNumber;
  k.courseKey = QStringLiteral("KT,") + venueCode + race;
  return k;
}

QString VenueDayKey(const QString& dateKey, const ScheduleVenue& venue) {
  return dateKey + TwoDigits(venue.venueCode) + TwoDigits(venue.kai) + TwoDigits(venue.nichi);
}

// The search starts at index 6, past the comma after the venue code: "RA,05,11,…" gives "RA,05,11"
// and "SE,051,…" gives "SE,051"; an "O1" or "HR" line gives its tag and 16-digit race key.
QString LineHead(const QString& line) {
  const int comma = line.indexOf(QLatin1Char(','), 6);
  return comma < 0 ? QString() : line.left(comma);
}

// Text after the last comma is dropped, and commas past the 41st are not read.
void SplitRaceFields(const QString& raceLine, std::array<QString, 41>& fields) {
  fields.fill(QString());
  qsizetype from = 0;
  for (QString& field : fields) {
    const qsizetype comma = raceLine.indexOf(QLatin1Char(','), from);
    if (comma < 0) break;
    field = raceLine.mid(from, comma - from);
    from = comma + 1;
  }
}

QString PostTimeOfField(const QString& field) {
  // "9:50:00" has its second colon at position 5, so Left keeps 4 characters; InStr's 0 for no
  // colon keeps the field whole.
  const int colon = vb::InStr(field, QStringLiteral(":"), 4);
  return colon > 0 ? vb::Left(field, colon - 1) : field;
}

void CollectRaceLines(const QStringList& lines, const RaceKeys& keys, SelectedRace& race,
                      const RaceLineActions& actions) {
  const QString o1 = QStringLiteral("O1,") + keys.raceKey;
  const QString o2 = QStringLiteral("O2,") + keys.raceKey;
  const QString o5 = QStringLiteral("O5,") + keys.raceKey;
  const QString o6 = QStringLiteral("O6,") + keys.raceKey;
  const QString hr = QStringLiteral("HR,") + keys.raceKey;
  for (const QString& line : lines) {
    const QString head = LineHead(line);
    // A line without a head matches no key but can still be a "3K" line, which the test after the
    // chain catches.
    if (head.isEmpty()) {
    } else if (head == keys.raceLineKey) {
      // Flags are only ever set, never cleared, so the caller must empty `race` first; a second
      // matching "RA" line replaces every field.
      race.RaceLineFlags[SelectedRace::RA] = -1;
      SplitRaceFields(line, race.SelectedRaceFields);
      if (actions.raceLine) actions.raceLine(line);
    } else if (head == o1) {
      race.RaceLineFlags[SelectedRace::O1] = -1;
      race.OddsLines << line.mid(head.size() + 1);
    } else if (head == o2) {
      race.RaceLineFlags[SelectedRace::O2] = -1;
      race.QuinellaOddsLines << line.mid(head.size() + 1);
    } else if (head == o5) {
      race.RaceLineFlags[SelectedRace::O5] = -1;
    } else if (head == o6) {
      race.RaceLineFlags[SelectedRace::O6] = -1;
    } else if (head == keys.runnerKey) {
      race.RaceLineFlags[SelectedRace::SE] = -1;
      if (actions.runnerLine) actions.runnerLine(line);
    } else if (head == hr) {
      race.RaceLineFlags[SelectedRace::HR] = -1;
      if (actions.payoutLine) actions.payoutLine(line);
    }
    // Runs for every line whatever its head matched, since "3K" lines belong to the day, not to
    // one race.
    if (line.startsWith(QLatin1String("3K")) && actions.trioLine) actions.trioLine(line);
  }
}

void ForEachPayoutLine(const QStringList& lines, const RaceKeys& keys,
                       const std::function<void(const QString&)>& action) {
  const QString hr = QStringLiteral("HR,") + keys.raceKey;
  for (const QString& line : lines) {
    if (LineHead(line) == hr) action(line);
  }
}

// Matches anywhere in a line, not only at its head; the matcher is prepared once for all lines and
// the scan stops at the first hit.
bool HoldsCourseKey(const QStringList& lines, const QString& courseKey) {
  const QStringMatcher key(courseKey);  // a day holds tens of thousands of lines
  for (const QString& line : lines) {
    if (key.indexIn(line) >= 0) return true;
  }
  return false;
}

QStringList VenueRaceRows(const QStringList& lines, const QString& venueCode, bool distinctRows,
                          QList<int>* listed) {
  QStringList rows;
  const QString code = TwoDigits(venueCode);
  for (const QString& line : lines) {
    // Mid is 1-based, so characters 4 and 5 are the venue code of "RA,05,"; the race runs from
    // index 6 to the next comma, "RA,05,11,…" giving "11R" and listing 11.
    if (!line.startsWith(QLatin1String("RA")) || vb::Mid(line, 4, 2) != code) continue;
    const int comma = line.indexOf(QLatin1Char(','), 6);
    const QString race = comma < 0 ? line.mid(6) : line.mid(6, comma - 6);
    const QString row = race + QLatin1Char('R');
    if (!distinctRows || !rows.contains(row)) {
      rows << row;
      if (listed) listed->append(static_cast<int>(vb::ValInt(race)));
    }
    // Only listed rows count toward the limit, so repeated lines skipped under distinctRows do not
    // use it up.
    if (rows.size() >= 12) break;
  }
  return rows;
}

bool VenueOddsHeld(const QStringList& lines, const QString& venueDayKey) {
  const QString head = QStringLiteral("O1,") + venueDayKey;
  for (const QString& line : lines) {
    // The head is 17 characters, so the two at index 17 are the race number inside the race key.
    if (line.size() < 19 || !line.startsWith(head)) continue;
    const QString race = line.mid(17, 2);
    if (race == QLatin1String("10") || race == QLatin1String("05") ||
        race == QLatin1String("01"))
      return true;
  }
  return false;
}

void LoadTrioPurchases(const QString& line, TrioPurchaseList& list) {
  list.clear();
  const QString items = line.mid(3);
  qsizetype from = 0;
  // Empty items also use up a step of the limit; text after the last comma is never read.
  for (int i = 0; i <= 5000; ++i) {
    const qsizetype comma = items.indexOf(QLatin1Char(','), from);
    if (comma < 0) break;
    const QString item = items.mid(from, comma - from);
    from = comma + 1;
    if (item.isEmpty()) continue;
    TrioPurchaseEntry e;
    // Fixed 1-based positions: label 1 to 10, kind 11, combination 12 to 19, amount 20 to 26, odds
    // from 27 on.
    e.label = vb::Mid(item, 1, 10);
    e.kind = vb::Mid(item, 11, 1);
    e.combination = vb::Mid(item, 12, 8);
    e.amount = vb::Mid(item, 20, 7);
    e.odds = vb::Mid(item, 27);
    list.entries.append(e);
  }
}

}  // namespace bv
