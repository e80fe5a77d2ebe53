// The demo prepared at night, in the morning, in the afternoon and late in the evening
// (Japan time, the machine's zone UTC): the automatic run in purchase mode, with the real
// analysis child (the built program, handed the runner's clock), buys the first race of the
// demo's today still ahead from the stand-in betting service.
#include <QRegularExpression>

#include "betting/gui/purchase_window.h"
#include "betting/standin_fixture.h"
#include "engine_fixture.h"
#include "handover/purchase_journal.h"
#include "kit/gui/form_registry.h"
#include "platform/pauser.h"
#include "support/demo_hours.h"

namespace bv::test {
namespace {

const QString kProgram = QStringLiteral(BV_BINARY_DIR "/brevant2");

class DemoHourRun : public EngineTest, public ::testing::WithParamInterface<QTime> {
 protected:
  standin::BettingStandin standin{loopbackTls().serverConfiguration};
  DemoZone zone;

  void SetUp() override {
    EngineTest::SetUp();
    PrepareDemoAt(home, GetParam());
    runTables().schedule = ScheduleTable::fromLines(readCp932Lines(home.file("Race.scH")));
    ASSERT_TRUE(standin.listen());
    UseStandin(standin, home);
    RegisterBettingForms();  // the runner buys through the betting client
    autorun::setAnalysisChild(nullptr);
    autorun::setChildExecutable(kProgram);
    qputenv(pauser::kInstantPausesVariable, "1");
  }
  void TearDown() override {
    qunsetenv(pauser::kInstantPausesVariable);
    autorun::setChildExecutable(QString());
    forms::reset();
    purchase_window::setProvider({});
    LeaveStandin();
    EngineTest::TearDown();
  }
};

TEST_P(DemoHourRun, TheRunInPurchaseModeBuysTheFirstRaceAhead) {
  const std::optional<DemoRaceAhead> race = FirstRaceAhead(runTables().schedule);
  ASSERT_TRUE(race.has_value());
  OpenAutoSetup(runTables().schedule, clock::todayKey());
  ChooseAutoDate(0);
  ChooseAccounting(0);
  ClickVenueBox(race->venueIndex, true);
  StartAutoPurchase();
  RunnerCommand1Click(0);
  setup().Option1 = 1;
  const int v = race->venueIndex;
  setup().venues[v].Text2 = QStringLiteral("1200");
  for (int r = 1; r <= 12; ++r) table(v).setText(kCourseCodeRow, r + 2, QStringLiteral("13"));
  // The race waits for its bet time, a quarter of an hour before its post (the demo shown
  // from 09:41: until 09:45 for a race at 10:00).
  const QDateTime betTime = clock::at(clock::today(), race->post.addSecs(-15 * 60));
  if (clock::now() < betTime) clock::setRunningFrom(betTime);
  // One race per action (every tenth tick today): the races that have run are passed first.
  for (int action = 0; action < 13 && standin.votes().isEmpty(); ++action) ticks(v + 1, 10);

  const QStringList day = readCp932Lines(paths::dayFilePath(race->dateKey));
  const QString venueRace = race->venueCode + QStringLiteral("%1").arg(race->race, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(day.filter(QRegularExpression(QStringLiteral("^KT,") + venueRace + QLatin1Char(','))).size(), 1);
  ASSERT_FALSE(standin.votes().isEmpty()) << runner().log.join('|').toStdString();
  EXPECT_EQ(raceState(v, race->race), QStringLiteral("1"));
  const int receipt = standin.votes()[0].receiptNumber;
  for (const standin::AcceptedVote& vote : standin.votes()) EXPECT_EQ(vote.receiptNumber, receipt);
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].buyer, PurchaseBuyer::Runner);
  EXPECT_EQ(records[0].dateKey, race->dateKey);
  EXPECT_EQ(records[0].race, QString::number(race->race));
  EXPECT_EQ(records[0].receipt, receipt);
  const QStringList pat = day.filter(QRegularExpression(QStringLiteral("^PAT,")));
  ASSERT_EQ(pat.size(), 1);
  EXPECT_TRUE(pat[0].endsWith(QStringLiteral(":BUY/%1").arg(receipt))) << pat[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hours, DemoHourRun, ::testing::ValuesIn(kDemoHours), DemoHourName);

}  // namespace
}  // namespace bv::test
