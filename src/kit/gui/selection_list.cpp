#include "kit/gui/selection_list.h"

#include <QSignalBlocker>

namespace bv {

void SelectionList::focusInEvent(QFocusEvent* event) {
  if (currentRow() >= 0) {
    QListWidget::focusInEvent(event);
    return;
  }
  // The item view makes its first row the current one when it takes the focus without
  // one; that row is taken back before anyone hears of it.
  const QSignalBlocker quiet(this);
  QListWidget::focusInEvent(event);
  if (currentRow() >= 0)
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

}  // namespace bv
