#pragma once
// How far the per-race driver analysed the race chosen in the main window, and what that
// leaves printable: the analysis windows are filled for a race only by the branch of the
// driver that offers their buttons, so the print dialog offers the same windows and says
// why it leaves the others out.
#include <QString>

namespace bv {

enum class RaceAnalysisOutcome {
  NotAnalysed,     // no race, no odds, or the analysis failed: only the race card
  WinOnly,         // 7 starters or fewer: odds display and win planner
  WinAndQuinella,  // 8 starters: odds display, win and quinella planners
  Full,            // every analysis window
};

// The driver's messages for the branches that leave windows out.
inline const QString kWinOnlyNotice =
    QStringLiteral("枠連データはありません。単勝のみの表示になります。");
inline const QString kWinAndQuinellaNotice =
    QStringLiteral("枠連データはありません。単勝・馬連のみの表示になります。");
inline const QString kNotAnalysedNotice = QStringLiteral("このレースは分析されていません。");

// The race the driver last analysed (its race key, as SelectedRaceKey gives it) and how far.
struct ChosenRaceAnalysis {
  QString raceKey;
  RaceAnalysisOutcome outcome = RaceAnalysisOutcome::NotAnalysed;
};

ChosenRaceAnalysis& chosenRaceAnalysis();
// Nothing analysed: a race, a venue or a date is being chosen.
void ForgetRaceAnalysis();
// The outcome for the race with this key: NotAnalysed unless the driver last analysed it.
RaceAnalysisOutcome AnalysisOutcomeOf(const QString& raceKey);

// Why the window (RP1200, RP1600, RP1700, RP3100, RP4100, RP4200, RP4300) is not filled
// for a race analysed this far; empty when it is.
QString WindowLeftOutReason(RaceAnalysisOutcome outcome, const QString& window);

}  // namespace bv
