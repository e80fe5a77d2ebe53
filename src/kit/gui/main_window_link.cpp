/*
 * Keeps the one current main window link in a file-level pointer that setMainWindowLink replaces
 * and mainWindowLink returns.
 */
#include "kit/gui/main_window_link.h"

#include <QListWidget>

namespace bv {

namespace {
const MainWindowLink* current = nullptr;
}

const MainWindowLink* mainWindowLink() { return current; }
void setMainWindowLink(const MainWindowLink* link) { current = link; }

int ListIndex(const QListWidget* list) { return list->currentRow(); }

}  // namespace bv
