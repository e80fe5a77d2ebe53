/*
 * Builds the service's fixed-width byte records from a race model: the card (RA), the runners
 * (SE), the payouts (HR), the odds (O1, O2, O5, O6), the horse weights (WH), the weather (WE) and
 * the day's schedule (YS). Each public function starts from withHead, which writes the head common
 * to every record. It then fills fields described by the layout and fields tables through the
 * small writers below, and returns the builder's bytes. The odds records share oddsHead and
 * oddsEntries, which read one PoolBook from the RaceMarket for a given announcement step. The data
 * kind in the head marks the stage: RA and SE use '2' before the result and '5' with it, odds use
 * '1' while intermediate and '3' when final.
 */
#include "demo_world/records.h"

#include <array>

#include "demo_world/service_fields.h"
#include "intake/record_bytes.h"
#include "intake/record_layouts.h"
#include "platform/codec.h"

namespace bv::demo {

namespace {

using layout::Block;
using layout::Field;

void number(RecordBuilder& b, Field f, qint64 value) { b.number(f.pos, f.width, value); }
// Letters, digits and marks (ASCII), cut or padded with blanks to the field's width.
void text(RecordBuilder& b, Field f, const QString& value) {
  // Latin-1 bytes are padded with blanks or cut to exactly the width. For width 3, "AB" becomes
  // "AB " and "ABCD" becomes "ABC".
  b.raw(f.pos, value.toLatin1().leftJustified(f.width, ' ', true));
}
void fill(RecordBuilder& b, Field f, char c) { b.fill(f.pos, f.width, c); }
// Fills with the digit character '0', not with zero bytes.
void zeros(RecordBuilder& b, Field f) { fill(b, f, '0'); }

// A name as the service writes it: padded with full-width blanks, a last odd byte blank.
void name(RecordBuilder& b, Field f, const QString& value) {
  // The blank is encoded once and reused; in CP932 it takes two bytes.
  static const QByteArray fullWidthBlank = toCp932(QStringLiteral("　"));
  // An empty name skips the conversion, so the field ends up as padding only.
  QByteArray bytes = value.isEmpty() ? QByteArray() : toCp932(value);
  while (bytes.size() + fullWidthBlank.size() <= f.width) bytes += fullWidthBlank;
  // Full-width blanks are added only while a whole one fits, and an odd last byte becomes an ASCII
  // blank. For width 9 and a two-character name (4 bytes), blanks bring it to 8 bytes and one ' '
  // makes 9.
  b.raw(f.pos, bytes.leftJustified(f.width, ' ', true));
}

// A person's code from the name, the same for the same name in every record.
qint64 codeOf(const QString& name, qint64 modulo) {
  // An empty name gives code 0.
  qint64 code = 0;
  // A rolling hash kept below modulo, so the multiply cannot overflow for moduli like 100000. For
  // "AB": 65, then 65*131+66 = 8581.
  for (QChar c : name) code = (code * 131 + c.unicode()) % modulo;
  return code;
}

// An announcement time: month, day, hours and minutes (MMDDhhmm).
QString announcementText(const QDate& d, int minute) {
  // The MMDDhhmm shape relies on clockText giving the four hhmm characters for the minute.
  return d.toString(QStringLiteral("MMdd")) + clockText(minute);
}

// The head every record begins with; raceNumber 0 for the records of a whole day.
RecordBuilder withHead(int length, const QString& type, QChar kind, const QDate& created,
                       const MeetingDay& day, int raceNumber) {
  // The created date and the meeting date are separate. Callers pass the race day as created for
  // odds, weights and weather.
  RecordBuilder b(length);
  text(b, layout::head::kType, type);
  text(b, layout::head::kDataKind, kind);
  text(b, layout::head::kCreated, dateKey(created));
  text(b, layout::head::kMeetingDate, dateKey(day.date));
  text(b, layout::head::kVenue, day.venue);
  number(b, layout::head::kMeetingNumber, day.kai);
  number(b, layout::head::kMeetingDay, day.nichi);
  // Day-wide records pass 0, and the race-number field is then left as the builder made it.
  if (raceNumber > 0) number(b, layout::head::kRaceNumber, raceNumber);
  return b;
}

// Writes digits of a whole number, or the marks of a cancelled slot, right-aligned with
// leading zeros into width characters at out.
void putNumber(char* out, int width, qint64 value, SlotState state) {
  // '-' marks a slot cancelled before sales and '*' one cancelled after. Any other state writes
  // digits.
  const char mark = state == SlotState::CancelledBeforeSales  ? '-'
                    : state == SlotState::CancelledAfterSales ? '*'
                                                              : 0;
  // Fills from the right, so only the low digits are kept. Value 1234 in width 3 gives "234", and
  // 7 in width 3 gives "007".
  for (int i = width - 1; i >= 0; --i) {
    out[i] = mark ? mark : static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// Odds and popularity of a slot: digits, or the marks of a cancelled slot.
QString oddsText(qint64 value, SlotState state, int width) {
  // The buffer holds at most 16 characters, so width must not exceed 16. No terminator is needed
  // because the length is passed explicitly.
  char text[16];
  putNumber(text, width, value, state);
  return QString::fromLatin1(text, width);
}

// A change of body weight: sign ("+", "-", or a blank for none) and three digits.
QString weightChangeText(int change) {
  // Change -4 gives "-004", 0 gives " 000", and 12 gives "+012".
  const QString sign = change > 0   ? QStringLiteral("+")
                       : change < 0 ? QStringLiteral("-")
                                    : QStringLiteral(" ");
  return sign + QStringLiteral("%1").arg(qAbs(change), 3, 10, QLatin1Char('0'));
}

// The announcement head of an odds record: final odds (data kind 3) at post time, the
// others intermediate (data kind 1) with their time.
RecordBuilder oddsHead(int length, const QString& type, const Race& race, const RaceMarket& market,
                       int step) {
  // The final step, post time, is data kind '3'; every earlier step is '1'.
  const bool final = market.isFinal(step);
  RecordBuilder b = withHead(length, type, final ? QLatin1Char('3') : QLatin1Char('1'),
                             race.day.date, race.day, race.number);
  text(b, layout::odds::kAnnouncedAt, announcementText(race.day.date, market.minuteOf(step)));
  number(b, layout::odds::kRegistered, race.registered());
  // Counts starters as of the step's minute, so a later scratch does not yet lower the figure.
  number(b, layout::odds::kStarters, race.startersAt(market.minuteOf(step)));
  text(b, fields::odds::kSaleFlag, QStringLiteral("7"));
  return b;
}

// Entries of a pool in slot order: combination, odds and popularity; absent slots blank.
// Each entry is written at once (the odds records hold thousands of them).
void oddsEntries(RecordBuilder& b, const PoolBook& book, Block block, Field combination, Field odds,
                 Field popularity) {
  // Entry length runs from the start of the entry to the end of the popularity field. This assumes
  // popularity is the entry's last field and that the length fits the 32-byte buffer.
  const int length = popularity.pos - 1 + popularity.width;
  char entry[32];
  for (int s = 0; s < book.states.size(); ++s) {
    // Absent slots are skipped, so their block entries keep whatever the builder already holds
    // there.
    if (book.states[s] == SlotState::Absent) continue;
    const Combination c = combinationAt(book.pool, s);
    const int numbers[3] = {c.first, c.second, c.third};
    // Brackets 1 to 8 take one digit each; horse numbers take two.
    const int digitsPerNumber = book.pool == Pool::BracketQuinella ? 1 : 2;
    // The number of digit groups follows the combination field's width. A quinella 3-12 in width 4
    // becomes "0312", and a triple in width 6 uses all three numbers.
    for (int k = 0; k * digitsPerNumber < combination.width; ++k)
      putNumber(entry + combination.pos - 1 + k * digitsPerNumber, digitsPerNumber, numbers[k],
                SlotState::Live);
    // Odds are written in tenths, so 12.3 becomes 123. Cancelled slots get their mark in place of
    // both odds and popularity.
    putNumber(entry + odds.pos - 1, odds.width, book.oddsTenths(s), book.states[s]);
    putNumber(entry + popularity.pos - 1, popularity.width, book.ranks[s], book.states[s]);
    // Slots are 0-based and block entries 1-based, so slot s lands in entry s + 1.
    b.raw(block.at(s + 1), QByteArray(entry, length));
  }
}

}  // namespace

// Writes the card, adding the starters, finishers and going only at the result stage.
QByteArray raceRecord(const Race& race, RaceStage stage, const QDate& created) {
  namespace ra = layout::ra;
  namespace fr = fields::ra;
  const bool result = stage == RaceStage::Result;
  RecordBuilder b =
      withHead(ra::kLength, QStringLiteral("RA"), result ? QLatin1Char('5') : QLatin1Char('2'),
               created, race.day, race.number);
  number(b, fr::kWeekday, race.day.weekdayCode());
  // A race counts as graded when it has an edition number above 0.
  const bool graded = race.edition > 0;
  number(b, fr::kSpecialNumber, race.specialNumber);
  name(b, ra::kName, race.name);
  name(b, ra::kSubTitle, race.subTitle);
  name(b, ra::kParenthesisName, QString());
  // The short names are the first 10, 6 and 3 characters of the full name.
  name(b, fr::kShortName10, race.name.left(10));
  name(b, fr::kShortName6, race.name.left(6));
  name(b, fr::kShortName3, race.name.left(3));
  number(b, fr::kNameKind, graded ? 1 : 0);
  number(b, ra::kEdition, race.edition);
  text(b, ra::kGrade, race.grade);
  text(b, fr::kGradeBefore, QStringLiteral(" "));
  text(b, ra::kRaceType, race.raceType);
  text(b, ra::kRaceSymbol, race.symbol);
  number(b, ra::kWeightType, race.weightType);
  text(b, ra::kCondition2yo, race.conditions[0]);
  text(b, ra::kCondition3yo, race.conditions[1]);
  text(b, ra::kCondition4yo, race.conditions[2]);
  text(b, ra::kCondition5yoUp, race.conditions[3]);
  text(b, ra::kConditionYoungest, race.conditions[4]);
  name(b, fr::kConditionName, QString());
  number(b, ra::kDistance, race.distance);
  zeros(b, fr::kDistanceBefore);
  number(b, ra::kTrack, race.trackCode);
  zeros(b, fr::kTrackBefore);
  text(b, ra::kCourseDivision, race.course);
  // The block may hold more prize entries than the model's five places; any entry past the fifth
  // gets 0.
  for (int i = 1; i <= ra::kPrizes.count; ++i)
    number(b, ra::kPrizes.field(i, ra::kPrize), i <= 5 ? race.prizes[i - 1] : 0);
  zeros(b, fr::kOtherPrizes);
  text(b, ra::kPostTime, clockText(race.postMinute));
  zeros(b, ra::kPostTimeBefore);
  number(b, ra::kRegistered, race.registered());
  number(b, ra::kStarters, result ? race.starters() : 0);
  // Finishers are written equal to starters.
  number(b, ra::kFinishers, result ? race.starters() : 0);
  // The going is taken as it stands at post time, through VenueWeather::at.
  const Going going = race.weather.at(race.postMinute);
  // Before the result, weather and going are written as 0.
  number(b, ra::kWeather, result ? going.weather : 0);
  number(b, ra::kTurfGoing, result ? going.turf : 0);
  number(b, ra::kDirtGoing, result ? going.dirt : 0);
  zeros(b, fr::kLapsAndTimes);
  for (int i = 1; i <= fr::kCorners.count; ++i) zeros(b, fr::kCorners.field(i, fr::kCornerHead));
  zeros(b, ra::kUpdateFlag);
  return b.bytes();
}

// A non-null finalWin marks the result stage and supplies the final win odds. It is indexed by
// horse number - 1, so it needs a slot for every registered horse.
QByteArray runnerRecord(const Race& race, const Runner& r, const QDate& created,
                        const PoolBook* finalWin) {
  namespace se = layout::se;
  namespace fs = fields::se;
  const bool result = finalWin != nullptr;
  RecordBuilder b =
      withHead(se::kLength, QStringLiteral("SE"), result ? QLatin1Char('5') : QLatin1Char('2'),
               created, race.day, race.number);
  number(b, se::kBracket, r.bracket);
  number(b, se::kHorseNumber, r.number);
  text(b, fs::kRegistration, r.registration);
  name(b, se::kHorseName, r.name);
  zeros(b, fs::kHorseMark);
  number(b, se::kSex, r.sex);
  number(b, fs::kBreed, 1);
  // Colour and stable are derived from the horse number. Number 9 gives colour 1 + 9 % 7 = 3 and
  // stable 1 + 9 % 2 = 2.
  number(b, fs::kColour, 1 + r.number % 7);
  number(b, se::kAge, r.age);
  number(b, fs::kStable, 1 + r.number % 2);
  // Hashing the name gives the same trainer the same code in every race.
  number(b, fs::kTrainerCode, codeOf(r.trainer, 100000));
  name(b, fs::kTrainer, r.trainer);
  // Number 1 gives owner code 100911, and number 18 gives 116398.
  number(b, fs::kOwnerCode, 100000 + r.number * 911);
  name(b, fs::kOwner, QString());
  name(b, fs::kColours, QString());
  name(b, fs::kReserved, QString());
  number(b, fs::kCarried, r.carried);
  zeros(b, fs::kCarriedBefore);
  zeros(b, fs::kBlinkers);
  number(b, fs::kJockeyCode, codeOf(r.jockey, 100000));
  zeros(b, fs::kJockeyCodeBefore);
  name(b, se::kJockey, r.jockey);
  name(b, fs::kJockeyBefore, QString());
  zeros(b, fs::kApprentice);
  // The weight is taken on the day: in the result, and not for a horse scratched before.
  if (result && r.scratch != Scratch::BeforeSales) {
    number(b, se::kBodyWeight, r.bodyWeight);
    // A first start has no earlier weight, so the change field is left unwritten.
    if (!r.firstStart) text(b, se::kWeightChange, weightChangeText(r.weightChange));
  }
  const int abnormal = r.scratch == Scratch::BeforeSales  ? 1
                       : r.scratch == Scratch::AfterSales ? 2
                                                          : 0;
  // The abnormal code is 1 for a scratch before sales and 2 for one after. It is written only in
  // the result, and is 0 otherwise.
  number(b, fs::kAbnormal, result ? abnormal : 0);
  // Every result field is zeroed first. This leaves zeros for pre-result records and for scratched
  // horses; starters in the result overwrite them below.
  zeros(b, fs::kArrival);
  zeros(b, fs::kPlace);
  zeros(b, fs::kDeadHeat);
  zeros(b, fs::kDeadHeatCount);
  zeros(b, fs::kTime);
  zeros(b, fs::kCornerPlaces);
  zeros(b, se::kWinOdds);
  zeros(b, se::kWinPopularity);
  zeros(b, fs::kPrize);
  if (result && r.runs()) {
    // A runner is found in order by its horse number; its position + 1 is the arrival.
    const int index = static_cast<int>(race.result.order.indexOf(r.number));
    const int place = race.result.placeAt(index);
    number(b, fs::kArrival, index + 1);
    number(b, fs::kPlace, place);
    // A place shared by two horses sets both dead-heat fields to 1 for each of them.
    const bool level = race.result.horsesAtPlace(place).size() > 1;
    number(b, fs::kDeadHeat, level ? 1 : 0);
    number(b, fs::kDeadHeatCount, level ? 1 : 0);
    const int t = race.result.times[index];
    // Tenths of a second become minutes followed by seconds in tenths. For t = 945 (94.5 s), 945 /
    // 600 = 1 and 945 % 600 = 345, giving 1345, read as 1:34.5.
    number(b, fs::kTime, t / 600 * 1000 + t % 600);
    number(b, se::kWinOdds, finalWin->oddsTenths(r.number - 1));
    number(b, se::kWinPopularity, finalWin->ranks[r.number - 1]);
    // The prize follows the place, not the arrival, so horses in a dead heat draw the same place's
    // prize.
    number(b, fs::kPrize, place <= 5 ? race.prizes[place - 1] : 0);
  }
  zeros(b, fs::kZeros);
  for (int i = 1; i <= fs::kOpponents.count; ++i) {
    zeros(b, fs::kOpponents.field(i, fs::kOpponentRegistration));
    name(b, fs::kOpponents.field(i, fs::kOpponentName), QString());
  }
  zeros(b, fs::kTail);
  return b.bytes();
}

// The payout record is always data kind '1' and is written with the starters counted after every
// scratch.
QByteArray payoutRecord(const Race& race, const RacePayouts& p, const QDate& created) {
  namespace hr = layout::hr;
  namespace fh = fields::hr;
  RecordBuilder b =
      withHead(hr::kLength, QStringLiteral("HR"), QLatin1Char('1'), created, race.day, race.number);
  number(b, fh::kRegistered, race.registered());
  number(b, fh::kStarters, race.starters());
  zeros(b, fh::kNotSold);
  zeros(b, fh::kSpecialPayout);
  const QChar horses = p.anyHorseReturned() ? QLatin1Char('1') : QLatin1Char('0');
  const QChar brackets = p.anyBracketReturned() ? QLatin1Char('1') : QLatin1Char('0');
  // Nine flag characters. The third follows bracket refunds, the sixth is always '0', and the rest
  // follow horse refunds.
  text(b, fh::kReturned,
       QString(2, horses) + brackets + QString(2, horses) + QLatin1Char('0') + QString(3, horses));
  // Builds width '0' characters and sets position i to '1' for each true entry i of the set. The
  // set must not be longer than width.
  const auto flags = [](const auto& set, int width) {
    QString s(width, QLatin1Char('0'));
    for (int i = 0; i < static_cast<int>(set.size()); ++i)
      if (set[i]) s[i] = QLatin1Char('1');
    return s;
  };
  text(b, fh::kReturnedHorses, flags(p.returnedHorse, fh::kReturnedHorses.width));
  text(b, fh::kReturnedBrackets, flags(p.returnedBracket, fh::kReturnedBrackets.width));
  text(b, fh::kReturnedSameBrackets, flags(p.returnedSameBracket, fh::kReturnedSameBrackets.width));

  // Each pool's block: the numbers of the combination, the payout and the popularity.
  struct PayoutBlock {
    Pool pool;
    Block block;
    std::array<Field, 3> numbers;
    int numberCount;
    Field payout;
    Field popularity;
  };
  // Maps each pool to its HR block and to the fields of one entry. The pair pools share field
  // descriptors, each within its own block.
  const PayoutBlock blocks[] = {
      {Pool::Win, hr::kWin, {hr::kHorse}, 1, hr::kHorsePayout, fh::kHorsePopularity},
      {Pool::Place, hr::kPlace, {hr::kHorse}, 1, hr::kHorsePayout, fh::kHorsePopularity},
      {Pool::BracketQuinella,
       hr::kBracketQuinella,
       {hr::kBracket1, hr::kBracket2},
       2,
       hr::kBracketPayout,
       fh::kBracketPopularity},
      {Pool::Quinella,
       hr::kQuinella,
       {hr::kPairHorse1, hr::kPairHorse2},
       2,
       hr::kPairPayout,
       fh::kPairPopularity},
      {Pool::Wide,
       hr::kWide,
       {hr::kPairHorse1, hr::kPairHorse2},
       2,
       hr::kPairPayout,
       fh::kPairPopularity},
      {Pool::Exacta,
       hr::kExacta,
       {hr::kPairHorse1, hr::kPairHorse2},
       2,
       hr::kPairPayout,
       fh::kPairPopularity},
      {Pool::Trio,
       hr::kTrio,
       {hr::kTripleHorse1, hr::kTripleHorse2, hr::kTripleHorse3},
       3,
       hr::kTriplePayout,
       fh::kTrioPopularity},
      {Pool::Trifecta,
       hr::kTrifecta,
       {hr::kTripleHorse1, hr::kTripleHorse2, hr::kTripleHorse3},
       3,
       hr::kTriplePayout,
       fh::kTrifectaPopularity},
  };
  for (const PayoutBlock& pb : blocks) {
    int k = 1;
    // The entries are indexed by the Pool's integer value, so their order must follow the Pool
    // enumeration.
    for (const PayoutEntry& e : p.entries[static_cast<int>(pb.pool)]) {
      const int numbers[3] = {e.combination.first, e.combination.second, e.combination.third};
      // Each payout entry fills the next block entry from 1 on, and only as many numbers as the
      // pool's combination holds. Block entries beyond the pool's payouts are left unwritten.
      for (int n = 0; n < pb.numberCount; ++n)
        number(b, pb.block.field(k, pb.numbers[n]), numbers[n]);
      number(b, pb.block.field(k, pb.payout), e.yen);
      number(b, pb.block.field(k, pb.popularity), e.popularity);
      ++k;
    }
  }
  return b.bytes();
}

// Writes win, place and bracket quinella odds for one step. Bracket quinella is written only when
// the race sells it.
QByteArray winPlaceBracketOddsRecord(const Race& race, const RaceMarket& market, int step) {
  namespace o1 = layout::o1;
  namespace fo = fields::odds;
  RecordBuilder b = oddsHead(o1::kLength, QStringLiteral("O1"), race, market, step);
  text(b, fo::kPlaceSaleFlag, QStringLiteral("7"));
  text(b, fo::kBracketSaleFlag,
       race.sellsBracketQuinella() ? QStringLiteral("7") : QStringLiteral("0"));
  // Three places are always paid.
  number(b, fo::kPlacesPaid, 3);
  const PoolBook win = market.book(step, Pool::Win);
  oddsEntries(b, win, o1::kWin, o1::kWinHorse, o1::kWinOdds, o1::kWinPopularity);
  const PoolBook place = market.book(step, Pool::Place);
  // Place odds are written for every registered horse, by horse number. Unlike oddsEntries, no
  // slot is skipped; cancelled ones carry their marks.
  for (int s = 0; s < race.registered(); ++s) {
    const int entry = s + 1;
    const SlotState state = place.states[s];
    number(b, o1::kPlace.field(entry, o1::kPlaceHorse), entry);
    text(b, o1::kPlace.field(entry, o1::kPlaceLower), oddsText(place.placeLower(s), state, 4));
    text(b, o1::kPlace.field(entry, o1::kPlaceUpper), oddsText(place.placeUpper(s), state, 4));
    text(b, o1::kPlace.field(entry, o1::kPlacePopularity), oddsText(place.ranks[s], state, 2));
  }
  number(b, o1::kWinVotes, win.total());
  number(b, o1::kPlaceVotes, place.total());
  // Bracket quinella is sold only from nine registered horses. Otherwise its entries stay
  // unwritten and its vote total is zeros.
  if (race.sellsBracketQuinella()) {
    const PoolBook bracket = market.book(step, Pool::BracketQuinella);
    oddsEntries(b, bracket, o1::kBracketQuinella, o1::kBracketPair, o1::kBracketOdds,
                o1::kBracketPopularity);
    number(b, o1::kBracketQuinellaVotes, bracket.total());
  } else {
    zeros(b, o1::kBracketQuinellaVotes);
  }
  return b.bytes();
}

// Quinella odds for one step, with the pool's vote total.
QByteArray quinellaOddsRecord(const Race& race, const RaceMarket& market, int step) {
  namespace o2 = layout::o2;
  RecordBuilder b = oddsHead(o2::kLength, QStringLiteral("O2"), race, market, step);
  const PoolBook book = market.book(step, Pool::Quinella);
  oddsEntries(b, book, o2::kQuinella, o2::kPair, o2::kOdds, o2::kPopularity);
  number(b, o2::kVotes, book.total());
  return b.bytes();
}

// Trio odds for one step, with the pool's vote total.
QByteArray trioOddsRecord(const Race& race, const RaceMarket& market, int step) {
  namespace fo = fields::odds;
  RecordBuilder b = oddsHead(layout::o5::kLength, QStringLiteral("O5"), race, market, step);
  const PoolBook book = market.book(step, Pool::Trio);
  oddsEntries(b, book, layout::o5::kTrio, fo::kTripleHorses, fo::kTrioOdds, fo::kTrioPopularity);
  number(b, layout::o5::kVotes, book.total());
  return b.bytes();
}

// Trifecta odds for one step, with the pool's vote total.
QByteArray trifectaOddsRecord(const Race& race, const RaceMarket& market, int step) {
  namespace fo = fields::odds;
  RecordBuilder b = oddsHead(layout::o6::kLength, QStringLiteral("O6"), race, market, step);
  const PoolBook book = market.book(step, Pool::Trifecta);
  oddsEntries(b, book, layout::o6::kTrifecta, fo::kTripleHorses, fo::kTrifectaOdds,
              fo::kTrifectaPopularity);
  number(b, layout::o6::kVotes, book.total());
  return b.bytes();
}

// Horse weights as announced 70 minutes before post; for post time 15:00 the record is stamped
// 13:50.
QByteArray horseWeightRecord(const Race& race) {
  namespace fw = fields::wh;
  RecordBuilder b = withHead(layout::wh::kLength, QStringLiteral("WH"), QLatin1Char('1'),
                             race.day.date, race.day, race.number);
  text(b, fw::kAnnouncedAt, announcementText(race.day.date, race.weightMinute()));
  for (int i = 1; i <= fw::kHorses.count; ++i) {
    // Entries past the registered horses get a zero number and a blank name.
    if (i > race.registered()) {
      zeros(b, fw::kHorses.field(i, fw::kNumber));
      name(b, fw::kHorses.field(i, fw::kName), QString());
      continue;
    }
    const Runner& r = race.runners[i - 1];
    number(b, fw::kHorses.field(i, fw::kNumber), r.number);
    name(b, fw::kHorses.field(i, fw::kName), r.name);
    // A horse out of the betting at the announcement minute gets zeros for its weight.
    if (!r.inBettingAt(race.weightMinute())) {
      zeros(b, fw::kHorses.field(i, fw::kWeight));
      continue;
    }
    number(b, fw::kHorses.field(i, fw::kWeight), r.bodyWeight);
    if (!r.firstStart) text(b, fw::kHorses.field(i, fw::kChange), weightChangeText(r.weightChange));
  }
  return b.bytes();
}

// The first announcement has change kind 1 and zeros for the previous going. A change has kind 2
// and carries the first announcement as the previous going. Passing change for a day whose
// changeMinute is -1 would stamp the record with minute -1.
QByteArray weatherRecord(const MeetingDay& day, const VenueWeather& weather, bool change) {
  namespace we = layout::we;
  RecordBuilder b = withHead(we::kLength, QStringLiteral("WE"), QLatin1Char('1'), day.date, day, 0);
  const int minute = change ? weather.changeMinute : weather.firstMinute;
  text(b, we::kAnnouncedAt, announcementText(day.date, minute));
  number(b, we::kChangeKind, change ? 2 : 1);
  const Going now = change ? weather.changed : weather.first;
  number(b, we::kWeather, now.weather);
  number(b, we::kTurfGoing, now.turf);
  number(b, we::kDirtGoing, now.dirt);
  const Going before = change ? weather.first : Going{0, 0, 0};
  number(b, we::kWeatherBefore, before.weather);
  number(b, we::kTurfGoingBefore, before.turf);
  number(b, we::kDirtGoingBefore, before.dirt);
  return b.bytes();
}

// The day's schedule: it lists the graded races of this date and venue from races, filled in order
// into the graded entries.
QByteArray scheduleRecord(const MeetingDay& day, const QList<Race>& races, const QDate& created) {
  namespace fy = fields::ys;
  RecordBuilder b =
      withHead(layout::ys::kLength, QStringLiteral("YS"), QLatin1Char('1'), created, day, 0);
  number(b, fy::kWeekday, day.weekdayCode());
  QList<const Race*> graded;
  for (const Race& r : races)
    if (r.day.date == day.date && r.day.venue == day.venue && r.edition > 0) graded.append(&r);
  // Graded races beyond the block's count are not written. Empty entries get 0, blanks, "00" and
  // "000".
  for (int i = 1; i <= fy::kGraded.count; ++i) {
    const Race* r = i <= graded.size() ? graded[i - 1] : nullptr;
    const auto f = [&](Field inEntry) { return fy::kGraded.field(i, inEntry); };
    number(b, f(fy::kSpecialNumber), r ? r->specialNumber : 0);
    name(b, f(fy::kName), r ? r->name : QString());
    name(b, f(fy::kShortName10), r ? r->name.left(10) : QString());
    name(b, f(fy::kShortName6), r ? r->name.left(6) : QString());
    name(b, f(fy::kShortName3), r ? r->name.left(3) : QString());
    number(b, f(fy::kEdition), r ? r->edition : 0);
    text(b, f(fy::kGrade), r ? QString(r->grade) : QStringLiteral(" "));
    text(b, f(fy::kRaceType), r ? r->raceType : QStringLiteral("00"));
    text(b, f(fy::kSymbol), r ? r->symbol : QStringLiteral("000"));
    number(b, f(fy::kWeightType), r ? r->weightType : 0);
    number(b, f(fy::kDistance), r ? r->distance : 0);
    number(b, f(fy::kTrack), r ? r->trackCode : 0);
  }
  return b.bytes();
}

}  // namespace bv::demo
