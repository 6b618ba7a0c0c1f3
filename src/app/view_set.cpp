#include "app/view_set.h"

namespace torvane {

void ViewSet::show(View view)
{
    Entry& entry = entries_[view];
    // A hidden window was closed, and only awaits its deletion.
    if (!entry.window || entry.window->isHidden()) {
        entry.window = view({host_, entry.memory}).release();
        entry.window->setAttribute(Qt::WA_DeleteOnClose);
    }
    entry.window->bringForward();
}

void ViewSet::closeAll()
{
    for (auto& [view, entry] : entries_)
        delete entry.window;
}

} // namespace torvane
