// The demo world as a link store: the service's record lengths, the same bytes from the
// same seed, nothing the service would not have announced yet, and a round trip through
// the program's own converters into the calendar file, the day files and the weather table.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "demo_world/calendar.h"
#include "demo_world/payouts.h"
#include "demo_world/pools.h"
#include "demo_world/prepare_home.h"
#include "demo_world/race_model.h"
#include "demo_world/world_writer.h"
#include "intake/fake_output.h"
#include "intake/record_bytes.h"
#include "intake/record_dispatch.h"
#include "intake/record_layouts.h"
#include "platform/codec.h"
#include "platform/link_store.h"
#include "platform/link_store_layout.h"
#include "support/temp_home.h"

using namespace bv;
using namespace bv::demo;

namespace {

// Seed shared by every writeWorld call and by racesOf, so the races the tests rebuild with
// buildRace are the same races written into the store.
constexpr std::uint64_t kSeed = 77;

// Spans Saturday 9 and Sunday 10 March 2024; each test picks `now` to control how much of the
// weekend the store has announced, such as Monday 09:00 for all of it or Sunday 11:00 for part of
// Sunday.
WorldSpan weekend(const QDateTime& now) {
  return {QDate(2024, 3, 9), QDate(2024, 3, 10), kSeed, now};
}

// Every .jvd file of the store by its path inside the store.
QMap<QString, QByteArray> storeFiles(const QString& store) {
  // Keys are paths relative to the store root with '/' separators, so callers can split them into
  // a first folder and a second part that names the file or data ID.
  QMap<QString, QByteArray> files;
  QDirIterator it(store, {QStringLiteral("*.jvd")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    QFile f(it.next());
    f.open(QIODevice::ReadOnly);
    files.insert(QDir(store).relativeFilePath(f.fileName()), f.readAll());
  }
  return files;
}

// Rebuilds races 1 to 12 of every meeting on the date from kSeed, the races writeWorld generated
// for that date in these tests.
QList<Race> racesOf(const QDate& date) {
  QList<Race> races;
  for (const MeetingDay& d : meetingDaysOn(date))
    for (int n = 1; n <= 12; ++n) races.append(buildRace(kSeed, d, n));
  return races;
}

}  // namespace

// Every record in every .jvd file must have the fixed length of its type, end in CR LF, and be a
// type that its file may hold.
TEST(DemoStore, EveryRecordHasTheServicesLengthAndItsFilesType) {
  QTemporaryDir dir;
  const QString store = dir.filePath(QStringLiteral("store"));
  ASSERT_TRUE(
      writeWorld(store, weekend(QDateTime(QDate(2024, 3, 11), QTime(9, 0)))).error.isEmpty());
  // Lengths include the trailing CR LF, because each split record is checked both for this size
  // and for ending in "\r\n".
  const QMap<QString, int> lengths = {{"RA", 1272}, {"SE", 555},   {"HR", 719},   {"O1", 962},
                                      {"O2", 2042}, {"O5", 12293}, {"O6", 83285}, {"WH", 847},
                                      {"WE", 42},   {"YS", 382}};
  // Realtime files are checked by the data ID in their second path part, which may hold several
  // record types; stored files take their one allowed type from their parsed file name.
  const QMap<QString, QStringList> realtimeTypes = {{"0B11", {"WH"}}, {"0B12", {"RA", "SE", "HR"}},
                                                    {"0B14", {"WE"}}, {"0B35", {"O5"}},
                                                    {"0B36", {"O6"}}, {"0B41", {"O1"}},
                                                    {"0B42", {"O2"}}};
  QSet<QString> typesSeen;
  const QMap<QString, QByteArray> files = storeFiles(store);
  for (auto it = files.begin(); it != files.end(); ++it) {
    const QStringList parts = it.key().split(QLatin1Char('/'));
    QStringList allowed;
    if (parts[0] == QLatin1String("stored"))
      allowed = {linkstore::parseStoredFileName(parts[1])->type};
    else
      allowed = realtimeTypes.value(parts[1]);
    ASSERT_FALSE(allowed.isEmpty()) << it.key().toStdString();
    const QList<QByteArray> records = linkstore::splitRecords(it.value());
    ASSERT_FALSE(records.isEmpty()) << it.key().toStdString();
    for (const QByteArray& r : records) {
      const QString type = QString::fromLatin1(r.left(2));
      typesSeen.insert(type);
      EXPECT_TRUE(allowed.contains(type)) << it.key().toStdString();
      EXPECT_EQ(r.size(), lengths.value(type)) << it.key().toStdString();
      EXPECT_TRUE(r.endsWith("\r\n")) << it.key().toStdString();
    }
  }
  // All ten types must appear at least once, so a store that never writes one kind fails even when
  // every record present is correct.
  EXPECT_EQ(typesSeen.size(), lengths.size());
}

// Whole maps are compared, so paths and bytes must both match; requiring more than 100 files keeps
// an empty store from passing trivially.
TEST(DemoStore, TheSameSeedGivesTheSameBytes) {
  QTemporaryDir dir;
  const QDateTime now(QDate(2024, 3, 9), QTime(14, 3));
  const WorldSpan span{QDate(2024, 3, 9), QDate(2024, 3, 9), kSeed, now};
  ASSERT_TRUE(writeWorld(dir.filePath(QStringLiteral("a")), span).error.isEmpty());
  ASSERT_TRUE(writeWorld(dir.filePath(QStringLiteral("b")), span).error.isEmpty());
  WorldSpan other = span;
  other.seed = kSeed + 1;
  ASSERT_TRUE(writeWorld(dir.filePath(QStringLiteral("c")), other).error.isEmpty());
  const auto a = storeFiles(dir.filePath(QStringLiteral("a")));
  EXPECT_GT(a.size(), 100);
  EXPECT_EQ(a, storeFiles(dir.filePath(QStringLiteral("b"))));
  EXPECT_NE(a, storeFiles(dir.filePath(QStringLiteral("c"))));
}

// The target folder already holds an unrelated file: writeWorld must report an error, write no
// .jvd file anywhere in it, and leave the existing file in place.
TEST(DemoStore, AFolderHoldingOtherThingsIsNeverWrittenInto) {
  QTemporaryDir dir;
  QFile other(dir.filePath(QStringLiteral("notes.txt")));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();
  const WorldSummary s =
      writeWorld(dir.path(), weekend(QDateTime(QDate(2024, 3, 11), QTime(9, 0))));
  EXPECT_FALSE(s.error.isEmpty());
  EXPECT_TRUE(storeFiles(dir.path()).isEmpty());
  EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("notes.txt"))));
}

// With now at Sunday 11:00, each Sunday race's 0B41 file must hold exactly the announcements up to
// now, and payouts only for races whose results are due.
TEST(DemoStore, NothingIsWrittenThatTheServiceWouldNotHaveAnnouncedYet) {
  QTemporaryDir dir;
  const QString store = dir.filePath(QStringLiteral("store"));
  const QDateTime now(QDate(2024, 3, 10), QTime(11, 0));
  ASSERT_TRUE(writeWorld(store, weekend(now)).error.isEmpty());
  // Minutes since midnight, the unit of postMinute, resultMinute and the market steps: 11 × 60 =
  // 660.
  const int nowMinute = 11 * 60;
  int finished = 0;
  for (const Race& race : racesOf(QDate(2024, 3, 10))) {
    const std::string key = race.raceKey().toStdString();
    QFile f(linkstore::realtimeFilePath(store, QStringLiteral("0B41"), race.raceKey()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << key;  // sales opened at 09:00
    const QList<QByteArray> series = linkstore::splitRecords(f.readAll());
    const RaceMarket market(race);
    // lastStepAtOrBefore returns a step index, so the step count up to now is that index plus one.
    EXPECT_EQ(series.size(), market.lastStepAtOrBefore(nowMinute) + 1) << key;
    // Eight digits at offset 27 of each record, compared as text; with equal-width digits the text
    // order is the time order, so "03101100" is the latest allowed stamp.
    for (const QByteArray& r : series) EXPECT_LE(r.mid(27, 8), QByteArray("03101100")) << key;
    // The final odds (data kind 3) only once the race is off.
    EXPECT_EQ(series.last().at(2) == '3', race.postMinute <= nowMinute) << key;
    // Counts the races whose results are announced by now; the assertion below keeps the payout
    // check from passing with zero races.
    finished += race.resultMinute() <= nowMinute ? 1 : 0;
  }
  ASSERT_GT(finished, 0);
  QFile day(linkstore::realtimeFilePath(store, QStringLiteral("0B12"), QStringLiteral("20240310")));
  ASSERT_TRUE(day.open(QIODevice::ReadOnly));
  int payouts = 0;
  for (const QByteArray& r : linkstore::splitRecords(day.readAll()))
    payouts += r.startsWith("HR") ? 1 : 0;
  // Each finished race has exactly one HR record in Sunday's 0B12 file, and no race still to come
  // has any.
  EXPECT_EQ(payouts, finished);
  // Saturday is complete; Sunday's stored results are stamped before now.
  for (const QString& name : QDir(linkstore::storedFolder(store)).entryList(QDir::Files)) {
    const auto parsed = linkstore::parseStoredFileName(name);
    ASSERT_TRUE(parsed.has_value()) << name.toStdString();
    EXPECT_LE(parsed->stamp, QStringLiteral("20240310110000")) << name.toStdString();
  }
}

namespace {

// A name as the service's records hold it: padded with full-width blanks to the field.
QString padded(const QString& name, int bytes) {
  // cp932Length counts bytes, and a full-width blank takes two of them: a 10-byte name padded to
  // 36 bytes gains (36 − 10) / 2 = 13 blanks.
  return name + QString((bytes - cp932Length(name)) / 2, QChar(0x3000));
}

// Zero-padded decimal, e.g. digits(7, 2) gives "07" and digits(935, 6) gives "000935".
QString digits(qint64 v, int width) {
  return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0'));
}

// A slot of an O1 or O2 line as the converters write it from the record's entry.
QString expectedSlot(const PoolBook& book, int slot, int width) {
  // Slots past the book's size, or absent, are blank at the given width; a race with 10 runners
  // leaves win slots 11 and up blank.
  if (slot >= book.states.size() || book.states[slot] == SlotState::Absent)
    return QString(width, QLatin1Char(' '));
  const SlotState state = book.states[slot];
  const qint64 odds = book.oddsTenths(slot);
  // Win cells are always four characters: any slot that is not live with positive odds shows "
  // -3", cancelled or not.
  if (book.pool == Pool::Win) {
    return state == SlotState::Live && odds > 0 ? digits(odds, 4) : QStringLiteral("  -3");
  }
  if (state == SlotState::CancelledBeforeSales) return QString(width, QLatin1Char('-'));
  if (state == SlotState::CancelledAfterSales) return QString(width, QLatin1Char('*'));
  // Odds above what the width can show are written as all nines: at width 5, 123456 tenths becomes
  // "99999".
  const qint64 largest = width == 4 ? 9999 : 99999;
  return odds > largest ? QString(width, QLatin1Char('9')) : digits(odds, width);
}

// Prefix match that keeps file order, so the last match is the one written last.
QStringList linesWithHead(const QStringList& lines, const QString& head) {
  QStringList found;
  for (const QString& l : lines)
    if (l.startsWith(head)) found << l;
  return found;
}

}  // namespace

// The store is converted by the program's own preparation into a temporary home, whose calendar
// and day files are then checked field by field against the generated races.
TEST(DemoStore, RecordsReachTheDayFilesThroughTheProgramsConvertersUnchanged) {
  test::TempHome home;
  QTemporaryDir dir;
  const QString store = dir.filePath(QStringLiteral("store"));
  ASSERT_TRUE(
      writeWorld(store, weekend(QDateTime(QDate(2024, 3, 11), QTime(9, 0)))).error.isEmpty());
  const HomeSummary prepared = prepareHome(home.path(), store, QStringLiteral("20240310"));
  ASSERT_TRUE(prepared.error.isEmpty()) << prepared.error.toStdString();
  // Both days of the weekend are prepared, though only Sunday is named, and the store becomes the
  // configured link folder.
  EXPECT_EQ(prepared.dates, 2);
  EXPECT_EQ(linkstore::configuredFolder(), QDir(store).absolutePath());

  QStringList calendar;
  // One calendar line per meeting day in the order meetingDaysBetween gives: date, venue, kai,
  // nichi, each followed by a comma.
  for (const MeetingDay& d : meetingDaysBetween(QDate(2024, 3, 9), QDate(2024, 3, 10)))
    calendar << QStringLiteral("%1,%2,%3,%4,")
                    .arg(d.date.toString(QStringLiteral("yyyyMMdd")), d.venue)
                    .arg(d.kai)
                    .arg(d.nichi);
  EXPECT_EQ(test::readCp932Lines(home.file(QStringLiteral("Race.scH"))), calendar);

  for (const QDate& date : {QDate(2024, 3, 9), QDate(2024, 3, 10)}) {
    const QStringList lines = test::readCp932Lines(
        home.file(QStringLiteral("Data/%1.data").arg(date.toString(QStringLiteral("yyyyMMdd")))));
    ASSERT_FALSE(lines.isEmpty());
    for (const Race& race : racesOf(date)) {
      const std::string key = race.raceKey().toStdString();
      const RaceMarket market(race);
      const int last = market.steps() - 1;

      // The race line: the result's, the last of the race's lines.
      const QStringList ra =
          linesWithHead(lines, QStringLiteral("RA,%1,%2,").arg(race.day.venue).arg(race.number));
      ASSERT_EQ(ra.size(), 2) << key;  // card and result
      const QStringList f = ra.last().split(QLatin1Char(','));
      EXPECT_EQ(f[5], padded(race.name, 60)) << key;
      EXPECT_EQ(f[9], race.grade == QLatin1Char(' ') ? QString() : QString(race.grade)) << key;
      EXPECT_EQ(f[18].toInt(), race.distance) << key;
      // Hour unpadded, minute padded: postMinute 935 gives "15:35:00".
      EXPECT_EQ(f[28], QStringLiteral("%1:%2:00")
                           .arg(race.postMinute / 60)
                           .arg(race.postMinute % 60, 2, 10, QLatin1Char('0')))
          << key;
      EXPECT_EQ(f[30].toInt(), race.registered()) << key;
      EXPECT_EQ(f[31].toInt(), race.starters()) << key;
      EXPECT_EQ(f[33].toInt(), race.weather.at(race.postMinute).weather) << key;

      // Runner lines: the result's stand last.
      const PoolBook finalWin = market.book(last, Pool::Win);
      // Runner lines are matched by venue and race number run together plus a comma, then by the
      // horse number in field 3.
      for (const Runner& r : race.runners) {
        QStringList se;
        for (const QString& l :
             linesWithHead(lines, QStringLiteral("SE,%1%2,").arg(race.day.venue).arg(race.number)))
          if (l.split(QLatin1Char(','))[3].toInt() == r.number) se << l;
        // Card and result (one line when they agree: a horse scratched before the day).
        ASSERT_EQ(se.size(), r.scratch == Scratch::BeforeSales ? 1 : 2)
            << key << " horse " << r.number;
        const QStringList s = se.last().split(QLatin1Char(','));
        EXPECT_EQ(s[2].toInt(), r.bracket) << key;
        EXPECT_EQ(s[4], padded(r.name, 36)) << key;
        EXPECT_EQ(s[6].toInt(), r.age) << key;
        EXPECT_EQ(s[9], padded(r.jockey, 8)) << key;
        // Fields 11 and 10 hold the final win odds in tenths and the popularity rank, both zero
        // for a horse that does not run.
        EXPECT_EQ(s[11].toLongLong(), r.runs() ? finalWin.oddsTenths(r.number - 1) : 0) << key;
        EXPECT_EQ(s[10].toInt(), r.runs() ? finalWin.ranks[r.number - 1] : 0) << key;
      }

      // The odds series: one line per announcement, every odds of every announcement.
      const QStringList o1 =
          linesWithHead(lines, QStringLiteral("O1,") + race.raceKey() + QLatin1Char(','));
      const QStringList o2 =
          linesWithHead(lines, QStringLiteral("O2,") + race.raceKey() + QLatin1Char(','));
      ASSERT_EQ(o1.size(), market.steps()) << key;
      ASSERT_EQ(o2.size(), market.steps()) << key;
      for (int step = 0; step < market.steps(); ++step) {
        // mid(20) drops the line's head; the offsets below count from the start of the record
        // entry: the time at 28, win cells of 4 from 68, bracket-pair cells of 4 from 248, and, in
        // the O2 entry, quinella cells of 5 from 46.
        const QString entry = o1[step].mid(20);
        const int minute = market.minuteOf(step);
        // Announcement time as hhmm00: minute 565 gives "092500".
        EXPECT_EQ(entry.mid(28, 6),
                  QStringLiteral("%1%2").arg(digits(minute / 60, 2), digits(minute % 60, 2)) +
                      QStringLiteral("00"))
            << key;
        const PoolBook win = market.book(step, Pool::Win);
        for (int h = 0; h < kMaxHorses; ++h)
          EXPECT_EQ(entry.mid(68 + 4 * h, 4), expectedSlot(win, h, 4))
              << key << " step " << step << " horse " << h + 1;
        const PoolBook bracket = market.book(step, Pool::BracketQuinella);
        for (int p = 0; p < kBracketPairSlots; ++p)
          EXPECT_EQ(entry.mid(248 + 4 * p, 4), race.sellsBracketQuinella()
                                                   ? expectedSlot(bracket, p, 4)
                                                   : QStringLiteral("    "))
              << key << " step " << step << " pair " << p + 1;
        const QString quinellaEntry = o2[step].mid(20);
        const PoolBook quinella = market.book(step, Pool::Quinella);
        for (int p = 0; p < kPairSlots; ++p)
          EXPECT_EQ(quinellaEntry.mid(46 + 5 * p, 5), expectedSlot(quinella, p, 5))
              << key << " step " << step << " pair " << p + 1;
      }

      // The payout line.
      const QStringList hr =
          linesWithHead(lines, QStringLiteral("HR,") + race.raceKey() + QLatin1Char(','));
      // One payout line per race; in the fields checked, the winner and win yen are at 2 and 3,
      // the quinella pair and yen at 18 and 19, and the trifecta triple and yen at 34 and 35.
      ASSERT_EQ(hr.size(), 1) << key;
      const QStringList h = hr.first().split(QLatin1Char(','));
      const RacePayouts p = payoutsOf(race, market);
      // Only the first paid entry of each pool is compared, with entries indexed by the pool's
      // number.
      const PayoutEntry& win = p.entries[int(Pool::Win)].first();
      EXPECT_EQ(h[2].toInt(), win.combination.first) << key;
      EXPECT_EQ(h[3].toLongLong(), win.yen) << key;
      const PayoutEntry& quinellaPaid = p.entries[int(Pool::Quinella)].first();
      EXPECT_EQ(h[18], digits(quinellaPaid.combination.first, 2) + QLatin1Char('-') +
                           digits(quinellaPaid.combination.second, 2))
          << key;
      EXPECT_EQ(h[19].toLongLong(), quinellaPaid.yen) << key;
      const PayoutEntry& trifecta = p.entries[int(Pool::Trifecta)].first();
      EXPECT_EQ(h[34], digits(trifecta.combination.first, 2) + QLatin1Char('-') +
                           digits(trifecta.combination.second, 2) + QLatin1Char('-') +
                           digits(trifecta.combination.third, 2))
          << key;
      EXPECT_EQ(h[35].toLongLong(), trifecta.yen) << key;
    }
  }
}

// Reads trio, trifecta and weather records back through LinkStore and the record dispatcher, and
// compares the converted lines with the market at Sunday 14:00.
TEST(DemoStore, TrioTrifectaAndWeatherRecordsReachTheirConverters) {
  QTemporaryDir dir;
  const QString store = dir.filePath(QStringLiteral("store"));
  const QDateTime now(QDate(2024, 3, 10), QTime(14, 0));
  ASSERT_TRUE(writeWorld(store, weekend(now)).error.isEmpty());
  test::ConverterFixture f;
  LinkStore link(store);
  const auto readInto = [&](const QString& dataId, const QString& key, const QString& kind) {
    // Each read initialises the link again before opening, so one read does not depend on the
    // state left by the read before it.
    link.InitialiseLink(QStringLiteral("UNKNOWN"));
    ASSERT_EQ(link.OpenRealtimeData(dataId, key), linkcode::kOk) << dataId.toStdString();
    QByteArray record;
    QString fileName;
    while (link.ReadRecord(record, kLinkReadBufferSize, fileName) > 0)
      DispatchJVRecord(f.ctx, record, kind, key);
    link.CloseData();
  };
  // A race run before now (final odds) and one still to come (the latest announcement).
  for (int number : {5, 12}) {
    const Race race = buildRace(kSeed, meetingDaysOn(QDate(2024, 3, 10)).first(), number);
    const RaceMarket market(race);
    // The step in force at 14:00: for race 5 the book compared is the last announcement before
    // 14:00, for race 12 the latest one so far.
    const int step = market.lastStepAtOrBefore(14 * 60);
    // Outputs are cleared for each race, so the two day lines are this race's trio line followed
    // by its trifecta line.
    f.out.file.clear();
    f.out.dayLines.clear();
    readInto(QStringLiteral("0B35"), race.shortRaceKey(), QStringLiteral("O5"));
    readInto(QStringLiteral("0B36"), race.shortRaceKey(), QStringLiteral("O6"));
    ASSERT_EQ(f.out.dayLines.size(), 2);
    const PoolBook trio = market.book(step, Pool::Trio);
    const PoolBook trifecta = market.book(step, Pool::Trifecta);
    // From character 17: entries of 15 (trio) and 17 (trifecta) characters, then the votes.
    const QString trioLine = f.out.dayLines[0], trifectaLine = f.out.dayLines[1];
    EXPECT_TRUE(
        trioLine.startsWith(QStringLiteral("3H,") + race.shortRaceKey() + QLatin1Char(',')));
    EXPECT_TRUE(
        trifectaLine.startsWith(QStringLiteral("3T,") + race.shortRaceKey() + QLatin1Char(',')));
    for (const Runner& a : race.runners) {
      // Each horse with the next two numbers, wrapping round: with 10 registered, horse 10 gives
      // 10, 1, 2. trioSlot and tripleSlot index these as unordered and ordered combinations.
      const int first = a.number, second = first % race.registered() + 1,
                third = second % race.registered() + 1;
      const int t = trioSlot(first, second, third), o = tripleSlot(first, second, third);
      if (trio.states[t] == SlotState::Live) {
        // Cells start at character 16, 15 characters each for trio (6 for the combination, 6 for
        // the odds) and 17 for trifecta (7 for the odds); only live slots carry odds to compare.
        EXPECT_EQ(trioLine.mid(16 + 15 * t + 6, 6).toLongLong(), trio.oddsTenths(t)) << number;
      }
      if (trifecta.states[o] == SlotState::Live) {
        EXPECT_EQ(trifectaLine.mid(16 + 17 * o + 6, 7).toLongLong(), trifecta.oddsTenths(o))
            << number;
      }
    }
    // After the last cell come 11 digits of the pool's total votes.
    EXPECT_EQ(trioLine.mid(16 + 15 * kTrioSlots, 11).toLongLong(), trio.total());
    EXPECT_EQ(trifectaLine.mid(16 + 17 * kTripleSlots, 11).toLongLong(), trifecta.total());
  }
  // The weather table holds each venue's last announcement before now.
  readInto(QStringLiteral("0B14"), QStringLiteral("20240310"), QStringLiteral("WE"));
  // Each venue racing on Sunday must hold in the weather table the weather, turf going and dirt
  // going that buildWeather gives for 14:00.
  for (const MeetingDay& d : meetingDaysOn(QDate(2024, 3, 10))) {
    const Going going = buildWeather(kSeed, d).at(14 * 60);
    EXPECT_EQ(f.weather.code(d.venue.toInt(), WeatherTable::Weather),
              QString::number(going.weather));
    EXPECT_EQ(f.weather.code(d.venue.toInt(), WeatherTable::TurfGoing),
              QString::number(going.turf));
    EXPECT_EQ(f.weather.code(d.venue.toInt(), WeatherTable::DirtGoing),
              QString::number(going.dirt));
  }
}
