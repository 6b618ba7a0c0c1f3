#pragma once

#include "views/common/grid.h"
#include "views/common/view_host.h"

#include <variant>

namespace torvane {

/// Each sort goes the other way than the one before, whichever column is chosen, and leaves no mark.
struct ToggleSort {
    Gesture gesture = Gesture::LeftPress;
    std::vector<std::string> genericHeaders; ///< these sort by Comparison::Generic, all others as text
};

/// A newly chosen column ascends, the same one again turns round, and an arrow in its header shows which.
struct ArrowSort {
    static constexpr Gesture gesture = Gesture::LeftClick;

    // The date column shows the text as written; a hidden column sorts in calendar order.
    int dateColumn = -1;
    int dateKeyColumn = -1;
};

using HeaderSort = std::variant<ToggleSort, ArrowSort>;

/// Makes the headers of a grid that is still empty sort it.
void connectHeaderSort(Grid& grid, const HeaderSort& sort, const ViewContext& context);

Gesture gestureOf(const HeaderSort& sort);

} // namespace torvane
