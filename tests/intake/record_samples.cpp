/*
 * Builds test records of the racing-data service from the field structs. StartRecord sizes a
 * RecordBuilder and writes the shared head, and StartOdds adds the odds head on top of it. Each
 * record function then puts its fields at the positions and widths of record_layouts.h and returns
 * the bytes. Repeated entries go through a layout block, whose at(n) and field(n, f) take the
 * 1-based entry number.
 */
#include "record_samples.h"

#include "intake/record_layouts.h"

namespace bv::test {

namespace L = layout;

// Joined without separators; the defaults give 20240526 + 05 + 02 + 12 + 11 = 2024052605021211.
QString RecordHead::raceKey() const { return date + venue + meetingNumber + meetingDay + raceNumber; }
// Leaves out the meeting number and day, so the defaults give 202405260511.
QString RecordHead::shortRaceKey() const { return date + venue + raceNumber; }

namespace {

// Writes a value at a layout field's own position and width, and returns the builder so that calls
// can be chained.
RecordBuilder& put(RecordBuilder& b, L::Field f, const QString& value) {
  return b.text(f.pos, f.width, value);
}

// Odds records belong to one race, so the head written here includes the race number, followed by
// the announcement time and the horse counts.
RecordBuilder StartOdds(const QString& type, int length, const OddsHead& o) {
  RecordBuilder b = StartRecord(type, length, o.head);
  put(b, L::odds::kAnnouncedAt, o.announcedAt);
  put(b, L::odds::kRegistered, o.registered);
  put(b, L::odds::kStarters, o.starters);
  return b;
}

// Each entry string fills one whole block stride, so it carries its horses, odds and popularity
// side by side. Entry i goes to block number i + 1, and the votes total is written last.
QByteArray TripleOdds(const QString& type, int length, L::Block block, L::Field votes,
                      const TripleOddsFields& f) {
  RecordBuilder b = StartOdds(type, length, f.odds);
  for (int i = 0; i < f.entries.size(); ++i) b.text(block.at(i + 1), block.stride, f.entries[i]);
  put(b, votes, f.votes);
  return b.bytes();
}

}  // namespace

// The length counts the closing CR LF. With ofOneRace false the race-number bytes stay blank, as
// in the WE, YS and WH samples.
RecordBuilder StartRecord(const QString& type, int length, const RecordHead& h, bool ofOneRace) {
  RecordBuilder b(length);
  put(b, L::head::kType, type);
  put(b, L::head::kDataKind, h.dataKind);
  put(b, L::head::kCreated, h.created);
  put(b, L::head::kMeetingDate, h.date);
  put(b, L::head::kVenue, h.venue);
  put(b, L::head::kMeetingNumber, h.meetingNumber);
  put(b, L::head::kMeetingDay, h.meetingDay);
  if (ofOneRace) put(b, L::head::kRaceNumber, h.raceNumber);
  return b;
}

QByteArray RaceRecord(const RaceFields& f) {
  namespace ra = L::ra;
  RecordBuilder b = StartRecord(QStringLiteral("RA"), ra::kLength, f.head);
  put(b, ra::kName, f.name);
  put(b, ra::kSubTitle, f.subTitle);
  put(b, ra::kParenthesisName, f.parenthesisName);
  put(b, ra::kEdition, f.edition);
  put(b, ra::kGrade, f.grade);
  put(b, ra::kRaceType, f.raceType);
  put(b, ra::kRaceSymbol, f.raceSymbol);
  put(b, ra::kWeightType, f.weightType);
  put(b, ra::kCondition2yo, f.condition2yo);
  put(b, ra::kCondition3yo, f.condition3yo);
  put(b, ra::kCondition4yo, f.condition4yo);
  put(b, ra::kCondition5yoUp, f.condition5yoUp);
  put(b, ra::kConditionYoungest, f.conditionYoungest);
  put(b, ra::kDistance, f.distance);
  put(b, ra::kTrack, f.track);
  put(b, ra::kCourseDivision, f.courseDivision);
  // Stops at the shorter of the list and the block's count, so extra prizes are dropped and
  // missing ones stay blank.
  for (int i = 0; i < f.prizes.size() && i < ra::kPrizes.count; ++i)
    put(b, ra::kPrizes.field(i + 1, ra::kPrize), f.prizes[i]);
  put(b, ra::kPostTime, f.postTime);
  put(b, ra::kPostTimeBefore, f.postTimeBefore);
  put(b, ra::kRegistered, f.registered);
  put(b, ra::kStarters, f.starters);
  put(b, ra::kFinishers, f.finishers);
  put(b, ra::kWeather, f.weather);
  put(b, ra::kTurfGoing, f.turfGoing);
  put(b, ra::kDirtGoing, f.dirtGoing);
  put(b, ra::kUpdateFlag, f.updateFlag);
  return b.bytes();
}

QByteArray RunnerRecord(const RunnerFields& f) {
  namespace se = L::se;
  RecordBuilder b = StartRecord(QStringLiteral("SE"), se::kLength, f.head);
  put(b, se::kBracket, f.bracket);
  put(b, se::kHorseNumber, f.horseNumber);
  put(b, se::kHorseName, f.horseName);
  put(b, se::kSex, f.sex);
  put(b, se::kAge, f.age);
  put(b, se::kJockey, f.jockey);
  put(b, se::kBodyWeight, f.bodyWeight);
  put(b, se::kWeightChange, f.weightChange);
  put(b, se::kWinOdds, f.winOdds);
  put(b, se::kWinPopularity, f.winPopularity);
  return b.bytes();
}

QByteArray PayoutRecord(const PayoutFields& f) {
  namespace hr = L::hr;
  RecordBuilder b = StartRecord(QStringLiteral("HR"), hr::kLength, f.head);
  // Each entry: its numbers one after the other, the payout, the popularity.
  const auto block = [&b](const QList<PayoutEntry>& entries, L::Block blk, int numberWidth,
                          int popularityWidth) {
    // Entries beyond the block's count are dropped. For example, a win entry with numbers {13},
    // 1230 yen and popularity 9, starting at position p, gives 13 at p, 000001230 at p + 2 and 09
    // at p + 11.
    for (int i = 0; i < entries.size() && i < blk.count; ++i) {
      int pos = blk.at(i + 1);
      for (const QString& n : entries[i].numbers) {
        b.text(pos, numberWidth, n);
        pos += numberWidth;
      }
      b.number(pos, 9, entries[i].yen);
      b.number(pos + 9, popularityWidth, entries[i].popularity);
    }
  };
  block(f.win, hr::kWin, 2, 2);
  block(f.place, hr::kPlace, 2, 2);
  // Bracket numbers take one byte each; the trifecta popularity takes four digits, the other
  // combined bets three.
  block(f.bracketQuinella, hr::kBracketQuinella, 1, 2);
  block(f.quinella, hr::kQuinella, 2, 3);
  block(f.wide, hr::kWide, 2, 3);
  block(f.exacta, hr::kExacta, 2, 3);
  block(f.trio, hr::kTrio, 2, 3);
  block(f.trifecta, hr::kTrifecta, 2, 4);
  return b.bytes();
}

QByteArray WinPlaceOddsRecord(const WinPlaceOddsFields& f) {
  namespace o1 = L::o1;
  RecordBuilder b = StartOdds(QStringLiteral("O1"), o1::kLength, f.odds);
  for (int i = 0; i < f.win.size(); ++i) {
    put(b, o1::kWin.field(i + 1, o1::kWinHorse), f.win[i].horse);
    put(b, o1::kWin.field(i + 1, o1::kWinOdds), f.win[i].odds);
    // The popularity is the entry's place in the list, written as two digits, so the third win
    // entry gets 03.
    put(b, o1::kWin.field(i + 1, o1::kWinPopularity), QString::number(i + 1).rightJustified(2, '0'));
  }
  for (int i = 0; i < f.place.size(); ++i) {
    put(b, o1::kPlace.field(i + 1, o1::kPlaceHorse), f.place[i].horse);
    put(b, o1::kPlace.field(i + 1, o1::kPlaceLower), f.place[i].lower);
    put(b, o1::kPlace.field(i + 1, o1::kPlaceUpper), f.place[i].upper);
  }
  for (int i = 0; i < f.bracketQuinella.size(); ++i) {
    put(b, o1::kBracketQuinella.field(i + 1, o1::kBracketPair), f.bracketQuinella[i].pair);
    put(b, o1::kBracketQuinella.field(i + 1, o1::kBracketOdds), f.bracketQuinella[i].odds);
  }
  put(b, o1::kWinVotes, f.winVotes);
  put(b, o1::kPlaceVotes, f.placeVotes);
  put(b, o1::kBracketQuinellaVotes, f.bracketQuinellaVotes);
  return b.bytes();
}

QByteArray QuinellaOddsRecord(const QuinellaOddsFields& f) {
  namespace o2 = L::o2;
  RecordBuilder b = StartOdds(QStringLiteral("O2"), o2::kLength, f.odds);
  for (int i = 0; i < f.quinella.size(); ++i) {
    put(b, o2::kQuinella.field(i + 1, o2::kPair), f.quinella[i].pair);
    put(b, o2::kQuinella.field(i + 1, o2::kOdds), f.quinella[i].odds);
  }
  put(b, o2::kVotes, f.votes);
  return b.bytes();
}

QByteArray TrioOddsRecord(const TripleOddsFields& f) {
  return TripleOdds(QStringLiteral("O5"), L::o5::kLength, L::o5::kTrio, L::o5::kVotes, f);
}

QByteArray TrifectaOddsRecord(const TripleOddsFields& f) {
  return TripleOdds(QStringLiteral("O6"), L::o6::kLength, L::o6::kTrifecta, L::o6::kVotes, f);
}

QByteArray WeatherRecord(const WeatherFields& f) {
  namespace we = L::we;
  // Weather records are per venue and not per race, so the head is written without a race number.
  RecordBuilder b = StartRecord(QStringLiteral("WE"), we::kLength, f.head, false);
  // The announcement time and the change kind are fixed; only the head and the codes vary between
  // samples.
  put(b, we::kAnnouncedAt, QStringLiteral("05260930"));
  put(b, we::kChangeKind, QStringLiteral("1"));
  // Writes the three one-character codes in a row from the weather field's position with a width
  // of three, whatever that field's own width is. So now = 121 gives weather 1, turf going 2 and
  // dirt going 1.
  b.text(we::kWeather.pos, 3, f.now);
  b.text(we::kWeatherBefore.pos, 3, f.before);
  return b.bytes();
}

QByteArray ScheduleRecord(const RecordHead& head) {
  // Schedule and horse-weight samples carry nothing after a head that has no race number.
  return StartRecord(QStringLiteral("YS"), L::ys::kLength, head, false).bytes();
}

QByteArray HorseWeightRecord(const RecordHead& head) {
  return StartRecord(QStringLiteral("WH"), L::wh::kLength, head, false).bytes();
}

}  // namespace bv::test
