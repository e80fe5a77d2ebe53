#pragma once
// Acting on a modal window while the code that opens it waits: `open` runs the code (its
// modal loop pumps the events), `act` is handed the window once it is shown, once. The act
// lives no longer than the call: when the window never opens, it neither runs later on a
// finished test's stack nor touches a later test's windows. Each returns true when the
// window was open.
#include <QApplication>
#include <QString>
#include <QTimer>
#include <utility>

#include "kit/gui/form_registry.h"

namespace bv::test {

// `find` gives the window or nullptr.
template <class Window, class Find, class Act, class Open>
bool WhileShown(Find&& find, Act&& act, Open&& open) {
  bool opened = false;
  QTimer watch;  // looks at every turn of the event loop until the window is shown
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* window = qobject_cast<Window*>(find());
    if (!window || !window->isVisible()) return;
    watch.stop();
    opened = true;
    act(*window);
  });
  watch.start();
  std::forward<Open>(open)();
  return opened;
}

// The program's window named `formName`.
template <class Window, class Act, class Open>
bool WhileDialogOpen(const QString& formName, Act&& act, Open&& open) {
  return WhileShown<Window>([&] { return forms::loaded(formName); }, std::forward<Act>(act),
                            std::forward<Open>(open));
}

// The modal window in front (a message box, a question).
template <class Window, class Act, class Open>
bool WhileModalOpen(Act&& act, Open&& open) {
  return WhileShown<Window>([] { return QApplication::activeModalWidget(); },
                            std::forward<Act>(act), std::forward<Open>(open));
}

}  // namespace bv::test
