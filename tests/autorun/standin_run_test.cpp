// The automatic run in purchase mode buying through the betting client from the stand-in
// betting service on loopback: a run started again on the same day with the same courses
// buys no race twice, and a purchase that may have been made, or was made without its
// record, stays bought, is named in the runner's log and stops the run.
#include <errno.h>
#include <signal.h>
#include <algorithm>
#include <memory>
#include <optional>

#include <QCoreApplication>

#include "autorun/auto_runner_controls.h"
#include "autorun/race_detail.h"
#include "betting/betting_exchange_guard.h"
#include "betting/deposit.h"
#include "betting/gui/purchase_window.h"
#include "betting/standin_fixture.h"
#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "platform/codec.h"
#include "platform/disk_sync.h"
#include "support/file_size_limit.h"
#include "support/earlier_versions_journal.h"
#include "support/first_versions_journal.h"
#include "support/journal_mend.h"
#include "support/journal_outcome_fault.h"
#include "support/one_order.h"
#include "support/test_child.h"
#include "engine_fixture.h"
#include "kit/gui/form_registry.h"

namespace bv::test {
namespace {

class StandinRun : public EngineTest {
 protected:
  standin::BettingStandin standin{loopbackTls().serverConfiguration};

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(standin.listen());
    UseStandin(standin, home);
    RegisterBettingForms();  // the runner buys through the betting client
  }
  void TearDown() override {
    setPurchaseProbe(nullptr);
    forms::reset();
    purchase_window::setProvider({});
    LeaveStandin();
    EngineTest::TearDown();
  }

  // Today's run in purchase mode; race 1 of 東京 (10:00, bet time 09:45) on the bracket
  // quinella course whose tickets are 1-2 at 3.0 and 3-4 at 8.0.
  void startBuying(bool writeTheDay = true) {
    if (writeTheDay) {
      startToday();
    } else {  // the day file stays as the earlier run left it
      choose(0);
      ChooseAccounting(0);
      ClickVenueBox(0, true);
      ClickVenueBox(1, true);
      StartAutoPurchase();
      RunnerCommand1Click(0);
    }
    setup().Option1 = 1;
    setup().venues[0].Text2 = QStringLiteral("1200");
    table(0).setText(kCourseCodeRow, 3, QStringLiteral("13"));
  }
  // A new process on the program folder: its start has nothing to report, and its runner
  // runs at 09:50 on the day as it is.
  void startAgainWithNothingToReport() {
  messages.clear();
  EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
  at(9, 50);
  startBuying(false);
  ticks(1, 10);
  }
  QStringList dayLines() const { return readCp932Lines(paths::dayFilePath(QStringLiteral("20240526"))); }
  QStringList linesStartingWith(const QString& head) const {
    QStringList out;
    for (const QString& line : dayLines())
      if (line.startsWith(head)) out << line;
    return out;
  }
  // Race 1 of 東京's course lines in the day file: course 13 holds 1-2 and 3-4 at 3.0 and
  // 8.0 (or the combinations given, 1-2 at 3.0 and 3-4 at 8.0), course 12 holds 5-6 and 7-8
  // at the same odds, and course 11 holds 5-6 alone.
  void writeRaceOneCourses(const QStringList& courseThirteen = {"1-2", "3-4"}) {
    QMap<int, QString> combos{{20, "5-6"}, {21, "7-8"}, {74, "5-6"}};
    QMap<int, QString> odds{{20, "3.0"}, {21, "8.0"}, {74, "3.0"}};
    for (int i = 0; i < courseThirteen.size(); ++i) {
      combos[2 + i] = courseThirteen[i];
      odds[2 + i] = courseThirteen[i] == QLatin1String("1-2") ? QStringLiteral("3.0") : QStringLiteral("8.0");
    }
    const QString day = paths::dayFilePath(QStringLiteral("20240526"));
    linefile::appendLine(day, CourseLine(QStringLiteral("KT"), QStringLiteral("0501"), combos));
    linefile::appendLine(day, CourseLine(QStringLiteral("KO"), QStringLiteral("0501"), odds));
  }
  // The run stopped and the program started anew at 09:50, race 1 on the course given.
  void startProgramAgain(const QString& course) {
    RunnerCommand1Click(1);
    EndAutoPurchase();
    resetAutoRun();
    at(9, 50);
    startBuying(false);
    table(0).setText(kCourseCodeRow, 3, course);
    ticks(1, 10);
  }
  // Race 1's payout line: the bracket quinella `winner` pays 12.40 per yen.
  void payRaceOne(const QString& winner) {
    linefile::appendLine(paths::dayFilePath(QStringLiteral("20240526")),
                         PayoutLine(QStringLiteral("2024052605031201"), {{6, {winner, 1240}}}));
  }
  QStringList ticketRows(int v, int c) {
    QStringList rows;
    for (int row = kFirstTicketRow; row <= 25; ++row)
      if (!table(v).text(row, c).isEmpty()) rows << table(v).text(row, c);
    return rows;
  }
  // The user's planner (RP4000) buys 東京1R on the bracket quinella at 09:40, before today's
  // run starts: the tickets given (combination, yen).
  void plannerBuysRaceOneFirst(const QList<std::pair<const char*, long long>>& tickets) {
    TicketOrderList user;
    user.OrderVenueCode = QStringLiteral("5");
    user.OrderWeekday = QStringLiteral("1");
    for (const auto& [combination, amount] : tickets)
      AddTicketOrder(user, QStringLiteral("3"), QStringLiteral("1"), QString::fromLatin1(combination), amount);
    user.OrderDateKey = QStringLiteral("20240526");
    user.OrderLabel = QStringLiteral("東京01R");
    user.Buyer = PurchaseBuyer::Planner;
    user.BuyerName = QStringLiteral("RP4000");
    at(9, 40);
    startBuying();
    BuyOrders(user);
  }
  qint64 ticketAmounts(int v, int c) {
    qint64 sum = 0;
    for (int row = kFirstTicketRow; row <= 25; ++row) sum += WholeYen(table(v).text(row, c).section(':', 2, 2));
    return sum;
  }

  // What the stand-in had taken before a day.
  struct Ledger {
    int confirmations = 0;
    qsizetype votes = 0;
  };
  // A day of its own (no journal, no day file yet): the user's planner buys 東京1R (7-8 for
  // 1,000 yen, 5-6 for 700) at 09:40, then the runner race 1 for 1,300 at 09:45 (its answer
  // lost, with `answerLost`), and the run is stopped.
  void buyThePlannersAndTheRunnersRaceOne(bool answerLost, Ledger& before) {
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));
    before = Ledger{standin.count("/pw_070_i.cgi"), standin.votes().size()};
    plannerBuysRaceOneFirst({{"7-8", 1000}, {"5-6", 700}});
    ASSERT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
    at(9, 45);
    if (answerLost) standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
    ticks(1, 10);
    ASSERT_EQ(standin.count("/pw_070_i.cgi"), before.confirmations + 2);
    ASSERT_EQ(standin.votes().size(), before.votes + 4);
    const qint64 own = standin.votes()[before.votes + 2].amount + standin.votes()[before.votes + 3].amount;
    ASSERT_EQ(own, 1300);
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
  // The journal's bytes changed.
  static void changeJournal(const std::function<void(QByteArray&)>& change) {
    QByteArray bytes = readBytes(journal::path());
    change(bytes);
    QFile file(journal::path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
  }
  // A new process's start on that day: it says the damaged line (its message beginning as
  // given), or nothing and lists the planner's purchase, each ticket once.
  void startAnewSaying(const QString& damagedSaid) {
    resetAutoRun();
    messages.clear();
    ReportUnfinishedPurchases();
    if (!damagedSaid.isEmpty()) {
      EXPECT_EQ(messages.texts().size(), 1);
      EXPECT_TRUE(messages.texts().value(0).startsWith(damagedSaid)) << messages.texts().join('|').toStdString();
      EXPECT_TRUE(linesStartingWith("KL,").isEmpty());
    } else {
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
      // The planner's purchase in its list, each ticket once.
      QStringList kl = linesStartingWith("KL,");
      for (QString& line : kl) line = line.section(QLatin1Char(','), 0, 3);
      EXPECT_EQ(kl, (QStringList{"KL,枠,7-8,1000", "KL,枠,5-6,700"}));
    }
  }
  // Its runner at 09:50: nothing sent a second time, and the runner's own tickets booked
  // (their stake shown as given), or none while the journal cannot be read: never the
  // planner's.
  void runnerBooksItsOwnAtTenToTen(const Ledger& before, bool damaged, const QString& stakeShown) {
    at(9, 50);
    startBuying(false);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), before.confirmations + 2);  // nothing sent a second time
    EXPECT_EQ(standin.votes().size(), before.votes + 4);
    // The runner books its own tickets, or none: never the planner's.
    EXPECT_EQ(runner().L_AT_Tousi, damaged ? QStringLiteral("0") : QStringLiteral("1300"));
    if (!damaged) {
      EXPECT_EQ(ticketAmounts(0, 3), 1300);
      EXPECT_EQ(table(0).text(kStakeRow, 3), stakeShown);
    }
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
};

TEST_F(StandinRun, ARunStartedAgainBuysNoRaceTwiceAndSettlesItOnce) {
  // The second start in the same program (the runs' own record), and after the program
  // itself was started again (the PAT line of the day file).
  for (const bool programRestarted : {false, true}) {
    SCOPED_TRACE(programRestarted ? "program restarted" : "same program");
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    const qsizetype votes = standin.votes().size();
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    ticks(1, 10);
    ASSERT_EQ(standin.votes().size(), votes + 2) << messages.texts().join('|').toStdString();
    const QString stake = table(0).text(kStakeRow, 3);
    const QStringList tickets = {table(0).text(8, 3), table(0).text(9, 3)};
    ASSERT_EQ(linesStartingWith("PAT,").size(), 1);

    RunnerCommand1Click(1);
    EndAutoPurchase();
    if (programRestarted) autoRun().bought.clear();
    at(9, 50);
    startBuying(false);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);  // nothing sent for race 1
    EXPECT_EQ(standin.votes().size(), votes + 2);
    EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
    EXPECT_EQ(table(0).text(kStakeRow, 3), stake);
    EXPECT_EQ(table(0).text(8, 3), tickets[0]);
    EXPECT_EQ(table(0).text(9, 3), tickets[1]);
    EXPECT_EQ(runner().L_AT_Tousi, stake);  // the day's totals count the stake once

    // The payout arrives: 1-2 pays 12.40 per yen; race 1 is settled once.
    linefile::appendLine(paths::dayFilePath(QStringLiteral("20240526")),
                         PayoutLine(QStringLiteral("2024052605031201"), {{6, {QStringLiteral("1-2"), 1240}}}));
    at(10, 10);
    ticks(1, 10);
    EXPECT_EQ(raceState(0, 1), kRaceDone);
    const qint64 paid = WholeYen(tickets[0].section(':', 2, 2)) * 1240 / 100;
    EXPECT_EQ(venue(0).Harai, QString::number(paid));
    EXPECT_EQ(venue(0).TRuison, stake);
    EXPECT_EQ(runner().L_AT_Balance, QString::number(paid - WholeYen(stake)));
    EXPECT_EQ(linesStartingWith("PAT,").size(), 1);
  }
}

// Race 1 bought on course 13 (1-2 for 900 yen, 3-4 for 400), found bought after a new start
// of the program whose course is 12 (5-6 and 7-8), 11 (5-6 alone) or none: nothing is sent again,
// and the rows, the payout, the balance, the loss to recover, the hits and the race detail
// follow the tickets bought, with a bought ticket winning and with one of the new course.
TEST_F(StandinRun, ARaceFoundBoughtAfterANewStartIsSettledByTheTicketsBought) {
  struct Case {
    const char* course;
    const char* winner;
    qint64 paid;
  };
  for (const Case& c :
       {Case{"12", "1-2", 11160}, Case{"12", "5-6", 0}, Case{"11", "1-2", 11160}, Case{"", "1-2", 11160}}) {
    SCOPED_TRACE(std::string(c.course) + " " + c.winner);
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    writeRaceOneCourses();
    ticks(1, 10);
    const QStringList bought{"1-2:3.0:900", "3-4:8.0:400"};
    ASSERT_EQ(ticketRows(0, 3), bought);

    startProgramAgain(QString::fromLatin1(c.course));
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);  // nothing sent again
    EXPECT_EQ(ticketRows(0, 3), bought);
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("1300"));
    EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("1300"));
    EXPECT_EQ(table(0).text(kCourseCodeRow, 3), QString::fromLatin1(c.course));  // as chosen now

    payRaceOne(QString::fromLatin1(c.winner));
    at(10, 10);
    ticks(1, 10);
    EXPECT_EQ(raceState(0, 1), kRaceDone);
    EXPECT_EQ(table(0).text(kPayoutRow, 3), QString::number(c.paid));
    EXPECT_EQ(venue(0).Harai, QString::number(c.paid));
    EXPECT_EQ(runner().L_AT_Balance, QString::number(c.paid - 1300));
    EXPECT_EQ(venue(0).Ruison, QString::number(std::max<qint64>(0, 1300 - c.paid)));
    EXPECT_EQ(runner().hitMiss.HitCount[0], c.paid > 0 ? 1 : 0);
    RaceDetail detail;
    FillRaceDetail(detail, RaceDetailText(0, 3));
    EXPECT_EQ(detail.tickets[0].combination, QStringLiteral("1-2"));
    EXPECT_EQ(detail.tickets[0].amount, QStringLiteral("900"));
    EXPECT_EQ(detail.tickets[1].combination, QStringLiteral("3-4"));
    EXPECT_EQ(detail.tickets[0].hit, c.paid > 0);
    EXPECT_TRUE(detail.tickets[2].combination.isEmpty());
  }
}

// Race 1 bought on course 13, whose line gives 1-2 twice and 3-4: the run that bought it
// and a new start of the program alike hold one row for each ticket bought, and 1-2
// winning is two hits, so that the hits' stop condition of 2回 stops the venue before its
// race 2 is bought.
TEST_F(StandinRun, EachTicketBoughtIsAHitOfItsOwnAfterANewStart) {
  for (const bool newStart : {false, true}) {
    SCOPED_TRACE(newStart ? "a new start" : "the run that bought it");
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    at(9, 45);
    startBuying();
    writeRaceOneCourses({"1-2", "1-2", "3-4"});
    ticks(1, 10);
    const QStringList bought = ticketRows(0, 3);
    ASSERT_EQ(bought.size(), 3) << bought.join('|').toStdString();
    ASSERT_EQ(bought[0].section(':', 0, 0), QStringLiteral("1-2"));
    ASSERT_EQ(bought[1].section(':', 0, 0), QStringLiteral("1-2"));
    if (newStart) {
      startProgramAgain(QStringLiteral("13"));
      EXPECT_EQ(ticketRows(0, 3), bought);
    }
    setup().Check1[0] = true;
    setup().Combo1[0] = QStringLiteral("２回");
    const qsizetype votes = standin.votes().size();
    payRaceOne(QStringLiteral("1-2"));
    at(10, 10);
    ticks(1, 10);
    EXPECT_EQ(raceState(0, 1), kRaceDone);
    const qint64 paid =
        (WholeYen(bought[0].section(':', 2, 2)) + WholeYen(bought[1].section(':', 2, 2))) * 1240 / 100;
    EXPECT_EQ(table(0).text(kPayoutRow, 3), QString::number(paid));
    EXPECT_EQ(runner().hitMiss.HitCount[0], 2);
    EXPECT_EQ(table(0).status(), kStatusStopped);
    EXPECT_EQ(raceState(0, 2), QStringLiteral("2"));
    RaceDetail detail;
    FillRaceDetail(detail, RaceDetailText(0, 3));
    EXPECT_TRUE(detail.tickets[0].hit);
    EXPECT_TRUE(detail.tickets[1].hit);
    EXPECT_FALSE(detail.tickets[2].hit);
    at(10, 15);
    ticks(1, 10);
    EXPECT_EQ(standin.votes().size(), votes);  // race 2 is not bought
  }
}

// Race 1 bought on course 13, and the program started anew with the race's course lines
// gone from the day file and an analysis that writes none: the race is kept as bought by
// the tickets the service holds (no odds to show), booked, settled at its confirm time, and
// race 2's real purchase is staked from the loss it leaves (5-6 wins).
TEST_F(StandinRun, ARaceFoundBoughtIsKeptWhenItsAnalysisGivesNoCourseLinesNow) {
  at(9, 45);
  startBuying();
  writeRaceOneCourses();
  ticks(1, 10);
  ASSERT_EQ(standin.votes().size(), 2);
  const QString day = paths::dayFilePath(QStringLiteral("20240526"));
  QStringList lines = readCp932Lines(day);
  lines.removeIf([](const QString& line) { return line.startsWith("KT,0501,") || line.startsWith("KO,0501,"); });
  writeCp932Lines(day, lines);
  childWrites = false;
  children.clear();

  startProgramAgain(QStringLiteral("13"));
  EXPECT_EQ(children.size(), 1);  // the analysis ran and gave nothing
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);  // nothing sent again
  QStringList held;
  for (const standin::AcceptedVote& vote : standin.votes()) held << QString::number(vote.amount);
  EXPECT_EQ(ticketRows(0, 3), (QStringList{"1-2::" + held[0], "3-4::" + held[1]}));
  const qint64 stake = standin.votes()[0].amount + standin.votes()[1].amount;
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
  EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
  EXPECT_EQ(venue(0).Ruison, QString::number(stake));
  EXPECT_TRUE(runner().log.isEmpty()) << runner().log.join('|').toStdString();

  payRaceOne(QStringLiteral("5-6"));
  at(10, 10);
  ticks(1, 10);
  EXPECT_EQ(raceState(0, 1), kRaceDone);
  EXPECT_EQ(table(0).text(kPayoutRow, 3), QStringLiteral("0"));
  EXPECT_EQ(runner().L_AT_Balance, QString::number(-stake));

  childWrites = true;
  setup().venues[0].Text2 = QStringLiteral("100");  // the start amount, for race 2
  at(10, 15);
  ticks(1, 10);
  ASSERT_EQ(standin.votes().size(), 4) << messages.texts().join('|').toStdString();
  // The loss to recover is in the stake: 1300 yen, where the start amount alone buys 200.
  EXPECT_EQ(standin.votes()[2].amount + standin.votes()[3].amount, 1300);
}

// The next race's real purchase is staked from the loss that race 1's tickets bought leave
// (5-6 wins, which race 1 did not buy), whether the program was started anew or not and
// whatever course race 1 has after the new start. Race 2's start amount is 100 yen.
TEST_F(StandinRun, TheNextRaceIsStakedFromTheTicketsBoughtWhateverCourseANewStartChooses) {
  QList<long long> raceTwoAmounts;
  for (const char* course : {"", "13", "12"}) {
    SCOPED_TRACE(*course ? course : "not started again");
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    at(9, 45);
    startBuying();
    writeRaceOneCourses();
    ticks(1, 10);
    const qsizetype votes = standin.votes().size();
    if (*course) startProgramAgain(QString::fromLatin1(course));
    payRaceOne(QStringLiteral("5-6"));
    at(10, 10);
    ticks(1, 10);
    EXPECT_EQ(venue(0).Ruison, QStringLiteral("1300"));
    setup().venues[0].Text2 = QStringLiteral("100");  // the start amount, for race 2
    at(10, 15);
    ticks(1, 10);
    ASSERT_GT(standin.votes().size(), votes) << messages.texts().join('|').toStdString();
    long long amount = 0;
    for (qsizetype i = votes; i < standin.votes().size(); ++i) amount += standin.votes()[i].amount;
    raceTwoAmounts << amount;
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
  // The loss to recover is in the stake: 1300 yen, where the start amount alone buys 200.
  EXPECT_EQ(raceTwoAmounts, QList<long long>(3, 1300));
}

// A purchase that may have been made, and the run started again in the same program: the
// race is still shown as such (grey, 購入ERR), named in the runner's log as the first run
// named it, and booked once; nothing is sent again.
TEST_F(StandinRun, AnUncertainPurchaseStaysUncertainWhenTheRunIsStartedAgain) {
  at(9, 45);
  startBuying();
  standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
  ticks(1, 10);
  ASSERT_EQ(runner().log.size(), 1);
  const QString doubt = runner().log[0].mid(QStringLiteral("09:45:00 ").size());
  const qint64 stake = ticketAmounts(0, 3);
  EndAutoPurchase();
  at(9, 50);
  startBuying(false);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR"));
  EXPECT_EQ(table(0).cells[kPostTimeRow][3].back, colourValue(192, 192, 192));
  EXPECT_EQ(ticketAmounts(0, 3), stake);
  EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
  ASSERT_FALSE(runner().log.isEmpty());
  EXPECT_EQ(runner().log.last(), QStringLiteral("09:50:00 ") + doubt);
}

TEST_F(StandinRun, AConfirmationWhoseAnswerIsLostStaysBoughtUnderEveryPolicy) {
  for (const int policy : {0, 1, 2}) {
    SCOPED_TRACE(policy);
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    const qsizetype votes = standin.votes().size();
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    liveOptions().P_Opt2 = policy;
    standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);  // never sent again
    ASSERT_EQ(standin.votes().size(), votes + 2);                   // the service took the votes
    const qint64 stake = ticketAmounts(0, 3);
    EXPECT_GT(stake, 0);
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR"));
    EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
    EXPECT_EQ(venue(0).TRuison, QString::number(stake));
    EXPECT_EQ(venue(0).Ruison, QString::number(stake));
    EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
    EXPECT_FALSE(runner().anyTimerOn());
    EXPECT_EQ(table(0).status(), kStatusStopped);
    EXPECT_EQ(table(0).cells[kPostTimeRow][3].back, colourValue(192, 192, 192));
    ASSERT_EQ(runner().log.size(), 1);
    EXPECT_EQ(runner().log[0],
              "09:45:00 東京1R: 投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。"
              "IPAT投票のページから返事が来ませんでした");
    EXPECT_EQ(linesStartingWith("ERR,"), QStringList{"ERR,ConnectErr :6PAT Err"});
  }
}

// A race whose stake is above the account's balance: the service answers with the purchase
// limit's text and takes nothing. Only the limit's message is said, and the race is a
// failed purchase under the error policy: policy 0 goes on as if bought, 1 undoes its stake,
// both going on with the run; 2 undoes it and stops the run. Nothing is kept as bought:
// after a deposit the run started again buys the race, once.
TEST_F(StandinRun, ARaceAboveTheBalanceIsAFailedPurchaseUnderTheErrorPolicy) {
  standin::Ledger ledger = standin.ledger();
  ledger.balance = 100;
  standin.restore(ledger);
  for (const int policy : {0, 1, 2}) {
    SCOPED_TRACE(policy);
    resetAutoRun();
    QFile::remove(journal::path());  // each pass is a day of its own
    messages.clear();
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    liveOptions().P_Opt2 = policy;
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);
    EXPECT_TRUE(standin.votes().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(7)});
    EXPECT_EQ(linesStartingWith("ERR,").last(), "ERR,ConnectErr :7PAT Err");
    EXPECT_EQ(table(0).cells[kPostTimeRow][3].back, colourValue(192, 192, 192));
    if (policy == 0) {
      const qint64 stake = ticketAmounts(0, 3);
      EXPECT_GT(stake, 0);
      EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
      EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
      EXPECT_EQ(venue(0).TRuison, QString::number(stake));
    } else {
      EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR"));
      EXPECT_TRUE(table(0).text(8, 3).isEmpty());
      EXPECT_EQ(raceState(0, 1), kRaceDone);
      EXPECT_EQ(venue(0).TRuison, QStringLiteral("0"));
      EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("0"));
    }
    EXPECT_EQ(runner().anyTimerOn(), policy != 2);
    EXPECT_TRUE(runner().log.isEmpty()) << runner().log.join('|').toStdString();
    EXPECT_EQ(autoRun().bought.count(QStringLiteral("20240526/05/1")), 0u);
    EXPECT_EQ(journal::readAll().value(0).outcome, JournalOutcome::Refused);
  }

  // A deposit, and the run started again: the race is bought, once.
  IPAT_NyuKin(QStringLiteral("5000"));
  RunnerCommand1Click(1);
  EndAutoPurchase();
  liveOptions().P_Opt2 = 1;
  messages.clear();
  at(9, 50);
  startBuying(false);
  ticks(1, 10);
  EXPECT_EQ(standin.votes().size(), 2) << messages.texts().join('|').toStdString();
  EXPECT_EQ(linesStartingWith("PAT,").size(), 1);
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(ticketAmounts(0, 3)));
  EXPECT_TRUE(runner().anyTimerOn());
  ticks(1, 10);
  EXPECT_EQ(standin.votes().size(), 2);
}

TEST_F(StandinRun, APurchaseWhoseRecordCannotBeWrittenIsShownAndStopsTheRun) {
  at(9, 45);
  startBuying();
  // The race's course lines are in the day file already: no child writes to it.
  const QString day = paths::dayFilePath(QStringLiteral("20240526"));
  for (const QString& line : FullCourseLines(QStringLiteral("0501"))) linefile::appendLine(day, line);
  const QStringList before = dayLines();
  standin.setNextReceipt(37);
  {
    const FileSizeLimit full(QFileInfo(day).size());  // the day file is full
    ticks(1, 10);
  }
  ASSERT_EQ(standin.votes().size(), 2);
  EXPECT_EQ(dayLines(), before);  // no PAT line could be written
  const qint64 stake = ticketAmounts(0, 3);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
  EXPECT_EQ(venue(0).TRuison, QString::number(stake));
  EXPECT_FALSE(runner().anyTimerOn());
  ASSERT_EQ(runner().log.size(), 1);
  const QString& line = runner().log[0];
  EXPECT_TRUE(line.startsWith("09:45:00 東京1R: 購入しましたが、購入記録を書き込めませんでした。 PAT,01=10005110")) << line.toStdString();
  EXPECT_TRUE(line.endsWith(":BUY/37")) << line.toStdString();
  EXPECT_EQ(autoRun().bought.count(QStringLiteral("20240526/05/1")), 1u);  // never bought again
}


// A runner's confirmed purchase whose outcome the journal could not take: its log says it
// went through, with its receipt; the program started again books it once as bought and
// says nothing of a program that ended before the answer.
TEST_F(StandinRun, APurchaseWhoseOutcomeCannotBeWrittenStaysConfirmedAtTheNextStart) {
  at(9, 45);
  startBuying();
  standin.setNextReceipt(37);
  {
    const JournalOutcomeUnwritable unwritable;
    ticks(1, 10);
  }
  ASSERT_EQ(standin.votes().size(), 2);
  ASSERT_EQ(runner().log.size(), 1);
  EXPECT_EQ(runner().log[0],
            "09:45:00 東京1R: 購入しましたが、記録できませんでした："
            "購入は受付番号37で完了しましたが、購入記録（purchase-journal.txt）を完了できませんでした。");
  EXPECT_EQ(linesStartingWith("PAT,").size(), 1);
  const qint64 stake = ticketAmounts(0, 3);
  ASSERT_GT(stake, 0);

  resetAutoRun();
  startAgainWithNothingToReport();
  EXPECT_EQ(standin.votes().size(), 2);  // nothing sent again
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
  EXPECT_TRUE(runner().log.isEmpty()) << runner().log.join('|').toStdString();
}

// The buying process of the tests that end it: the runner of the first process's program
// folder buys race 1 through the first process's stand-in and is killed (SIGKILL) at the
// point named, or, with none named, runs its ticks and ends.
const char* const kBuyerFolder = "BV_TEST_BUYER_FOLDER";
const char* const kBuyerKilledAt = "BV_TEST_BUYER_KILLED_AT";
// Set: the day file is as the first process left it (not written again).
const char* const kBuyerDayKept = "BV_TEST_BUYER_DAY_KEPT";
// Set: the buying process's disk is full beyond the size of this many bytes.
const char* const kBuyerFileLimit = "BV_TEST_BUYER_FILE_LIMIT";
// Set: every flush of a journal write to the disk fails in the buying process (the bytes
// reach the file, the disk does not confirm them).
const char* const kBuyerSyncFails = "BV_TEST_BUYER_SYNC_FAILS";

// Appends raw bytes to the purchase journal; its size then.
qint64 appendToJournal(const QByteArray& bytes) {
  QFile file(journal::path());
  EXPECT_TRUE(file.open(QIODevice::Append));
  file.write(bytes);
  return file.size();
}

// Appends older lines to the journal (outcomes NOTSENT of purchases whose SENT line never
// reached the file), more bytes than a day file of these tests holds; its size then.
qint64 appendOlderJournalLines() {
  QByteArray older;
  for (int i = 0; i < 4000; ++i) older += "DONE,old-" + QByteArray::number(i) + ",NOTSENT,0,\n";
  return appendToJournal(older);
}

PurchasePoint killPoint = PurchasePoint::ConfirmationAboutToBeSent;
void killHere(PurchasePoint point) {
  if (point == killPoint) raise(SIGKILL);
}

int failedSync(int) {
  errno = EIO;
  return -1;
}

TEST_F(StandinRun, BuyingProcess) {
  const QString folder = qEnvironmentVariable(kBuyerFolder);
  if (folder.isEmpty()) GTEST_SKIP() << "the second process of StandinRun.AProcessKilled...";
  paths::setAppFolder(folder);
  settings::setStore(std::make_unique<SettingsStore>(folder + QStringLiteral("/settings.ini")));
  BettingExchange::setDefaultTimeoutMs(30000);  // the first process decides when it ends
  const QString point = qEnvironmentVariable(kBuyerKilledAt);
  if (point == QLatin1String("sending")) killPoint = PurchasePoint::ConfirmationAboutToBeSent;
  if (point == QLatin1String("answered")) killPoint = PurchasePoint::ConfirmationAnswered;
  if (point == QLatin1String("sending") || point == QLatin1String("answered")) setPurchaseProbe(killHere);
  std::optional<FileSizeLimit> full;
  if (qEnvironmentVariableIsSet(kBuyerFileLimit)) full.emplace(qEnvironmentVariableIntValue(kBuyerFileLimit));
  if (qEnvironmentVariableIsSet(kBuyerSyncFails)) disk::setSyncCall(failedSync);
  at(9, 45);
  startBuying(!qEnvironmentVariableIsSet(kBuyerDayKept));
  ticks(1, 10);
}

// A buying process on this process's program folder with the settings named (variable,
// value), started.
std::unique_ptr<QProcess> startBuyer(const QString& folder, QList<std::pair<const char*, QString>> variables) {
  variables.prepend({kBuyerFolder, folder});
  return StartTestChild(QStringLiteral("StandinRun.BuyingProcess"), variables);
}

TEST_F(StandinRun, AProcessKilledDuringAPurchaseNeverBuysTwiceAndCountsTheStakeOnce) {
  struct Case {
    const char* killedAt;  // the buying process's point; "" for none
    std::function<void(standin::BettingStandin&)> service;
    bool killedByUs;  // killed here once the stand-in has taken the confirmation
    int confirmations;
    bool foundOpen;  // its record has no outcome at the next start
    bool afterFragment = false;  // the journal ends in bytes a write cut short left
  };
  const auto none = [](standin::BettingStandin&) {};
  const Case cases[] = {
      {"sending", none, false, 0, true},  // before the confirmation is sent
      {"", [](standin::BettingStandin& s) { s.failAt(standin::Step::Confirm, standin::Fault::Late, 1); }, true, 1,
       true},                              // the stand-in took it and holds its answer
      {"answered", none, false, 1, true},  // the answer read, its record not written
      {"", [](standin::BettingStandin& s) { s.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1); },
       false, 1, false},  // the answer lost, the process ends normally
      {"answered", none, false, 1, true, true},  // the same, its record after a fragment
  };
  standin.setLateMs(60000);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.killedAt) + (c.killedByUs ? " killed while the answer is held" : "") +
                 (c.afterFragment ? " after a fragment" : ""));
    QFile::remove(journal::path());
    QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));
    standin.clearFaults();
    c.service(standin);
    const int confirmations = standin.count("/pw_070_i.cgi");
    const qsizetype votes = standin.votes().size();
    // An earlier write cut short left bytes without a line end.
    if (c.afterFragment) appendToJournal("SENT,20240526094400000-1-1,2024");

    const std::unique_ptr<QProcess> buyer =
        startBuyer(home.path(), {{kBuyerKilledAt, QString::fromLatin1(c.killedAt)}});
    // This process serves the stand-in meanwhile.
    ServeUntilEnded({buyer.get()}, [&] { return c.killedByUs && standin.votes().size() > votes; });
    const bool killed = c.killedByUs || *c.killedAt;
    EXPECT_EQ(buyer->exitStatus(), killed ? QProcess::CrashExit : QProcess::NormalExit)
        << buyer->readAllStandardOutput().toStdString();
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + c.confirmations);

    // A new process on the same folder: its start reports the purchase left under way;
    // its runner sends nothing for the race and books its stake once.
    resetAutoRun();
    messages.clear();
    const QList<JournalRecord> found = ReportUnfinishedPurchases();
    EXPECT_EQ(found.size(), c.foundOpen ? 1 : 0);
    if (c.foundOpen) {
      ASSERT_EQ(messages.texts().size(), 1);
      EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("2024/05/26 東京1Rの購入は"))) << messages.texts()[0].toStdString();
    }
    at(9, 50);
    startBuying(false);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + c.confirmations);
    EXPECT_EQ(standin.votes().size(), votes + 2 * c.confirmations);
    // The tickets and stake as the buying process sent them (1-2 and 3-4 for 1,200 yen
    // spread by their odds).
    const qint64 stake = ticketAmounts(0, 3);
    EXPECT_EQ(stake, 1300);
    if (c.confirmations == 1) {
      EXPECT_EQ(standin.votes()[votes].amount + standin.votes()[votes + 1].amount, stake);
    }
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR"));
    EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
    EXPECT_EQ(venue(0).TRuison, QString::number(stake));
    EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
    ASSERT_FALSE(runner().log.isEmpty());
    EXPECT_EQ(runner().log.last(), QStringLiteral("09:50:00 東京1R: ") + kMayHaveBoughtText);
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
}

// A journal whose first line the first versions left with several of their writes cut short
// in a row by a full disk, then a whole record of the day before (its outcome on the next line):
// the start says nothing, and the runner buys race 1 at its bet time and books it.
TEST_F(StandinRun, ALineOfTheFirstVersionsWritesCutInARowLeavesTheRunBuying) {
  const JournalRecord before = first_versions::purchase(QStringLiteral("20240525094000000-4242-1"),
                                                        QStringLiteral("20240525"), QStringLiteral("11"),
                                                        PurchaseBuyer::Planner, {{"3", "1-2", 1000}});
  const QByteArray sent = first_versions::sentLine(before);
  const QByteArray done = first_versions::doneLine(before.id, JournalOutcome::Bought, 5);
  const QByteArray insideACharacter = sent.left(sent.indexOf("東") + 1);
  const struct {
    const char* name;
    QByteArray cut;  // what their cut writes left before the whole SENT
  } cases[] = {
      {"a SENT cut inside a character, then S and SENT", insideACharacter + "S" + "SENT"},
      {"a DONE cut in its outcome, then S", done.left(done.indexOf("BOUG") + 4) + "S"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetAutoRun();
    QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));  // each pass is a day of its own
    QFile::remove(journal::path());
    appendToJournal(c.cut + sent + done);
    const int confirmations = standin.count("/pw_070_i.cgi");
    const qsizetype votes = standin.votes().size();
    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    at(9, 45);
    startBuying();
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);
    EXPECT_EQ(standin.votes().size(), votes + 2);
    EXPECT_EQ(ticketAmounts(0, 3), 1300);
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("1300"));
    EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("1300"));
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
}

// The runner's race 1 bought with 1,300 yen in a journal of an earlier version, a byte of its
// lines changed (by a hand edit or a byte gone bad), then a new start and the runner at 09:45:
// the purchase counts as one that may have been made (the start says it where no outcome of it
// was written) or the line is said changed, and race 1 is never confirmed a second time.
TEST_F(StandinRun, AByteChangedInAnEarlierVersionsLineNeverBuysARaceTwice) {
  namespace earlier = earlier_versions;
  const earlier::Version& first = earlier::kVersions[0];
  const earlier::Version& later = earlier::kVersions[std::size(earlier::kVersions) - 1];
  const JournalRecord runners = first_versions::purchase(QStringLiteral("20240526094500000-4243-1"),
                                                         QStringLiteral("20240526"), QStringLiteral("1"),
                                                         PurchaseBuyer::Runner, {{"3", "1-2", 900}, {"3", "3-4", 400}});
  const QByteArray sent = earlier::sentLine(first, runners);
  const QByteArray maybe = earlier::doneLine(first, runners.id, JournalOutcome::MayHaveBought);
  const auto lastCommaMade = [](const QByteArray& line, const QByteArray& to) { return line.chopped(2) + to + '\n'; };
  const auto lineEndMade = [](const QByteArray& line, const QByteArray& to) { return line.chopped(1) + to; };
  // A later version's lines: the runner's purchase, open; the planner's race 11, bought.
  const auto laterRecord = [](const char* id, const char* race, PurchaseBuyer buyer) {
    TicketOrderList orders = OneOrder("3", race, "1-2", 900);
    AddTicketOrder(orders, "3", race, "3-4", 400);
    orders.OrderDateKey = "20240526";
    orders.OrderLabel = QStringLiteral("東京%1R").arg(race, 2, QLatin1Char('0'));
    orders.Buyer = buyer;
    JournalRecord r = journal::recordOf(orders);
    r.id = QString::fromLatin1(id);
    return r;
  };
  const QByteArray laterSent = earlier::sentLine(later, laterRecord("20240526094500000-4243-1-L", "1", PurchaseBuyer::Runner));
  const JournalRecord planners = laterRecord("20240526100000000-4244-1-L", "11", PurchaseBuyer::Planner);
  const QByteArray plannersLines =
      earlier::sentLine(later, planners) + earlier::doneLine(later, planners.id, JournalOutcome::Bought, 5);
  const QByteArray deposit = earlier::depositLine(later, "20240526093000000-4242-2", "20240526", "12000");
  const QString endedBeforeItsAnswer = QStringLiteral("2024/05/26 東京01Rの購入は、結果を受け取る前にプログラムが終了しました。");
  const QString firstLineChanged = QStringLiteral("購入記録（purchase-journal.txt）の1行目は記録として読み取れない");
  const struct {
    const char* name;
    QByteArray journal;
    QString said;  // the start's message begins so; nothing said where empty
  } cases[] = {
      {"the first versions' SENT and its DONE MAYBE, as written", sent + maybe, {}},
      {"the SENT alone", sent, endedBeforeItsAnswer},
      {"its last comma made D", lastCommaMade(sent, "D") + maybe, {}},
      {"its last comma made D, its answer never written", lastCommaMade(sent, "D"), endedBeforeItsAnswer},
      {"its last comma made S, its DONE UNKNOWN",
       lastCommaMade(sent, "S") + earlier::doneLine(first, runners.id, JournalOutcome::FoundOpen), {}},
      {"its last comma made T, no DONE", lastCommaMade(sent, "T"), firstLineChanged},
      {"its line end made 0x80", lineEndMade(sent, "\x80") + maybe, firstLineChanged},
      {"SENT, typed before its line end", lastCommaMade(sent, ",SENT,") + maybe, {}},
      {"its line end deleted", lineEndMade(sent, "") + maybe, {}},
      {"a later version's open SENT, its line end made A", lineEndMade(laterSent, "A") + plannersLines, firstLineChanged},
      {"a later version's open SENT, its line end made 0x80", lineEndMade(laterSent, "\x80") + plannersLines,
       firstLineChanged},
      {"an open deposit, its line end made A, then the runner's open SENT", lineEndMade(deposit, "A") + laterSent,
       firstLineChanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetAutoRun();
    QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));  // each pass is a day of its own
    QFile::remove(journal::path());
    appendToJournal(c.journal);
    const int confirmations = standin.count("/pw_070_i.cgi");
    const qsizetype votes = standin.votes().size();
    messages.clear();
    ReportUnfinishedPurchases();
    if (c.said.isEmpty()) {
      EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    } else {
      ASSERT_EQ(messages.texts().size(), 1);
      EXPECT_TRUE(messages.texts()[0].startsWith(c.said)) << messages.texts()[0].toStdString();
    }
    at(9, 45);
    startBuying();
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations);
    EXPECT_EQ(standin.votes().size(), votes);
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
}

TEST_F(StandinRun, ADiskFullAtOnePurchaseHidesNoLaterPurchaseFromANewProcess) {
  // The journal holds older lines, more bytes than the day file will.
  const qint64 filled = appendOlderJournalLines();

  // A buying process whose disk is full a few bytes into the SENT line of race 1: nothing
  // is sent, and the day file tells why.
  const std::unique_ptr<QProcess> full = startBuyer(home.path(), {{kBuyerFileLimit, QString::number(filled + 16)}});
  ServeUntilEnded({full.get()});
  EXPECT_EQ(full->exitStatus(), QProcess::NormalExit) << full->readAllStandardOutput().toStdString();
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_EQ(QFileInfo(journal::path()).size(), filled + 16);  // the fragment
  EXPECT_EQ(linesStartingWith("ERR,"), QStringList{"ERR,JournalErr :purchase-journal.txtPAT Err"});

  // The space freed, a buying process buys race 1 and is killed once its answer is read.
  const std::unique_ptr<QProcess> killed =
      startBuyer(home.path(), {{kBuyerKilledAt, QStringLiteral("answered")}, {kBuyerDayKept, QStringLiteral("1")}});
  ServeUntilEnded({killed.get()});
  EXPECT_EQ(killed->exitStatus(), QProcess::CrashExit);
  ASSERT_EQ(standin.count("/pw_070_i.cgi"), 1);

  // A new process: the purchase left under way is reported and not sent again.
  messages.clear();
  EXPECT_EQ(ReportUnfinishedPurchases().size(), 1);
  at(9, 50);
  startBuying(false);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);
  EXPECT_EQ(ticketAmounts(0, 3), 1300);
  EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("1300"));
}

// A SENT line that reached the file but not the disk: the buying process sends nothing and
// the record ends not sent, so that a new process counts nothing and buys the race once.
TEST_F(StandinRun, ARecordNotFlushedToTheDiskIsNeverCountedAndTheRaceIsBoughtLater) {
  const std::unique_ptr<QProcess> failing = startBuyer(home.path(), {{kBuyerSyncFails, QStringLiteral("1")}});
  ServeUntilEnded({failing.get()});
  EXPECT_EQ(failing->exitStatus(), QProcess::NormalExit) << failing->readAllStandardOutput().toStdString();
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_EQ(linesStartingWith("ERR,"), QStringList{"ERR,JournalErr :purchase-journal.txtPAT Err"});
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);  // the whole SENT line is in the file
  EXPECT_EQ(records[0].outcome, JournalOutcome::NotSent);

  // A new process: nothing to report, and its runner buys race 1 once.
  startAgainWithNothingToReport();
  at(9, 51);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);
  ASSERT_EQ(standin.votes().size(), 2);
  const qint64 stake = ticketAmounts(0, 3);
  EXPECT_EQ(stake, standin.votes()[0].amount + standin.votes()[1].amount);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
  EXPECT_TRUE(runner().log.isEmpty()) << runner().log.join('|').toStdString();
}

TEST_F(StandinRun, TwoProcessesAtOneRacesBetTimeSendOneConfirmation) {
  // The day and the race's course lines are written before; both runners start at once.
  writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 0)) +
                                           VenueDay(QStringLiteral("07"), 1, 12, QTime(10, 0)));
  for (const QString& line : FullCourseLines(QStringLiteral("0501")))
    linefile::appendLine(paths::dayFilePath(QStringLiteral("20240526")), line);
  const std::unique_ptr<QProcess> first = startBuyer(home.path(), {{kBuyerDayKept, QStringLiteral("1")}});
  const std::unique_ptr<QProcess> second = startBuyer(home.path(), {{kBuyerDayKept, QStringLiteral("1")}});
  ServeUntilEnded({first.get(), second.get()});
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);
  EXPECT_EQ(standin.votes().size(), 2);
  EXPECT_EQ(linesStartingWith("PAT,").size(), 1);
}

TEST_F(StandinRun, APurchaseThatSentNothingIsBookedAsNotMadeUnderEveryPolicy) {
  at(9, 45);
  for (const int policy : {0, 1, 2}) {
    SCOPED_TRACE(policy);
    resetAutoRun();
    QFile::remove(journal::path());
    startBuying();
    liveOptions().P_Opt2 = policy;
    // The race's course lines are in the day file already: no child writes to it.
    const QString day = paths::dayFilePath(QStringLiteral("20240526"));
    for (const QString& line : FullCourseLines(QStringLiteral("0501"))) linefile::appendLine(day, line);
    // The journal cannot be written: the disk is full beyond its size.
    const qint64 filled = appendOlderJournalLines();
    {
      const FileSizeLimit full(filled);
      ticks(1, 10);
    }
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR"));
    EXPECT_EQ(raceState(0, 1), kRaceDone);
    EXPECT_EQ(ticketAmounts(0, 3), 0);
    EXPECT_EQ(venue(0).TRuison, QStringLiteral("0"));
    EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("0"));
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
}

// A bet time that comes while the user's purchase waits for its page: the runner's step
// waits for that purchase to end, then buys the race once, at the same bet time.
TEST_F(StandinRun, ARacePurchaseDueWhileAnotherRunsWaitsForItAndIsBookedOnce) {
  for (const int policy : {0, 1}) {
    SCOPED_TRACE(policy);
    resetAutoRun();
    QFile::remove(journal::path());
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    liveOptions().P_Opt2 = policy;
    {
      const BettingExchangeGuard planner;  // the user's purchase waits for its page
      ticks(1, 10);
      EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations);
      EXPECT_TRUE(table(0).text(kStakeRow, 3).isEmpty());
      EXPECT_TRUE(runner().log.isEmpty());  // not refused: it waits
    }
    QCoreApplication::processEvents();  // the user's purchase has ended
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);
    const qint64 stake = ticketAmounts(0, 3);
    EXPECT_EQ(stake, 1300);
    EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
    EXPECT_EQ(venue(0).TRuison, QString::number(stake));
    EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
    ticks(1, 10);  // later ticks buy nothing more
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
}

TEST_F(StandinRun, TheUsersPurchaseOfTheRunnersRaceChangesNothingTheRunnerBuys) {
  // The user's planner buys race 1 of 東京 on the bracket quinella, 500 yen, before the
  // run; a PAT line of the same race and bet type is in the day file.
  plannerBuysRaceOneFirst({{"7-8", 500}});
  ASSERT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  ASSERT_EQ(linesStartingWith("PAT,").size(), 1);

  at(9, 45);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 2);  // the runner's own confirmation
  ASSERT_EQ(standin.votes().size(), 3);
  const qint64 stake = ticketAmounts(0, 3);
  EXPECT_EQ(stake, standin.votes()[1].amount + standin.votes()[2].amount);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));

  // A new process: the runner's record counts, the user's does not.
  RunnerCommand1Click(1);
  EndAutoPurchase();
  resetAutoRun();
  at(9, 50);
  startBuying(false);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 2);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
}

// The user's planner buys 東京1R (1,700 yen) and the runner its own tickets of the race
// (1,300); the journal is then changed as another system or a damaged disk may change it,
// and the program starts anew. Against the stand-in's ledger: nothing is sent a second time,
// nothing of the planner's is booked as the runner's, and the planner's lines that the start
// owes are listed, or the damage is said.
TEST_F(StandinRun, AJournalChangedAfterItWasWrittenNeverReadsAsFewerPurchases) {
  const auto crlf = [](QByteArray& bytes) { bytes.replace("\n", "\r\n"); };
  // A byte of the first line with the head and the buyer given changed: a ticket's colon.
  const auto damageSent = [](const char* buyer) {
    return [buyer](QByteArray& bytes) {
      for (const QByteArray& line : bytes.split('\n')) {
        if (!line.startsWith("SENT,") || !line.contains(buyer)) continue;
        QByteArray changed = line;
        changed.replace(changed.indexOf("3:"), 2, "3;");
        bytes.replace(line, changed);
        return;
      }
      FAIL() << buyer;
    };
  };
  const struct {
    const char* name;
    std::function<void(QByteArray&)> change;
    bool answerLost;  // the runner's confirmation taken, its answer lost
    bool damaged;     // the journal cannot be read: its line is named at the start
  } cases[] = {
      {"as written", [](QByteArray&) {}, false, false},
      {"every line CR LF", crlf, false, false},
      {"every line CR LF, the runner's answer lost", crlf, true, false},
      {"a planner's SENT line with a byte damaged", damageSent(",planner RP4000,"), false, true},
      {"the runner's SENT line with a byte damaged", damageSent(",runner,"), false, true},
      // The runner's outcome was the last line; the start's own writes close what is left of it.
      {"the runner's DONE line cut",
       [](QByteArray& bytes) { bytes.truncate(bytes.lastIndexOf("DONE,") + 12); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ledger before;
    ASSERT_NO_FATAL_FAILURE(buyThePlannersAndTheRunnersRaceOne(c.answerLost, before));
    ASSERT_NO_FATAL_FAILURE(changeJournal(c.change));
    startAnewSaying(c.damaged ? QStringLiteral("購入記録（purchase-journal.txt）の") : QString());  // the new process
    runnerBooksItsOwnAtTenToTen(before, c.damaged, c.answerLost ? QStringLiteral("購入ERR") : QStringLiteral("1300"));
  }
}

// The journal of the day above (the planner's 東京1R for 1,700 yen, then the runner's race 1
// for 1,300, each bought), its lines in the order written: the planner's SENT and DONE, the
// runner's SENT and DONE.
enum JournalLine { PlannerSent, PlannerDone, RunnerSent, RunnerDone };

// A change of the journal's lines (without their line ends), the journal ending in a line end.
using Lines = QList<QByteArray>;
std::function<void(QByteArray&)> onLines(std::function<void(Lines&)> change) {
  return [=](QByteArray& bytes) {
    Lines lines = bytes.split('\n');
    lines.removeLast();  // after the last line end
    change(lines);
    bytes = lines.join('\n') + '\n';
  };
}

// What the start says of the copies of lines in the journal: each line with the line it
// repeats, in the order of the lines.
QString copiesSaid(const QList<std::pair<int, int>>& copies) {
  QStringList each;
  for (const auto& [line, original] : copies) each << QStringLiteral("%1行目は%2行目と").arg(line).arg(original);
  return QStringLiteral("購入記録（purchase-journal.txt）の") + each.join(QStringLiteral("、")) +
         QStringLiteral("同じ行の複製である");
}

// What the start says of the journal's first line that cannot be read: a line not as the
// program wrote it (a byte changed, or a line added by hand), one whose link is not the line
// before it (a line deleted or moved), or a copy of another line (`copyOf`); nothing where the
// journal reads as written.
enum class Said { Nothing, Changed, LinkBroken, Copy };
QString damagedSaid(Said said, int line, int copyOf = 0) {
  const QString head = QStringLiteral("購入記録（purchase-journal.txt）の%1行目は").arg(line);
  switch (said) {
    case Said::Nothing: break;
    case Said::Changed: return head + QStringLiteral("記録として読み取れない");
    case Said::LinkBroken: return head + QStringLiteral("プログラムがこの行の直前に書き込んだ行がその前になく");
    case Said::Copy: return copiesSaid({{line, copyOf}});
  }
  return QString();
}

// The journal changed by hand (a line deleted, moved, added, cut, joined to the next or
// edited, whatever field and whether or not the record still agrees with itself), or with its
// line ends, its encoding or its tail changed; the program starts anew. Against the stand-in's
// ledger: nothing is sent a second time; the runner books its own 1,300 yen and the planner's
// lines are listed, or, where a line is not as the program wrote it, the start names that line
// and the runner books nothing.
TEST_F(StandinRun, AJournalRecordThatDisagreesIsSaidNeverReadAsAnotherOrAsNone) {
  using Change = std::function<void(QByteArray&)>;
  // The field (from 0, the head) of a line changed: each `from` in it made `to`.
  const auto field = [&](JournalLine line, int at, const char* from, const char* to) {
    return onLines([=](Lines& lines) {
      QList<QByteArray> fields = lines[line].split(',');
      ASSERT_TRUE(fields[at].contains(from)) << lines[line].toStdString();
      fields[at].replace(from, to);
      lines[line] = fields.join(',');
    });
  };
  const auto deleted = [&](JournalLine line) { return onLines([=](Lines& lines) { lines.removeAt(line); }); };
  const auto lastCommaDeleted = [&](JournalLine line) {
    return onLines([=](Lines& lines) { lines[line].remove(lines[line].lastIndexOf(','), 1); });
  };
  const struct {
    const char* name;
    Change change;
    Said said;
    int line;        // the line the start names
    int copyOf = 0;  // the line it repeats
  } cases[] = {
      // Lines deleted, moved or added.
      {"the runner's SENT deleted, its DONE kept", deleted(RunnerSent), Said::LinkBroken, 3},
      {"the planner's SENT deleted", deleted(PlannerSent), Said::LinkBroken, 1},
      {"the planner's DONE moved to the end", onLines([](Lines& lines) { lines << lines.takeAt(PlannerDone); }),
       Said::LinkBroken, 2},
      {"a second DONE of the runner's, NOTSENT, added", onLines([](Lines& lines) {
         lines << "DONE," + lines[RunnerSent].split(',')[1] + ",NOTSENT,0,";
       }),
       Said::Changed, 5},
      {"the runner's DONE added again", onLines([](Lines& lines) { lines << lines[RunnerDone]; }), Said::Copy, 5, 4},
      // Bytes changed: each record still agreeing with itself, or not.
      {"the runner's DONE BOUGHT made REFUSED", field(RunnerDone, 2, "BOUGHT", "REFUSED"), Said::Changed, 4},
      {"the runner's DONE made NOTSENT,0", onLines([](Lines& lines) {
         QList<QByteArray> fields = lines[RunnerDone].split(',');
         fields[2] = "NOTSENT";
         fields[3] = "0";
         lines[RunnerDone] = fields.join(',');
       }),
       Said::Changed, 4},
      {"the runner's date emptied", field(RunnerSent, 2, "20240526", ""), Said::Changed, 3},
      {"the runner's date moved a week", field(RunnerSent, 2, "20240526", "20240519"), Said::Changed, 3},
      {"the runner's date moved to the same weekday of another year", field(RunnerSent, 2, "20240526", "20190526"),
       Said::Changed, 3},
      {"the runner's buyer made trio", field(RunnerSent, 5, "runner", "trio"), Said::Changed, 3},
      {"the runner's buyer made the planner", field(RunnerSent, 5, "runner", "planner RP4000"), Said::Changed, 3},
      {"the planner's buyer made the runner", field(PlannerSent, 5, "planner RP4000", "runner"), Said::Changed, 1},
      {"a ticket's text beyond what the vote string holds", field(RunnerSent, 8, "1-2:", "1-2x:"), Said::Changed, 3},
      {"the runner's SENT's last comma deleted", lastCommaDeleted(RunnerSent), Said::Changed, 3},
      {"the end of the runner's SENT cut", onLines([](Lines& lines) { lines[RunnerSent].chop(12); }), Said::Changed, 3},
      {"the line end between the runner's SENT and its DONE deleted",
       onLines([](Lines& lines) { lines[RunnerSent] += lines.takeAt(RunnerDone); }), Said::Changed, 3},
      {"the runner's race changed", field(RunnerSent, 4, "1", "2"), Said::Changed, 3},
      {"the runner's venue changed", field(RunnerSent, 3, "5", "6"), Said::Changed, 3},
      {"the runner's bet type changed", field(RunnerSent, 8, "3:", "4:"), Said::Changed, 3},
      {"the runner's id made the planner's", onLines([](Lines& lines) {
         const QByteArray planner = lines[PlannerSent].split(',')[1];
         const QByteArray runner = lines[RunnerSent].split(',')[1];
         lines[RunnerSent].replace(runner, planner);
         lines[RunnerDone].replace(runner, planner);
       }),
       Said::Changed, 3},
      {"a yen digit of the runner's ticket changed", field(RunnerSent, 8, ":900", ":600"), Said::Changed, 3},
      {"the runner's vote string emptied", onLines([](Lines& lines) {
         QList<QByteArray> fields = lines[RunnerSent].split(',');
         fields[9].clear();  // as a record written before the vote string was kept
         lines[RunnerSent] = fields.join(',');
       }),
       Said::Changed, 3},
      {"the runner's check removed", onLines([](Lines& lines) { lines[RunnerDone].chop(18); }), Said::Changed, 4},
      {"the planner's SENT's last comma deleted", lastCommaDeleted(PlannerSent), Said::Changed, 1},
      // What leaves the lines as written.
      {"its line ends a carriage return alone", [](QByteArray& b) { b.replace("\n", "\r"); }, Said::Nothing, 0},
      {"its final line end dropped", [](QByteArray& b) { b.chop(1); }, Said::Nothing, 0},
      {"CR LF, cut before the last LF", [](QByteArray& b) { b.replace("\n", "\r\n").chop(1); }, Said::Nothing, 0},
      {"a byte order mark before it", [](QByteArray& b) { b.prepend("\xEF\xBB\xBF"); }, Said::Nothing, 0},
      // Its encoding or its tail changed.
      {"re-encoded as code page 932", [](QByteArray& b) { b = toCp932(QString::fromUtf8(b)); }, Said::Changed, 1},
      {"its tail made NUL bytes", [](QByteArray& b) { b.replace(b.size() - 8, 8, QByteArray(8, '\0')); },
       Said::Changed, 4},
      {"NUL bytes after it", [](QByteArray& b) { b.append(QByteArray(8, '\0')); }, Said::Changed, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ledger before;
    ASSERT_NO_FATAL_FAILURE(buyThePlannersAndTheRunnersRaceOne(false, before));
    const QList<QByteArray> lines = readBytes(journal::path()).split('\n');
    ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
    ASSERT_TRUE(lines[PlannerSent].startsWith("SENT,") && lines[PlannerSent].contains(",planner RP4000,"));
    ASSERT_TRUE(lines[RunnerSent].startsWith("SENT,") && lines[RunnerSent].contains(",runner,"));
    ASSERT_TRUE(lines[RunnerSent].contains(",3:1-2:900 3:3-4:400,")) << lines[RunnerSent].toStdString();
    ASSERT_TRUE(lines[PlannerDone].startsWith("DONE,") && lines[RunnerDone].startsWith("DONE,"));
    ASSERT_NO_FATAL_FAILURE(changeJournal(c.change));
    startAnewSaying(damagedSaid(c.said, c.line, c.copyOf));
    runnerBooksItsOwnAtTenToTen(before, c.said != Said::Nothing, QStringLiteral("1300"));
  }
}

// The journal changed by hand, the start's message followed word for word (the lines it says
// to delete deleted, or the file put back from a backup as the program wrote it), and the
// program started anew: the start says nothing and lists the planner's purchase, nothing is
// sent a second time, and the runner books its own 1,300 yen. Deleting lines is asked only of
// copies of other lines, before or after them, all named at once.
TEST_F(StandinRun, AJournalMendedAsItsMessageSaysReadsAsWrittenAndSendsNothingTwice) {
  const struct {
    const char* name;
    std::function<void(QByteArray&)> change;
    QString said;
  } cases[] = {
      {"the planner's SENT copied after the third line",
       onLines([](Lines& lines) { lines.insert(RunnerDone, lines[PlannerSent]); }), damagedSaid(Said::Copy, 4, 1)},
      {"the runner's DONE copied after itself", onLines([](Lines& lines) { lines << lines[RunnerDone]; }),
       damagedSaid(Said::Copy, 5, 4)},
      {"the runner's SENT copied before itself",
       onLines([](Lines& lines) { lines.insert(RunnerSent, lines[RunnerSent]); }), damagedSaid(Said::Copy, 4, 3)},
      {"the runner's DONE copied before the planner's DONE",
       onLines([](Lines& lines) { lines.insert(PlannerDone, lines[RunnerDone]); }), damagedSaid(Said::Copy, 2, 5)},
      {"the runner's SENT copied before the planner's SENT",
       onLines([](Lines& lines) { lines.insert(PlannerSent, lines[RunnerSent]); }), damagedSaid(Said::Copy, 1, 4)},
      {"the runner's SENT copied before the planner's SENT and after its DONE", onLines([](Lines& lines) {
         const QByteArray sent = lines[RunnerSent];
         lines.insert(PlannerSent, sent);
         lines << sent;
       }),
       copiesSaid({{1, 4}, {6, 4}})},
      {"the runner's DONE copied first and the planner's DONE last", onLines([](Lines& lines) {
         const QByteArray runners = lines[RunnerDone];
         lines << lines[PlannerDone];
         lines.prepend(runners);
       }),
       copiesSaid({{1, 5}, {6, 3}})},
      {"the runner's SENT deleted", onLines([](Lines& lines) { lines.removeAt(RunnerSent); }),
       damagedSaid(Said::LinkBroken, 3)},
      {"the planner's DONE moved to the end", onLines([](Lines& lines) { lines << lines.takeAt(PlannerDone); }),
       damagedSaid(Said::LinkBroken, 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ledger before;
    ASSERT_NO_FATAL_FAILURE(buyThePlannersAndTheRunnersRaceOne(false, before));
    const QByteArray written = readBytes(journal::path());
    ASSERT_NO_FATAL_FAILURE(changeJournal(c.change));
    startAnewSaying(c.said);
    ASSERT_TRUE(FollowJournalMend(messages.texts().value(0), home.path(), {{"purchase-journal.txt", written}}));
    EXPECT_EQ(readBytes(journal::path()), written);
    startAnewSaying(QString());
    runnerBooksItsOwnAtTenToTen(before, false, QStringLiteral("1300"));
  }
}

// The planner's purchase changed by hand before the runner's first run of the day (its date
// moved a week, or its buyer made the runner): the start names its line, and the runner, at
// its bet time, books nothing of the planner's as its own and sends nothing while the journal
// cannot be read.
TEST_F(StandinRun, APlannersRecordChangedBeforeTheRunIsNeverTheRunners) {
  const struct {
    const char* name;
    const char* from;
    const char* to;
  } cases[] = {
      {"its date moved a week", ",20240526,", ",20240519,"},
      {"its buyer made the runner", ",planner RP4000,", ",runner,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetAutoRun();
    QFile::remove(journal::path());
    QFile::remove(paths::dayFilePath(QStringLiteral("20240526")));
    const int confirmations = standin.count("/pw_070_i.cgi");
    plannerBuysRaceOneFirst({{"7-8", 1000}, {"5-6", 700}});
    ASSERT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
    RunnerCommand1Click(1);
    EndAutoPurchase();
    ASSERT_NO_FATAL_FAILURE(changeJournal([&](QByteArray& bytes) {
      ASSERT_TRUE(bytes.contains(c.from));
      bytes.replace(bytes.indexOf(c.from), qstrlen(c.from), c.to);
    }));
    startAnewSaying(damagedSaid(Said::Changed, 1));
    at(9, 45);
    startBuying(false);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);  // the planner's alone
    EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("0"));
    EXPECT_EQ(ticketAmounts(0, 3), 0);
    RunnerCommand1Click(1);
    EndAutoPurchase();
  }
}

// A damaged line mended by deleting it: the lines of its record that follow name a record
// that is no longer in the journal, and the next start names the first of them in turn, so
// that the planner's purchase, whose purchase log line no record claims any more, is never
// booked as the runner's own.
TEST_F(StandinRun, ADamagedLineDeletedIsSaidInTurnAndNothingOfThePlannersIsTheRunners) {
  plannerBuysRaceOneFirst({{"7-8", 1000}, {"5-6", 700}});
  ASSERT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  RunnerCommand1Click(1);
  EndAutoPurchase();
  ASSERT_TRUE(readBytes(journal::path()).startsWith("SENT,"));
  const auto start = [&](int named, const QString& mend) {
    resetAutoRun();
    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
    ASSERT_EQ(messages.texts().size(), 1);
    const QString said = messages.texts()[0];
    EXPECT_TRUE(said.startsWith(QStringLiteral("購入記録（purchase-journal.txt）の%1行目は").arg(named))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\r\nフォルダ：") + home.path() + QStringLiteral("\r\n"))) << said.toStdString();
    EXPECT_TRUE(said.endsWith(mend)) << said.toStdString();
  };
  const QString putBack = QStringLiteral("この行を削除せず、バックアップなどからプログラムが書き込んだとおりに戻してください。");
  // A byte of the planner's SENT damaged: a ticket's colon.
  ASSERT_NO_FATAL_FAILURE(changeJournal([](QByteArray& bytes) { bytes.replace("3:7-8:1000", "3;7-8:1000"); }));
  start(1, putBack);
  // The user deletes the line named; its DONE, now the first line, links to a line missing.
  ASSERT_NO_FATAL_FAILURE(changeJournal([](QByteArray& bytes) { bytes.remove(0, bytes.indexOf('\n') + 1); }));
  start(1, QStringLiteral("どの行も削除せず、バックアップなどからファイルをプログラムが書き込んだとおりに戻してください。"
                          "この行やその後の行を削除すると、その購入や入金の記録が失われます。"));

  // The runner at its bet time: nothing of the planner's booked as its own, and nothing sent
  // while the journal cannot be read.
  const int confirmations = standin.count("/pw_070_i.cgi");
  at(9, 45);
  startBuying(false);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations);
  EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("0"));
  EXPECT_EQ(ticketAmounts(0, 3), 0);
}

TEST_F(StandinRun, ADayWithoutAJournalReadsThePurchaseLogAsBefore) {
  // A day file written before the journal was kept: its PAT line of race 1 is the runner's.
  at(9, 40);
  startBuying();
  TicketOrderList bought;
  const char* const combinations[] = {"1-2", "3-4"};
  for (int i = 0; i < 2; ++i) {
    bought.OrderBetTypes[i] = QStringLiteral("3");
    bought.OrderRaceNumbers[i] = QStringLiteral("1");
    bought.OrderCombinations[i] = QString::fromLatin1(combinations[i]);
    bought.OrderAmounts[i] = 600;
  }
  bought.OrderLastIndex = 1;
  bought.OrderVenueCode = QStringLiteral("5");
  bought.OrderWeekday = QStringLiteral("1");
  linefile::appendLine(paths::dayFilePath(QStringLiteral("20240526")),
                       PurchaseLogLine(BuildVoteString(bought, nullptr), 5));
  at(9, 45);
  ticks(1, 10);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("1200"));
  EXPECT_EQ(table(0).text(8, 3), QStringLiteral("1-2:3.0:600"));
  EXPECT_EQ(runner().L_AT_Tousi, QStringLiteral("1200"));
}

}  // namespace
}  // namespace bv::test
