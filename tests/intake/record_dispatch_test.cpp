/*
 * Drives DispatchJVRecord with sample records for each converter kind, each on a fresh
 * ConverterFixture. It checks the DispatchResult, how many lines reach the fake file, their tag
 * and their added and paused flags, and whether venue 5's weather got stored. The second test
 * sends a day's records through the RASE2 kind and checks which of its lines also join dayLines.
 */
#include <gtest/gtest.h>

#include "fake_output.h"
#include "intake/record_dispatch.h"
#include "record_samples.h"

using namespace bv;
using namespace bv::test;

namespace {

// Nothing means no line and no weather; Added and Written mean one paused line, with added set
// only for Added; Schedule means one line that is not paused; Weather means no line but venue 5's
// weather stored.
enum class Outcome { Nothing, Added, Written, Schedule, Weather };

struct Case {
  const char* kind;
  QByteArray record;
  QString key;
  Outcome outcome;
  const char* tag;  // of the line written
  DispatchResult result;
};

}  // namespace

TEST(RecordDispatch, EachKindTakesItsRecordTypesAndSkipsTheRestOfAForeignFile) {
  const RecordHead h;
  // With the default head, date is 20240526, raceKey is 2024052605021211 and shortKey is
  // 202405260511.
  const QString date = h.date, raceKey = h.raceKey(), shortKey = h.shortRaceKey();
  TripleOddsFields triple;
  triple.odds.head.dataKind = QStringLiteral("1");
  const QByteArray ra = RaceRecord({}), se = RunnerRecord({}), hr = PayoutRecord({});
  const QByteArray o1 = WinPlaceOddsRecord({}), o2 = QuinellaOddsRecord({});
  const QByteArray o5 = TrioOddsRecord(triple), o6 = TrifectaOddsRecord(triple);
  const QByteArray ys = ScheduleRecord(h), we = WeatherRecord({}), wh = HorseWeightRecord(h);
  constexpr auto go = DispatchResult::Continue;
  constexpr auto skip = DispatchResult::SkipCurrentFile;
  // Kinds that take a single record type answer any other type with SkipCurrentFile, while RASE,
  // RASE2 and HR2 pass over the records they do not take with Continue.
  const Case cases[] = {
      {"RASE", ra, date, Outcome::Added, "RA", go},
      {"RASE", se, date, Outcome::Added, "SE", go},
      {"RASE", hr, date, Outcome::Added, "HR", go},
      {"RASE", o5, shortKey, Outcome::Added, "3H", go},
      {"RASE", o6, shortKey, Outcome::Added, "3T", go},
      {"RASE", o5, date, Outcome::Nothing, "", go},  // a date is never a short race key
      {"RASE", o1, date, Outcome::Nothing, "", go},
      {"RASE", we, date, Outcome::Nothing, "", go},
      {"RASE2", ra, date, Outcome::Written, "RA", go},
      {"RASE2", se, date, Outcome::Written, "SE", go},
      {"RASE2", hr, date, Outcome::Added, "HR", go},
      {"RASE2", o5, shortKey, Outcome::Nothing, "", go},
      {"HR2", hr, date, Outcome::Written, "HR", go},
      {"HR2", ra, date, Outcome::Nothing, "", go},
      {"O1", o1, raceKey, Outcome::Added, "O1", go},
      {"O1", ra, raceKey, Outcome::Nothing, "", skip},
      {"O2", o2, raceKey, Outcome::Added, "O2", go},
      {"O2", o1, raceKey, Outcome::Nothing, "", skip},
      {"O5", o5, shortKey, Outcome::Added, "3H", go},
      {"O6", o6, shortKey, Outcome::Added, "3T", go},
      {"O6", o5, shortKey, Outcome::Nothing, "", skip},
      {"HR", hr, date, Outcome::Added, "HR", go},
      {"HR", se, date, Outcome::Nothing, "", skip},
      {"RA", ra, raceKey, Outcome::Added, "RA", go},
      {"YS", ys, "", Outcome::Schedule, "20", go},
      {"YS", ra, "", Outcome::Nothing, "", skip},
      {"WE", we, date, Outcome::Weather, "", go},
      {"WE", wh, date, Outcome::Nothing, "", skip},
      {"WH", wh, date, Outcome::Nothing, "", go},
      {"SE", se, date, Outcome::Nothing, "", go},  // a kind without a converter of its own
  };
  for (const Case& c : cases) {
    // Labels each failure by its kind and its record type, which is the first two bytes of the
    // record.
    const QString what = QStringLiteral("%1 with %2").arg(c.kind, QString::fromLatin1(c.record.left(2)));
    ConverterFixture f;
    EXPECT_EQ(DispatchJVRecord(f.ctx, c.record, QString::fromLatin1(c.kind), c.key), c.result)
        << qPrintable(what);
    // A failing ASSERT here ends the whole test rather than just this case, so the read of the
    // first line below never meets an empty file.
    const bool wrote = c.outcome == Outcome::Added || c.outcome == Outcome::Written ||
                       c.outcome == Outcome::Schedule;
    ASSERT_EQ(f.out.file.size(), wrote ? 1 : 0) << qPrintable(what);
    if (wrote) {
      const FakeOutput::Written& w = f.out.file[0];
      EXPECT_TRUE(w.line.startsWith(QString::fromLatin1(c.tag))) << qPrintable(what);
      EXPECT_EQ(w.added, c.outcome == Outcome::Added) << qPrintable(what);
      EXPECT_EQ(w.paused, c.outcome != Outcome::Schedule) << qPrintable(what);
    }
    // Every sample head carries venue 05, so venue 5 gets a weather code only when a WE record is
    // stored.
    EXPECT_EQ(f.weather.code(5, WeatherTable::Weather).isEmpty(), c.outcome != Outcome::Weather)
        << qPrintable(what);
  }
}

TEST(RecordDispatch, AWholeDayDownloadThatAddsOnlyItsPayouts) {
  // The automatic purchase's day download writes its race and runner lines to the file only,
  // while the payout lines also join DayLines.
  ConverterFixture f;
  const QString date = QStringLiteral("20240526");
  // The race record comes twice and is written both times, which makes four file lines.
  for (const QByteArray& r : {RaceRecord({}), RunnerRecord({}), PayoutRecord({}), RaceRecord({})})
    DispatchJVRecord(f.ctx, r, converter_kind::kRase2, date);
  EXPECT_EQ(f.out.file.size(), 4);
  ASSERT_EQ(f.out.dayLines.size(), 1);
  EXPECT_TRUE(f.out.dayLines[0].startsWith(QStringLiteral("HR,")));
  EXPECT_TRUE(f.ctx.dataFoundFlag);
}
