#include "shell/gui/main_window_procedures.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>

#include "betting/betting_services.h"
#include "views/bet_list.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/step_after_work.h"
#include "platform/work_scope.h"
#include "planners/planner_services.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/on_screen.h"
#include "shell/gui/main_window.h"
#include "shell/gui/options_window.h"
#include "shell/gui/shell_forms.h"
#include "shell/gui/window_keeping.h"
#include "views/gui/race_card_window.h"
#include "views/gui/screen_print_dialog.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_topmost.h"
#include "shell/main_caption.h"
#include "run/run_state.h"
#include "racedata/race_lines.h"
#include "racedata/result_panel.h"
#include "racedata/selected_race.h"
#include "run/run_tables.h"
#include "shell/race_analysis_outcome.h"
#include "analysis/snapshots/pattern_labels.h"

namespace bv {

namespace {

// The windows that follow the main window's state, in this order.
const char* const kFollowers[] = {"RP1100", "RP1011", "RP1200", "RP1300", "RP1400_0",
                                  "RP1400_1", "RP1400_2", "RP1600", "RP1700", "RP3100",
                                  "RP3300", "RP4100", "RP4200", "RP4300", "RP4999", "RP7100"};

// The windows that the analysis hiding hides, and those it unloads afterwards.
const char* const kHiddenByAnalysisHiding[] = {"RP1011", "RP1100", "RP1200", "RP1300",
                                               "RP1700", "RP1400_0", "RP1400_1", "RP1400_2",
                                               "RP1600", "RP3100", "RP3300", "RP4100",
                                               "RP4200", "RP4300"};
const char* const kUnloadedByAnalysisHiding[] = {"RP3300", "DATA_K", "RP4999"};

void setPictures(RP1010& main, int from, int to, bool visible) {
  for (int i = from; i <= to; ++i) {
    if (PictureButton* p = main.Image1(i)) p->setVisible(visible);
  }
}

QString formCaption(const QString& name) {
  const QWidget* w = forms::load(name);
  return w ? w->windowTitle() : QString();
}

}  // namespace

RP1010& MainWindow() {
  RegisterShellForms();
  return *forms::loadAs<RP1010>(QStringLiteral("RP1010"));
}

void ShowMainWindow(RP1010& main) {
  runState().busyFlag = false;
  main.Frame5->resize(main.Frame5->width(), px(2055));
  setPictures(main, 17, 57, false);
  placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);
  if (!main.Image1(73)->isHidden()) SetWindowTopmost(&main);
  main.Picture1->setEnabled(false);
  LoadMainSchedule(main);
  main.show();
}

void UpdateMainCaption(RP1010& main) {
  const RunState& rs = runState();
  main.setWindowTitle(MainCaption(rs.versionNumber, clock::now(), rs.onlineStatus, work::endAsked()));
}

namespace {

// The timer's look at the race chosen: the results button once its results are due.
void showResultsButtonWhenDue(RP1010& main) {
  if (runState().busyFlag) return;
  const SelectedRace& race = selectedRace();
  const QString postTime = race.SelectedRaceFields[28];
  if (postTime.isEmpty() || ListIndex(main.List1) < 0 ||
      ListIndex(main.List2) < 0 || ListIndex(main.List3) < 0)
    return;
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  if (!entry) return;
  if (ResultsButtonDue(clock::now(), entry->dateKey, postTime,
                       race.RaceLineFlags[SelectedRace::HR]))
    main.Image1(25)->show();
}

}  // namespace

void MainTimerTick(RP1010& main) {
  DragDropCount() = 0;
  UpdateMainCaption(main);
  // The race chosen is read only outside work: a race being loaded (or its day, or its
  // results) is read once that work has ended.
  static StepAfterWork raceLook;
  static QPointer<RP1010> ticked;  // the window of the latest tick, which a waiting look serves
  ticked = &main;
  raceLook.run([] { showResultsButtonWhenDue(*ticked); }, [] { return !ticked.isNull(); });
}

namespace {

Qt::WindowStates sharedState(const QWidget& w) {
  return w.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
}

void takeState(QWidget* w, Qt::WindowStates state) {
  const Qt::WindowStates own = w->windowState() & ~sharedState(*w);
  if (w->windowState() != (own | state)) w->setWindowState(own | state);
}

}  // namespace

void PropagateWindowState(RP1010& main) {
  const Qt::WindowStates state = sharedState(main);
  for (const char* name : kFollowers)
    if (QWidget* w = forms::loaded(QString::fromLatin1(name))) takeState(w, state);
}

void FollowMainWindowState(RP1010& main, const QString& name, QWidget* window) {
  for (const char* follower : kFollowers)
    if (name == QLatin1String(follower)) takeState(window, sharedState(main));
}

void ClearResultPanel(RP1010& main) {
  resultPanel().clear();
  ShowResultPanel(main);
}

void ClearStatusLine(RP1010& main) { main.Label4->setText(QStringLiteral("表示日無し")); }

void ClearRaceLabels(RP1010& main) {
  patternLabels().setCaption(PatternLabels::kAdjusted, QString());
  patternLabels().setVisible(PatternLabels::kAdjusted, false);
  for (QLabel* time : main.L_Time.controls()) time->clear();
}

void ClearWeatherLine() {
  runTables().raceHeader.weather.clear();
  if (auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")))) card->TenkiB1->clear();
}

void ForgetChosenRace(RP1010& main) {
  HideAnalysisButtons(main);
  HideAnalysisWindows();
  ResetPressedButtons(main);
  ClearResultPanel(main);
  ClearStatusLine(main);
  ClearRaceLabels(main);
  ClearWeatherLine();
  ForgetRaceAnalysis();
}

void ShowResultPanel(RP1010& main) {
  const ResultPanel& p = resultPanel();
  const auto show = [](const ControlArray<QLabel>& labels, const auto& texts) {
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
      if (QLabel* l = labels(i)) l->setText(texts[i]);
  };
  show(main.L_Tan, p.L_Tan);
  show(main.L_TanH, p.L_TanH);
  show(main.L_Fuku, p.L_Fuku);
  show(main.L_FukuH, p.L_FukuH);
  show(main.L_Waku, p.L_Waku);
  show(main.L_WakuH, p.L_WakuH);
  show(main.L_Uma, p.L_Uma);
  show(main.L_UmaH, p.L_UmaH);
  show(main.L_Wide, p.L_Wide);
  show(main.L_WideH, p.L_WideH);
  show(main.L_3RenH, p.L_3RenH);
  show(main.L_3RenHH, p.L_3RenHH);
  show(main.L_3RenT, p.L_3RenT);
  show(main.L_3RenTH, p.L_3RenTH);
  if (p.shown) main.Picture1->setVisible(true);
}

namespace {

// Each window the dialog offers is filled for the race chosen before it is printed: one in
// view is shown as its menu button set it up for this race (a race's choice hides them
// all), one out of view is set up as its button sets it up. The windows that the race's
// analysis did not fill are left out, with the reason.
void offerPrintableWindows(RP1020& dialog, const RP1010& main) {
  const RaceAnalysisOutcome outcome = AnalysisOutcomeOf(ChosenRaceKey(main));
  for (int box = 1; box <= 7; ++box) {
    const QString name = PrintableWindowName(box);
    const QString reason = WindowLeftOutReason(outcome, name);
    if (!reason.isEmpty()) {
      dialog.leaveOut(box, reason);
      continue;
    }
    dialog.offer(box, [name] {
      const QWidget* window = forms::loaded(name);
      return (window && window->isVisible()) || SetUpWindowAsItsButton(name) != nullptr;
    });
  }
}

}  // namespace

void ShowPrintSelection(RP1010& main) {
  QWidget* dialog = forms::load(QStringLiteral("RP1020"));
  if (!dialog) return;
  dialog->setWindowTitle(QStringLiteral("印刷指示画面"));
  if (auto* printDialog = qobject_cast<RP1020*>(dialog)) offerPrintableWindows(*printDialog, main);
  const QRect outer = OuterRect(&main);
  MoveOnScreen(dialog, QPoint(outer.left() + (outer.width() - OuterRect(dialog).width()) / 2,
                              outer.top() + outer.height() + px(300)));
  for (int i = 0; i < 8; ++i) {
    if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i)))
      box->setText(formCaption(PrintableWindowName(i)));
  }
  if (auto* d = qobject_cast<QDialog*>(dialog)) {
    const DialogOpen open(d);  // its pages' boxes, the end and the windows' deletion wait for it
    d->exec();
  } else {
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
  }
}

bool KeepOnTopOn(const RP1010& main) { return !main.Image1(77)->isHidden(); }

void SetKeepOnTop(RP1010& main, bool on) {
  main.Image1(76)->setVisible(!on);
  main.Image1(77)->setVisible(on);
  if (on) SetWindowTopmost(&main);
  else ClearWindowTopmost(&main);
}

void M_DataK_Click(RP1010& main) {
  QWidget* dataWindow = forms::load(QStringLiteral("DATA_K"));
  if (!dataWindow) return;
  ShowInPlaceOfMainWindow(main, *dataWindow);
}

void M_MenuMae_Click(RP1010& main) {
  if (runState().busyFlag) return;
  SetKeepOnTop(main, !main.Image1(76)->isHidden());
}

void K_Click() { BuildBetList(); }

void Y_Keka_Click(RP1010& main) {
  if (ListIndex(main.List1) >= 0) {
    if (QWidget* results = forms::load(QStringLiteral("RP4500"))) results->show();
  } else {
    forms::unload(QStringLiteral("RP4500"));
  }
}

void Pre_Clear_Click(RP1010& main) { ClearSelectedDateResults(main); }

void M_Ins_Click(RP1010& main) {
  ClearWindowTopmost(&main);
  if (ListIndex(main.List3) < 0) {
    messages::show(QStringLiteral("印刷するデータがありません。"));
    return;
  }
  ShowPrintSelection(main);
}

void M_Settei_Click(RP1010& main) { ShowInPlaceOfMainWindow(main, OptionsWindow()); }

namespace {

void endNow() {
  runState().programEnding = true;
  work::programEnded();  // nothing waiting for the work's end runs any more
  QCoreApplication::exit(0);
}

// The end's turn after the work: what was asked for after the end and still waits (a
// window's close) is carried out first, the end after it. A box or dialog still open (one
// shown after the work's last step, whose own event loop runs this) is answered first: the
// end is carried out from the program's own event loop only, never closing a box unanswered.
void endAfterWhatWaits() {
  if (work::waitingAfterWork() > 0) {
    work::afterWork(endAfterWhatWaits);
    return;
  }
  if (work::dialogOpen()) {
    work::afterDialogs(endAfterWhatWaits);
    return;
  }
  EndProgram();
}

}  // namespace

void EndProgram() {
  if (work::running()) {
    // Carried out once the work has ended, in its turn among what waits for it (no step
    // that would start work runs before it); said at once in the main window's caption, so
    // that the user knows the close was taken.
    if (work::endAsked()) return;
    work::askEnd();
    if (auto* main = qobject_cast<RP1010*>(forms::loaded(QStringLiteral("RP1010")))) UpdateMainCaption(*main);
    work::afterWork(endAfterWhatWaits);
    return;
  }
  endNow();
}

void HideAnalysisWindows() {
  // A window that is not built has nothing to hide: none is built here, so that a race's
  // choice builds only the windows it shows or fills.
  for (const char* name : kHiddenByAnalysisHiding)
    if (QWidget* w = forms::loaded(QString::fromLatin1(name))) w->hide();
  for (const char* name : kUnloadedByAnalysisHiding) forms::unload(QString::fromLatin1(name));
}

void HideAnalysisButtons(RP1010& main) { setPictures(main, 17, 28, false); }

void ResetPressedButtons(RP1010& main) {
  setPictures(main, 29, 51, false);
  main.Image1(57)->hide();
}

const ScheduleEntry* SelectedScheduleEntry(const RP1010& main) {
  return runTables().schedule.entryAtRow(ListIndex(main.List1), main.List1->count());
}

QString SelectedRaceKey(const RP1010& main, int raceNumber) {
  const ScheduleEntry* entry = SelectedScheduleEntry(main);
  const int venue = ListIndex(main.List2);
  if (!entry || venue < 0 || venue >= ScheduleEntry::kVenueBlocks) return QString();
  const ScheduleVenue& v = entry->venues[static_cast<size_t>(venue)];
  return VenueDayKey(entry->dateKey, v) + TwoDigits(raceNumber);
}

QString ChosenRaceKey(const RP1010& main) {
  const int row = ListIndex(main.List3);
  if (row < 0) return QString();
  return SelectedRaceKey(main, main.List3->item(row)->text().chopped(1).toInt());
}

}  // namespace bv
