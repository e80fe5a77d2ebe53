/*
 * Registers the shell's window factories by name with the form registry, then has the other areas
 * register theirs. The RP1010 check makes every call after the first return at once, so the
 * planner sources are connected and the factories registered only once. ConnectPlannerSources runs
 * before any factory is registered.
 */
#include "shell/gui/shell_forms.h"

#include "analysis/judgement/gui/bet_judgement_window.h"
#include "analysis/judgement/gui/comprehensive_analysis_window.h"
#include "analysis/patterns/gui/bracket_database_window.h"
#include "analysis/snapshots/gui/bracket_analysis_window.h"
#include "betting/gui/purchase_window.h"
#include "data_management/gui/data_management_window.h"
#include "intake/gui/download_window.h"
#include "planners/gui/planner_window.h"
#include "shell/gui/about_window.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/options_window.h"
#include "shell/planner_source_wiring.h"
#include "views/gui/bet_list_window.h"
#include "views/gui/view_forms.h"

namespace bv {

void RegisterShellForms() {
  if (forms::isRegistered(QStringLiteral("RP1010"))) return;
  ConnectPlannerSources();
  forms::registerForm(QStringLiteral("RP1010"), [] { return new RP1010; });
  forms::registerForm(QStringLiteral("HzCom024"), [] { return new HzCom024; });
  forms::registerForm(QStringLiteral("RP0100"), [] { return new RP0100; });
  forms::registerForm(QStringLiteral("RP9000"), [] { return new RP9000; });
  RegisterViewForms();
  RegisterBetListForms();
  // RP1100 and RP1200 are registered only when their names are still free, so an earlier
  // registration of either name stays.
  if (!forms::isRegistered(QStringLiteral("RP1100")))
    forms::registerForm(QStringLiteral("RP1100"), [] { return new RP1100; });
  if (!forms::isRegistered(QStringLiteral("RP1200")))
    forms::registerForm(QStringLiteral("RP1200"), [] { return new RP1200; });
  RegisterBetJudgementForms();
  RegisterComprehensiveWindow();
  RegisterBettingForms();
  RegisterPlannerForms();
  RegisterDataManagementForms();
}

}  // namespace bv
