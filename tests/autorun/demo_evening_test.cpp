// The demo prepared on a Wednesday at 22:30 Japan time (13:30 UTC): its today races in the
// evening, and a purchase, a deposit and the automatic run in purchase mode go through the
// stand-in betting service.
#include "betting/deposit.h"
#include "betting/gui/purchase_window.h"
#include "betting/standin_fixture.h"
#include "betting/vote_purchase.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "engine_fixture.h"
#include "kit/gui/form_registry.h"
#include "planners/purchase_orders.h"
#include "racedata/day_file.h"

namespace bv::test {
namespace {

const QString kToday = QStringLiteral("20261209");  // a Wednesday

struct DayRace {
  QString venueCode;  // two digits
  int race = 0;
  QTime post;
};

class DemoEvening : public EngineTest {
 protected:
  standin::BettingStandin standin{loopbackTls().serverConfiguration};

  void SetUp() override {
    EngineTest::SetUp();
    clock::setFixed(QDateTime(QDate(2026, 12, 9), QTime(13, 30), Qt::UTC));
    const QString store = home.file("LinkStore");
    demo::WorldSpan span{clock::today().addDays(-6), clock::today(), 1, clock::now()};
    span.raceToday = true;
    ASSERT_TRUE(demo::writeWorld(store, span).error.isEmpty());
    ASSERT_TRUE(demo::prepareHome(home.path(), store, kToday).error.isEmpty());
    runTables().schedule = ScheduleTable::fromLines(readCp932Lines(home.file("Race.scH")));
    ASSERT_TRUE(standin.listen());
    UseStandin(standin, home);
    RegisterBettingForms();  // the runner buys and deposits through the betting client
  }
  void TearDown() override {
    forms::reset();
    purchase_window::setProvider({});
    LeaveStandin();
    EngineTest::TearDown();
  }

  // Today's races of the venue whose post time is still ahead, from the day file.
  QList<DayRace> racesAhead(const QString& venueCode) const {
    QList<DayRace> out;
    for (const QString& line : readCp932Lines(paths::dayFilePath(kToday))) {
      const QStringList f = line.split(QLatin1Char(','));
      if (f.value(0) != QLatin1String("RA") || f.value(1) != venueCode) continue;
      const QTime post = QTime::fromString(f.value(28), QStringLiteral("hh:mm:ss"));
      if (post > clock::now().time()) out.append({venueCode, f.value(2).toInt(), post});
    }
    return out;
  }
  // The first venue of today, the newest date of the list.
  QString firstVenue() const {
    const ScheduleTable& table = runTables().schedule;
    const ScheduleEntry* today = table.entryAtRow(0, table.dateRowCount(clock::todayKey()));
    return today ? today->venues[0].venueCode : QString();
  }
};

TEST_F(DemoEvening, TodayRacesInTheEveningAndAPurchaseADepositAndTheRunGoThrough) {
  ASSERT_EQ(NewestListedDateKey(runTables().schedule), kToday);
  const QList<DayRace> ahead = racesAhead(firstVenue());
  ASSERT_FALSE(ahead.isEmpty());

  // A purchase of a race still ahead.
  EXPECT_TRUE(PurchaseTimeOpen(clock::now(), kToday, ahead.last().post.toString("hh:mm:ss")));
  TicketOrderList& o = ticketOrders();
  o.clear();
  o.OrderBetTypes[0] = QStringLiteral("1");
  o.OrderRaceNumbers[0] = QString::number(ahead.last().race);
  o.OrderCombinations[0] = QStringLiteral("1");
  o.OrderAmounts[0] = 1000;
  o.OrderLastIndex = 0;
  o.OrderVenueCode = OrderVenueCodeOf(ahead.last().venueCode.toInt());
  o.OrderWeekday = OrderWeekdayOf(kToday);
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1) << messages.texts().join('|').toStdString();
  EXPECT_EQ(standin.votes().size(), 1);

  // A deposit from the dialog.
  IPAT_HP();
  PurchaseWindow* dialog = purchase_window::load();
  ASSERT_NE(dialog, nullptr);
  dialog->setAmountText(QStringLiteral("5000"));
  messages.answer(MsgAnswer::Yes);
  NSet_Click(0);
  EXPECT_EQ(messages.texts().last(),
            "5000円の入金を受け付けました\r入金の処理結果はIPATホームページの入出金履歴で確認してください。");
  EXPECT_EQ(readCp932Lines(paths::dayFilePath(kToday)).last(), "NK,5000");

  // The run in purchase mode on the first venue buys the first race ahead at its bet time,
  // a quarter of an hour before its post.
  OpenAutoSetup(runTables().schedule, kToday);
  ChooseAutoDate(0);
  ChooseAccounting(0);
  ClickVenueBox(0, true);
  StartAutoPurchase();
  RunnerCommand1Click(0);
  setup().Option1 = 1;
  setup().venues[0].Text2 = QStringLiteral("1200");
  for (int race = 1; race <= 12; ++race) table(0).setText(kCourseCodeRow, race + 2, QStringLiteral("13"));
  const qsizetype votes = standin.votes().size();
  clock::setFixed(clock::at(clock::today(), ahead.first().post.addSecs(-15 * 60)));
  // One race per action (every tenth tick today): the races that have run are passed first.
  for (int action = 0; action < 13 && standin.votes().size() == votes; ++action) ticks(1, 10);
  ASSERT_EQ(children.size(), 1);
  EXPECT_EQ(children[0].race, ahead.first().race);
  EXPECT_GT(standin.votes().size(), votes) << messages.texts().join('|').toStdString();
  QStringList bought;
  for (const QString& line : readCp932Lines(paths::dayFilePath(kToday)))
    if (line.startsWith(QLatin1String("PAT,"))) bought << line;
  EXPECT_EQ(bought.size(), 2) << bought.join('|').toStdString();  // the purchase above, the run's
  EXPECT_EQ(raceState(0, ahead.first().race), QStringLiteral("1"));
}

}  // namespace
}  // namespace bv::test
