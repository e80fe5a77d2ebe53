/*
 * RP1100 titles itself from the model, takes a fixed designed size, and re-titles and docks under
 * the main window on each setUp signal. It installs the main window's two L_Waku labels as the
 * result-pair source, and a close request only hides it.
 */
#include "analysis/snapshots/gui/bracket_analysis_window.h"

#include <QCloseEvent>

#include "analysis/snapshots/bracket_analysis.h"
#include "analysis/snapshots/result_pairs.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"

namespace bv {

RP1100::RP1100(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP1100"));
  setWindowTitle(bracketAnalysis().Caption);
  LayOutAt(this, QSize(px(15360), px(7200)));
  connect(&bracketAnalysis(), &BracketAnalysis::setUp, this, [this] {
    setWindowTitle(bracketAnalysis().Caption);
    DockUnderMainWindow(this);
  });
  // The labels are read each time the source is called; without a main window link, both captions
  // stay empty.
  setResultPairSource([] {
    ResultPairCaptions captions;
    if (const MainWindowLink* main = mainWindowLink())
      for (int i = 0; i < 2; ++i)
        if (QLabel* l = (*main->L_Waku)(i)) captions[i] = l->text();
    return captions;
  });
}

void RP1100::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the widget alive; it is only hidden.
  event->ignore();
  hide();
}

}  // namespace bv
