#pragma once
// What differs between the three bet planners, one configuration each: the bracket-quinella
// planner RP4100, the quinella planner RP4200 and the win planner RP4300. Everything else
// is the one PlannerModel.
#include <QString>
#include <QtGlobal>
#include <array>

#include "run/bracket_colours.h"

namespace bv {

enum class PlannerType : quint8 { BracketQuinella, Quinella, Win };

// How a course walks its working list.
enum class CourseRule : quint8 {
  Nothing,             // takes nothing (三色財神 of the bracket planner, セルフセレクト)
  Stop,                // takes passing entries in order; the first failing one ends the walk
  TwoSum,              // tests against two sums in turn, passes over what fails both
  ThreeSum,            // tests against three sums from a rotating pointer
  FirstFiveStarred,    // the first five starred database rows (bracket ステディ)
  StarredLastToFirst,  // every starred database row from the last (bracket ジャックポット)
  WinJackpot,          // longest odds first with its own running value (win ジャックポット)
};

// Where a course's working list comes from.
enum class CourseSource : quint8 {
  MarkedPairs,       // combinations with a course mark for the course and odds above 0
  AllPairs,          // all 36 bracket pairs in pair order
  AllCombos,         // all combinations but those without announced odds (-3)
  SteadyHorsePairs,  // the horse pairs of the bracket ステディ pairs
  WinHorses,         // the registered horses at the chosen announcement
  WinSteadyHorses,   // the horses of the bracket ステディ pairs at that announcement
};

// Which entries a course considers; the others are passed over.
enum class CourseFloor : quint8 {
  None,
  OddsAboveTB,       // plain odds strictly above the design value
  ProductAtLeastTB,  // odds x factor (single precision, unrounded) at least the value
};

struct CourseSpec {
  CourseRule rule = CourseRule::Nothing;
  CourseSource source = CourseSource::AllCombos;
  CourseFloor floor = CourseFloor::None;
  int floorTB = -1;      // design value of the floor
  int thresholdTB = -1;  // design value of the composite threshold
};

// The composite a candidate is measured by, S the running sum of the taken entries.
enum class CompositeForm : quint8 {
  Factored,          // 1 / (S + 1 / (odds x factor))
  PlainFirstPasses,  // 1 / (1 / odds + S); the first candidate (S = 0) always passes
};

// The published course run of the race analysis.
enum class PublicationForm : quint8 {
  MarkUnavailable,  // principal 10000, courses 0 1 2 4 6 7, an empty course marked unavailable
  WinButtons,       // courses 0-7 but 3 while their button is enabled, judged by expected odds
};

// What the window's activation does with the user's check memo while self-select is chosen.
enum class CheckMemoUse : quint8 {
  BracketPairs,  // marks the bracket pairs (view 1) and their horse pairs (view 2), then
                 // rebuilds the candidate list with the chosen display filter
  HorsePairs,    // marks the horse pairs of the marked bracket pairs (views 1 and 2), then
                 // runs the self-select course again
  None,          // runs the self-select course again
};

struct PlannerConfig {
  PlannerType type;
  QString windowName;
  QString caption;
  int clientWidth;      // design client area of the window, twips
  int clientHeight;
  quint8 kind;          // Kind of its combinations and rows
  QString kindLabel;    // kind letter of an account row
  unsigned kindColour;
  QString ticketBetType;
  int betBlock;         // block of the course tables: 0 win, 1 bracket quinella, 2 quinella
  float factor;         // factor of the expected odds
  int statisticsKind;   // 0 win, 1 bracket quinella, 2 quinella (categories of TL(0..4))
  int comboCount;       // 36, 153, 18
  bool comboInView2;    // the combinations go into views 1 and 2 (else view 1 only)
  bool buildEmptiesTable;       // the combination table and the candidate list are emptied
  bool buildEmptiesAllAccounts; // the three accounts (else account 0)
  int blankGridRows;            // blank rows of the purchase grid after the set-up
  bool resetEnablesCourses;     // course buttons from the course availability
  bool resetColoursKinds;       // kind swatches, kind buttons, scroll bar disabled
  bool resetPrincipal1000;      // the principal box reads "1000" after the blanking
  bool rowOrderFirst;           // the set-up chooses オッズ順 before building
  bool setupRebuildsCandidates; // the set-up rebuilds the candidate list with "全て"
  bool setupShowsBracketKinds;  // the set-up enables the three kind buttons and shows the list
  bool setupEnablesWinKind;     // the set-up enables the kind button "単勝"
  bool option1HonoursSetupBusy;
  bool ignoresButtonsWhileBetting;  // course, kind, filter and order buttons, drops, clear
  bool switchesKinds;           // the kind buttons switch the candidate view
  bool selfSelectSwitchesKind;  // the self-select course enables and chooses "枠連" first
  bool hasSelectAll;
  bool winOddsCandidates;       // the candidate list comes from the win odds by time
  bool bracketPainter;          // the candidate lines end with the graph's designation marks
  bool principalSelectsAll;     // entering the principal box selects its text
  bool readsAllResultKinds;     // win, bracket quinella and quinella results (else win only)
  bool settlementClearsFirst;   // an unmatched row loses its final odds and payout
  bool hitTotalsNeedStake;      // without a total stake the payout total stays empty too
  bool formatsWinCombination;   // the account shows the combination as a two-digit number
  bool appendsEntryKind;        // a row added by hand takes the entry's kind
  CheckMemoUse checkMemoUse;
  bool quietUnderAutoRun;       // purchase-panel refusals and warnings unshown in the automatic run
  bool lossStakeResets1000;     // a negative recovery stake first sets the principal to "1000"
  CompositeForm composite;
  bool winSort;                 // the win planner's exchange over all positions
  PublicationForm publication;
  std::array<CourseSpec, 8> courses;
};

const PlannerConfig& BracketPlannerConfig();
const PlannerConfig& QuinellaPlannerConfig();
const PlannerConfig& WinPlannerConfig();

// Kind colours and the other colours of the planner windows.
inline constexpr unsigned kWinColour = colourValue(255, 128, 255);
inline constexpr unsigned kBracketColour = colourValue(128, 128, 255);
inline constexpr unsigned kQuinellaColour = colourValue(255, 128, 0);
inline constexpr unsigned kHitColour = colourValue(128, 255, 128);
inline constexpr unsigned kPaidColour = colourValue(132, 255, 132);  // a paid purchase
inline constexpr unsigned kTickedBack = colourValue(0, 0, 128);
inline constexpr unsigned kHeadingColour = colourValue(157, 123, 29);

}  // namespace bv
