#include "kit/gui/unmarked_grid.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <vector>

#include "kit/list_scroll.h"

namespace bv {

namespace {

// The sizes of the sections a scroll bar of the grid counts, in their order: the rows or
// the columns the grid does not hide.
std::vector<int> shownSizes(const QHeaderView* header) {
  std::vector<int> sizes;
  for (int visual = 0; visual < header->count(); ++visual) {
    const int logical = header->logicalIndex(visual);
    if (!header->isSectionHidden(logical)) sizes.push_back(header->sectionSize(logical));
  }
  return sizes;
}

}  // namespace

UnmarkedGrid::UnmarkedGrid(QWidget* parent) : QTableWidget(parent) {
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::StrongFocus);
  setTabKeyNavigation(false);  // Tab leaves the grid for the window's next control
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
}

void UnmarkedGrid::keyPressEvent(QKeyEvent* event) {
  event->accept();  // taken here: no key goes on to the window
  const std::optional<ListScroll> scroll = ListScrollOfKey(event->key(), event->modifiers());
  if (!scroll) return;
  const bool rows = scroll->along == Qt::Vertical;
  QScrollBar* bar = rows ? verticalScrollBar() : horizontalScrollBar();
  const int view = rows ? viewport()->height() : viewport()->width();
  bar->setValue(TopAfterStep(shownSizes(rows ? verticalHeader() : horizontalHeader()), view, bar->value(),
                             bar->maximum(), scroll->step));
}

void UnmarkedGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  startAtWholeSections();
}

void UnmarkedGrid::updateGeometries() {
  QTableWidget::updateGeometries();
  startAtWholeSections();
}

void UnmarkedGrid::startAtWholeSections() {
  bool moved = false;
  const auto start = [&moved](QHeaderView* header, const QScrollBar* bar) {
    const int before = header->offset();
    header->setOffsetToSectionPosition(bar->value());
    moved = moved || header->offset() != before;
  };
  if (verticalScrollMode() == ScrollPerItem) start(verticalHeader(), verticalScrollBar());
  if (horizontalScrollMode() == ScrollPerItem) start(horizontalHeader(), horizontalScrollBar());
  if (moved) viewport()->update();
}

void UnmarkedGrid::inputMethodEvent(QInputMethodEvent* event) { event->accept(); }

void UnmarkedGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (current.isValid()) {
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    return;
  }
  QTableWidget::currentChanged(current, previous);
}

}  // namespace bv
