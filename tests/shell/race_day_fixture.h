/*
 * Supplies the race-selection tests with a day file and with analysis steps that log each call in
 * order. dayLines builds the file's lines, and openVenue writes them in CP932 and loads the main
 * window's schedule with the first date and venue chosen. chooseRace then picks a race, and the
 * driver calls RecordedSteps, which write the shared tables it reads (CurrentRace, OddsTimes,
 * CourseResultTable). SetUp resets those tables and the steps' settings and installs the steps and
 * a recording download starter; TearDown removes both.
 */
#pragma once
// A race day of venue 05 (meeting 3, day 12) on the tests' today, 2024-05-26: races 1 (with
// payouts), 11 (post 15:45, two odds announcements) and 2 (no odds), and analyses replaced
// by steps that record what the driver asked of them; downloads are recorded too.
#include <QApplication>
#include <QSignalBlocker>
#include <functional>

#include "analysis/snapshots/snapshot_services.h"
#include "planners/planner_services.h"
#include "platform/app_paths.h"
#include "shell/download_starter.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/race_analysis_steps.h"
#include "shell_window_fixture.h"
#include "support/day_lines.h"
#include "views/view_services.h"

namespace bv::test {

inline const QString kDate = QStringLiteral("20240526");

inline QString raceLine(int race, const QString& postTime) {
  return RaceLineOfVenue05(race, postTime);
}

// E.g. race 1 gives "2024052605031201" and race 11 "2024052605031211"; the odds and payout lines
// carry this key.
inline QString raceKey(int race) { return QStringLiteral("20240526050312%1").arg(race, 2, 10, QLatin1Char('0')); }

// The race is appended unpadded (race 1 gives "051", race 11 "0511"), and the second field is (h +
// 1) / 2, so horses 1 and 2 share 1 and horses 15 and 16 share 8.
inline QStringList runners(int race) {
  QStringList out;
  for (int h = 1; h <= 16; ++h)
    out << QStringLiteral("SE,05%1,%2,%3,ウマ,").arg(race).arg((h + 1) / 2).arg(h);
  return out;
}

// Races 1 (with payouts), 11 (post 15:45, two odds announcements) and 2 (no odds).
inline QStringList dayLines(const QStringList& extra = {}) {
  QStringList lines;
  lines << raceLine(1, QStringLiteral("10:05:00")) << runners(1)
        << QStringLiteral("O1,%1,entry1,").arg(raceKey(1))
        << QStringLiteral("O2,%1,quinella1,").arg(raceKey(1));
  lines << raceLine(11, QStringLiteral("15:45:00")) << runners(11)
        << QStringLiteral("O1,%1,entry11a,").arg(raceKey(11))
        << QStringLiteral("O2,%1,quinella11a,").arg(raceKey(11))
        << QStringLiteral("O1,%1,entry11b,").arg(raceKey(11))
        << QStringLiteral("O2,%1,quinella11b,").arg(raceKey(11));
  lines << raceLine(2, QStringLiteral("10:35:00")) << runners(2);
  lines << QStringLiteral("HR,%1,01,000000230,").arg(raceKey(1))
        << QStringLiteral("3K,東京11R 0123101-02-130000200123.4,")
        << QStringLiteral("WE,5121,202405261030,");
  return lines + extra;
}

// The analyses, as far as the driver sees them.
class RecordedSteps : public RaceAnalysisSteps {
 public:
  // Returned by loadOddsSnapshots; 0 lets the analysis go on, and tests set -3 to make the load
  // fail and leave only the race card.
  int loadResult = 0;
  int starters = 18;
  // Time of the latest odds as HHMMSS, written as the second odds time; against post 15:45 the
  // course-line test needs 152700 or later outside the automatic run.
  QString latestOdds = QStringLiteral("153000");
  QStringList log;
  // Called at the end of setUpAnalysisWindows, after the caption and odds times are set, so a test
  // can act, or throw, in the middle of an analysis.
  std::function<void()> duringSetUp;

  int loadOddsSnapshots() override {
    log << QStringLiteral("load");
    AnalysedRace& r = CurrentRace();
    r.Date = kDate;
    r.VenueCode = QStringLiteral("05");
    r.RaceNumber = 11;
    r.RegisteredCount = 18;
    r.StarterCount = static_cast<qint16>(starters);
    return loadResult;
  }
  int starterCount() override { return starters; }
  void computeBracketShares(int i) override { log << QStringLiteral("shares %1").arg(i); }
  void analyseRacePattern(int i) override { log << QStringLiteral("pattern %1").arg(i); }
  QString snapshotTime(int s) override { return QStringLiteral("15%1000").arg(s); }
  void setUpAnalysisWindows() override {
    log << QStringLiteral("windows");
    patternLabels().setCaption(PatternLabels::kAdjusted, QStringLiteral("出走パターン AABB"));
    publishOddsTimes();
    if (duringSetUp) duringSetUp();
  }
  void showSnapshot(int s) override { log << QStringLiteral("show %1").arg(s); }
  void setUpPlanners() override { log << QStringLiteral("planners"); }
  // Tests find cell 0 as field 218 and cell 144 as field 2 of the KT line, and cell 576 (432 +
  // 144) at the start of the KO line's data.
  void runCourses() override {
    log << QStringLiteral("courses");
    CourseResultTable()[0] = QStringLiteral("07");
    CourseResultTable()[144] = QStringLiteral("1-2");
    CourseResultTable()[432 + 144] = QStringLiteral("12.5");
  }
  // Sets only cell 0, so the KT line's field 2 stays empty in this branch; the odds times are
  // published here as well, since this branch does not call setUpAnalysisWindows.
  void runWinOnly() override {
    log << QStringLiteral("win only");
    publishOddsTimes();
    CourseResultTable()[0] = QStringLiteral("07");
  }
  void setUpBracketPlanner() override { log << QStringLiteral("bracket planner"); }
  void buildBetList() override {
    log << QStringLiteral("bet list quiet=%1").arg(runState().autoRunFlag ? 1 : 0);
  }

 private:
  void publishOddsTimes() {
    OddsTimes().fill(QString());
    OddsTimes()[0] = QStringLiteral("090000");
    OddsTimes()[1] = latestOdds;
  }
};

class RaceSelection : public test::ShellWindows {
 protected:
  RecordedSteps steps;

  // Tests with cases call SetUp again on the same object, so each setting of the steps and each
  // shared table they write is reset here; otherwise one case's starter count or throwing
  // duringSetUp would carry into the next.
  void SetUp() override {
    test::ShellWindows::SetUp();
    steps.log.clear();
    steps.loadResult = 0;
    steps.starters = 18;
    steps.latestOdds = QStringLiteral("153000");
    steps.duringSetUp = nullptr;
    messages.clear();
    setAnalysisSteps(&steps);
    onDownload = nullptr;
    recordDownloads();
    OddsTimes().fill(QString());
    CourseResultTable().fill(QString());
    CurrentRace() = AnalysedRace{};
  }
  void TearDown() override {
    setAnalysisSteps(nullptr);
    setDownloadStarter(nullptr);
    test::ShellWindows::TearDown();
  }

  // The downloads started ("mode date key"); onDownload may write what one brings.
  QStringList downloads;
  std::function<void(int mode, const QString& key)> onDownload;
  void recordDownloads() {
    downloads.clear();
    setDownloadStarter([this](int mode, const QString&, const QString& date, const QString& key) {
      // The date and key fill %2 and %3, and the text is trimmed, so mode 3 with both empty
      // records "3"; the second argument is not used.
      downloads << QStringLiteral("%1 %2 %3").arg(mode).arg(date, key).trimmed();
      if (onDownload) onDownload(mode, key);
    });
  }

  RP1010& openVenue(const QStringList& lines) {
    test::writeCp932Lines(paths::dayFilePath(kDate), lines);
    RP1010& main = MainWindow();
    LoadMainSchedule(main);
    main.List1->setCurrentRow(0);
    main.List2->setCurrentRow(0);
    return main;
  }
  // A failed ASSERT_EQ here returns from this helper only, so the calling test goes on with the
  // race list unchanged.
  static void chooseRace(RP1010& main, const QString& text) {
    const auto items = main.List3->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    main.List3->setCurrentItem(items.first());
  }
  static QStringList fileLines() { return test::readCp932Lines(paths::dayFilePath(kDate)); }
  static QStringList linesStartingWith(const QString& head) {
    QStringList out;
    for (const QString& l : fileLines())
      if (l.startsWith(head)) out << l;
    return out;
  }
  // The analysis buttons shown (the payout and odds-reading buttons aside).
  static QList<int> visibleButtons(RP1010& main) {
    QList<int> out;
    for (int i = 17; i <= 28; ++i)
      if (i != 25 && i != 26 && !main.Image1(i)->isHidden()) out << i;
    return out;
  }
};


}  // namespace bv::test
