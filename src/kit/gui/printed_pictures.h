#pragma once
// The pictures a window's print is made of. A printed window shows every row of its lists,
// each whole: a window whose lists may hold more rows than they show names them
// (ListsPrintedWhole), and its print is as many pages as its longest list needs. Page p shows
// each list's p-th run of rows that fit whole from its top (a list whose rows have all been
// shown shows none); after the last page the window is as the user left it, scrolled where it
// was.
#include <QList>
#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace bv {

// One list of a window, shown page by page while its window is printed.
class PagedList {
 public:
  virtual ~PagedList() = default;
  // The pages its rows need: at least 1.
  virtual int pageCount() const = 0;
  // Shows the rows of `page` from the list's top, each whole; a page past the last shows none.
  virtual void showPage(int page) = 0;
  // Shows the list as it stood before the first page.
  virtual void restore() = 0;
};

// A window whose lists may hold more rows than they show.
class ListsPrintedWhole {
 public:
  virtual ~ListsPrintedWhole() = default;
  // Its lists as they stand now; each is restored and freed at the print's end.
  virtual std::vector<std::unique_ptr<PagedList>> printedLists() = 0;
};

// The window's pages: `capture` (the window's picture) taken once for each page.
QList<QPixmap> PrintedPictures(QWidget* window, const std::function<QPixmap()>& capture);

}  // namespace bv
