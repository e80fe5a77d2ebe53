#pragma once
// A grid's rows page by page for its window's print (kit/gui/printed_pictures.h): each page
// shows the grid's heading rows (its first `headingRows`), then the rows that fit whole in the
// rest of its view, one after the other from the first row under the heading; rows the grid
// hides stay hidden, and the page is shown from the grid's top without a scroll bar.
#include <memory>

#include "kit/gui/printed_pictures.h"

class QTableView;

namespace bv {

std::unique_ptr<PagedList> TablePages(QTableView* grid, int headingRows = 0);

}  // namespace bv
