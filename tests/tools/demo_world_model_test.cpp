// What the demo world is made of: the calendar, the brackets, the announcement times, and
// what scratched horses and dead heats leave in the records.
#include <gtest/gtest.h>

#include <QMap>

#include "demo_season.h"
#include "demo_world/calendar.h"
#include "demo_world/payouts.h"
#include "demo_world/pools.h"
#include "demo_world/race_model.h"
#include "demo_world/records.h"
#include "demo_world/service_fields.h"
#include "intake/record_bytes.h"
#include "intake/record_layouts.h"
#include "platform/clock.h"

using namespace bv;
using namespace bv::demo;

TEST(DemoCalendar, MeetingDaysAdvanceAsARealMeetingDoes) {
  const QList<MeetingDay> days = meetingDaysBetween(QDate(2024, 1, 1), QDate(2024, 12, 31));
  ASSERT_FALSE(days.isEmpty());
  EXPECT_EQ(days.first().date, QDate(2024, 1, 6));  // the first Saturday from the 5th
  QMap<QString, MeetingDay> previous;               // per venue, its last race day
  QMap<QDate, int> venuesOfDate;
  for (const MeetingDay& d : days) {
    EXPECT_TRUE(d.date.dayOfWeek() == Qt::Saturday || d.date.dayOfWeek() == Qt::Sunday);
    EXPECT_GE(d.venue.toInt(), 1);
    EXPECT_LE(d.venue.toInt(), 10);
    ++venuesOfDate[d.date];
    if (!previous.contains(d.venue)) {
      EXPECT_EQ(d.kai, 1) << d.dayKey().toStdString();
      EXPECT_EQ(d.nichi, 1) << d.dayKey().toStdString();
    } else {
      const MeetingDay& p = previous[d.venue];
      const bool sameMeeting = d.kai == p.kai;
      if (sameMeeting)
        EXPECT_EQ(d.nichi, p.nichi + 1) << d.dayKey().toStdString();
      else {
        EXPECT_EQ(d.kai, p.kai + 1) << d.dayKey().toStdString();
        EXPECT_EQ(d.nichi, 1) << d.dayKey().toStdString();
      }
    }
    previous[d.venue] = d;
  }
  for (int count : venuesOfDate) {
    EXPECT_GE(count, 2);
    EXPECT_LE(count, 3);
  }
  EXPECT_TRUE(meetingDaysOn(QDate(2024, 1, 3)).isEmpty());    // a Wednesday
  EXPECT_TRUE(meetingDaysOn(QDate(2024, 12, 29)).isEmpty());  // after the season
}

// The demo's today races whenever it is written: before 23:00 some race posts at least
// twenty minutes later (time for the runner's bet, a quarter of an hour before post), and
// no race posts after 23:40, so that its result still falls on the day.
TEST(DemoCalendar, TodayRacesWithPostTimesAheadWheneverItIsWrittenBefore23) {
  struct Case {
    QDateTime now;  // Japan time
    int shift;      // minutes the day's post times move
    const char* what;
  };
  const Case cases[] = {
      {QDateTime(QDate(2026, 12, 9), QTime(22, 30)), 430, "a Wednesday evening"},
      {QDateTime(QDate(2026, 12, 9), QTime(22, 59)), 430, "a Wednesday just before 23:00"},
      {QDateTime(QDate(2026, 12, 9), QTime(8, 0)), 0, "a Wednesday morning"},
      {QDateTime(QDate(2026, 12, 9), QTime(15, 31)), 280, "a Wednesday afternoon"},
      {QDateTime(QDate(2026, 12, 12), QTime(12, 0)), 0, "a race day at noon"},
      {QDateTime(QDate(2026, 12, 12), QTime(16, 5)), 310, "a race day's last hour"},
      {QDateTime(QDate(2026, 12, 30), QTime(14, 0)), 0, "after the season"},
      {QDateTime(QDate(2027, 1, 2), QTime(21, 0)), 430, "before the season"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QList<MeetingDay> days = todaysMeetingDays(c.now);
    ASSERT_GE(days.size(), 2);
    const int minute = c.now.time().hour() * 60 + c.now.time().minute();
    int latest = 0;
    for (const MeetingDay& d : days) {
      EXPECT_EQ(d.date, c.now.date());
      EXPECT_EQ(d.postShift, c.shift);
      EXPECT_EQ(d.dayKey().left(8), c.now.date().toString("yyyyMMdd"));
      for (int n = 1; n <= 12; ++n) latest = std::max(latest, postMinuteOf(d, n));
    }
    EXPECT_GE(latest, minute + 20);
    EXPECT_LE(latest, 23 * 60 + 40);
  }
  // A race day whose races are ahead keeps its calendar; a weekday takes the venues and
  // meeting of the race day before it.
  const QDateTime saturdayNoon(QDate(2026, 12, 12), QTime(12, 0));
  const QList<MeetingDay> saturday = meetingDaysOn(saturdayNoon.date());
  ASSERT_EQ(todaysMeetingDays(saturdayNoon).size(), saturday.size());
  EXPECT_EQ(todaysMeetingDays(saturdayNoon).first().dayKey(), saturday.first().dayKey());
  const QList<MeetingDay> sunday = meetingDaysOn(QDate(2026, 12, 6));
  const QList<MeetingDay> wednesday = todaysMeetingDays(QDateTime(QDate(2026, 12, 9), QTime(8, 0)));
  ASSERT_EQ(wednesday.size(), sunday.size());
  for (int i = 0; i < sunday.size(); ++i) EXPECT_EQ(wednesday[i].dayKey().mid(8), sunday[i].dayKey().mid(8));
  EXPECT_EQ(wednesday.first().weekdayCode(), 6);  // the service's code for Wednesday
}

TEST(DemoCalendar, TheDemosMomentIsLateEnoughForTheMorningOddsToBeAnalysed) {
  const QDate day(2026, 12, 16);
  const struct {
    QTime now;
    QTime shows;
  } cases[] = {
      {QTime(0, 0), QTime(9, 41)},    {QTime(3, 30), QTime(9, 41)},
      {QTime(9, 0), QTime(9, 41)},    {QTime(9, 40, 59), QTime(9, 41)},
      {QTime(9, 41), QTime(9, 41)},   {QTime(15, 0), QTime(15, 0)},
      {QTime(22, 30), QTime(22, 30)}, {QTime(23, 59), QTime(23, 59)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.now.toString().toStdString());
    EXPECT_EQ(demoMoment(clock::at(day, c.now)), clock::at(day, c.shows));
  }
  // A moment of another zone names the same Japan time: 18:30 UTC is 03:30 of the next day.
  EXPECT_EQ(demoMoment(QDateTime(day, QTime(18, 30), Qt::UTC)), clock::at(day.addDays(1), QTime(9, 41)));
}

TEST(DemoRace, BracketsFollowTheRuleForTheRegisteredCount) {
  struct Case {
    int registered, number, bracket;
  };
  const Case cases[] = {
      {8, 1, 1},   {8, 8, 8},               // one horse a bracket
      {9, 7, 7},   {9, 8, 8},   {9, 9, 8},  // bracket 8 doubles first
      {12, 4, 4},  {12, 5, 5},  {12, 6, 5},  {12, 12, 8}, {16, 1, 1},
      {16, 2, 1},  {16, 16, 8}, {17, 14, 7}, {17, 15, 8}, {17, 17, 8},  // bracket 8 takes three
      {18, 12, 6}, {18, 13, 7}, {18, 15, 7}, {18, 16, 8}, {18, 18, 8},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bracketOf(c.number, c.registered), c.bracket)
        << c.registered << " horses, horse " << c.number;
}

TEST(DemoRace, OddsAreAnnouncedFromNineEveryFiveMinutesThenCloserToPostTime) {
  for (int post : {600, 985}) {
    const QVector<int> minutes = announcementMinutes(post);
    EXPECT_EQ(minutes.first(), 9 * 60);
    EXPECT_EQ(minutes.last(), post);
    for (int i = 1; i < minutes.size(); ++i) {
      const int gap = minutes[i] - minutes[i - 1];
      EXPECT_GT(gap, 0);
      if (minutes[i] <= 9 * 60 + 40) {
        EXPECT_EQ(gap, 5) << minutes[i];  // the morning captures
      }
      if (post - minutes[i] < 5) {
        EXPECT_EQ(gap, 1) << minutes[i];
      }
    }
  }
}

namespace {

// The win odds field and popularity of a horse in an O1 record.
QString winOddsField(const QByteArray& record, int horse) {
  const layout::Field f = layout::o1::kWin.field(horse, layout::o1::kWinOdds);
  return RecordReader(record).text(f.pos, f.width);
}

const Race* findRace(const std::function<bool(const Race&)>& wanted) {
  for (const Race& race : test::demoSeason())
    if (wanted(race)) return &race;
  return nullptr;
}

}  // namespace

TEST(DemoRace, HorsesScratchedBeforeOrAfterSalesCarryTheServiceMarks) {
  for (Scratch kind : {Scratch::BeforeSales, Scratch::AfterSales}) {
    const Race* race = findRace([&](const Race& r) {
      return std::any_of(r.runners.begin(), r.runners.end(),
                         [&](const Runner& h) { return h.scratch == kind; });
    });
    ASSERT_NE(race, nullptr);
    const Runner& horse = *std::find_if(race->runners.begin(), race->runners.end(),
                                        [&](const Runner& h) { return h.scratch == kind; });
    const RaceMarket market(*race);
    for (int step = 0; step < market.steps(); ++step) {
      const QByteArray o1 = winPlaceBracketOddsRecord(*race, market, step);
      const bool out = !horse.inBettingAt(market.minuteOf(step));
      const QString mark =
          kind == Scratch::BeforeSales ? QStringLiteral("----") : QStringLiteral("****");
      if (out)
        EXPECT_EQ(winOddsField(o1, horse.number), mark) << step;
      else
        EXPECT_NE(winOddsField(o1, horse.number).toInt(), 0) << step;
      EXPECT_EQ(RecordReader(o1).text(layout::odds::kStarters.pos, 2).toInt(),
                race->startersAt(market.minuteOf(step)));
      // A quinella pair with the horse carries the same mark.
      const QByteArray o2 = quinellaOddsRecord(*race, market, step);
      const int other = horse.number == 1 ? 2 : 1;
      const layout::Field pair =
          layout::o2::kQuinella.field(pairSlot(horse.number, other) + 1, layout::o2::kOdds);
      if (out) {
        EXPECT_EQ(RecordReader(o2).text(pair.pos, pair.width), QString(6, mark[0]));
      }
    }
    // The result: scratched (1) or excluded at the start (2); stakes returned after sales.
    const PoolBook finalWin = market.book(market.steps() - 1, Pool::Win);
    const RecordReader se(runnerRecord(*race, horse, race->day.date, &finalWin));
    EXPECT_EQ(se.text(fields::se::kAbnormal.pos, 1),
              kind == Scratch::BeforeSales ? QStringLiteral("1") : QStringLiteral("2"));
    const RecordReader hr(payoutRecord(*race, payoutsOf(*race, market), race->day.date));
    EXPECT_EQ(hr.text(fields::hr::kReturnedHorses.pos + horse.number - 1, 1),
              kind == Scratch::AfterSales ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_FALSE(race->result.order.contains(horse.number));
  }
}

TEST(DemoRace, DeadHeatsPayEveryWinningCombination) {
  struct Case {
    int place;
    int win, quinella, trio, trifecta;  // winning combinations of each pool
  };
  for (const Case c : {Case{1, 2, 1, 1, 2}, Case{2, 1, 2, 1, 2}, Case{3, 1, 1, 2, 2}}) {
    const Race* race = findRace([&](const Race& r) { return r.result.deadHeat == c.place; });
    ASSERT_NE(race, nullptr) << "the season holds a dead heat for place " << c.place;
    const RacePayouts p = payoutsOf(*race, RaceMarket(*race));
    EXPECT_EQ(p.entries[int(Pool::Win)].size(), c.win) << c.place;
    EXPECT_EQ(p.entries[int(Pool::Quinella)].size(), c.quinella) << c.place;
    EXPECT_EQ(p.entries[int(Pool::Trio)].size(), c.trio) << c.place;
    EXPECT_EQ(p.entries[int(Pool::Trifecta)].size(), c.trifecta) << c.place;
    EXPECT_EQ(p.entries[int(Pool::Place)].size(), c.place == 3 ? 4 : 3) << c.place;
    EXPECT_EQ(p.entries[int(Pool::Wide)].size(), c.place == 3 ? 5 : 3) << c.place;
    // The horses level share the place.
    const QList<int> level = race->result.horsesAtPlace(c.place);
    EXPECT_EQ(level.size(), 2);
  }
}
