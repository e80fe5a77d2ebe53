#include "views/gui/print_forms.h"

#include "kit/gui/form_registry.h"
#include "views/gui/results_print_window.h"
#include "views/gui/results_sheet_window.h"
#include "views/gui/screen_print_dialog.h"

namespace bv {

namespace {

// A window registered already (a stand-in of a test) keeps its loader.
void registerOnce(const QString& name, forms::Loader loader) {
  if (!forms::isRegistered(name)) forms::registerForm(name, std::move(loader));
}

}  // namespace

void RegisterPrintForms() {
  registerOnce(QStringLiteral("RP4500"), [] { return new RP4500; });
  registerOnce(QStringLiteral("RP0900"), [] { return new RP0900; });
  registerOnce(QStringLiteral("RP1020"), [] { return new RP1020; });
  registerOnce(QStringLiteral("RP1030"), [] { return new RP1030; });
}

}  // namespace bv
