#pragma once

#include "views/common/view_host.h"

#include <QPointer>

#include <map>

namespace torvane {

/// Owns the windows of the open views, and what each view remembers while it is closed.
class ViewSet {
public:
    explicit ViewSet(ViewHost& host) : host_(host) {}
    ~ViewSet() { closeAll(); }

    ViewSet(const ViewSet&) = delete;
    ViewSet& operator=(const ViewSet&) = delete;

    /// Loads the view unless it is open, and brings it forward. Throws Error if it can't be loaded.
    void show(View view);
    /// Not to be called from a view.
    void closeAll();

private:
    struct Entry {
        QPointer<Form> window; ///< deletes itself once the user has closed it
        SortMemory memory;
    };

    ViewHost& host_;
    std::map<View, Entry> entries_;
};

} // namespace torvane
