/*
 * Holds a planner window's state apart from any window and drives it through the configuration's
 * switches. Setup builds the combination table from the snapshot odds and blanks the buttons and
 * account lines. It makes the first course, kind and filter choices under SetupBusy, sizes the
 * purchase grid, fills the statistics and notifies the single registered display listener. The
 * Option*Click handlers record a choice, then act unless buttons are held or a set-up or sort is
 * busy. The Choose* helpers make a choice from code and do nothing when it is already current.
 */
#include "planners/planner_model.h"

#include <algorithm>
#include <utility>

#include "planners/course_tables.h"
#include "platform/settings_store.h"
#include "platform/vb_strings.h"
#include "racedata/statistics_table.h"

namespace bv {

// A null sources pointer means the program-wide plannerSources().
PlannerModel::PlannerModel(const PlannerConfig& config, const PlannerSources* sources)
    : config_(&config), sources_(sources ? sources : &plannerSources()) {}

// Only configurations with ignoresButtonsWhileBetting hold buttons, and then only while the
// purchase window is shown or an exchange runs.
bool PlannerModel::ButtonsHeld() const {
  return config_->ignoresButtonsWhileBetting &&
         (ReadBettingWindowVisible(*sources_) || ReadBettingExchangeRunning(*sources_));
}

// ---- set-up ----

void PlannerModel::Setup() {
  // Configurations with rowOrderFirst pick odds order before the build; the others pick it at the
  // end of ResetCourseButtons.
  if (config_->rowOrderFirst) ChooseOption4(1);
  BuildPlannerCombos();
  ResetCourseButtons();
  Display.Caption = config_->caption;
  applySetupChoices();
  fillPurchaseGrid();
  // Runs after applySetupChoices has cleared SetupBusy; the filter choice made there was only
  // recorded, since Option3Click ignores clicks while SetupBusy is 1.
  if (config_->setupRebuildsCandidates) FilterCandidates(0);
  // RefreshPlanner restores the stored principal, so it replaces the "1000" that
  // ResetCourseButtons may have written.
  RefreshPlanner();
  fillStatistics();
  ++SetupCount;
  notifyDisplay();
}

void PlannerModel::notifyDisplay() {
  if (displayChanged_) displayChanged_();
}

void PlannerModel::setDisplayListener(const void* window, std::function<void()> listener) {
  displayWindow_ = window;
  displayChanged_ = std::move(listener);
}

void PlannerModel::clearDisplayListener(const void* window) {
  // Only the window that registered may clear the listener, so a closing window cannot drop a
  // newer window's listener.
  if (window != displayWindow_) return;
  displayWindow_ = nullptr;
  displayChanged_ = nullptr;
}

void PlannerModel::applySetupChoices() {
  // While SetupBusy is 1, Option2Click and Option3Click only record their choice. Option1Click
  // also returns when option1HonoursSetupBusy is set, so of the three configurations only the
  // quinella one can run course 5 here.
  SetupBusy = 1;
  if (config_->setupShowsBracketKinds) {
    Display.Option2.enabled.fill(true);
    Display.Frame3Visible = true;
    Display.Picture2Visible = true;
  }
  ChooseOption1(5);
  if (config_->setupShowsBracketKinds) ChooseOption2(1);
  if (config_->setupEnablesWinKind) Display.Option2.enabled[0] = true;
  ChooseOption3(0);
  SetupBusy = 0;
}

void PlannerModel::fillPurchaseGrid() {
  // Two hidden rows, one empty row and the blank rows.
  Display.KList.assign(static_cast<size_t>(3 + config_->blankGridRows), {});
  Display.KListBack.assign(Display.KList.size(), colour::kWhite);
}

void PlannerModel::fillStatistics() {
  // The last two characters of the pattern label and the starter count pick the percentages of
  // statistics categories 0 to 4.
  const QString code = vb::Right(ReadPatternLabel(*sources_), 2);
  const qint16 starters = ReadStarterCount(*sources_);
  for (int c = 0; c < 5; ++c)
    Display.TL[static_cast<size_t>(c)] =
        GetStatisticsPercentage(config_->statisticsKind, starters, c, code);
}

float PlannerModel::comboOdds(const PlannerSnapshotOdds& odds, int index) const {
  switch (config_->type) {
    case PlannerType::BracketQuinella: return odds.Bracket[static_cast<size_t>(index)];
    case PlannerType::Quinella: return odds.Quinella[static_cast<size_t>(index)];
    case PlannerType::Win: return odds.Win[static_cast<size_t>(index)];
  }
  return 0.0f;
}

void PlannerModel::BuildPlannerCombos() {
  const int emptied = config_->buildEmptiesAllAccounts ? 3 : 1;
  for (int a = 0; a < emptied; ++a) Accounts[static_cast<size_t>(a)] = PlannerAccount();
  if (config_->buildEmptiesTable) BlankTables();

  const PlannerSnapshotOdds odds = ReadSnapshotOdds(*sources_);
  // k is the combination's index in every view and in the odds arrays, counted across the nested
  // loops.
  int k = 0;
  auto place = [&](const QString& text, int n1, int n2) {
    for (int view = 1; view <= (config_->comboInView2 ? 2 : 1); ++view) {
      PlannerCombo& cell = Table[static_cast<size_t>(view)][static_cast<size_t>(k)];
      cell.Combination = text;
      cell.Kind = config_->kind;
      cell.Number1 = static_cast<quint8>(n1);
      cell.Number2 = static_cast<quint8>(n2);
      cell.Odds = comboOdds(odds, k);
      cell.CheckMark = 0;
    }
    ++k;
  };
  switch (config_->type) {
    case PlannerType::BracketQuinella:
      for (int a = 1; a <= 8; ++a)
        for (int b = a; b <= 8; ++b) place(QString::number(a) + '-' + QString::number(b), a, b);
      break;
    case PlannerType::Quinella:
      // j starts after i, giving 153 pairs: (1,2) is index 0, (1,18) index 16, (2,3) index 17.
      for (int i = 1; i <= 17; ++i)
        for (int j = i + 1; j <= 18; ++j)
          place(vb::Format(i, QStringLiteral("00")) + '-' + vb::Format(j, QStringLiteral("00")),
                i, j);
      break;
    case PlannerType::Win:
      for (int n = 1; n <= 18; ++n) place(vb::Format(n, QStringLiteral("00")), n, 0);
      break;
  }

  if (config_->type == PlannerType::Win) return;
  const auto& select = config_->type == PlannerType::BracketQuinella
                           ? sources_->bracketCandidateMarks
                           : sources_->quinellaCandidateMarks;
  if (select) select(Table);
  else WriteCourseMarks(Table, CourseMarkRows{}, config_->comboCount);
}

void PlannerModel::BlankTables() {
  for (auto& view : Table) view.fill(PlannerCombo());
  Candidates = PlannerCandidateList();
}

void PlannerModel::ResetCourseButtons() {
  if (config_->resetEnablesCourses) {
    for (int c = 0; c < 8; ++c)
      Display.Option1.enabled[static_cast<size_t>(c)] =
          CourseAvailability()[static_cast<size_t>(c * 3 + config_->betBlock)] != 0;
  }
  if (config_->resetColoursKinds) {
    Display.Label4Back = {kWinColour, kBracketColour, kQuinellaColour};
    Display.Option2Back = Display.Label4Back;
  }
  // A blanked line is an empty line: no tick box and no drag source, so nothing of the
  // previous race's list can be ticked or dragged from it.
  for (CandidateLine& line : Display.Candidates) {
    line.Caption.clear();
    line.Tick.clear();
    line.Draggable = false;
  }
  if (config_->resetColoursKinds) {
    // The scroll bar is disabled only where resetColoursKinds is set, which among these
    // configurations is the bracket planner alone.
    Display.VScroll1.Enabled = false;
    Display.VScroll1.Max = 0;
  }
  if (config_->resetPrincipal1000) Display.T_Tousi = QStringLiteral("1000");
  for (AccountLine& line : Display.Lines) {
    for (QString* s : {&line.Kbn, &line.Kaime, &line.Odds1, &line.Odds2, &line.Tousi,
                       &line.KRitu, &line.Odds3, &line.KGaku})
      s->clear();
    line.KaimeColor = colour::kWhite;
    line.TekicyuColor = colour::kWhite;
  }
  Display.L_TousiT.clear();
  Display.L_KRituT.clear();
  Display.L_KGakuT.clear();
  Display.L_KRituT2.clear();
  Display.L_AT_Tousi = QStringLiteral("0");
  Display.L_AT_Harai = QStringLiteral("0");
  Display.L_AT_Balance = QStringLiteral("0");
  Display.L_AT_KRitu = QStringLiteral("000.0");
  if (!config_->rowOrderFirst) ChooseOption4(1);
  for (QString& tl : Display.TL) tl.clear();
}

void PlannerModel::RestorePrincipal() {
  // The principal stored under BV2/Work/T_Toushi, with "10000" passed as the fallback.
  Display.T_Tousi = settings::store().get(QStringLiteral("BV2"), QStringLiteral("Work"),
                                          QStringLiteral("T_Toushi"), QStringLiteral("10000"));
}

void PlannerModel::RefreshPlanner() {
  RestorePrincipal();
  ComputeAccountStakes();
  ShowAccountRows();
}

// ---- designations ----

void PlannerModel::WriteBracketDesignation(int bracket, quint8 designation) {
  // Reads each pair's numbers from layer 1 and writes the designation at the same index of every
  // view; the two sides are checked separately, so 3-3 gets both.
  for (size_t k = 0; k < 153; ++k) {
    const PlannerCombo& pair = Table[1][k];
    for (auto& view : Table) {
      if (pair.Number1 == bracket) view[k].Designation1 = designation;
      if (pair.Number2 == bracket) view[k].Designation2 = designation;
    }
  }
}

void PlannerModel::WriteHorseDesignation(int horse, quint8 designation) {
  for (PlannerCombo& cell : Table[2]) {
    if (cell.Number1 == horse) cell.Designation1 = designation;
    if (cell.Number2 == horse) cell.Designation2 = designation;
  }
}

void PlannerModel::ClearDesignations() {
  for (auto& view : Table)
    for (PlannerCombo& cell : view) cell.Designation1 = cell.Designation2 = 0;
}

// ---- buttons ----

void PlannerModel::Option1Click(int course) {
  // The choice is recorded before the checks, so the button shows as chosen even when the course
  // does not run.
  Display.Option1.chosen = course;
  if (ButtonsHeld()) return;
  if (config_->option1HonoursSetupBusy && SetupBusy == 1) return;
  RunPlannerCourse(course);
}

void PlannerModel::Option2Click(int view) {
  Display.Option2.chosen = view;
  if (!config_->switchesKinds || ButtonsHeld() || SetupBusy == 1) return;
  SwitchFilterKind(view);
}

void PlannerModel::Option3Click(int filter) {
  Display.Option3.chosen = filter;
  if (ButtonsHeld() || SetupBusy == 1) return;
  FilterCandidates(filter);
  if (config_->bracketPainter) BracketGraphDrawn() = 0;
}

void PlannerModel::Option4Click(int order) {
  Display.Option4 = order;
  if (ButtonsHeld()) return;
  ShowAccountRows();
}

void PlannerModel::Option5Click(int order) {
  Display.Option5 = order;
  // Guarded by SortBusy only, not by ButtonsHeld.
  if (SortBusy == 1) return;
  SortCandidates(order);
}

void PlannerModel::VScroll1Change(int value) {
  // Clamped to 0..Max, so with Max 0 any value becomes 0.
  Display.VScroll1.Value = qBound(0, value, Display.VScroll1.Max);
  PaintCandidateList();
}

void PlannerModel::PaintCandidatesFrom(int first) {
  Display.VScroll1.Value = std::max(0, first);
  PaintCandidateList();
}

void PlannerModel::L_KaimeSiteiClick(int line) { ToggleCheckMark(line); }

void PlannerModel::Command4Click() {
  if (config_->hasSelectAll) SelectAllCandidates();
}

void PlannerModel::ChooseOption1(int index) {
  // Returning when the index is already chosen keeps choices made from code from rerunning their
  // action; the click handler then sets chosen again.
  if (Display.Option1.chosen == index) return;
  Display.Option1.chosen = index;
  Option1Click(index);
}

void PlannerModel::ChooseOption2(int index) {
  if (Display.Option2.chosen == index) return;
  Display.Option2.chosen = index;
  Option2Click(index);
}

void PlannerModel::ChooseOption3(int index) {
  if (Display.Option3.chosen == index) return;
  Display.Option3.chosen = index;
  Option3Click(index);
}

void PlannerModel::ChooseOption4(int index) {
  if (Display.Option4 == index) return;
  Display.Option4 = index;
  Option4Click(index);
}

void PlannerModel::ChooseOption5(int index) {
  if (Display.Option5 == index) return;
  Display.Option5 = index;
  Option5Click(index);
}

}  // namespace bv
