#pragma once
// The pictures a window's print is made of. A printed window shows every row of its lists,
// each whole: a window whose lists may hold more rows than they show names them
// (ListsPrintedWhole), and its print is as many pages as its longest list needs. Page p shows
// each list's p-th run of rows that fit whole from its top (a list whose rows have all been
// shown shows none); after the last page the window is as the user left it, scrolled where it
// was.
//
// A window is printed at the size it lays itself out at (kit/gui/laid_out_size.h), however
// large or small it stands on the screen: one the user made shorter or narrower (by dragging
// its frame, or a window manager fitting it to a small screen) prints what lies past its foot
// and its right edge as well, so that its lists' views and every caption are whole on the
// paper; one made larger (maximised, fitted to a large screen, dragged) prints without the
// room past its laid-out edges, so that its content is as large on the paper as ever. The
// window itself is neither resized nor moved.
#include <QList>
#include <QPixmap>
#include <QSize>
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

// The size the window is printed at: its laid-out size, whatever its size now (a window that a
// Qt layout fills and whose code recorded no laid-out size: its own).
QSize PrintedSize(const QWidget* window);

// The window's picture at its printed size, as it draws itself now.
QPixmap PrintedPicture(QWidget* window);

// The window's pages: `capture` (the window's picture at its printed size) taken once for each
// page.
QList<QPixmap> PrintedPictures(QWidget* window, const std::function<QPixmap()>& capture);

}  // namespace bv
