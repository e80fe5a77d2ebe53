/*
 * Drives the analysis of the race selected in the main window's three lists. RunRaceAnalysis marks
 * the run busy and loads the odds snapshots, then takes one of three paths: a failed load shows
 * only the race header, more than seven starters run every bracket analysis and planner, and fewer
 * run the win-only steps. A failed analysis-database statement in either analysing branch is
 * caught and turns into the database failure branch. Snapshot options call back through
 * Opt_Kai_Click, which does nothing while busyFlag or noRefreshFlag is set. For that reason
 * fullBranch raises noRefreshFlag while it checks option 0 and fills the windows.
 */
#include "shell/gui/race_analysis_driver.h"

#include <QAbstractButton>
#include <QLabel>

#include "analysis/patterns/bracket_database.h"
#include "analysis/snapshots/reference_tables.h"
#include "analysis/snapshots/snapshot_services.h"
#include "analysis/snapshots/work_tables.h"
#include "platform/app_paths.h"
#include "platform/messages.h"
#include "platform/work_scope.h"
#include "platform/vb_strings.h"
#include "planners/planner_services.h"
#include "racedata/race_lines.h"
#include "racedata/race_titles.h"
#include "racedata/selected_race.h"
#include "shell/course_lines.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "kit/gui/twips.h"
#include "run/options_state.h"
#include "run/progress_display.h"
#include "shell/race_analysis_outcome.h"
#include "shell/race_analysis_steps.h"
#include "run/race_header.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "views/view_services.h"

namespace bv {

namespace {

// The post time is read by PostTimeOfField from field 28 of the selected race; every header below
// puts it after the race title.
QString postTime() { return PostTimeOfField(selectedRace().SelectedRaceFields[28]); }

// The caption of the adjusted-pattern label L_PTN(5).
QString adjustedPattern() { return patternLabels().caption(PatternLabels::kAdjusted); }

// OddsRetryCount is part of the title; RunRaceAnalysis sets it to 0 before the snapshots load.
QString titleWithCounts() { return GetRaceTitleWithCounts(CurrentRace(), OddsRetryCount()); }

// The race header up to its post time.
QString titleWithPostTime() {
  return titleWithCounts() + QStringLiteral("     出走時刻 ") + postTime();
}

// Shows the named Image1 buttons in the order given; buttons not named keep their state.
void showPictures(RP1010& main, std::initializer_list<int> indices) {
  for (int i : indices) main.Image1(i)->show();
}

void enableWinPlannerCourses() { EnableWinCourseButtons(); }

// A row of the bracket-quinella database marked "*" in either judgement column is marked
// in both; the planners read the marks.
void mirrorJudgementStars() {
  // The marks are mirrored first and the change announced after, so anything told of the change
  // reads rows that already carry both marks.
  MirrorIndexMarks(bracketQuinellaDatabase());
  bracketQuinellaDatabase().notifyChanged();
}

// The bet list built without a window, also while busy; its window unloaded around it.
void buildBetListQuietly() {
  // The bet-list window is unloaded before the build and again after it, so the build starts
  // without one and leaves none behind. autoRunFlag is forced true only for the build and then set
  // back to its earlier value, so an interactive run stays interactive afterwards.
  forms::unload(QStringLiteral("RP4999"));
  RunState& rs = runState();
  const bool wasAutoRun = rs.autoRunFlag;
  rs.autoRunFlag = true;
  analysisSteps().buildBetList();
  rs.autoRunFlag = wasAutoRun;
  forms::unload(QStringLiteral("RP4999"));
}

void tell(const QString& text) {
  // An automatic run (autoRunFlag set) shows no message, so every branch below stays silent there.
  if (!runState().autoRunFlag) messages::show(text);
}

void showProgressBelow(const RP1010& main) {
  // RP9000 is loaded only to measure its width; when it cannot be loaded the width counts as 0 and
  // the progress starts at the main window's horizontal middle.
  const QWidget* download = forms::load(QStringLiteral("RP9000"));
  const int downloadWidth = download ? twipsOf(OuterRect(download).width()) : 0;
  const QRect outer = OuterRect(&main);
  // Example: a main window at left 1000 with width 9000 twips and an RP9000 5000 wide gives left
  // 1000 + (9000 - 5000) / 2 = 3000, centring it; the top is 1800 twips below the main window's
  // bottom edge.
  const int top = twipsOf(outer.top()) + twipsOf(outer.height()) + 1800;
  const int left = twipsOf(outer.left()) + (twipsOf(outer.width()) - downloadWidth) / 2;
  ShowProgress(15, QStringLiteral("時系列データを読み込んでいます。"), QString(), top, left);
}

void failureBranch(RP1010& main) {
  ShowProgress(0, QString(), QString(), -1, -1);
  tell(QStringLiteral("時系列オッズの読み込みに失敗しました。馬柱のみ表示します。"));
  HideAnalysisButtons(main);
  ResetPressedButtons(main);
  // The header keeps the adjusted pattern label as it already stands, since no analysis ran for
  // this race.
  main.Label4->setText(titleWithPostTime() + QStringLiteral("      ") + adjustedPattern());
  main.Image1(17)->show();
  runState().busyFlag = false;
}

// A statement on the analysis database failed: the race stays not analysed. The header
// names this race with its post time only, and the adjusted pattern and the capture times
// are cleared and the snapshot options hidden, so nothing an earlier race left there reads
// as this race's.
void databaseFailureBranch(RP1010& main, const AnalysisDatabaseError& error) {
  qWarning("analysis database: %s", error.what());
  ShowProgress(0, QString(), QString(), -1, -1);
  tell(QStringLiteral("分析データベースの処理に失敗しました。このレースは分析されていません。"));
  HideAnalysisButtons(main);
  ResetPressedButtons(main);
  main.Label4->setText(titleWithPostTime());
  ClearRaceLabels(main);
  main.Frame1->hide();
  // fullBranch may have thrown after raising noRefreshFlag, so it is lowered here; otherwise the
  // snapshot options would stay ignored.
  runState().noRefreshFlag = false;
  runState().busyFlag = false;
}

// The race chosen is analysed this far: the windows of its branch are filled for it.
void analysed(const RP1010& main, RaceAnalysisOutcome outcome) {
  // Overwrites the record of the chosen race with the current selection's key and this outcome;
  // only the two analysing branches call it, so both failure branches leave no new record.
  chosenRaceAnalysis() = {ChosenRaceKey(main), outcome};
}

QString starterPattern(int starters) {
  // Starters are written with two digits: 8 gives "      出走パターン：08DD".
  return QStringLiteral("      出走パターン：") + vb::Format(starters, QStringLiteral("00")) +
         QStringLiteral("DD");
}

void fullBranch(RP1010& main, RaceAnalysisSteps& steps, int starters) {
  BracketPresent().fill(1);
  // The share loop for brackets 0 to 4 finishes before the pattern loop starts.
  for (int i = 0; i <= 4; ++i) steps.computeBracketShares(i);
  for (int i = 0; i <= 4; ++i) {
    // The progress counts passes from 0, so the first pass reads "(0回目)".
    ShowProgress(3, GetRaceTitle(CurrentRace()),
                 QStringLiteral("データの分析中（枠分析）\n(%1回目)").arg(i), -1, -1);
    steps.analyseRacePattern(i);
  }
  // While this flag is up, checking option 0 and setting up the windows cannot start a recompute
  // through Opt_Kai_Click. It is lowered before snapshot 4 is shown directly.
  runState().noRefreshFlag = true;
  main.Opt_Kai(0)->setChecked(true);
  main.Label4->setText(titleWithCounts());
  ClearRaceLabels(main);
  for (int k = 0; k <= 3; ++k) {
    // Snapshot times are read as hhmm text: "0935" becomes "(09:35)". Snapshots 1 to 4 fill labels
    // 0 to 3.
    const QString t = steps.snapshotTime(k + 1);
    main.L_Time(k)->setText(QLatin1Char('(') + t.left(2) + QLatin1Char(':') + t.mid(2, 2) +
                            QLatin1Char(')'));
  }
  steps.setUpAnalysisWindows();
  runState().noRefreshFlag = false;
  RecomputeSnapshot(main, 4);
  steps.setUpPlanners();
  mirrorJudgementStars();
  main.Frame1->show();
  steps.runCourses();
  // Exactly eight starters keep the analysis buttons hidden, show only pictures 17, 28 and 19, and
  // put the starter pattern in the header. More than eight starters show the analysis buttons and
  // the adjusted pattern.
  if (starters == 8) {
    ShowProgress(0, QString(), QString(), -1, -1);
    tell(kWinAndQuinellaNotice);
    HideAnalysisButtons(main);
    ResetPressedButtons(main);
    showPictures(main, {17, 28, 19});
  } else {
    ResetPressedButtons(main);
    ShowAnalysisButtons(main);
  }
  // Label4 already holds the title with counts set above, so the post time and the pattern are
  // appended to it.
  QString header = main.Label4->text() + QStringLiteral("     出走時刻 ") + postTime();
  header += starters == 8 ? starterPattern(starters)
                          : QStringLiteral("      ") + adjustedPattern();
  main.Label4->setText(header);
  buildBetListQuietly();
  analysed(main, starters == 8 ? RaceAnalysisOutcome::WinAndQuinella : RaceAnalysisOutcome::Full);
  runState().busyFlag = false;
}

void winOnlyBranch(RP1010& main, RaceAnalysisSteps& steps, int starters) {
  // RunRaceAnalysis sends seven or fewer starters here: the analysis buttons are hidden, only the
  // win steps run and pictures 17 and 28 are shown.
  ShowProgress(0, QString(), QString(), -1, -1);
  tell(kWinOnlyNotice);
  HideAnalysisButtons(main);
  ResetPressedButtons(main);
  steps.runWinOnly();
  main.Label4->setText(titleWithPostTime() + starterPattern(starters));
  showPictures(main, {17, 28});
  analysed(main, RaceAnalysisOutcome::WinOnly);
}

void writeCourseLines(RP1010& main) {
  const bool autoRun = runState().autoRunFlag;
  // Nothing is written unless CourseLinesDue agrees for this run mode, the odds times and the
  // post-time field.
  if (!CourseLinesDue(autoRun, OddsTimes(), selectedRace().SelectedRaceFields[28])) return;
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  const int venue = ListIndex(main.List2);
  // Also returns when no schedule entry is selected or the venue index lies outside the entry's
  // venue blocks.
  if (!entry || venue < 0 || venue >= ScheduleEntry::kVenueBlocks) return;
  const QString raceText = main.List3->currentItem()->text().chopped(1);
  const CourseLinesWritten written =
      WriteCourseLines(runTables().dayStore, entry->dateKey,
                       entry->venues[static_cast<size_t>(venue)].venueCode, raceText,
                       CourseResultTable());
  // A failed write only tells the user; a write flagged ko rebuilds the bet list quietly.
  if (written.failed) tell(QStringLiteral("コース情報をデータファイルに書き込めませんでした。"));
  if (written.ko) buildBetListQuietly();
}

}  // namespace

// The analysis windows are hidden and the win planner courses enabled even when a list has no
// selection and the function returns early.
void RunRaceAnalysis(RP1010& main) {
  HideAnalysisWindows();
  enableWinPlannerCourses();
  if (ListIndex(main.List1) < 0 || ListIndex(main.List2) < 0 ||
      ListIndex(main.List3) < 0)
    return;
  // busyFlag is set before the snapshots load, so option clicks during the run are ignored.
  runState().busyFlag = true;
  ForgetRaceAnalysis();
  showProgressBelow(main);
  OddsRetryCount() = 0;
  RaceAnalysisSteps& steps = analysisSteps();
  // Any nonzero result counts as a failed load. Such a race gets the header-only branch and no
  // course lines.
  if (steps.loadOddsSnapshots() != 0) {
    failureBranch(main);
    return;
  }
  const int starters = steps.starterCount();
  try {
    const HeldReferenceRows held;  // the race's analyses read the same reference rows often
    // HeldReferenceRows spans the whole branch and is released even when a database error unwinds
    // it.
    if (starters > 7) fullBranch(main, steps, starters);
    else winOnlyBranch(main, steps, starters);
  } catch (const AnalysisDatabaseError& error) {
    databaseFailureBranch(main, error);
    // After a database failure the course lines are not written.
    return;
  }
  writeCourseLines(main);
}

void RecomputeSnapshot(RP1010&, int snapshot) {
  // Snapshot 0 is labelled "(Thru)"; any other n is labelled "(n回目)".
  const QString which = snapshot == 0 ? QStringLiteral("(Thru)")
                                      : QStringLiteral("(%1回目)").arg(snapshot);
  // Work, under the work's wait cursor, which goes with the work however it ends (a failed
  // statement of the analysis database included).
  const WorkScope work;
  ShowProgress(0, GetRaceTitle(CurrentRace()), QStringLiteral("データ検索中\n") + which, -1, -1);
  analysisSteps().showSnapshot(snapshot);
  ShowProgress(0, QString(), QString(), -1, -1);
}

void Opt_Kai_Click(RP1010& main, int index) {
  if (runState().busyFlag || runState().noRefreshFlag) return;
  try {
    // If RecomputeSnapshot throws, setUpBracketPlanner is skipped.
    RecomputeSnapshot(main, index);
    analysisSteps().setUpBracketPlanner();
  } catch (const AnalysisDatabaseError& error) {
    // The windows keep what they showed.
    qWarning("analysis database: %s", error.what());
    ShowProgress(0, QString(), QString(), -1, -1);
  }
}

void ShowAnalysisButtons(RP1010& main) {
  // Of 17 to 28, skipping 25 and 26 leaves ten buttons; 18 is hidden again when the first P2 check
  // is off.
  for (int i = 17; i <= 28; ++i) {
    if (i != 25 && i != 26) main.Image1(i)->show();
  }
  if (!liveOptions().P2_Check1[0]) main.Image1(18)->hide();
}

}  // namespace bv
