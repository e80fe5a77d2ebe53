#pragma once
// A grid's rows page by page for its window's print (kit/gui/printed_pictures.h): each page
// the rows that fit whole in the grid's view, one after the other from the first row, rows
// the grid hides staying hidden; the page shown from the grid's top without a scroll bar.
#include <memory>

#include "kit/gui/printed_pictures.h"

class QTableView;

namespace bv {

std::unique_ptr<PagedList> TablePages(QTableView* grid);

}  // namespace bv
