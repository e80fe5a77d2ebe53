#pragma once
// One bet planner: its combination table, candidate list, accounts and flags, the
// display state of its window, and the procedures that act on them. The three planners
// are three models of this class, each with its configuration; they live for the run.
#include <array>
#include <functional>

#include "planners/planner_config.h"
#include "planners/planner_display.h"
#include "planners/planner_inputs.h"
#include "planners/planner_records.h"

namespace bv {

class PlannerModel;

// A dragged line: the planner whose window it belongs to, its control name
// ("L_KaimeMoto" a candidate line, "L_Kaime" an account line), its Tag and index.
struct DragSource {
  const PlannerModel* Owner = nullptr;
  QString ControlName;
  QString Tag;
  int Index = 0;
};

class PlannerModel {
 public:
  // sources: where the model reads the race (nullptr: plannerSources()).
  explicit PlannerModel(const PlannerConfig& config, const PlannerSources* sources = nullptr);

  const PlannerConfig& config() const { return *config_; }
  const PlannerSources& sources() const { return *sources_; }

  // Records.
  PlannerComboTable Table;
  PlannerCandidateList Candidates;
  std::array<PlannerAccount, 3> Accounts;
  quint8 SetupBusy = 0;
  quint8 SortBusy = 0;
  qint16 WinOddsSnapshotIndex = 0;  // win planner: the announcement of the last course run
  PlannerDisplay Display;
  // Counts the set-ups, so that a window runs its own set-up steps once per set-up.
  int SetupCount = 0;

  // Per-race set-up and its steps.
  void Setup();
  void BuildPlannerCombos();
  void ResetCourseButtons();
  void RestorePrincipal();
  void RefreshPlanner();
  // The race choice's blanking of the combination table and the candidate list.
  void BlankTables();

  // Candidate list.
  void FilterCandidates(int filter);
  void SwitchFilterKind(int view);
  void PaintCandidateList();
  // The candidate lines from entry `first` on, past the scroll bar's last position too: the
  // pages of the printed list. VScroll1Change puts the lines back at the scroll bar's place.
  void PaintCandidatesFrom(int first);
  void SortCandidates(int order);
  void ToggleCheckMark(int line);
  void SelectAllCandidates();

  // Account.
  void ComputeAccountStakes();
  void ShowAccountRows();

  // Courses and their publication (kekkaW, KekkaU, KekkaT).
  void RunPlannerCourse(int course);
  void SelectCourseBets(int course);
  void PublishCourses();

  // Editing by hand. A drop from another planner's window is no drop of this planner.
  void DropOnCandidateLine(int index, const DragSource& source);
  void DropOnAccountCell(int index, const DragSource& source);
  void AddDraggedCandidates(int target, const DragSource& source);
  void RemoveDraggedRow(int target, const DragSource& source);
  // The clear button Image1: asks, then empties account 0.
  void ClearAccount();

  // The purchase panel over the day's one purchase list: the buttons Image(0..4) (buy,
  // record, save, clear all, stake from the balance; nothing while the bet-purchase
  // window is shown) and the window's activation (settlement, grid, check memo).
  void ImageClick(int index);
  void BuyAccountRows();
  void RecordAccountRows();
  void SavePurchaseList();
  void ClearPurchaseList();
  void StakeFromBalance();
  void Activate();
  // Writes the list's entries into KList with their colours and the four totals.
  void RefreshPurchaseListGrid();
  // The check memo's marks in the combination table (DbMark).
  void ApplyCheckMemoToCombos();

  // The window of the planner hears each redraw of the display state (and draws it again).
  // The model outlives its windows, made one after the other: a window going clears the
  // listener only while it is still its own, since a new window of the planner may have set
  // its own meanwhile (the old one closed and the new one opened in one turn, the old one
  // destroyed after).
  void setDisplayListener(const void* window, std::function<void()> listener);
  void clearDisplayListener(const void* window);

  // Designations of the bracket graph in the combination table.
  void WriteBracketDesignation(int bracket, quint8 designation);
  void WriteHorseDesignation(int horse, quint8 designation);
  void ClearDesignations();

  // Principal box: Enter or leaving the box. Shows the messages, falls back to "1000",
  // stores the text, recomputes and redraws. True when the focus goes back into the box.
  bool ValidatePrincipal();

  // Click handlers of the window's buttons: the clicked button becomes the chosen one of
  // its group, then the handler acts unless its guards hold it.
  void Option1Click(int course);
  void Option2Click(int view);
  void Option3Click(int filter);
  void Option4Click(int order);
  void Option5Click(int order);
  void VScroll1Change(int value);
  void L_KaimeSiteiClick(int line);
  void Command4Click();

  // Choices made by program: a changed choice runs the button's click handler.
  void ChooseOption1(int index);
  void ChooseOption2(int index);
  void ChooseOption3(int index);
  void ChooseOption4(int index);
  void ChooseOption5(int index);

  // True while the bet-purchase window is shown or a purchase or deposit runs: this
  // planner's buttons are then still.
  bool ButtonsHeld() const;

 private:
  void setScrollBar();
  void applySetupChoices();
  void notifyDisplay();
  void appendRow(const PlannerCombo& entry);
  void fillStatistics();
  void fillPurchaseGrid();
  void writePurchaseRows(bool colours);
  void showBalance();
  float comboOdds(const PlannerSnapshotOdds& odds, int index) const;

  const PlannerConfig* config_;
  const PlannerSources* sources_;
  const void* displayWindow_ = nullptr;
  std::function<void()> displayChanged_;
};

// A planner's odds text of the win series as a number: "取消", blanks and any text that
// is not a number give -3.
float WinOddsValue(const QString& text);

}  // namespace bv
