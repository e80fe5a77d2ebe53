#include "kit/gui/table_pages.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <vector>

namespace bv {

namespace {

bool holdsText(const QAbstractItemModel& model, int row) {
  for (int c = 0; c < model.columnCount(); ++c)
    if (!model.index(row, c).data(Qt::DisplayRole).toString().isEmpty()) return true;
  return false;
}

class GridPages : public PagedList {
 public:
  GridPages(QTableView* grid, int headingRows, std::optional<QRect> printedAt)
      : grid_(grid),
        scroll_(grid->verticalScrollBar()->value()),
        policy_(grid->verticalScrollBarPolicy()),
        place_(grid->geometry()) {
    // The view's height below is the one at the printed place (a shown grid lays its view out
    // as it is resized).
    if (printedAt) grid->setGeometry(*printedAt);
    const int rows = grid->model() ? grid->model()->rowCount() : 0;
    heading_ = std::clamp(headingRows, 0, rows);
    hidden_.resize(static_cast<size_t>(rows));
    int room = grid->viewport()->height();
    for (int r = 0; r < rows; ++r) {
      hidden_[static_cast<size_t>(r)] = grid->isRowHidden(r);
      if (r < heading_ && !hidden_[static_cast<size_t>(r)]) room -= grid->rowHeight(r);
    }
    starts_.push_back(heading_);
    int used = 0;
    for (int r = heading_; r < rows; ++r) {
      if (hidden_[static_cast<size_t>(r)]) continue;
      const int height = grid->rowHeight(r);
      // A row taller than the view still gets a page of its own.
      if (used > 0 && used + height > room) {
        starts_.push_back(r);
        used = 0;
      }
      used += height;
    }
    starts_.push_back(rows);
    pages_ = static_cast<int>(starts_.size()) - 1;
    // Rows below the last one holding a text (a list's blank rows) ask for no page of their own.
    int last = -1;
    for (int r = rows - 1; r >= heading_ && last < 0; --r)
      if (!hidden_[static_cast<size_t>(r)] && holdsText(*grid->model(), r)) last = r;
    while (pages_ > 1 && starts_[static_cast<size_t>(pages_) - 1] > last) --pages_;
  }

  int pageCount() const override { return pages_; }

  void showPage(int page) override {
    if (!grid_) return;
    const bool any = page >= 0 && page < pages_;
    for (size_t r = 0; r < hidden_.size(); ++r) {
      const int row = static_cast<int>(r);
      const bool shown = !hidden_[r] && (row < heading_ || (any && row >= starts_[static_cast<size_t>(page)] &&
                                                           row < starts_[static_cast<size_t>(page) + 1]));
      if (grid_->isRowHidden(row) == shown) grid_->setRowHidden(row, !shown);
    }
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->doItemsLayout();
    grid_->scrollToTop();
  }

  void restore() override {
    if (!grid_) return;
    if (grid_->geometry() != place_) grid_->setGeometry(place_);
    for (size_t r = 0; r < hidden_.size(); ++r) {
      const int row = static_cast<int>(r);
      if (grid_->isRowHidden(row) != hidden_[r]) grid_->setRowHidden(row, hidden_[r]);
    }
    grid_->setVerticalScrollBarPolicy(policy_);
    grid_->doItemsLayout();  // the scroll bar's range as the rows give it, before its value
    grid_->verticalScrollBar()->setValue(scroll_);
  }

 private:
  QPointer<QTableView> grid_;
  int scroll_ = 0;
  Qt::ScrollBarPolicy policy_;
  QRect place_;  // where the grid stood in its window
  std::vector<bool> hidden_;
  int heading_ = 0;          // the rows every page shows above its own
  std::vector<int> starts_;  // each page's first row, then the row count
  int pages_ = 1;
};

}  // namespace

std::unique_ptr<PagedList> TablePages(QTableView* grid, int headingRows, std::optional<QRect> printedAt) {
  return grid ? std::make_unique<GridPages>(grid, headingRows, printedAt) : nullptr;
}

}  // namespace bv
