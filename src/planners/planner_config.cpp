/*
 * Builds the three planner configurations once each, on first call, as function-local statics. The
 * bracket-quinella configuration is written out in full from a value-initialised PlannerConfig.
 * The quinella one starts as a copy of it, and the win one as a copy of the quinella one. Each
 * therefore sets only what differs from its base and inherits every field it leaves alone, and
 * asking for the win configuration first builds the other two.
 */
#include "planners/planner_config.h"

namespace bv {

namespace {

// Takes the threshold before the optional floor, unlike CourseSpec's member order, and fills the
// struct in member order. An omitted floor gives None with floorTB -1, the same as CourseSpec's
// defaults: course(R::Stop, S::MarkedPairs, 14) yields rule Stop, source MarkedPairs, floor None,
// floorTB -1, thresholdTB 14.
constexpr CourseSpec course(CourseRule rule, CourseSource source, int thresholdTB,
                            CourseFloor floor = CourseFloor::None, int floorTB = -1) {
  return CourseSpec{rule, source, floor, floorTB, thresholdTB};
}
// The empty course slot: rule Nothing and every other member at its default.
constexpr CourseSpec kNothing{};

using R = CourseRule;
using S = CourseSource;
using F = CourseFloor;

}  // namespace

const PlannerConfig& BracketPlannerConfig() {
  static const PlannerConfig c = [] {
    // Value-initialised, so any member not assigned below starts at zero, false or empty.
    PlannerConfig p{};
    p.type = PlannerType::BracketQuinella;
    p.windowName = QStringLiteral("RP4100");
    p.caption = QStringLiteral("枠連買い目");
    p.clientWidth = 12870;
    p.clientHeight = 6705;
    p.kind = 2;
    p.kindLabel = QStringLiteral("枠");
    p.kindColour = kBracketColour;
    p.ticketBetType = QStringLiteral("3");
    p.betBlock = 1;
    p.factor = 0.825f;
    p.statisticsKind = 1;
    p.comboCount = 36;
    p.comboInView2 = false;
    p.buildEmptiesTable = false;
    p.buildEmptiesAllAccounts = true;
    p.blankGridRows = 35;
    p.resetEnablesCourses = true;
    p.resetColoursKinds = true;
    p.resetPrincipal1000 = true;
    p.rowOrderFirst = false;
    p.setupRebuildsCandidates = false;
    p.setupShowsBracketKinds = true;
    p.setupEnablesWinKind = false;
    p.option1HonoursSetupBusy = true;
    p.ignoresButtonsWhileBetting = true;
    p.switchesKinds = true;
    p.selfSelectSwitchesKind = true;
    p.hasSelectAll = false;
    p.winOddsCandidates = false;
    p.bracketPainter = true;
    p.principalSelectsAll = true;
    p.readsAllResultKinds = true;
    p.settlementClearsFirst = true;
    p.hitTotalsNeedStake = true;
    p.formatsWinCombination = false;
    p.appendsEntryKind = true;
    p.composite = CompositeForm::Factored;
    p.winSort = false;
    p.publication = PublicationForm::MarkUnavailable;
    // Slots are course indices 0 to 7; slots 3 and 5 take nothing here, 5 being the self-select
    // course.
    p.courses = {course(R::Stop, S::MarkedPairs, 14),   course(R::Stop, S::MarkedPairs, 13),
                 course(R::TwoSum, S::MarkedPairs, 12), kNothing,
                 course(R::Stop, S::MarkedPairs, 15),   kNothing,
                 course(R::FirstFiveStarred, S::AllPairs, 16),
                 course(R::StarredLastToFirst, S::AllPairs, 17)};
    p.checkMemoUse = CheckMemoUse::BracketPairs;
    p.quietUnderAutoRun = true;
    p.lossStakeResets1000 = false;
    return p;
  }();
  return c;
}

const PlannerConfig& QuinellaPlannerConfig() {
  static const PlannerConfig c = [] {
    // Starts from the whole bracket configuration, so unassigned fields such as factor 0.825,
    // resetEnablesCourses, switchesKinds, composite and publication keep the bracket values.
    PlannerConfig p = BracketPlannerConfig();
    p.type = PlannerType::Quinella;
    p.windowName = QStringLiteral("RP4200");
    p.caption = QStringLiteral("馬連買い目");
    p.clientWidth = 12840;
    p.clientHeight = 6915;
    p.kind = 3;
    p.kindLabel = QStringLiteral("馬");
    p.kindColour = kQuinellaColour;
    p.ticketBetType = QStringLiteral("4");
    p.betBlock = 2;
    p.statisticsKind = 2;
    p.comboCount = 153;
    p.comboInView2 = true;
    p.buildEmptiesTable = true;
    p.buildEmptiesAllAccounts = false;
    p.blankGridRows = 33;
    p.resetColoursKinds = false;
    p.resetPrincipal1000 = false;
    p.rowOrderFirst = true;
    p.setupRebuildsCandidates = true;
    p.setupShowsBracketKinds = false;
    p.option1HonoursSetupBusy = false;
    p.ignoresButtonsWhileBetting = false;
    p.selfSelectSwitchesKind = false;
    p.hasSelectAll = true;
    p.bracketPainter = false;
    p.settlementClearsFirst = false;
    p.hitTotalsNeedStake = false;
    p.appendsEntryKind = false;
    // Courses 0, 4 and 7 add a floor; the fifth argument is the floor's design value.
    p.courses = {course(R::Stop, S::AllCombos, 26, F::OddsAboveTB, 20),
                 course(R::Stop, S::AllCombos, 25),
                 course(R::TwoSum, S::AllCombos, 24),
                 course(R::ThreeSum, S::AllCombos, 30),
                 course(R::Stop, S::AllCombos, 27, F::ProductAtLeastTB, 21),
                 kNothing,
                 course(R::Stop, S::SteadyHorsePairs, 28),
                 course(R::Stop, S::AllCombos, 29, F::ProductAtLeastTB, 23)};
    p.checkMemoUse = CheckMemoUse::HorsePairs;
    p.quietUnderAutoRun = false;
    p.lossStakeResets1000 = false;
    return p;
  }();
  return c;
}

const PlannerConfig& WinPlannerConfig() {
  static const PlannerConfig c = [] {
    // Copies the finished quinella configuration, so comboInView2, buildEmptiesTable,
    // rowOrderFirst, hasSelectAll, setupRebuildsCandidates and the other unassigned fields carry
    // over. blankGridRows and option1HonoursSetupBusy are set again because the quinella
    // configuration changed them from the bracket values.
    PlannerConfig p = QuinellaPlannerConfig();
    p.type = PlannerType::Win;
    p.windowName = QStringLiteral("RP4300");
    p.caption = QStringLiteral("単勝買い目");
    p.clientWidth = 12855;
    p.clientHeight = 6255;
    p.kind = 1;
    p.kindLabel = QStringLiteral("単");
    p.kindColour = kWinColour;
    p.ticketBetType = QStringLiteral("1");
    p.betBlock = 0;
    p.factor = 0.85f;
    p.statisticsKind = 0;
    p.comboCount = 18;
    p.blankGridRows = 35;
    p.resetEnablesCourses = false;
    p.setupEnablesWinKind = true;
    p.option1HonoursSetupBusy = true;
    p.switchesKinds = false;
    p.winOddsCandidates = true;
    p.principalSelectsAll = false;
    p.readsAllResultKinds = false;
    p.formatsWinCombination = true;
    p.composite = CompositeForm::PlainFirstPasses;
    p.winSort = true;
    p.publication = PublicationForm::WinButtons;
    // Slots 3 and 5 are empty; only course 7 uses a rule other than Stop.
    p.courses = {course(R::Stop, S::WinHorses, 8, F::OddsAboveTB, 4),
                 course(R::Stop, S::WinHorses, 7),
                 course(R::Stop, S::WinHorses, 6),
                 kNothing,
                 course(R::Stop, S::WinHorses, 9, F::OddsAboveTB, 5),
                 kNothing,
                 course(R::Stop, S::WinSteadyHorses, 10),
                 course(R::WinJackpot, S::WinHorses, 11)};
    p.checkMemoUse = CheckMemoUse::None;
    p.quietUnderAutoRun = false;
    p.lossStakeResets1000 = true;
    return p;
  }();
  return c;
}

}  // namespace bv
