/*
 * Tests the schedule and weather converters on a ConverterFixture. AddScheduleLine turns YS
 * records into calendar lines, writes each one once to the fake file and remembers it in
 * scheduleLines. StoreWeatherRecord keeps each venue's codes in the fixture's weather table, while
 * DiscardHorseWeightRecord leaves everything alone.
 */
#include <gtest/gtest.h>

#include "fake_output.h"
#include "intake/schedule_weather_records.h"
#include "record_samples.h"

using namespace bv;
using namespace bv::test;

namespace {

// A head for one meeting; ScheduleRecord leaves its race number out.
RecordHead Meeting(const char* date, const char* venue, const char* kai, const char* nichi) {
  RecordHead h;
  h.date = QString::fromLatin1(date);
  h.venue = QString::fromLatin1(venue);
  h.meetingNumber = QString::fromLatin1(kai);
  h.meetingDay = QString::fromLatin1(nichi);
  return h;
}

}  // namespace

TEST(ScheduleRecords, CalendarLinesAreWrittenOnceWithoutPause) {
  ConverterFixture f;
  f.ctx.scheduleLines = {QStringLiteral("20230107,06,1,2,")};  // from the old calendar file
  const QByteArray first = ScheduleRecord(Meeting("20230105", "06", "01", "01"));
  AddScheduleLine(f.ctx, RecordReader(first));
  AddScheduleLine(f.ctx, RecordReader(ScheduleRecord(Meeting("20231014", "06", "10", "02"))));
  // The same meeting again: its line is already in scheduleLines, so nothing is written.
  AddScheduleLine(f.ctx, RecordReader(first));
  // Matches the line seeded from the old calendar file, so it is not written either.
  AddScheduleLine(f.ctx, RecordReader(ScheduleRecord(Meeting("20230107", "06", "01", "02"))));
  ASSERT_EQ(f.out.file.size(), 2);
  // The meeting number and day lose their leading zero: 01 gives 1, while 10 stays 10.
  EXPECT_EQ(f.out.fileLines(),
            QStringList({QStringLiteral("20230105,06,1,1,"), QStringLiteral("20231014,06,10,2,")}));
  for (const FakeOutput::Written& w : f.out.file) {
    EXPECT_FALSE(w.paused);
    EXPECT_FALSE(w.added);
  }
  // The seeded line plus the two new ones.
  EXPECT_EQ(f.ctx.scheduleLines.size(), 3);
  EXPECT_TRUE(f.out.dayLines.isEmpty());
  EXPECT_FALSE(f.ctx.dataFoundFlag);
}

// February 30, a blank date and a letter among the digits each fail the date check.
TEST(ScheduleRecords, ARecordWithoutAValidDateGivesNoLine) {
  ConverterFixture f;
  for (const char* date : {"20230230", "        ", "2023010A"})
    AddScheduleLine(f.ctx, RecordReader(ScheduleRecord(Meeting(date, "06", "01", "01"))));
  EXPECT_TRUE(f.out.file.isEmpty());
  EXPECT_TRUE(f.ctx.scheduleLines.isEmpty());
}

TEST(ScheduleRecords, AFullCalendarTableStillWritesTheNewMeeting) {
  ConverterFixture f;
  for (int i = 0; i < ConverterContext::kScheduleLinesMax; ++i)
    f.ctx.scheduleLines << QStringLiteral("old line %1").arg(i);
  AddScheduleLine(f.ctx, RecordReader(ScheduleRecord(Meeting("20230105", "06", "01", "01"))));
  EXPECT_EQ(f.out.fileLines(), QStringList({QStringLiteral("20230105,06,1,1,")}));
  // The full table takes no more lines, yet the file still gets the new meeting.
  EXPECT_EQ(f.ctx.scheduleLines.size(), ConverterContext::kScheduleLinesMax);
}

TEST(WeatherRecords, CodesInForceOrBeforeTheChange) {
  struct Case {
    const char* now;
    const char* before;
    const char* stored;  // weather, turf going, dirt going
  };
  // Each code is the one in force unless it is 0, in which case the code from before the change
  // stands. For example, 304 over 020 keeps 3 and 4 and takes 2 for turf going.
  const Case cases[] = {
      {"121", "000", "121"}, {"021", "200", "221"}, {"000", "000", "000"},
      {"000", "345", "345"}, {"304", "020", "324"},
  };
  for (const Case& c : cases) {
    ConverterFixture f;
    WeatherFields w;
    w.now = QString::fromLatin1(c.now);
    w.before = QString::fromLatin1(c.before);
    StoreWeatherRecord(f.ctx, RecordReader(WeatherRecord(w)));
    // Venue 5's weather, turf going and dirt going, which sit eleven entries apart.
    const QString stored = f.weather.entries[5] + f.weather.entries[16] + f.weather.entries[27];
    EXPECT_EQ(stored, QString::fromLatin1(c.stored)) << c.now << "/" << c.before;
    // Venue 6 gets nothing from a Tokyo record.
    EXPECT_EQ(f.weather.code(6, WeatherTable::Weather), QString());
  }
}

TEST(WeatherRecords, TheLastRecordOfAVenueStandsAndOtherVenuesKeepTheirs) {
  ConverterFixture f;
  WeatherFields tokyo;
  WeatherFields kyoto;
  kyoto.head.venue = QStringLiteral("08");
  kyoto.now = QStringLiteral("211");
  StoreWeatherRecord(f.ctx, RecordReader(WeatherRecord(tokyo)));
  StoreWeatherRecord(f.ctx, RecordReader(WeatherRecord(kyoto)));
  tokyo.now = QStringLiteral("334");
  StoreWeatherRecord(f.ctx, RecordReader(WeatherRecord(tokyo)));
  // The second Tokyo record, 334, replaced the first, while Kyoto keeps its 211.
  EXPECT_EQ(f.weather.code(5, WeatherTable::Weather), QStringLiteral("3"));
  EXPECT_EQ(f.weather.code(5, WeatherTable::TurfGoing), QStringLiteral("3"));
  EXPECT_EQ(f.weather.code(5, WeatherTable::DirtGoing), QStringLiteral("4"));
  EXPECT_EQ(f.weather.code(8, WeatherTable::Weather), QStringLiteral("2"));
  EXPECT_EQ(f.weather.code(8, WeatherTable::DirtGoing), QStringLiteral("1"));
}

TEST(WeatherRecords, VenueCodesOutsideTheTableAreIgnored) {
  ConverterFixture f;
  // The codes 11, 30 and -1 all fall outside the table.
  for (const char* venue : {"11", "30", "-1"}) {
    WeatherFields w;
    w.head.venue = QString::fromLatin1(venue);
    StoreWeatherRecord(f.ctx, RecordReader(WeatherRecord(w)));
  }
  for (const QString& e : f.weather.entries) EXPECT_TRUE(e.isEmpty());
}

TEST(WeatherRecords, HorseWeightsChangeNothing) {
  ConverterFixture f;
  DiscardHorseWeightRecord(f.ctx, RecordReader(HorseWeightRecord(RecordHead{})));
  EXPECT_TRUE(f.out.file.isEmpty());
  EXPECT_FALSE(f.ctx.dataFoundFlag);
  for (const QString& e : f.weather.entries) EXPECT_TRUE(e.isEmpty());
}
