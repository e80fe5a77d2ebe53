// The demo prepared at night, in the morning, in the afternoon and late in the evening
// (Japan time, the machine's zone UTC): the first race of its today still ahead is analysed
// in full by the program's own analysis, and a planner buys it from the stand-in betting
// service: one confirmation, its journal record, its PAT and KL lines, all of the demo's date.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "analysis/snapshots/snapshot_services.h"
#include "betting/standin_fixture.h"
#include "handover/purchase_journal.h"
#include "planners/planner_fixture.h"
#include "planners/planner_services.h"
#include "planners/purchase_orders.h"
#include "racedata/selected_race.h"
#include "run/main_database.h"
#include "shell/download_starter.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/shell_forms.h"
#include "shell/race_analysis_outcome.h"
#include "shell/shell_window_fixture.h"
#include "support/demo_hours.h"

using namespace bv;

namespace {

class DemoHourPurchase : public test::ShellWindows, public ::testing::WithParamInterface<QTime> {
 protected:
  standin::BettingStandin standin{test::loopbackTls().serverConfiguration};
  test::DemoZone zone;
  QDateTime shows;

  void SetUp() override {
    test::ShellWindows::SetUp();
    QFile::remove(home.file(QStringLiteral("Race.scH")));  // the demo's calendar alone
    shows = test::PrepareDemoAt(home, GetParam());
    ASSERT_TRUE(standin.listen());
    test::UseStandin(standin, home);
    setDownloadStarter([](int, const QString&, const QString&, const QString&) {});
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
  }
  void TearDown() override {
    setDownloadStarter(nullptr);
    test::LeaveStandin();
    test::ShellWindows::TearDown();
  }
};

TEST_P(DemoHourPurchase, TheFirstRaceAheadIsAnalysedInFullAndBoughtFromAPlanner) {
  // The demo's day and hour: the day of the preparation, at 09:41 at the earliest.
  EXPECT_EQ(shows.date(), QDate(2026, 12, 16));
  EXPECT_EQ(shows.time(), std::max(GetParam(), QTime(9, 41)));
  EXPECT_EQ(clock::todayKey(), QStringLiteral("20261216"));
  EXPECT_LE(std::abs(clock::now().secsTo(shows)), 60);

  RegisterShellForms();
  RP1010& main = MainWindow();
  main.show();
  LoadMainSchedule(main);
  const std::optional<test::DemoRaceAhead> race = test::FirstRaceAhead(runTables().schedule);
  ASSERT_TRUE(race.has_value());
  main.List1->setCurrentRow(0);
  main.List2->setCurrentRow(race->venueIndex);
  ASSERT_GE(main.List3->count(), race->race);
  main.List3->setCurrentRow(-1);
  main.List3->setCurrentRow(race->race - 1);

  // The real analysis, every window offered.
  EXPECT_FALSE(messages.texts().contains(
      QStringLiteral("時系列オッズの読み込みに失敗しました。馬柱のみ表示します。")));
  ASSERT_EQ(AnalysisOutcomeOf(ChosenRaceKey(main)), RaceAnalysisOutcome::Full)
      << messages.texts().join('|').toStdString();
  EXPECT_EQ(CurrentRace().RaceNumber, race->race);
  EXPECT_GT(CurrentRace().StarterCount, 8);

  // A quinella planner buys one ticket of the race.
  const PurchaseRace chosen = ReadPurchaseRace(plannerSources());
  ASSERT_TRUE(chosen.Selected);
  ASSERT_EQ(chosen.DateKey, race->dateKey);
  messages.clear();
  const QString stake = test::BuyOneRow(QuinellaPlanner(), messages, "01-02", 1, 2, 12.3f);
  ASSERT_FALSE(stake.isEmpty());

  ASSERT_EQ(standin.votes().size(), 1) << messages.texts().join('|').toStdString();
  const int receipt = standin.votes()[0].receiptNumber;
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].dateKey, race->dateKey);
  EXPECT_EQ(records[0].race, QString::number(race->race));
  EXPECT_EQ(records[0].outcome, JournalOutcome::Bought);
  EXPECT_EQ(records[0].receipt, receipt);
  const QStringList day = test::readCp932Lines(paths::dayFilePath(race->dateKey));
  const QStringList pat = day.filter(QRegularExpression(QStringLiteral("^PAT,")));
  ASSERT_EQ(pat.size(), 1);
  EXPECT_TRUE(pat[0].endsWith(QStringLiteral(":BUY/%1").arg(receipt))) << pat[0].toStdString();
  EXPECT_EQ(day.filter(QRegularExpression(QStringLiteral("^KL,"))),
            QStringList{QStringLiteral("KL,馬,01-02,%1,,%2#%3,%4,")
                            .arg(stake)
                            .arg(receipt)
                            .arg(records[0].id, PurchaseRaceLabel(chosen))});
}

INSTANTIATE_TEST_SUITE_P(Hours, DemoHourPurchase, ::testing::ValuesIn(test::kDemoHours),
                         test::DemoHourName);

}  // namespace
