#pragma once

#include "analysis/import_observer.h"
#include "views/common/view_host.h"

#include <map>

namespace torvane {

/// The thirteen buttons of the main window that each open a view and show its count.
class ViewButtons {
public:
    /// Adds the buttons to `window`, as they stand before any import.
    ViewButtons(Form& window, const std::function<void(View, bool withHourglass)>& open);

    /// Forgets the counts of the last import.
    void reset();
    void showCount(Tally tally, std::int64_t count);

    /// While locked, no button answers. Otherwise those do that have something to show.
    void setLocked(bool locked);

private:
    struct State {
        QPushButton* button = nullptr;
        bool hasData = false;
    };

    std::map<Tally, State> states_;
};

} // namespace torvane
