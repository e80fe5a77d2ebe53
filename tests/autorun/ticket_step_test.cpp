#include <QDir>
#include <QFile>

#include "autorun/auto_runner_controls.h"
#include "autorun/payout_step.h"
#include "autorun/race_detail.h"
#include "autorun/runner_log_texts.h"
#include "handover/purchase_journal.h"
#include "platform/line_file.h"
#include "racedata/day_file.h"
#include "runner_fixture.h"
#include "run/options_state.h"

namespace bv::test {
namespace {

using TicketStep = RunnerTest;

// Course lines whose fields f hold the combination "f" and the odds given per field.
QString kt(const QMap<int, QString>& f) { return CourseLine(QStringLiteral("KT"), QStringLiteral("0501"), f); }
QString ko(const QMap<int, QString>& f) { return CourseLine(QStringLiteral("KO"), QStringLiteral("0501"), f); }

TEST_F(TicketStep, FirstFieldOfEveryCourse) {
  const QMap<QString, int> f0 = {{"00", 254}, {"01", 290}, {"02", 236}, {"03", 218}, {"04", 272}, {"05", 308},
                                 {"10", 38},  {"11", 74},  {"12", 20},  {"13", 2},   {"14", 56},  {"15", 92},
                                 {"20", 146}, {"21", 182}, {"22", 128}, {"23", 110}, {"24", 164}, {"25", 200}};
  for (auto it = f0.begin(); it != f0.end(); ++it) EXPECT_EQ(CourseFirstField(it.key()), it.value()) << it.key().toStdString();
  for (const char* bad : {"", "1", "30", "16", "1a", "130"}) EXPECT_EQ(CourseFirstField(QString::fromLatin1(bad)), -1) << bad;
  EXPECT_EQ(CourseLineFields(QStringLiteral("KT,0501,a,b,tail")).size(), 4);
}

TEST_F(TicketStep, ASevenTicketCourseInSimulation) {
  startPast();
  QMap<int, QString> combos;
  QMap<int, QString> odds;
  for (int i = 0; i < 7; ++i) {
    combos[2 + i] = QStringLiteral("%1-%2").arg(i + 1).arg(i + 2);
    odds[2 + i] = QStringLiteral("%1.0").arg(i + 4);
  }
  combos[20] = QStringLiteral("9-9");  // the next course's first ticket
  ChooseRaceTickets(0, 3, kt(combos), ko(odds));
  EXPECT_EQ(table(0).text(8, 3).left(8), QStringLiteral("1-2:4.0:"));
  EXPECT_FALSE(table(0).text(14, 3).isEmpty());
  EXPECT_TRUE(table(0).text(15, 3).isEmpty());
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), QStringLiteral("1"));
  EXPECT_FALSE(table(0).text(kStakeRow, 3).isEmpty());
  EXPECT_TRUE(orders.isEmpty());  // simulation books only
}

// A course without tickets, or no course, books nothing and buys nothing; the race's stake
// row and the runner's log say why, and the race still waits for its confirm time.
TEST_F(TicketStep, AnEmptyCourseAndCode05) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode == 1 ? "purchase" : "simulation");
    resetAutoRun();
    orders.clear();
    startPast();
    setup().Option1 = mode;
    ChooseRaceTickets(0, 3, kt({{20, QStringLiteral("1-2")}}), ko({{20, QStringLiteral("3.0")}}));
    EXPECT_TRUE(table(0).text(8, 3).isEmpty());
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("買目なし"));
    EXPECT_EQ(table(0).text(kRaceStateRow, 3), QStringLiteral("1"));
    EXPECT_EQ(WholeYen(venue(0).TRuison), 0);

    table(0).setText(kCourseCodeRow, 4, QStringLiteral("05"));
    ChooseRaceTickets(0, 4, kt({{308, QStringLiteral("07")}, {325, QStringLiteral("12")}, {2, QStringLiteral("1-2")}}),
                      ko({{308, QStringLiteral("5.5")}, {325, QStringLiteral("30.1")}, {2, QStringLiteral("2.0")}}));
    EXPECT_EQ(table(0).text(8, 4).left(7), QStringLiteral("07:5.5:"));
    EXPECT_TRUE(table(0).text(9, 4).isEmpty());  // field 309 empty ends the course
    EXPECT_GT(WholeYen(table(0).text(kStakeRow, 4)), 0);

    table(0).setText(kCourseCodeRow, 5, QString());  // no course: no ticket, no stake
    ChooseRaceTickets(0, 5, kt({{2, QStringLiteral("1-2")}}), ko({{2, QStringLiteral("2.0")}}));
    EXPECT_TRUE(table(0).text(8, 5).isEmpty());
    EXPECT_EQ(table(0).text(kStakeRow, 5), QStringLiteral("ｺｰｽなし"));
    EXPECT_EQ(table(0).text(kRaceStateRow, 5), QStringLiteral("1"));

    EXPECT_EQ(orders.size(), mode);  // only race 2's tickets are bought
    const QString venueName = RunnerRaceName(0, 1).chopped(2);
    ASSERT_EQ(runner().log.size(), 2);
    EXPECT_TRUE(runner().log[0].endsWith(venueName + QStringLiteral("1R: このレースは購入しません。選択されたコースに買目がありません。")))
        << runner().log[0].toStdString();
    EXPECT_TRUE(runner().log[1].endsWith(venueName + QStringLiteral("3R: このレースは購入しません。コースが選択されていません。")))
        << runner().log[1].toStdString();
  }
}

// The race without tickets is settled at its confirm time as before: nothing paid, its
// results written, finished; its reason stays in its stake row.
TEST_F(TicketStep, ARaceWithoutTicketsIsSettledAsBefore) {
  startPast();
  ChooseRaceTickets(0, 3, kt({{20, QStringLiteral("1-2")}}), ko({{20, QStringLiteral("3.0")}}));
  linefile::appendLine(paths::dayFilePath(QStringLiteral("20240525")),
                       PayoutLine(QStringLiteral("2024052505031101"), {{6, {QStringLiteral("1-2"), 1240}}}));
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Settled);
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QStringLiteral("0"));
  EXPECT_EQ(table(0).text(30, 3), QStringLiteral("1-2:12.4"));
  EXPECT_EQ(table(0).text(kRaceStateRow, 3), kRaceDone);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("買目なし"));
  EXPECT_EQ(WholeYen(venue(0).Harai), 0);
  RaceDetail detail;
  FillRaceDetail(detail, RaceDetailText(0, 3));
  EXPECT_TRUE(detail.tickets[0].combination.isEmpty());
  EXPECT_FALSE(detail.tickets[0].hit);
}

TEST_F(TicketStep, PurchaseModeOrders) {
  runTables().schedule = ScheduleTable::fromLines({QStringLiteral("20240518,10,1,2,"), QStringLiteral("20240526,05,3,12,")});
  writeDay(QStringLiteral("20240518"), VenueDay(QStringLiteral("10"), 1, 12, QTime(10, 0)));
  choose(1);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  setup().Option1 = 1;
  table(0).setText(kCourseCodeRow, 6, QStringLiteral("23"));
  ChooseRaceTickets(0, 6, kt({{110, QStringLiteral("01-05")}, {111, QStringLiteral("03-07")}}),
                    ko({{110, QStringLiteral("12.3")}, {111, QStringLiteral("20.0")}}));
  ASSERT_EQ(orders.size(), 1);
  const TicketOrders& o = orders.at(0);
  EXPECT_EQ(o.venueCode, QStringLiteral("A"));
  EXPECT_EQ(o.weekday, QStringLiteral("7"));  // a Saturday
  EXPECT_EQ(o.lastIndex, 1);
  EXPECT_EQ(o.betTypes[0], QStringLiteral("4"));
  EXPECT_EQ(o.raceNumbers[1], QStringLiteral("4"));
  EXPECT_EQ(o.combinations[0], QStringLiteral("01-05"));
  EXPECT_EQ(o.amounts[0] + o.amounts[1], WholeYen(table(0).text(kStakeRow, 6)));
  EXPECT_EQ(table(0).text(kRaceStateRow, 6), QStringLiteral("1"));
  EXPECT_TRUE(o.betTypes[2].isEmpty());
  // A Sunday and venue "06" written without its zero.
  table(0).setText(8, 7, QStringLiteral("1-5:12.3:600"));
  table(0).setText(kCourseCodeRow, 7, QStringLiteral("03"));
  const TicketOrders single = RaceOrders(0, 7);
  EXPECT_EQ(single.combinations[0], QStringLiteral("1-5"));
  EXPECT_EQ(single.amounts[0], 600);
  EXPECT_EQ(single.betTypes[0], QStringLiteral("1"));
}

TEST_F(TicketStep, SundayAndAVenueWithoutLeadingZero) {
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)));
  choose(0);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  table(0).setText(8, 3, QStringLiteral("1-2:3.0:100"));
  const TicketOrders o = RaceOrders(0, 3);
  EXPECT_EQ(o.weekday, QStringLiteral("1"));
  EXPECT_EQ(o.venueCode, QStringLiteral("5"));
  EXPECT_EQ(o.betTypes[0], QStringLiteral("3"));
}

// A purchase that sent nothing (no login data) is undone even where the policy counts a
// failed purchase as made.
TEST_F(TicketStep, ARefusedPurchaseUnderEachPolicy) {
  for (const PurchaseOutcome outcome : {PurchaseOutcome::NotBought, PurchaseOutcome::NotSent})
  for (int policy : {0, 1, 2}) {
    SCOPED_TRACE(outcome == PurchaseOutcome::NotSent ? "nothing sent" : "refused");
    failure = {outcome, QString()};
    resetAutoRun();
    orders.clear();
    startPast();
    liveOptions().P_Opt2 = policy;
    setup().Option1 = 1;
    setup().venues[0].Text2 = QStringLiteral("1200");
    purchaseSucceeds = false;
    WriteInvested(1, 500);
    ChooseRaceTickets(0, 3, kt({{2, QStringLiteral("1-2")}}), ko({{2, QStringLiteral("5.0")}}));
    ASSERT_EQ(orders.size(), 1) << policy;
    EXPECT_EQ(table(0).cells[kPostTimeRow][3].back, colourValue(192, 192, 192)) << policy;
    EXPECT_EQ(table(0).cells[kPayoutRow][3].back, colourValue(192, 192, 192)) << policy;
    if (policy == 0 && outcome == PurchaseOutcome::NotBought) {
      EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("1200"));
      EXPECT_EQ(table(0).text(kRaceStateRow, 3), QStringLiteral("1"));
      EXPECT_EQ(venue(0).TRuison, QStringLiteral("1200"));
      EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("1700"));
      continue;
    }
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR")) << policy;
    EXPECT_TRUE(table(0).text(8, 3).isEmpty()) << policy;
    EXPECT_EQ(table(0).text(kRaceStateRow, 3), kRaceDone) << policy;
    EXPECT_EQ(venue(0).TRuison, QStringLiteral("0")) << policy;
    EXPECT_EQ(venue(0).Ruison, QStringLiteral("0")) << policy;
    EXPECT_EQ(venue(0).S_Shi, QStringLiteral("0")) << policy;
    EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("500")) << policy;
    EXPECT_EQ(runner().L_AT_Balance, QStringLiteral("-500")) << policy;
    EXPECT_EQ(runner().anyTimerOn(), policy != 2) << policy;
    if (policy == 2) {
      EXPECT_EQ(table(0).status(), kStatusStopped);
    }
  }
}

TEST_F(TicketStep, ABoughtRaceAndAZeroStakeBuyNothingMore) {
  startPast();
  setup().Option1 = 1;
  ChooseRaceTickets(0, 3, kt({{2, QStringLiteral("1-2")}}), ko({{2, QStringLiteral("5.0")}}));
  EXPECT_EQ(orders.size(), 1);
  EXPECT_FALSE(table(0).cells[kPostTimeRow][3].painted);  // no grey after a purchase
  setup().venues[0].Text2 = QStringLiteral("50");
  ChooseRaceTickets(0, 4, kt({{2, QStringLiteral("1-2")}}), ko({{2, QStringLiteral("5.0")}}));
  EXPECT_EQ(orders.size(), 1);
  EXPECT_EQ(table(0).text(kStakeRow, 4), QStringLiteral("0"));
}

// A ticket the runner bought before the program was started anew.
struct BoughtTicket {
  const char* betType;
  const char* combination;
  long long amount;
};

// Records the runner's purchase of race `race` of 2024-05-25 at 東京: in the purchase
// journal as bought, or (`logged`) for a day before the journal as PAT lines of the purchase
// log, one per ticket. A further purchase of the same race (another start's) takes another
// `start`. Returns its stake.
qint64 recordRunnerPurchase(int race, const QList<BoughtTicket>& bought, bool logged, int start = 1) {
  JournalRecord record;
  record.id = QStringLiteral("bought-%1-%2").arg(race).arg(start);
  record.dateKey = QStringLiteral("20240525");
  record.venue = QStringLiteral("5");
  record.race = QString::number(race);
  record.buyer = PurchaseBuyer::Runner;
  for (const BoughtTicket& t : bought) {
    const JournalTicket ticket{QString::fromLatin1(t.betType), QString::fromLatin1(t.combination), t.amount};
    record.tickets << ticket;
    record.stake += t.amount;
    if (!logged) continue;
    TicketOrderList one;
    EXPECT_TRUE(AddTicketOrder(one, ticket.betType, record.race, ticket.combination, ticket.amount));
    one.OrderVenueCode = record.venue;
    one.OrderWeekday = OrderWeekdayOf(record.dateKey);
    linefile::appendLine(paths::dayFilePath(ComputerDateKey()), PurchaseLogLine(BuildVoteString(one, nullptr), 7));
  }
  if (!logged) {
    EXPECT_TRUE(journal::writeSent(record));
    EXPECT_TRUE(journal::writeOutcome(record.id, JournalOutcome::Bought, 7));
  }
  return record.stake;
}

// A race that the runner bought before the program was started anew (its record in the
// purchase journal, or for a day before the journal its PAT lines) is shown by the tickets
// bought: their combinations and amounts, one row for each ticket, whatever course is chosen
// now and however many tickets it holds, each with the odds that the course lines give its
// combination (the chosen course's or another's of its bet type; none where they give none).
// With no course chosen, the runner's tickets of every bet type are shown, each combination
// written as its bet type writes it. Nothing is sent.
TEST_F(TicketStep, ARaceBoughtBeforeANewStartShowsTheTicketsBought) {
  struct Case {
    const char* name;
    bool logged;  // the PAT lines of the purchase log (one per ticket), not the journal
    QList<BoughtTicket> bought;
    const char* course;  // chosen now
    QStringList rows;
  };
  const Case cases[] = {
      {"another course of the bet type", false, {{"3", "1-2", 900}, {"3", "3-4", 400}}, "12",
       {"1-2:3.0:900", "3-4:8.0:400"}},
      {"a course with fewer tickets than were bought", false,
       {{"3", "1-2", 900}, {"3", "3-4", 400}, {"3", "7-8", 200}}, "11",
       {"1-2:3.0:900", "3-4:8.0:400", "7-8:8.0:200"}},
      {"a combination the course lines do not hold", false, {{"3", "6-6", 500}, {"3", "5-6", 100}}, "12",
       {"6-6::500", "5-6:3.0:100"}},
      {"the purchase log", true, {{"3", "3-4", 600}, {"3", "1-2", 600}}, "12", {"3-4:8.0:600", "1-2:3.0:600"}},
      {"a combination logged twice", true, {{"3", "1-2", 600}, {"3", "1-2", 300}}, "13",
       {"1-2:3.0:600", "1-2:3.0:300"}},
      {"a quinella in the purchase log", true, {{"4", "01-05", 300}, {"4", "03-17", 200}}, "20",
       {"01-05:12.3:300", "03-17::200"}},
      {"no course chosen now", false, {{"4", "01-05", 100}, {"1", "03", 200}, {"3", "1-2", 300}}, "",
       {"03:4.5:200", "1-2:3.0:300", "01-05:12.3:100"}},
      {"no course chosen now, the purchase log", true, {{"3", "3-4", 300}, {"1", "03", 200}}, "",
       {"03:4.5:200", "3-4:8.0:300"}},
  };
  // Course 13 holds 1-2 and 3-4, course 12 holds 5-6 and 7-8, course 11 holds 5-6 alone,
  // course 23 the quinella 01-05 and course 03 the win 03.
  QMap<int, QString> combos{{2, "1-2"}, {3, "3-4"}, {20, "5-6"}, {21, "7-8"}, {74, "5-6"}, {110, "01-05"}, {218, "03"}};
  QMap<int, QString> odds{{2, "3.0"}, {3, "8.0"}, {20, "3.0"}, {21, "8.0"}, {74, "3.0"}, {110, "12.3"}, {218, "4.5"}};
  startPast();
  setup().Option1 = 1;
  int race = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int column = 3 + race++;
    const qint64 stake = recordRunnerPurchase(race, c.bought, c.logged);
    table(0).setText(kCourseCodeRow, column, QString::fromLatin1(c.course));
    ChooseRaceTickets(0, column, kt(combos), ko(odds));
    QStringList rows;
    for (int row = kFirstTicketRow; row <= 25; ++row)
      if (!table(0).text(row, column).isEmpty()) rows << table(0).text(row, column);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(table(0).text(kStakeRow, column), QString::number(stake));
    EXPECT_EQ(table(0).text(kRaceStateRow, column), QStringLiteral("1"));
    EXPECT_EQ(table(0).text(kCourseCodeRow, column), QString::fromLatin1(c.course));
  }
  EXPECT_TRUE(orders.isEmpty());
  EXPECT_TRUE(runner().log.isEmpty()) << runner().log.join('|').toStdString();
}

// A race bought before with no course chosen now is settled by each of its tickets against
// the payouts of its own bet type: the win 03 at 4.50, the bracket quinella 1-2 at 12.40 and
// the quinella 01-05 at 30.00 per yen, three hits; the quinella 01-02 and the win 05 are
// misses.
TEST_F(TicketStep, ARaceBoughtBeforeWithNoCourseNowIsSettledByEachBetTypesPayouts) {
  startPast();
  setup().Option1 = 1;
  recordRunnerPurchase(1, {{"1", "03", 200}, {"1", "05", 100}, {"3", "1-2", 300}, {"4", "01-05", 100}, {"4", "01-02", 100}},
                       false);
  table(0).setText(kCourseCodeRow, 3, QString());
  ChooseRaceTickets(0, 3, QString(), QString());
  ASSERT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("800"));
  linefile::appendLine(paths::dayFilePath(QStringLiteral("20240525")),
                       PayoutLine(QStringLiteral("2024052505031101"),
                                  {{0, {QStringLiteral("03"), 450}}, {6, {QStringLiteral("1-2"), 1240}},
                                   {8, {QStringLiteral("01-05"), 3000}}}));
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Settled);
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QString::number(900 + 3720 + 3000));
  EXPECT_EQ(runner().hitMiss.HitCount[0], 3);
  RaceDetail detail;
  FillRaceDetail(detail, RaceDetailText(0, 3));
  QStringList hits;
  for (const auto& ticket : detail.tickets)
    if (ticket.hit) hits << ticket.combination;
  EXPECT_EQ(hits, (QStringList{"03", "1-2", "01-05"}));
}

// More tickets bought than the 18 rows hold (the purchase log of a day before the journal
// may hold several purchases of the race): the rows hold 18, the stake counts them all,
// and the runner's log names the tickets the rows do not show.
TEST_F(TicketStep, TicketsBeyondTheRowsAreNamedInTheLog) {
  startPast();
  setup().Option1 = 1;
  for (int first = 0; first < 20; first += 10) {
    TicketOrderList logged;
    for (int i = first; i < first + 10; ++i)
      ASSERT_TRUE(AddTicketOrder(logged, QStringLiteral("4"), QStringLiteral("1"),
                                 QStringLiteral("%1-%2")
                                     .arg(1 + i / 10, 2, 10, QLatin1Char('0'))
                                     .arg(3 + i % 10, 2, 10, QLatin1Char('0')),
                                 100));
    logged.OrderVenueCode = QStringLiteral("5");
    logged.OrderWeekday = OrderWeekdayOf(QStringLiteral("20240525"));
    linefile::appendLine(paths::dayFilePath(ComputerDateKey()), PurchaseLogLine(BuildVoteString(logged, nullptr), 7));
  }
  table(0).setText(kCourseCodeRow, 3, QStringLiteral("20"));
  ChooseRaceTickets(0, 3, kt({{110, QStringLiteral("01-03")}}), ko({{110, QStringLiteral("4.0")}}));
  EXPECT_EQ(table(0).text(8, 3), QStringLiteral("01-03:4.0:100"));
  EXPECT_EQ(table(0).text(25, 3), QStringLiteral("02-10::100"));
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("2000"));
  EXPECT_TRUE(orders.isEmpty());
  ASSERT_EQ(runner().log.size(), 1);
  EXPECT_TRUE(runner().log[0].endsWith(TicketsBeyondRowsLogText({"02-11::100", "02-12::100"})))
      << runner().log[0].toStdString();
  EXPECT_TRUE(runner().log[0].contains(QStringLiteral("02-11 100円、02-12 100円"))) << runner().log[0].toStdString();
}

// Twelve win tickets bought at one start and eight quinella tickets at another, the race
// found bought at a third start with no course chosen: twenty tickets, eighteen shown. The
// twentieth, the quinella 01-09, wins at 12.4 per yen: it is paid into the race, the
// venue's payouts and loss, and counted as a hit, as a ticket in the rows would be.
TEST_F(TicketStep, ATicketBeyondTheRowsThatWinsIsPaidAndCounted) {
  startPast();
  setup().Option1 = 1;
  recordRunnerPurchase(1,
                       {{"1", "01", 100}, {"1", "02", 100}, {"1", "03", 100}, {"1", "04", 100}, {"1", "05", 100},
                        {"1", "06", 100}, {"1", "07", 100}, {"1", "08", 100}, {"1", "09", 100}, {"1", "10", 100},
                        {"1", "11", 100}, {"1", "12", 100}},
                       false, 1);
  recordRunnerPurchase(1,
                       {{"4", "01-02", 100}, {"4", "01-03", 100}, {"4", "01-04", 100}, {"4", "01-05", 100},
                        {"4", "01-06", 100}, {"4", "01-07", 100}, {"4", "01-08", 100}, {"4", "01-09", 100}},
                       false, 2);
  table(0).setText(kCourseCodeRow, 3, QString());
  ChooseRaceTickets(0, 3, QString(), QString());
  EXPECT_EQ(table(0).text(25, 3), QStringLiteral("01-07::100"));
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("2000"));
  EXPECT_EQ(venue(0).Ruison, QStringLiteral("2000"));
  linefile::appendLine(paths::dayFilePath(QStringLiteral("20240525")),
                       PayoutLine(QStringLiteral("2024052505031101"),
                                  {{0, {QStringLiteral("13"), 450}}, {8, {QStringLiteral("01-09"), 1240}}}));
  EXPECT_EQ(SettleRace(0, 3, false), SettleOutcome::Settled);
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QStringLiteral("1240"));
  EXPECT_EQ(venue(0).Harai, QStringLiteral("1240"));
  EXPECT_EQ(venue(0).Ruison, QStringLiteral("760"));
  EXPECT_EQ(runner().hitMiss.HitCount[0], 1);
  EXPECT_EQ(runner().hitMiss.MissCount[0], 0);
  ASSERT_EQ(runner().log.size(), 2);
  EXPECT_TRUE(runner().log[1].endsWith(TicketBeyondRowsHitLogText(QStringLiteral("01-09"), 100, 1240)))
      << runner().log[1].toStdString();
}

// The runner's purchases are those the journal names as its own. The purchase log's PAT
// lines of race 1 (a planner's, say: every buyer writes them) stand for the runner's only
// while no journal exists (a day before it was kept); a journal that exists but cannot be
// read (a folder in its place) books none of them, and the runner's log says so once.
TEST_F(TicketStep, WithAnUnreadableJournalThePurchaseLogBooksNothing) {
  const struct {
    const char* name;
    bool unreadable;
    qint64 booked;
  } cases[] = {{"no journal yet", false, 5000}, {"a journal that cannot be read", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetAutoRun();
    orders.clear();
    QFile::remove(paths::dayFilePath(ComputerDateKey()));
    QDir(journal::path()).removeRecursively();
    QFile::remove(journal::path());
    startPast();
    setup().Option1 = 1;
    recordRunnerPurchase(1, {{"3", "1-2", 5000}}, true);
    if (c.unreadable) {
      ASSERT_TRUE(QDir().mkpath(journal::path()));
    }
    table(0).setText(kCourseCodeRow, 3, QStringLiteral("13"));
    table(0).setText(kCourseCodeRow, 4, QStringLiteral("13"));
    EXPECT_EQ(RaceBoughtBefore(0, 3), c.booked > 0);
    EXPECT_EQ(KeepRaceFoundBought(0, 3, QString(), QString()), c.booked > 0);
    EXPECT_EQ(KeepRaceFoundBought(0, 4, QString(), QString()), false);
    EXPECT_EQ(WholeYen(venue(0).TRuison), c.booked);
    EXPECT_EQ(WholeYen(runner().L_AT_Tousi), c.booked);
    const QStringList said = runner().log.filter(UnreadableJournalLogText());
    EXPECT_EQ(said.size(), c.unreadable ? 1 : 0) << runner().log.join('|').toStdString();
    EXPECT_TRUE(orders.isEmpty());
  }
}

}  // namespace
}  // namespace bv::test
