#include "kit/gui/printed_pictures.h"

#include <QWidget>
#include <algorithm>

#include "kit/gui/laid_out_size.h"
#include "kit/gui/window_scrolling.h"

namespace bv {

namespace {

// The window's lists, restored as they stood however the print ends.
class ListsShown {
 public:
  explicit ListsShown(QWidget* window) {
    if (auto* owner = dynamic_cast<ListsPrintedWhole*>(window))
      for (auto& list : owner->printedLists())
        if (list) lists_.push_back(std::move(list));
  }
  ~ListsShown() {
    for (const auto& list : lists_) list->restore();
  }
  ListsShown(const ListsShown&) = delete;
  ListsShown& operator=(const ListsShown&) = delete;

  int pageCount() const {
    int pages = 1;
    for (const auto& list : lists_) pages = std::max(pages, list->pageCount());
    return pages;
  }
  void showPage(int page) {
    for (const auto& list : lists_) list->showPage(page);
  }

 private:
  std::vector<std::unique_ptr<PagedList>> lists_;
};

}  // namespace

QSize PrintedSize(const QWidget* window) {
  if (!window) return {};
  // A Qt layout's hint (a main window's menu bar and central widget) is the least room its parts
  // take, not the size the window's code laid it out at: without a recorded one, its own size.
  if (window->layout() && !LaidOutByItsCode(window)) return window->size();
  return LaidOutSize(window);
}

// The window's children keep their places past its edges; a grab of a rectangle larger than
// the window draws the window's background and its children there as in the window, one
// smaller leaves out the room the window stands larger by.
QPixmap PrintedPicture(QWidget* window) {
  const UnscrolledWhilePrinted unscrolled(window);
  return window ? window->grab(QRect(QPoint(0, 0), PrintedSize(window))) : QPixmap();
}

QList<QPixmap> PrintedPictures(QWidget* window, const std::function<QPixmap()>& capture) {
  if (!window) return {};
  QList<QPixmap> pictures;
  ListsShown lists(window);
  const int pages = lists.pageCount();
  for (int page = 0; page < pages; ++page) {
    lists.showPage(page);
    pictures.append(capture());
  }
  return pictures;
}

}  // namespace bv
