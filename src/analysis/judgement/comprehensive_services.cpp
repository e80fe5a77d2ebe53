// What the shell calls of the comprehensive bracket analysis (judgement_services.h).
#include "analysis/judgement/comprehensive_analysis.h"
#include "analysis/judgement/judgement_services.h"
#include "analysis/snapshots/snapshot_services.h"

namespace bv {

void SetupComprehensiveAnalysis() {
  AnalyseBracketsComprehensively();
  ComprehensiveWindow& w = comprehensiveWindow();
  w.Caption = QStringLiteral("枠連総合分析");
  w.notifySetUp();
}

void ShowComprehensiveSnapshot(int snapshot) {
  ComprehensiveWindow& w = comprehensiveWindow();
  ShowComprehensiveSnapshot(w, snapshot, BracketSnapshots(), BracketPresent());
  w.notifyChanged();
}

}  // namespace bv
