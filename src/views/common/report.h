#pragma once

#include "platform/db/database.h"
#include "views/common/grid.h"
#include "views/common/page.h"

#include <functional>

namespace torvane {

/// A text that states a count.
using CountText = std::function<std::string(std::int64_t)>;

CountText countBetween(std::string before, std::string after);
/// `none`, `one`, or from two on the count and `many`.
CountText countInWords(std::string none, std::string one, std::string many);

/// What the table of a page is written from.
struct PageSource {
    db::Database& base;
    const Grid& grid;
    std::function<void()> rowWritten; ///< moves the progress bar on by one of the counted rows
};

using TableWriter = std::function<void(Page&, const PageSource&)>;

// The grid's shown columns, as they are sorted and dragged at that moment.
void centredGrid(Page& page, const PageSource& source);
void gridUnderBigTitles(Page& page, const PageSource& source);

struct PageColumn {
    std::string title; ///< the whole cell, markup included
    int field = 0;     ///< of the query
    CellForm form;
};

/// The rows of a query of its own, whatever the grid shows.
TableWriter queryTable(std::string query, std::vector<PageColumn> columns);

/// A page that a view can save.
struct Report {
    std::string fileName;
    std::string countQuery; ///< whose rows are counted; empty to count the grid's
    std::string whenEmpty;  ///< the message in place of a page when the count is 0; empty to save it even so
    std::string title;
    CountText heading;
    TableWriter table = centredGrid;
    bool keepsLastPathShown = false; ///< while the save dialog is up, and if that is cancelled
};

} // namespace torvane
