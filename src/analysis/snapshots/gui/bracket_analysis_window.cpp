#include "analysis/snapshots/gui/bracket_analysis_window.h"

#include <QCloseEvent>

#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/result_pairs.h"
#include "shell/gui/docking.h"
#include "shell/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/twips.h"

namespace bv {

RP1100::RP1100(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP1100"));
  setWindowTitle(bracketAnalysis().Caption);
  resize(px(15360), px(7200));
  connect(&bracketAnalysis(), &BracketAnalysis::setUp, this, [this] {
    setWindowTitle(bracketAnalysis().Caption);
    DockUnderMainWindow(this);
  });
  setResultPairSource([] {
    ResultPairCaptions captions;
    if (auto* main = qobject_cast<RP1010*>(forms::loaded(QStringLiteral("RP1010"))))
      for (int i = 0; i < 2; ++i)
        if (QLabel* l = main->L_Waku(i)) captions[i] = l->text();
    return captions;
  });
}

void RP1100::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

}  // namespace bv
