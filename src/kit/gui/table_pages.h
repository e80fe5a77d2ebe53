#pragma once
// A grid's rows page by page for its window's print (kit/gui/printed_pictures.h): each page
// shows the grid's heading rows (its first `headingRows`), then the rows that fit whole in the
// rest of its view, one after the other from the first row under the heading; rows the grid
// hides stay hidden, and the page is shown from the grid's top without a scroll bar.
//
// A grid that follows its window's size (shorter in a window made shorter) is given the place
// it is laid out at, `printedAt` (in its window), for its pages, so that they hold the rows they
// hold at the window's laid-out size; afterwards it stands where it stood, scrolled as it was.
#include <QRect>
#include <memory>
#include <optional>

#include "kit/gui/printed_pictures.h"

class QTableView;

namespace bv {

std::unique_ptr<PagedList> TablePages(QTableView* grid, int headingRows = 0,
                                      std::optional<QRect> printedAt = std::nullopt);

}  // namespace bv
