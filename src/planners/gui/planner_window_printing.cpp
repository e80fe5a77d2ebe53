// The planner window's lists as its print shows them: page by page, every line whole.
#include <QFrame>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>

#include "kit/gui/table_pages.h"
#include "planners/gui/planner_window.h"

namespace bv {

namespace {

constexpr int kCandidateLines = 18;

// The candidate list: 18 lines a page, from its first entry on, the scroll bar's place put
// back afterwards.
class CandidatePages : public PagedList {
 public:
  explicit CandidatePages(PlannerWindow& window)
      : window_(&window),
        entries_(window.model().Candidates.CandidateCount + 1),
        scroll_(window.model().Display.VScroll1.Value) {}

  int pageCount() const override {
    return std::max(1, (entries_ + kCandidateLines - 1) / kCandidateLines);
  }
  void showPage(int page) override {
    if (window_) window_->model().PaintCandidatesFrom(page * kCandidateLines);
  }
  void restore() override {
    if (window_) window_->model().VScroll1Change(scroll_);
  }

 private:
  QPointer<PlannerWindow> window_;
  int entries_ = 0;
  int scroll_ = 0;
};

}  // namespace

std::vector<std::unique_ptr<PagedList>> PlannerWindow::printedLists() {
  std::vector<std::unique_ptr<PagedList>> lists;
  if (Picture2->isVisible()) lists.push_back(std::make_unique<CandidatePages>(*this));
  lists.push_back(TablePages(KList));
  return lists;
}

}  // namespace bv
