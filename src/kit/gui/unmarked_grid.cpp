#include "kit/gui/unmarked_grid.h"

#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <utility>
#include <vector>

#include "kit/gui/seen_part.h"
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

// The part of the view seen, along its rows (Qt::Vertical) or its columns.
SeenSpan seenSpan(const QWidget* view, Qt::Orientation along) {
  const QRect seen = SeenPartOf(view);
  if (seen.isEmpty()) return {};
  return along == Qt::Vertical ? SeenSpan{seen.top(), seen.bottom() + 1} : SeenSpan{seen.left(), seen.right() + 1};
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
  reachTheFootSeen();  // the part seen as it stands now
  QScrollBar* bar = rows ? verticalScrollBar() : horizontalScrollBar();
  bar->setValue(TopAfterStep(shownSizes(rows ? verticalHeader() : horizontalHeader()),
                             seenSpan(viewport(), scroll->along), bar->value(), bar->maximum(), scroll->step));
}

void UnmarkedGrid::scrollContentsBy(int dx, int dy) {
  QTableWidget::scrollContentsBy(dx, dy);
  startAtWholeSections();
}

void UnmarkedGrid::updateGeometries() {
  // Qt's range ends where the last row is at the view's foot: a view scrolled past that, to
  // the foot of the part seen, stays where it is.
  const int down = verticalScrollBar()->value(), across = horizontalScrollBar()->value();
  QTableWidget::updateGeometries();
  reachTheFootSeen();
  for (const auto& [bar, value] : {std::pair{verticalScrollBar(), down}, std::pair{horizontalScrollBar(), across}})
    if (bar->value() < value && value <= bar->maximum()) bar->setValue(value);
  startAtWholeSections();
}

void UnmarkedGrid::reachTheFootSeen() {
  const auto reach = [this](QScrollBar* bar, const QHeaderView* header, Qt::Orientation along) {
    // A list that fits its view keeps no range: its window brings its foot into view.
    if (bar->maximum() <= 0) return;
    const SeenSpan seen = seenSpan(viewport(), along);
    if (seen.to <= seen.from) return;
    const int foot = FootTop(shownSizes(header), seen);
    if (foot > bar->maximum()) bar->setMaximum(foot);
  };
  if (verticalScrollMode() == ScrollPerItem) reach(verticalScrollBar(), verticalHeader(), Qt::Vertical);
  if (horizontalScrollMode() == ScrollPerItem) reach(horizontalScrollBar(), horizontalHeader(), Qt::Horizontal);
}

void UnmarkedGrid::showEvent(QShowEvent* event) {
  QTableWidget::showEvent(event);
  // The grid's parents and window, which cut its view as they move or change size.
  for (QWidget* w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget()) w->installEventFilter(this);
  updateGeometries();
}

void UnmarkedGrid::moveEvent(QMoveEvent* event) {
  QTableWidget::moveEvent(event);
  updateGeometries();
}

bool UnmarkedGrid::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
      if (isVisible()) updateGeometries();
      break;
    default: break;
  }
  return QTableWidget::eventFilter(watched, event);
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
