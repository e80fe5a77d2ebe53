#include "views/gui/print_forms.h"

#include "shell/gui/form_registry.h"
#include "views/gui/results_print_window.h"
#include "views/gui/results_sheet_window.h"
#include "views/gui/screen_print_dialog.h"

namespace bv {

void RegisterPrintForms() {
  forms::registerForm(QStringLiteral("RP4500"), [] { return new RP4500; });
  forms::registerForm(QStringLiteral("RP0900"), [] { return new RP0900; });
  forms::registerForm(QStringLiteral("RP1020"), [] { return new RP1020; });
  forms::registerForm(QStringLiteral("RP1030"), [] { return new RP1030; });
}

}  // namespace bv
