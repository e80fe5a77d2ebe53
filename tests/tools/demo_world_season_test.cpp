// The demo world holds together over a season: odds follow from the votes with each pool's
// takeout, favourites win about as often as their odds say, and the payouts are what the
// final odds of the winning combinations promised.
#include <gtest/gtest.h>

#include "demo_season.h"
#include "demo_world/payouts.h"
#include "demo_world/pools.h"
#include "demo_world/records.h"
#include "intake/record_bytes.h"
#include "intake/record_layouts.h"

using namespace bv;
using namespace bv::demo;

namespace {

// 1 - 1 / (sum of 1 / odds) over the slots on sale that hold votes.
double impliedTakeout(const PoolBook& book) {
  double sum = 0;
  for (int s = 0; s < book.votes.size(); ++s)
    if (book.states[s] == SlotState::Live && book.votes[s] > 0) sum += 10.0 / book.oddsTenths(s);
  return 1 - 1 / sum;
}

qint64 numberAt(const RecordReader& r, layout::Field f) {
  return r.text(f.pos, f.width).toLongLong();
}

}  // namespace

TEST(DemoSeason, OddsOfEveryPoolImplyThePoolsTakeout) {
  // Odds are cut down to tenths, so the implied takeout is never below the pool's and
  // exceeds it only by the cut (a few points in small fields and thin morning pools).
  for (const Race& race : test::demoSeason()) {
    const RaceMarket market(race);
    for (int step = 0; step < market.steps(); step += 7) {
      for (Pool pool : {Pool::Win, Pool::BracketQuinella, Pool::Quinella, Pool::Exacta, Pool::Trio,
                        Pool::Trifecta}) {
        if (pool == Pool::BracketQuinella && !race.sellsBracketQuinella()) continue;
        const double takeout = takeoutPermille(pool) / 1000.0;
        const double implied = impliedTakeout(market.book(step, pool));
        EXPECT_GE(implied, takeout - 0.0005)
            << race.raceKey().toStdString() << " pool " << int(pool);
        EXPECT_LE(implied, takeout + 0.04) << race.raceKey().toStdString() << " pool " << int(pool);
      }
    }
  }
}

TEST(DemoSeason, FavouritesAndOutsidersWinAsOftenAsTheirOddsSay) {
  // Half a year of races, so that chance leaves a margin of about one race in thirty.
  int races = 0, favouriteWins = 0, outsiderWins = 0;
  double favouriteChance = 0, outsiderChance = 0;
  for (const MeetingDay& day : meetingDaysBetween(QDate(2023, 9, 1), QDate(2024, 2, 28))) {
    for (int n = 1; n <= 12; ++n) {
      const Race race = buildRace(test::kSeasonSeed, day, n);
      const RaceMarket market(race);
      const PoolBook win = market.book(market.steps() - 1, Pool::Win);
      // The chance the odds say: 1 / odds, scaled so that the field's chances sum to 1.
      double sum = 0;
      for (int s = 0; s < race.registered(); ++s)
        if (win.states[s] == SlotState::Live) sum += 10.0 / win.oddsTenths(s);
      int favourite = -1;
      for (int s = 0; s < race.registered(); ++s) {
        if (win.states[s] != SlotState::Live) continue;
        const double chance = 10.0 / win.oddsTenths(s) / sum;
        const bool won = race.result.order.first() == s + 1;
        if (favourite < 0 || win.votes[s] > win.votes[favourite]) favourite = s;
        if (win.oddsTenths(s) >= 200) {
          outsiderChance += chance;
          outsiderWins += won ? 1 : 0;
        }
      }
      favouriteChance += 10.0 / win.oddsTenths(favourite) / sum;
      favouriteWins += race.result.order.first() == favourite + 1 ? 1 : 0;
      ++races;
    }
  }
  ASSERT_GT(races, 1000);
  EXPECT_NEAR(double(favouriteWins) / races, favouriteChance / races, 0.035);
  EXPECT_NEAR(double(outsiderWins) / races, outsiderChance / races, 0.025);
  EXPECT_GT(outsiderWins, 0);
}

TEST(DemoSeason, PayoutsAreTheFinalOddsOfTheWinningCombinations) {
  namespace hr = layout::hr;
  const QDate date(2024, 3, 10);
  for (const Race& race : test::demoSeason()) {
    const RaceMarket market(race);
    const int last = market.steps() - 1;
    const RecordReader payout(payoutRecord(race, payoutsOf(race, market), date));
    const RecordReader o1(winPlaceBracketOddsRecord(race, market, last));
    const RecordReader o2(quinellaOddsRecord(race, market, last));
    const RecordReader o5(trioOddsRecord(race, market, last));
    const RecordReader o6(trifectaOddsRecord(race, market, last));
    const QList<int>& order = race.result.order;
    const bool level = race.result.deadHeat > 0;
    const std::string key = race.raceKey().toStdString();

    // The final odds of a combination: the odds record's entry whose combination it is.
    const auto finalOdds = [](const RecordReader& r, layout::Block block, int combinationWidth,
                              int oddsWidth, const QString& combination) -> qint64 {
      const QByteArray wanted = combination.toLatin1();
      for (int i = 1; i <= block.count; ++i)
        if (r.raw(block.at(i), combinationWidth) == wanted)
          return r.raw(block.at(i) + combinationWidth, oddsWidth).toLongLong();
      return -1;
    };
    const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };

    // Win: the winners at their final odds (two after a dead heat, sharing the pool: less).
    QList<int> winners = race.result.horsesAtPlace(1);
    std::sort(winners.begin(), winners.end());
    for (int i = 1; i <= hr::kWin.count; ++i) {
      const QString horse = payout.text(hr::kWin.field(i, hr::kHorse).pos, 2);
      if (i > winners.size()) {
        EXPECT_EQ(horse, QStringLiteral("  ")) << key;
        continue;
      }
      EXPECT_EQ(horse.toInt(), winners[i - 1]) << key;
      const qint64 odds = finalOdds(o1, layout::o1::kWin, 2, 4, horse);
      const qint64 paid = numberAt(payout, hr::kWin.field(i, hr::kHorsePayout));
      if (level && race.result.deadHeat == 1)
        EXPECT_LE(paid, odds * 10) << key;
      else
        EXPECT_EQ(paid, odds * 10) << key;
    }

    // Place: within the final range of each placed horse.
    for (int i = 1; i <= 3; ++i) {
      const QString horse = payout.text(hr::kPlace.field(i, hr::kHorse).pos, 2);
      const int entry = horse.toInt();
      const qint64 lower = numberAt(o1, layout::o1::kPlace.field(entry, layout::o1::kPlaceLower));
      const qint64 upper = numberAt(o1, layout::o1::kPlace.field(entry, layout::o1::kPlaceUpper));
      const qint64 paid = numberAt(payout, hr::kPlace.field(i, hr::kHorsePayout));
      if (race.result.deadHeat != 3) {
        EXPECT_GE(paid, lower * 10) << key;
        EXPECT_LE(paid, upper * 10) << key;
      }
    }
    if (level) continue;

    // The single winning combination of the other pools, at its final odds.
    const auto bracket = [&](int horse) { return race.runners[horse - 1].bracket; };
    if (race.sellsBracketQuinella()) {
      const int a = qMin(bracket(order[0]), bracket(order[1]));
      const int b = qMax(bracket(order[0]), bracket(order[1]));
      EXPECT_EQ(numberAt(payout, hr::kBracketQuinella.field(1, hr::kBracket1)), a) << key;
      EXPECT_EQ(numberAt(payout, hr::kBracketQuinella.field(1, hr::kBracket2)), b) << key;
      EXPECT_EQ(
          numberAt(payout, hr::kBracketQuinella.field(1, hr::kBracketPayout)),
          finalOdds(o1, layout::o1::kBracketQuinella, 2, 5, QStringLiteral("%1%2").arg(a).arg(b)) *
              10)
          << key;
    }
    QList<int> top2 = order.mid(0, 2), top3 = order.mid(0, 3);
    std::sort(top2.begin(), top2.end());
    std::sort(top3.begin(), top3.end());
    EXPECT_EQ(numberAt(payout, hr::kQuinella.field(1, hr::kPairPayout)),
              finalOdds(o2, layout::o2::kQuinella, 4, 6, two(top2[0]) + two(top2[1])) * 10)
        << key;
    EXPECT_EQ(
        numberAt(payout, hr::kTrio.field(1, hr::kTriplePayout)),
        finalOdds(o5, layout::o5::kTrio, 6, 6, two(top3[0]) + two(top3[1]) + two(top3[2])) * 10)
        << key;
    EXPECT_EQ(
        numberAt(payout, hr::kTrifecta.field(1, hr::kTriplePayout)),
        finalOdds(o6, layout::o6::kTrifecta, 6, 7, two(order[0]) + two(order[1]) + two(order[2])) *
            10)
        << key;
  }
}
