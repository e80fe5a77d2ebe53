#pragma once
// What the shell calls of the odds snapshots and bracket statistics: the start-up's
// bracket-pair table and the per-race analysis steps. Until the analyses are built these
// do the least: nothing, and LoadOddsSnapshots reports that no snapshot could be built.
#include <QString>
#include <QtGlobal>
#include <array>

#include "racedata/analysed_race.h"

namespace bv {

// Fills the table of each bracket pair's second bracket (called once at start).
void InitPairSecondBracket();
// Builds the five odds snapshots of the selected race; 0 when built, else a failure code.
int LoadOddsSnapshots();
void ComputeBracketShares(int snapshot);
void AnalyseRacePattern(int snapshot);
void SetupBracketAnalysisWindow();
void EncodePatternLabels();
void RunBracketPatternPasses();
void SetupOddsMatrixWindow();
void ShowBracketSnapshot(int snapshot);
void ShowOddsMatrix(int snapshot);

// The analysed race and the odds loader's restart counter.
AnalysedRace& CurrentRace();
qint16& OddsRetryCount();
// Brackets in play (one flag per bracket); the driver sets all eight before the shares.
std::array<quint8, 8>& BracketPresent();
// The capture time of a bracket snapshot (0 to 4), a text beginning hhmm.
QString BracketSnapshotTime(int snapshot);

}  // namespace bv
