#include "analysis/snapshots/snapshot_services.h"

namespace bv {

void InitPairSecondBracket() {}
int LoadOddsSnapshots() { return -1; }
void ComputeBracketShares(int) {}
void AnalyseRacePattern(int) {}
void SetupBracketAnalysisWindow() {}
void EncodePatternLabels() {}
void RunBracketPatternPasses() {}
void SetupOddsMatrixWindow() {}
void ShowBracketSnapshot(int) {}
void ShowOddsMatrix(int) {}

AnalysedRace& CurrentRace() {
  static AnalysedRace r;
  return r;
}

qint16& OddsRetryCount() {
  static qint16 n = 0;
  return n;
}

std::array<quint8, 8>& BracketPresent() {
  static std::array<quint8, 8> flags{};
  return flags;
}

QString BracketSnapshotTime(int) { return QString(); }

}  // namespace bv
