// On a demo program folder: a quinella purchase through the stand-in's executable, a
// restart of the program's windows and state, and the purchase list back from the day
// file's "KL" lines, settled once the race's payout line is there.
#include <gtest/gtest.h>

#include "betting/demo_standin.h"
#include "handover/purchase_journal.h"
#include "planners/planner_fixture.h"
#include "planners/planner_services.h"
#include "planners/purchase_orders.h"
#include "racedata/selected_race.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/shell_forms.h"
#include "shell/shell_window_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {

class DemoPurchase : public test::ShellWindows {};

// Shows the main window and chooses the newest date, its first venue and its last race
// (without the race's analysis).
RP1010& ChooseRace() {
  RegisterShellForms();
  RP1010& main = MainWindow();
  ShowMainWindow(main);
  main.List1->setCurrentRow(0);
  main.List2->setCurrentRow(0);
  const QSignalBlocker quiet(main.List3);
  main.List3->setCurrentRow(main.List3->count() - 1);
  return main;
}

}  // namespace

TEST_F(DemoPurchase, QuinellaPurchaseComesBackAfterARestartAndIsSettled) {
  test::StandinProcess standin;
  test::StartDemoWithStandin(home, standin);
  if (HasFatalFailure()) return;

  RP1010& main = ChooseRace();
  ASSERT_GT(main.List3->count(), 0);
  const PurchaseRace race = ReadPurchaseRace(plannerSources());
  ASSERT_TRUE(race.Selected);
  ASSERT_EQ(race.DateKey, "20260510");
  selectedRace().SelectedRaceFields[28] = QStringLiteral("16:25:00");  // the race's post time
  const QString label = PurchaseRaceLabel(race);

  PlannerModel& q = QuinellaPlanner();
  const QString stake = test::BuyOneRow(q, messages, "03-07", 3, 7, 12.3f);
  ASSERT_EQ(runTables().dayStore.purchases().count(), 1) << messages.texts().join('|').toStdString();
  // The receipt carries the purchase's id; the list shows the number alone.
  const QString kl = "KL,馬,03-07," + stake + ",,1#" + journal::readAll().value(0).id + "," + label + ",";
  EXPECT_TRUE(test::readCp932Lines(home.file("Data/20260510.data")).contains(kl));
  EXPECT_TRUE(standin.stop().contains("vote"));

  // A restart: the windows and the state go, the date is chosen again.
  forms::reset();
  resetRunTables();
  q.Display = PlannerDisplay();
  ChooseRace();
  ASSERT_EQ(runTables().dayStore.purchases().count(), 1);
  EXPECT_EQ(runTables().dayStore.purchases().entries[0].toLine(), kl);
  q.Setup();
  q.Activate();
  EXPECT_TRUE(q.Display.KList[2][6].isEmpty());  // no payout line yet

  // The race's payout line arrives: the next activation pays 03-07 at 12.30.
  const QString key = race.DateKey + race.VenueCode + "0000" +
                      QStringLiteral("%1").arg(RaceNumberText(race.RaceItem).toInt(), 2, 10, QLatin1Char('0'));
  QStringList f(20);
  f[0] = "03";
  f[1] = "000000500";
  f[2] = "  ";
  f[12] = "2-4";
  f[14] = " - ";
  f[16] = "03-07";
  f[17] = "000001230";
  f[18] = "  -  ";
  runTables().dayStore.AppendDayLine(race.DateKey, "HR," + key + "," + f.join(',') + ",", false);
  q.Activate();
  const qint64 paid = stake.toLongLong() * 1230 / 100;
  EXPECT_EQ(q.Display.KList[2][6], QString::number(paid));
  EXPECT_EQ(q.Display.KListBack[2], kPaidColour);
  EXPECT_EQ(q.Display.L_AT_Harai, QString::number(paid));
}
