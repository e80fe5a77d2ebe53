#pragma once
// Every window of the program opened as the user opens it: the main window, the windows of
// its menu pictures and menu items with a race chosen, and the automatic purchase's windows as
// a run goes on. The window tests that look at every window open them here.
#include <QApplication>
#include <QList>
#include <QString>
#include <iterator>

#include "autorun/auto_runner_controls.h"
#include "autorun/autorun_session.h"
#include "autorun/gui/runner_window.h"
#include "autorun/gui/setup_window.h"
#include "betting/purchase_window.h"
#include "kit/gui/form_registry.h"
#include "run/progress_display.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "views/gui/screen_print_dialog.h"

namespace bv::test {

// How each window is opened: a menu picture or a menu item of the main window.
struct Opening {
  const char* window;
  void (*open)(RP1010&);
};

inline RP7100* autoSetup() { return qobject_cast<RP7100*>(forms::loaded(QStringLiteral("RP7100"))); }

// The automatic purchase's set-up with the day 2024-05-26 chosen and its first `venues` venues
// ticked.
inline void chooseRunDayVenues(RP1010& main, int venues) {
  autorun::setDayDownload([](const QString&, const QString&) {});
  Image1_Click(main, 13);
  RP7100* setup = autoSetup();
  if (!setup) return;
  setup->List1->setCurrentItem(setup->List1->findItems(QStringLiteral("2024年05月26日"), Qt::MatchExactly).value(0));
  for (int venue = 0; venue < venues; ++venue)
    if (setup->Check3(venue) && setup->Check3(venue)->isEnabled()) setup->Check3(venue)->click();
}
inline void chooseRunDay(RP1010& main) { chooseRunDayVenues(main, 1); }

// The run started, a race's analysis under way and showing its progress as the runner's
// analysis child does.
inline void startRun(RP1010&) {
  if (RP7100* setup = autoSetup()) setup->Command2->click();
  if (auto* runner = qobject_cast<RP7200*>(forms::loaded(QStringLiteral("RP7200")))) runner->Command1(0)->click();
  const QString first = QStringLiteral("BrevantⅡコース・オッズデータ分析中");
  const QString second = QStringLiteral("しばらくお待ちください。");
  ShowProgress(100, first, second, -1, -1);
  ShowProgress(1, first, second, -1, -1);
}

// The automatic purchase's windows as a run goes on: the setup with the day and its venues
// chosen (the first), the runner started with a race's analysis under way, a race's detail, and the
// purchase window while a race is bought.
inline const Opening kRunOpenings[] = {
    {"RP7100", chooseRunDay},
    {"RP7200", startRun},
    {"RP7300", [](RP1010&) { RunnerTableClick(0, 3, 3); }},
    {"IPAT_D", [](RP1010&) { purchase_window::load()->showWindow(); }},
};

inline const Opening kOpenings[] = {
    {"RP1010", [](RP1010&) {}},
    {"RP4300", [](RP1010& m) { Image1_Click(m, 28); }},
    {"RP4100", [](RP1010& m) { Image1_Click(m, 27); }},
    {"RP4200", [](RP1010& m) { Image1_Click(m, 19); }},
    {"RP1200", [](RP1010& m) { Image1_Click(m, 35); }},
    {"RP1600", [](RP1010& m) { Image1_Click(m, 40); }},
    {"RP1700", [](RP1010& m) { Image1_Click(m, 42); }},
    {"RP3100", [](RP1010& m) { Image1_Click(m, 44); }},
    {"RP3300", [](RP1010& m) { Image1_Click(m, 18); }},
    {"RP4500", [](RP1010& m) { Y_Keka_Click(m); }},
    {"RP4999", [](RP1010&) { K_Click(); }},
    {"DATA_K", [](RP1010& m) { M_DataK_Click(m); }},
    // The sample page of a print, as the print run leaves it on the screen: the widest
    // window's page.
    {"RP1030", [](RP1010&) { PrintScreenByName(QStringLiteral("RP1200")); }},
};

// Every window of the main window, its menu and the automatic run, in the order a user opens
// them.
inline QList<Opening> EveryWindowOpening() {
  QList<Opening> openings(std::begin(kOpenings), std::end(kOpenings));
  openings.append(QList<Opening>(std::begin(kRunOpenings), std::end(kRunOpenings)));
  return openings;
}

// Opens every window in turn, as the user does, and hands each, shown, to `look`.
template <typename Look>
void OpenEveryWindow(RP1010& main, Look look) {
  for (const Opening& o : EveryWindowOpening()) {
    main.show();
    o.open(main);
    QApplication::processEvents();
    look(o.window);
  }
}

}  // namespace bv::test
