// The stand-in told when a race's sales close (as the demo starts it): a vote for a race
// whose post time has come on its clock is refused before the confirmation, so that the
// program's purchase ends not bought with nothing taken, journaled or counted; a vote
// before it is taken as always.
#include <gtest/gtest.h>

#include <QFile>

#include "betting/vote_purchase.h"
#include "betting_standin/ledger_file.h"
#include "betting_standin/sales_close.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "platform/demo_clock.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {

// The "RA" line of a race as the day file holds it, its post time in field 28.
QString RaceLine(const QString& venueCode, const QString& race, const QString& postTime) {
  QStringList fields(38);
  fields[0] = QStringLiteral("RA");
  fields[1] = venueCode;
  fields[2] = race;
  fields[28] = postTime;
  return fields.join(QLatin1Char(','));
}

// One bracket-quinella order of 1,000 yen of the race.
TicketOrderList OrderOf(const QString& venue, const QString& race, const QString& weekday) {
  TicketOrderList orders = test::OneOrder(QStringLiteral("3"), race, QStringLiteral("1-2"), 1000);
  orders.OrderVenueCode = venue;
  orders.OrderWeekday = weekday;
  return orders;
}

// The vote field of the order as the service reads it from the form ("01=...").
QString VoteFieldOf(const TicketOrderList& orders) { return VoteSegment(orders, 0).chopped(1); }

const QDate kSunday(2026, 5, 10);

class StandinSalesClose : public test::StandinFixture {
 protected:
  StandinSalesClose() {
    test::writeCp932Lines(paths::dayFilePath(QStringLiteral("20260510")),
                          {RaceLine("05", "1", "10:05:00"), RaceLine("05", "11", "15:40:00"),
                           RaceLine("08", "1", "10:10:00"), RaceLine("05", "3", "11:00:00"),
                           RaceLine("05", "3", "11:20:00"), RaceLine("05", "2", ""),
                           RaceLine("10", "12", "16:30:00"), RaceLine("09", "1", "9:50:00")});
    test::writeCp932Lines(paths::dayFilePath(QStringLiteral("20260509")), {RaceLine("05", "11", "15:30:00")});
  }
  ~StandinSalesClose() override { setPurchaseProbe(nullptr); }
};

}  // namespace

// A vote names its race by venue, race and weekday: the race is of the latest day of that
// weekday up to the clock's today, and closes at the post time of its last line there.
TEST_F(StandinSalesClose, AVotesRaceClosesAtItsPostTimeInTheDayFile) {
  clock::setFixed(clock::at(kSunday, QTime(12, 0)));
  const struct {
    const char* what;
    QString venue, race, weekday;
    std::optional<QDateTime> close;
  } cases[] = {
      {"東京1R", "5", "1", "1", clock::at(kSunday, QTime(10, 5))},
      {"東京11R", "5", "11", "1", clock::at(kSunday, QTime(15, 40))},
      {"京都1R", "8", "1", "1", clock::at(kSunday, QTime(10, 10))},
      {"阪神1R, before 10:00", "9", "1", "1", clock::at(kSunday, QTime(9, 50))},
      {"東京3R, its later line", "5", "3", "1", clock::at(kSunday, QTime(11, 20))},
      {"venue 10, race 12", "A", "12", "1", clock::at(kSunday, QTime(16, 30))},
      {"東京11R of Saturday", "5", "11", "7", clock::at(kSunday.addDays(-1), QTime(15, 30))},
      {"東京2R without a post time", "5", "2", "1", std::nullopt},
      {"東京12R not in the day file", "5", "12", "1", std::nullopt},
      {"東京11R of Friday, no day file", "5", "11", "6", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(standin::SalesCloseOfVote(VoteFieldOf(OrderOf(c.venue, c.race, c.weekday))), c.close);
  }
  EXPECT_EQ(standin::SalesCloseOfVote(QStringLiteral("01=garbage")), std::nullopt);
}

// At the post time the vote is refused at the total: the purchase ends not bought with the
// message of its step, nothing is taken, and the journal holds no record of it. A second
// before, the vote is taken as always.
TEST_F(StandinSalesClose, AVoteAtThePostTimeIsRefusedBeforeTheConfirmation) {
  standin.setSalesClose(standin::SalesCloseOfVote);
  clock::setFixed(clock::at(kSunday, QTime(15, 40)));
  orderOne();  // 東京11R of Sunday
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotBought);
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(5)});
  EXPECT_EQ(todaysLines().last(), "ERR,ConnectErr :5PAT Err");
  EXPECT_EQ(standin.count("/pw_060_i.cgi"), 3);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_TRUE(journal::readAll().isEmpty());
  EXPECT_EQ(standin.ledger(), standin::Ledger{});

  clock::setFixed(clock::at(kSunday, QTime(15, 39, 59)));
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 1);
  EXPECT_EQ(standin.balance(), 99000);
}

// A purchase whose orders name a race that has posted among races still on sale is refused
// whole: the service takes none of its votes.
TEST_F(StandinSalesClose, OneClosedRaceAmongOpenOnesRefusesThePurchase) {
  standin.setSalesClose(standin::SalesCloseOfVote);
  clock::setFixed(clock::at(kSunday, QTime(12, 0)));
  TicketOrderList orders = OrderOf("5", "11", "1");
  ASSERT_TRUE(AddTicketOrder(orders, "3", "11", "1-3", 1000));
  ASSERT_TRUE(AddTicketOrder(orders, "3", "1", "1-2", 1000));
  ticketOrders() = orders;
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotBought);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_EQ(standin.ledger(), standin::Ledger{});

  orders.OrderLastIndex = 1;  // the two orders of 東京11R
  ticketOrders() = orders;
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  EXPECT_EQ(standin.votes().size(), 2);
}

// Sales that close while the confirmation is on its way take nothing either; the program,
// which sent the confirmation, says the purchase may have gone through.
TEST_F(StandinSalesClose, AVoteWhoseSalesCloseBeforeItsConfirmationIsNotTaken) {
  standin.setSalesClose(standin::SalesCloseOfVote);
  clock::setFixed(clock::at(kSunday, QTime(15, 39, 59)));
  setPurchaseProbe([](PurchasePoint point) {
    if (point == PurchasePoint::ConfirmationAboutToBeSent) clock::setFixed(clock::at(kSunday, QTime(15, 40)));
  });
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::MayHaveBought);
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 1);
  EXPECT_EQ(standin.ledger(), standin::Ledger{});
}

// The stand-in's executable started as the demo starts it, on a folder whose demo clock
// shows noon: a vote for the race that posted at 11:00 is refused, the purchase ends not
// bought with its message and nothing taken or journaled; the race that posts at 13:00 is
// bought.
TEST_F(StandinSalesClose, TheDemosStandinRefusesARaceThatHasPosted) {
  clock::reset();
  const QDateTime computer = clock::now();
  QDate day = computer.date();
  if (clock::at(day, QTime(12, 0)) < computer) day = day.addDays(1);
  const QDateTime noon = clock::at(day, QTime(12, 0));
  ASSERT_TRUE(democlock::write(home.path(), {computer, noon}));
  const QString dateKey = day.toString(QStringLiteral("yyyyMMdd"));
  const QString dayFile = paths::dayFilePath(dateKey);
  test::writeCp932Lines(dayFile, {RaceLine("05", "1", "11:00:00"), RaceLine("05", "2", "13:00:00")});
  clock::setFixed(noon);

  test::StandinProcess process;
  ASSERT_TRUE(process.start(home.path(), {"--close-sales"}));
  ticketOrders() = OrderOf("5", "1", OrderWeekdayOf(dateKey));
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotBought);
  EXPECT_EQ(purchaseResults().PurchaseResult, 0);
  EXPECT_EQ(messages.texts(), QStringList{ConnectErrMessage(5)});
  EXPECT_EQ(test::readCp932Lines(dayFile).last(), "ERR,ConnectErr :5PAT Err");
  EXPECT_TRUE(journal::readAll().isEmpty());
  EXPECT_FALSE(QFile::exists(home.file(standin::kLedgerFileName)));

  ticketOrders() = OrderOf("5", "2", OrderWeekdayOf(dateKey));
  BetAutos();
  EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::Bought);
  EXPECT_EQ(purchaseResults().ReceiptNumber, 1);
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].race, "2");
  const standin::Ledger kept = standin::ReadLedgerFile(home.file(standin::kLedgerFileName)).ledger;
  EXPECT_EQ(kept.balance, 99000);
  EXPECT_EQ(kept.votes.size(), 1);

  const QString log = process.stop();
  EXPECT_TRUE(log.contains("the vote is refused")) << log.toStdString();
  const standin::Account account;
  for (const QString& secret : {account.inetId, account.subscriberNumber, account.parsNumber})
    EXPECT_FALSE(log.contains(secret));
}
