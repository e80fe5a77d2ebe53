/*
 * Checks the race (RA), runner (SE) and payout (HR) converters. It covers their comma-separated
 * golden lines, post times and counts, payout blocks with dead heats, the fixed payout width and
 * the date filter. The Add converters hand lines to addLine, which the fake output refuses when
 * the line is already in DayLines. The Write converters call writeLine every time. The fake output
 * records which rule wrote each line and whether a pause followed it.
 */
#include <gtest/gtest.h>

#include "fake_output.h"
#include "intake/race_records.h"
#include "intake/record_layouts.h"
#include "record_samples.h"

using namespace bv;
using namespace bv::test;

namespace {

QString Line(void (*convert)(ConverterContext&, const RecordReader&, const QString&),
             const QByteArray& record, const QString& key) {
  ConverterFixture f;
  convert(f.ctx, RecordReader(record), key);
  return f.out.file.size() == 1 ? f.out.file[0].line : QStringLiteral("<none>");
}

}  // namespace

TEST(RaceRecords, RaceLineGolden) {
  // Every field but conditionYoungest keeps the builder's default. The post time becomes 15:40:00,
  // and the blank earlier post time becomes 0:00:00.
  RaceFields race;
  race.conditionYoungest = QStringLiteral("005");
  EXPECT_EQ(Line(AddRaceLine, RaceRecord(race), QStringLiteral("20240526")),
            QStringLiteral("RA,05,11,2,12,東京優駿,日本ダービー,,91,A,12,A00,3,5,0,999,0,0,2400,11,B,"
                           "30000,12000,7500,4500,3000,0,0,15:40:00,0:00:00,18,17,0,1,1,2,0,"));
}

// The meeting number and day are written without leading zeros ("05" and "08" give 5 and 8). An
// earlier post time of 0000 or blanks gives 0:00:00 in either case.
TEST(RaceRecords, RaceLinePostTimesAndCounts) {
  RaceFields race;
  race.head.meetingNumber = QStringLiteral("05");
  race.head.meetingDay = QStringLiteral("08");
  race.postTime = QStringLiteral("0950");
  race.registered = QStringLiteral("16");
  race.starters = QStringLiteral("16");
  race.dirtGoing = QStringLiteral("1");
  for (const QString& before : {QStringLiteral("0000"), QStringLiteral("    ")}) {
    race.postTimeBefore = before;
    const QStringList f = Line(AddRaceLine, RaceRecord(race), QStringLiteral("20240526")).split(',');
    ASSERT_EQ(f.size(), 38);  // 37 fields and the empty text after the final comma
    EXPECT_EQ(f.mid(1, 4), QStringList({"05", "11", "5", "8"}));
    EXPECT_EQ(f[28], QStringLiteral("9:50:00"));
    EXPECT_EQ(f[29], QStringLiteral("0:00:00"));
    EXPECT_EQ(f.mid(30, 2), QStringList({"16", "16"}));
    EXPECT_EQ(f.mid(33, 3), QStringList({"1", "1", "1"}));
  }
}

TEST(RaceRecords, RunnerLineGolden) {
  // A race number of "01" makes the second field "051", so its leading zero is dropped. The horse
  // name keeps its full-width blanks. A blank body weight becomes "0Kg", and a blank weight change
  // becomes an empty field.
  RunnerFields runner;
  EXPECT_EQ(Line(AddRunnerLine, RunnerRecord(runner), QStringLiteral("20240526")),
            QStringLiteral("SE,0511,7,13,ダノンデサイル,1,3,486Kg,-004,横山典弘,9,468,"));
  runner.head.raceNumber = QStringLiteral("01");
  runner.horseName = QStringLiteral("メジャーデビュー　　　　　　　　　　");  // full-width filling stays
  runner.bodyWeight = QStringLiteral("   ");
  runner.weightChange = QStringLiteral("    ");
  EXPECT_EQ(Line(WriteRunnerLine, RunnerRecord(runner), QStringLiteral("20240526")),
            QStringLiteral("SE,051,7,13,メジャーデビュー　　　　　　　　　　,1,3,0Kg,,横山典弘,9,468,"));
}

TEST(RaceRecords, PayoutLineWithDeadHeatsKeepsTheFirstEntriesOfEachBlock) {
  // Each block keeps a fixed number of slots, and extra dead-heat entries past them are dropped.
  // Win has 2 slots, place 4 of the 5 given, wide 4 of 5, and trio 2 of 3. Unused slots are filled
  // with blanks and dashes. Payouts are padded to nine digits.
  PayoutFields pay;
  pay.win = {{{"13"}, 4680}, {{"01"}, 250, 1}};
  pay.place = {{{"13"}, 830}, {{"01"}, 130}, {{"03"}, 360}, {{"05"}, 400}, {{"07"}, 990}};
  pay.bracketQuinella = {{{"1", "7"}, 1020}};
  pay.quinella = {{{"01", "13"}, 2070}};
  pay.wide = {{{"01", "13"}, 750}, {{"03", "13"}, 3680}, {{"01", "03"}, 510}, {{"01", "05"}, 480},
              {{"05", "13"}, 4100}};
  pay.exacta = {{{"13", "01"}, 8860}};
  pay.trio = {{{"01", "03", "13"}, 8230}, {{"01", "05", "13"}, 9000}, {{"03", "05", "13"}, 9900}};
  pay.trifecta = {{{"13", "01", "03"}, 55200}, {{"13", "01", "05"}, 60000}};
  const QString line = Line(AddPayoutLine, PayoutRecord(pay), QStringLiteral("20240526"));
  EXPECT_EQ(line, QStringLiteral("HR,2024052605021211,"
                                 "13,000004680,01,000000250,"
                                 "13,000000830,01,000000130,03,000000360,05,000000400,"
                                 "1-7,000001020, - ,         ,"
                                 "01-13,000002070,  -  ,         ,"
                                 "01-13,000000750,03-13,000003680,01-03,000000510,01-05,000000480,"
                                 "01-03-13,000008230,01-05-13,000009000,"
                                 "13-01-03,000055200,13-01-05,000060000,"));
  // The width is fixed whatever the block contents, as the next test also checks with blank
  // blocks.
  EXPECT_EQ(line.size(), 298);
}

TEST(RaceRecords, PayoutLineOfBlankBlocksKeepsItsWidth) {
  // Only one win entry is given, so every other slot is blank. Each blank slot keeps its number
  // and payout widths, which holds the line at 298 characters.
  PayoutFields pay;
  pay.win = {{{"06"}, 560}};
  const QString line = Line(WritePayoutLine, PayoutRecord(pay), QStringLiteral("20240526"));
  EXPECT_EQ(line.size(), 298);
  EXPECT_EQ(line.mid(20, 26), QStringLiteral("06,000000560,  ,         ,"));
  EXPECT_EQ(line.mid(222, 19), QStringLiteral("  -  -  ,         ,"));  // trio from character 223
  EXPECT_TRUE(line.endsWith(QStringLiteral("  -  -  ,         ,")));
}

TEST(RaceRecords, DateFilters) {
  using Convert = void (*)(ConverterContext&, const RecordReader&, const QString&);
  struct Case {
    const char* what;
    Convert convert;
    QByteArray record;
    QString key;
    bool accepted;
  };
  RaceFields race;
  RunnerFields runner;
  PayoutFields pay;
  RaceFields badDate;
  badDate.head.date = QStringLiteral("20240532");
  PayoutFields blankDate;
  blankDate.head.date = QStringLiteral("        ");
  const QByteArray ra = RaceRecord(race), se = RunnerRecord(runner), hr = PayoutRecord(pay);
  const Case cases[] = {
      {"race, its date", AddRaceLine, ra, "20240526", true},
      {"race, another date", AddRaceLine, ra, "20240525", false},
      {"race, race key of its date", AddRaceLine, ra, "2024052605021201", true},
      // A race key of another date must not list this race under that date.
      {"race, race key of another date", AddRaceLine, ra, "2024052505021211", false},
      {"written race, its date", WriteRaceLine, ra, "20240526", true},
      {"written race, another date", WriteRaceLine, ra, "20240525", false},
      {"runner, another date", AddRunnerLine, se, "20240525", false},
      {"written runner, another date", WriteRunnerLine, se, "20240525", false},
      {"payout, race key of another race", AddPayoutLine, hr, "2024052605021201", true},
      {"payout, another date", AddPayoutLine, hr, "20240525", false},
      {"written payout, race key", WritePayoutLine, hr, "2024052605021211", true},
      {"written payout, another date", WritePayoutLine, hr, "20240527", false},
      {"invalid date", AddRaceLine, RaceRecord(badDate), "20240532", false},
      {"blank date, empty key", AddPayoutLine, PayoutRecord(blankDate), "", false},
      {"runner record to the race converter", AddRaceLine, se, "20240526", false},
      {"race record to the payout converter", WritePayoutLine, ra, "20240526", false},
  };
  for (const Case& c : cases) {
    ConverterFixture f;
    c.convert(f.ctx, RecordReader(c.record), c.key);
    EXPECT_EQ(f.out.file.size(), c.accepted ? 1 : 0) << c.what;
    EXPECT_EQ(f.ctx.dataFoundFlag, c.accepted) << c.what;
  }
}

TEST(RaceRecords, AddingSkipsAHeldLineButStillCountsItAsFound) {
  // The second add finds the line already held and writes nothing. Clearing the flag in between
  // shows that the refused line still sets it.
  ConverterFixture f;
  const RecordReader ra(RaceRecord(RaceFields{}));
  AddRaceLine(f.ctx, ra, QStringLiteral("20240526"));
  f.ctx.dataFoundFlag = false;
  AddRaceLine(f.ctx, ra, QStringLiteral("20240526"));
  EXPECT_TRUE(f.ctx.dataFoundFlag);
  ASSERT_EQ(f.out.file.size(), 1);
  EXPECT_TRUE(f.out.file[0].added);
  EXPECT_TRUE(f.out.file[0].paused);
  EXPECT_EQ(f.out.dayLines.size(), 1);
}

TEST(RaceRecords, WritingWritesEveryTimeAndLeavesDayLinesAlone) {
  // Writing repeats an equal line, never touches DayLines, and is followed by a pause each time.
  ConverterFixture f;
  const RecordReader ra(RaceRecord(RaceFields{}));
  WriteRaceLine(f.ctx, ra, QStringLiteral("20240526"));
  WriteRaceLine(f.ctx, ra, QStringLiteral("20240526"));
  WritePayoutLine(f.ctx, RecordReader(PayoutRecord(PayoutFields{})), QStringLiteral("20240526"));
  ASSERT_EQ(f.out.file.size(), 3);
  for (const FakeOutput::Written& w : f.out.file) {
    EXPECT_FALSE(w.added);
    EXPECT_TRUE(w.paused);
  }
  EXPECT_EQ(f.out.file[0].line, f.out.file[1].line);
  EXPECT_TRUE(f.out.dayLines.isEmpty());
}
