#include "kit/gui/docking.h"

#include <QWidget>

#include "kit/gui/form_registry.h"

namespace bv {

void DockUnderMainWindow(QWidget* window) {
  const QWidget* main = forms::loaded(QStringLiteral("RP1010"));
  if (!window || !main) return;
  const QRect outer = main->frameGeometry();
  window->move(0, outer.top() + outer.height());
}

}  // namespace bv
