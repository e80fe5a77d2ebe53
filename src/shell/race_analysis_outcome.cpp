/*
 * Keeps one record of the last analysed race and how far it was analysed. It turns an outcome and
 * a window name into the notice printed for a window that is left out; an empty notice means the
 * window is filled.
 */
#include "shell/race_analysis_outcome.h"

namespace bv {

namespace {

// The windows of the win planner's and the quinella planner's buttons.
bool winWindow(const QString& window) {
  return window == QLatin1String("RP3100") || window == QLatin1String("RP4300");
}

}  // namespace

ChosenRaceAnalysis& chosenRaceAnalysis() {
  static ChosenRaceAnalysis state;
  return state;
}

void ForgetRaceAnalysis() { chosenRaceAnalysis() = ChosenRaceAnalysis{}; }

RaceAnalysisOutcome AnalysisOutcomeOf(const QString& raceKey) {
  const ChosenRaceAnalysis& state = chosenRaceAnalysis();
  // An empty key never matches, even when the stored key is empty after ForgetRaceAnalysis.
  return !raceKey.isEmpty() && state.raceKey == raceKey ? state.outcome
                                                        : RaceAnalysisOutcome::NotAnalysed;
}

QString WindowLeftOutReason(RaceAnalysisOutcome outcome, const QString& window) {
  switch (outcome) {
    case RaceAnalysisOutcome::Full:
      return QString();
    case RaceAnalysisOutcome::WinAndQuinella:
      // With eight starters, RP4200 joins the two planner windows; RP1200, for example, gets
      // kWinAndQuinellaNotice.
      return winWindow(window) || window == QLatin1String("RP4200") ? QString()
                                                                    : kWinAndQuinellaNotice;
    case RaceAnalysisOutcome::WinOnly:
      return winWindow(window) ? QString() : kWinOnlyNotice;
    case RaceAnalysisOutcome::NotAnalysed:
      break;
  }
  return kNotAnalysedNotice;
}

}  // namespace bv
