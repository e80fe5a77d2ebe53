#pragma once
// The automatic run driven by its timer ticks: a fake analysis child that records its
// requests and writes (or not) the race's course lines, a fake deposit, and the runner's
// ticks delivered by hand.
#include "autorun/analysis_child.h"
#include "autorun/end_of_day.h"
#include "autorun/headless_run.h"
#include "autorun/run_engine.h"
#include "platform/line_file.h"
#include "racedata/schedule_table.h"
#include "runner_fixture.h"

namespace bv::test {

// Course lines of a race whose every course holds two tickets "1-2" and "3-4" at 3.0 and
// 8.0.
inline QStringList FullCourseLines(const QString& venueRace) {
  QMap<int, QString> combos;
  QMap<int, QString> odds;
  for (int course = 0; course < 18; ++course) {
    combos[2 + course * 18] = QStringLiteral("1-2");
    combos[3 + course * 18] = QStringLiteral("3-4");
    odds[2 + course * 18] = QStringLiteral("3.0");
    odds[3 + course * 18] = QStringLiteral("8.0");
  }
  return {CourseLine(QStringLiteral("KT"), venueRace, combos), CourseLine(QStringLiteral("KO"), venueRace, odds)};
}

class EngineTest : public RunnerTest {
 protected:
  QList<AnalysisChildRequest> children;
  QStringList deposits;
  // What the fake child writes: both lines (default), nothing.
  bool childWrites = true;
  ChildOutcome childOutcome = ChildOutcome::Ended;
  std::function<void()> whileChildRuns;

  void SetUp() override {
    RunnerTest::SetUp();
    multiDayTotals() = MultiDayTotals{};
    autorun::setAnalysisChild([this](const AnalysisChildRequest& r) {
      children << r;
      if (whileChildRuns) whileChildRuns();
      if (childWrites) {
        const ScheduleEntry* entry = RunDateEntry();
        const QString venueRace =
            entry->venues[r.venue].venueCode + QStringLiteral("%1").arg(r.race, 2, 10, QLatin1Char('0'));
        for (const QString& line : FullCourseLines(venueRace)) linefile::appendLine(paths::dayFilePath(r.dateKey), line);
      }
      return childOutcome;
    });
    autorun::setDeposit([this](const QString& amount) { deposits << amount; });
  }
  void TearDown() override {
    autorun::setAnalysisChild(nullptr);
    autorun::setDeposit(nullptr);
    RunnerTest::TearDown();
  }

  void ticks(int index, int count) {
    for (int i = 0; i < count; ++i) RunnerTimerTick(index);
  }
  RunnerTicks& state() { return autoRun().ticks; }
  void at(int hour, int minute) { clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(hour, minute))); }

  // Today's date (list row 0: 東京, 京都, 中京), the first two venues chosen and started;
  // races from 10:00 every 30 minutes, so the bet time of race 1 is 09:45.
  void startToday(int accounting = 0) {
    writeDay(QStringLiteral("20240526"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                             VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 0)) +
                                             VenueDay(QStringLiteral("07"), 1, 12, QTime(10, 0)));
    choose(0);
    ChooseAccounting(accounting);
    ClickVenueBox(0, true);
    ClickVenueBox(1, true);
    StartAutoPurchase();
    RunnerCommand1Click(0);
  }
  // Today in purchase mode at 10:00, race 1 of the first venue posted at 9:58 (as the day
  // file writes it: the hour without a leading zero), its bet time 09:40.
  void startWithRaceOnePastItsPostTime() {
    startToday();
    setup().Option1 = 1;
    at(10, 0);
    table(0).setText(kPostTimeRow, 3, QStringLiteral("9:58"));
    table(0).setText(kBetTimeRow, 3, QStringLiteral("09:40"));
  }
  QString raceState(int v, int race) { return table(v).text(kRaceStateRow, race + 2); }
};

}  // namespace bv::test
