#include "random_input/runner_start.h"

#include "autorun/auto_runner_controls.h"
#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "autorun/gui/autorun_forms.h"
#include "autorun/gui/runner_window.h"
#include "kit/gui/form_registry.h"
#include "platform/clock.h"
#include "run/run_tables.h"

namespace bv::test {

namespace {
constexpr int kTickMs = 50;
}  // namespace

bool StartTheRunnerToday(ActionLog& log) {
  OpenAutoPurchaseSetup();
  const AutoSetupState& setup = autoRun().setup;
  // The setup's dates run newest first, up to today.
  const int row = 0;
  const ScheduleEntry* entry = runTables().schedule.entryAtRow(row, int(setup.List1.size()));
  if (!entry || entry->dateKey != clock::todayKey()) {
    log.line(QStringLiteral("the runner was not started: today is not the setup's first date (%1)")
                 .arg(setup.List1.value(0)));
    return false;
  }
  ChooseAutoDate(row);
  for (int venue = 0; venue < 3; ++venue) ClickVenueBox(venue, true);
  StartAutoPurchase();
  RunnerCommand1Click(0);
  // Its timers tick every 50 ms instead of every second: a step every half second, so that
  // steps fall into the driver's work as often as a run of a few minutes allows.
  if (auto* runner = qobject_cast<RP7200*>(forms::loaded(QStringLiteral("RP7200"))))
    for (int i : runner->Timer.indices()) runner->Timer(i)->setInterval(kTickMs);
  const bool ticking = autoRun().runner.anyTimerOn();
  log.line(ticking ? QStringLiteral("the runner started on %1, in simulation").arg(setup.List1[row])
                   : QStringLiteral("the runner did not start on %1").arg(setup.List1[row]));
  return ticking;
}

}  // namespace bv::test
