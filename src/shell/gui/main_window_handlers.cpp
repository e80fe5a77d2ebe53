// The handlers of the picture menu as far as the shell's frame goes: the pictures switch
// the two switches, open the options and about windows and end the program. The venue
// and race choices live in main_window_race.cpp.
#include "shell/gui/main_window_handlers.h"

#include "shell/gui/about_window.h"
#include "shell/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/window_topmost.h"
#include "shell/run_state.h"

namespace bv {

void Image1_Click(RP1010& main, int index) {
  const QWidget* purchase = forms::loaded(QStringLiteral("IPAT_D"));
  if ((purchase && purchase->isVisible()) || runState().busyFlag) return;
  if (!main.Timer->isActive()) main.Timer->start();
  switch (index) {
    case 7:
      M_Settei_Click(main);
      break;
    case 11:
      ClearWindowTopmost(&main);
      ShowAboutWindow(true);
      break;
    case 15:
      EndProgram();
      break;
    case 72:
    case 73:
      main.Image1(72)->setVisible(index == 73);
      main.Image1(73)->setVisible(index == 72);
      if (index == 73) HideAnalysisWindows();
      break;
    case 76:
    case 77:
      SetKeepOnTop(main, index == 76);
      break;
    default:
      break;
  }
}

}  // namespace bv
